/*
 * Resolves a struck collider to its body through a single-player Hitmark on its own object;
 * without one, null.
 */
#include "game/weapons/hitmark.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/character/health.h"

namespace game {

HealthCore* hitmark_health(const engine::Collider& collider) {
  auto* box = collider.object().get<Hitmark>();
  return box ? box->HealthScript.get() : nullptr;
}

}  // namespace game
