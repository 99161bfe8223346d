#pragma once
// The route follower of a body on foot: hands its brain the next route point, rests now and then, and moves the
// body at once to a respawn point of a route when the pooler or the body's revival asks.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace game {

class IARespawn;
class IARoute;
class MASAIBrain;
class PoolerController;

/// Walks its body along a route of the scene's pooler.
class IAAgentWaypointer final : public engine::Component {
 public:
  static constexpr float kCheckSeconds = 0.2f;
  static constexpr float kReachedSquared = 5;  ///< A route point this near counts as reached.
  static constexpr float kRestSeconds = 5;
  static constexpr float kRelocationStepSeconds = 0.15f;

  engine::Ref<PoolerController> controller;
  engine::Ref<MASAIBrain> brain;
  int currentRoute = 0;       ///< Index into the pooler's routes.
  int currentPoint = 0;       ///< Index into that route's points.
  bool InterterRota = false;  ///< Walk the route backwards.
  bool PodeDescansar = true;
  bool parado = false;  ///< Resting now.

  /// Moves the body to a respawn point of another route; an officer stays while the player is wanted.
  void ChangeRoute(IARespawn* respawnPoint, int newRoute);
  /// After a revival: starts again from a random respawn point of its own route.
  void ChangeSameRoute();
  /// Off the navigation surface: straight to a random respawn point of its own route.
  void TpEmergencia();
  /// The point after the current one, in the walking direction.
  int NextPoint() const;

 private:
  void on_start() override;
  void on_frame() override;
  void CheckDistance();
  /// The route numbered currentRoute, or null (logged once) when the pooler has no such usable route.
  IARoute* route() const;
  /// The current route point, or null (logged once) when the index lies outside the route.
  engine::Object* point() const;
  /// A respawn point of the current route drawn uniformly, or null (logged once) when it has none.
  IARespawn* random_respawn() const;
  void Reposicionar(IARespawn& respawnPoint, int newRoute);
  void warn_once(const char* what) const;

  mutable bool warned_ = false;
};

}  // namespace game
