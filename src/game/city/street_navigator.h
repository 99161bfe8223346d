#pragma once
// How a police car finds its way through the town: the town's route planner gives the way over the streets, kept
// to the right-hand lane, and the path finder that rides at the car's front axle heads for its next corner.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// A route's corners moved `offset` metres to the right of the way it runs, so that a car keeps to its lane; the
/// last corner, the destination itself, stays where it is.
std::vector<engine::Vec3> keep_right(const std::vector<engine::Vec2>& route, float offset, float height);

/// A car's path finder, on a child object at the front axle: plans a drive to its destination over the streets of
/// the scene's navigator and says which way to go from where it stands. Without streets it heads straight there.
class StreetNavigator final : public engine::Component {
 public:
  static constexpr float kReplanSeconds = 1.5f;  ///< A moving destination is planned for again this often.
  static constexpr float kReplanMetres = 8;      ///< A destination that moved this far is planned for at once.
  static constexpr float kCornerReach = 5;       ///< Metres from a corner at which the next one is taken.
  /// Seconds ahead of a corner, at the path finder's own speed, at which the next one is taken: a fast car starts
  /// its turn early.
  static constexpr float kCornerLead = 0.6f;
  /// Metres right of a road's centre line: in the right-hand lane of a street, and clear of an avenue's median.
  static constexpr float kKeepRight = 2.5f;

  float speed = 1;   ///< Metres a second of the desired velocity.
  float radius = 1;  ///< Metres.

  /// Heads for a destination, planning a new route when it has moved or the last plan is old.
  void set_destination(const engine::Vec3& target);
  /// The path finder knows where it is: the scene has streets to plan on.
  bool is_on_nav_mesh() const;
  /// The way to the next corner at `speed`, zero once at the destination.
  engine::Vec3 desired_velocity() const;
  const std::vector<engine::Vec3>& corners() const { return corners_; }

 private:
  void on_enable() override;
  void on_frame() override;
  void plan();
  void pass_corners();

  std::vector<engine::Vec3> corners_;
  engine::Vec3 destination_{0};
  bool has_destination_ = false;
  float since_plan_ = 0;
  engine::Vec3 last_position_{0};
  float ground_speed_ = 0;  // metres a second, measured from frame to frame
};

}  // namespace game
