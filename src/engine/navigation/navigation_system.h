#pragma once
// The module's state: registered data, running rebuilds, and the crowd that moves every agent. Main thread only.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"

class dtCrowd;
class dtNavMesh;
class dtNavMeshQuery;
struct dtCrowdAgent;
class dtQueryFilter;

namespace engine {

class NavigationSystem {
 public:
  NavigationSystem();
  ~NavigationSystem();

  uint64_t add_data(NavMeshDataPtr data);
  void remove_data(uint64_t id);
  bool has_data(uint64_t id) const;
  NavMeshDataPtr active_data() const;
  /// The active data's query object, or null.
  dtNavMeshQuery* query() const;

  std::shared_ptr<NavMeshBuildOperation> update_async(NavMeshDataPtr data, const NavMeshBuildSettings& settings,
                                                      std::vector<NavMeshBuildSource> sources, const Bounds& box);
  /// Swaps finished rebuilds in and starts the next queued ones.
  void deliver_builds();

  void add_agent(NavMeshAgent& agent);
  void remove_agent(NavMeshAgent& agent);
  /// Places an agent that is off the surface, if it can.
  bool place(NavMeshAgent& agent);
  /// One step of the crowd: follow moved objects, steer, then move the objects.
  void step_agents(float dt);
  dtCrowdAgent* crowd_agent(const NavMeshAgent& agent) const;
  dtCrowd* crowd() const { return crowd_; }
  const dtQueryFilter* filter(int area_mask);
  int filter_index(int area_mask);

  /// Waits for every worker, drops every registration and the crowd.
  void reset();

  NavMeshBuildSettings default_settings;

 private:
  struct Registration {
    uint64_t id;
    NavMeshDataPtr data;
  };
  void bind_crowd(int capacity);
  void follow_surface_changes();
  void follow_objects();
  void push_parameters();
  void write_objects(float dt);

  std::vector<Registration> registrations_;
  uint64_t next_id_ = 1;
  std::vector<std::shared_ptr<NavMeshBuildOperation>> builds_;  // running first, then queued, in request order
  std::vector<Ref<NavMeshAgent>> agents_;
  dtCrowd* crowd_ = nullptr;
  int capacity_ = 128;
  NavMeshDataPtr bound_data_;  // kept alive while the crowd walks on it
  dtNavMesh* bound_mesh_ = nullptr;
  uint64_t bound_version_ = 0;
  std::vector<int> filter_masks_;
};

NavigationSystem& navigation();

}  // namespace engine
