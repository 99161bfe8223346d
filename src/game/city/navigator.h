#pragma once
// The road-navigation kit's navigator: the way over the roads from the player to a target, which the minimap and
// the GPS map draw, and the target's mark.

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/city/road_map.h"

namespace game {

/// Guides the player to one target at a time: the route follows the player as they go and is found again when they
/// stray from it. The GPS buttons, the arrival triggers and the delivery missions drive it.
class Navigator final : public engine::Component {
 public:
  static constexpr float kRerouteSeconds = 1;   ///< How often the route is found again from where the player is.
  static constexpr float kOffRouteMetres = 15;  ///< Further than this from the route finds it again at once.

  /// The scene's navigator.
  static engine::Ref<Navigator> instance;

  std::shared_ptr<const RoadMap> map;
  /// The destination given last to SetTargetPoint; stopping keeps it.
  engine::Ref<engine::Object> destinoAtual;

  /// Finds and shows the route to the target's position, and marks the target.
  void SetTargetPoint(engine::Object* target);
  /// Clears the route and the target's mark.
  void StopNavigation();

  bool navigating() const { return navigating_; }
  /// The route from the player to the target, x and z in metres; empty while not navigating.
  const std::vector<engine::Vec2>& route() const { return route_; }
  /// Where the target's mark stands, while navigating.
  std::optional<engine::Vec2> target_mark() const;
  /// The point on the ground the maps centre on: the player, or their vehicle.
  std::optional<engine::Vec3> player_position() const;

 private:
  void on_load() override;
  void on_destroy() override;
  void on_frame() override;
  void find_route();
  bool strayed(engine::Vec2 at) const;

  bool navigating_ = false;
  std::vector<engine::Vec2> route_;
  float since_route_ = 0;  ///< Seconds since the route was found.
};

/// The distance from a point to a polyline, metres; infinite for an empty line.
float distance_to_line(const std::vector<engine::Vec2>& line, engine::Vec2 p);

}  // namespace game
