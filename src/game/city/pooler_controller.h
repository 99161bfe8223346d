#pragma once
// Keeps the streets around the player populated with a fixed number of bodies: every few seconds it moves one body
// of a far route to a respawn point of the route nearest the player that no camera sees.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class IAAgentWaypointer;
class IARespawn;
class IARoute;

/// The scene's pooler of bodies on foot.
class PoolerController final : public engine::Component {
 public:
  static constexpr float kNearestEverySeconds = 5;
  static constexpr int kRepoolMinSeconds = 3, kRepoolMaxSeconds = 14;

  static engine::Ref<PoolerController> instance;

  engine::Ref<engine::Component> global;  ///< The wanted level; speaks WantedLevelLink.
  engine::Ref<engine::Object> targetCharacter;
  engine::Ref<IARoute> _nearestRoute;
  int checkNearest = 0;  ///< routeIndex of the nearest route when the away list was last built.
  std::vector<engine::Ref<IARoute>> routes;
  std::vector<engine::Ref<IAAgentWaypointer>> agents;
  std::vector<engine::Ref<IAAgentWaypointer>> awayAgents;
  int currentAgent = 0;
  bool canRepool = false;
  bool RandomSpawner = true;
  bool desenharLinhas = false, desenharRespawners = false;  ///< Drawing switches of the editor.

  /// Moves the next away body, then calls itself again after 3 to 14 s.
  void RePool();
  /// Finds the route nearest the player and, when it changed, lists the bodies of the other routes.
  void GetNearestRoute();
  /// Fills routes with the routes under the pooler and agents with every follower of the scene.
  void UpdateController();
  /// The wanted level 0..5, or 0 without one.
  int wanted_level() const;

 private:
  void on_load() override;
  void on_start() override;
  /// A respawn point of the nearest route that no camera sees, or null.
  IARespawn* choose_respawn() const;
};

}  // namespace game
