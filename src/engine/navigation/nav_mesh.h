#pragma once
// The navigation system as game code sees it: which surface is walked on, its asynchronous updates, and queries
// on it. Queries use the most recently added data that is still registered.

#include <cstdint>
#include <memory>

#include "engine/core/routine.h"
#include "engine/navigation/nav_mesh_data.h"
#include "engine/navigation/nav_mesh_types.h"

namespace engine {

/// A rebuild running on a worker thread; its result is swapped in on the main thread, then it is done.
/// A routine can co_await it.
class NavMeshBuildOperation final : public AsyncOperation {
 public:
  struct Job;
  explicit NavMeshBuildOperation(std::unique_ptr<Job> job);
  ~NavMeshBuildOperation() override;
  bool is_done() const override;
  float progress() const override;
  /// Done and swapped in; false when it failed (the old surface stays).
  bool succeeded() const;
  const NavMeshBuildReport& report() const;
  /// The data being updated.
  const NavMeshDataPtr& data() const;
  Job& job() { return *job_; }

 private:
  std::unique_ptr<Job> job_;
};

/// One registration of data with the navigation system.
struct NavMeshDataInstance {
  uint64_t id = 0;
  bool valid() const;
  void remove();
};

class NavMesh {
 public:
  /// The settings that builds use unless they are given others.
  static NavMeshBuildSettings& default_settings();

  static NavMeshDataInstance add_data(NavMeshDataPtr data);
  static void remove_data(NavMeshDataInstance& instance);
  /// The data that queries and agents use, or null.
  static NavMeshDataPtr active_data();

  /// Rebuilds data's tiles whose sources changed, on a worker thread (new data when data is null). Updates of one data
  /// run one after another, each with the sources as they were when it was asked for. Meanwhile the old surface stays
  /// in use.
  static std::shared_ptr<NavMeshBuildOperation> update_data_async(NavMeshDataPtr data,
                                                                  const NavMeshBuildSettings& settings,
                                                                  std::vector<NavMeshBuildSource> sources,
                                                                  const Bounds& box);

  /// The nearest point of the surface within max_distance.
  static bool sample_position(const Vec3& point, float max_distance, int area_mask, NavMeshHit& hit);
  /// A path between the surface points nearest to from and to; false when there is none.
  static bool calculate_path(const Vec3& from, const Vec3& to, int area_mask, NavMeshPath& path);
  /// Walks a straight line over the surface; true, with the place, when an edge stops it before `to`.
  static bool raycast(const Vec3& from, const Vec3& to, int area_mask, NavMeshHit& hit);
  /// The edge of the surface nearest to point.
  static bool find_closest_edge(const Vec3& point, int area_mask, NavMeshHit& hit);
  /// A random point anywhere on the surface, chosen by area.
  static bool random_point(int area_mask, Vec3& out);
  /// A random point on the surface no farther than radius from center (across); false when there is little ground.
  static bool random_point_in_radius(const Vec3& center, float radius, int area_mask, Vec3& out);
};

}  // namespace engine
