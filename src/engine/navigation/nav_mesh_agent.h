#pragma once
// A body that walks the navigation surface: it plans a path to a destination, steers round the other agents and
// either moves its object or only says where it wants to go (for bodies moved by their animation).

#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_types.h"
#include "engine/scene/component.h"

namespace engine {

enum class ObstacleAvoidance { None, Low, Medium, Good, High };

/// Walks its object over the navigation surface, among the other agents.
class NavMeshAgent final : public Component {
 public:
  float speed = 3.5f;           ///< Metres per second at most.
  float angular_speed = 120;    ///< Degrees per second of turning, when it turns its object.
  float acceleration = 8;       ///< Metres per second squared.
  float stopping_distance = 0;  ///< Metres from the destination at which it stops.
  /// Slows down so as to stop at the stopping distance; off, it keeps its speed up to there and runs a little past.
  bool auto_braking = true;
  float radius = 0.5f;    ///< Metres; the room it keeps from other agents.
  float height = 2;       ///< Metres.
  float base_offset = 0;  ///< Metres from the surface up to the object's origin.
  ObstacleAvoidance obstacle_avoidance = ObstacleAvoidance::High;
  /// 0 most important to 99 least. A more important agent pushes itself less hard out of the others' way, so the
  /// less important ones do more of the yielding; the avoidance of collisions itself is the same for all.
  int avoidance_priority = 50;
  int area_mask = kNavAllAreas;
  /// When off, the agent only computes its motion: the game moves the object and reports it with next_position.
  bool update_position = true;
  /// When off, the game turns the object.
  bool update_rotation = true;
  /// Stands still, keeping its path.
  bool is_stopped = false;

  /// Plans a path to the destination; false when the agent is off the surface or the point is nowhere near it.
  bool set_destination(const Vec3& target);
  Vec3 destination() const { return destination_; }
  void reset_path();
  /// Moves at once to the surface at position; the path is dropped.
  bool warp(const Vec3& position);
  /// A path from the agent's place, as NavMesh::calculate_path.
  bool calculate_path(const Vec3& target, NavMeshPath& path) const;

  bool is_on_nav_mesh() const;
  bool path_pending() const;
  bool has_path() const;
  NavMeshPathStatus path_status() const;
  /// Metres along the path to the destination; infinite while the path is being planned, 0 without a path.
  float remaining_distance() const;
  /// The corners of the current path, from the agent's place.
  NavMeshPath path() const;
  /// The velocity it wants this frame, after steering round the others (m/s).
  Vec3 desired_velocity() const;
  Vec3 velocity() const;
  /// The next corner it is heading for.
  Vec3 steering_target() const;
  /// The agent's own place on the surface (plus base_offset), which update_position copies to the object.
  Vec3 next_position() const;
  /// Moves the agent's own place over the surface, as far as it can towards position.
  void set_next_position(const Vec3& position);

 private:
  friend class NavigationSystem;
  void on_enable() override;
  void on_disable() override;

  int slot_ = -1;  // in the crowd; -1 while off the surface
  Vec3 destination_{0};
  uint64_t written_version_ = 0;  // the object's transform version when the module last placed or moved it
  bool wants_path_ = false;       // a destination is set
};

}  // namespace engine
