#pragma once
// The walking routes of a town: ordered route points, and respawn points from which bodies join a route where no
// camera sees them arrive.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class IAPathPoint;
class IARespawn;

/// A route: its points in walking order and the points where bodies may be moved onto it.
class IARoute final : public engine::Component {
 public:
  std::vector<engine::Ref<IAPathPoint>> pathPoints;
  int routeIndex = 0;  ///< The route's index in the pooler's routes; must equal it.
  std::vector<engine::Ref<IARespawn>> respawns;
};

/// One point of a route.
class IAPathPoint final : public engine::Component {
 public:
  engine::Ref<IARoute> reference;
};

/// A point where a body may appear on a route; it must carry a renderer, whose visibility it follows.
class IARespawn final : public engine::Component {
 public:
  int pointIndex = 0;  ///< The route point a body walks to first after arriving here.
  /// No camera sees the point's renderer. A renderer starts unseen, and the first frame that sees it clears this.
  bool respawnEnable = true;

 private:
  void on_became_visible() override { respawnEnable = false; }
  void on_became_invisible() override { respawnEnable = true; }
};

}  // namespace game
