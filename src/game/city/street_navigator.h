#pragma once
// How a police car finds its way through the town: the map's streets give a route of corners, and the navigator
// that rides at the car's front axle heads for the next one.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

/// The town's streets as a driver sees them; the scene provides them.
class StreetMap {
 public:
  virtual ~StreetMap() = default;
  /// The corners of a drive along the streets from one place to another, keeping to the right; the last corner is
  /// the destination itself. Empty when no street leads there.
  virtual std::vector<engine::Vec3> drive_route(const engine::Vec3& from, const engine::Vec3& to) const = 0;
};

/// A car's path finder, on a child object at the front axle: plans a drive to its destination over the scene's
/// streets and says which way to go from where it stands. Without streets it heads straight for the destination.
class StreetNavigator final : public engine::Component {
 public:
  static constexpr float kReplanSeconds = 1.5f;  ///< A moving destination is planned for again this often.
  static constexpr float kReplanMetres = 8;      ///< A destination that moved this far is planned for at once.
  static constexpr float kCornerReach = 5;       ///< Metres from a corner at which the next one is taken.

  float speed = 1;   ///< Metres a second of the desired velocity.
  float radius = 1;  ///< Metres.

  /// Heads for a destination, planning a new route when it has moved or the last plan is old.
  void set_destination(const engine::Vec3& target);
  /// The navigator knows where it is: the scene has streets to plan on.
  bool is_on_nav_mesh() const;
  /// The way to the next corner at `speed`, zero once at the destination.
  engine::Vec3 desired_velocity() const;
  const std::vector<engine::Vec3>& corners() const { return corners_; }

 private:
  void on_frame() override;
  void plan();
  void pass_corners();

  std::vector<engine::Vec3> corners_;
  engine::Vec3 destination_{0};
  bool has_destination_ = false;
  float since_plan_ = 0;
};

}  // namespace game
