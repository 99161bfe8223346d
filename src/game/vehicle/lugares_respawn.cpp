/*
 * Scans Locais for the nearest respawn place; the result points into that vector, so it must not
 * be kept across a change to the list.
 */
#include "game/vehicle/lugares_respawn.h"

#include <limits>

#include "engine/scene/object.h"

namespace game {

const LugarRespawn* LugaresRespawn::LocalProximo() const {
  const LugarRespawn* best = nullptr;
  float best_distance = std::numeric_limits<float>::max();
  engine::Vec3 from = object().position();
  for (const LugarRespawn& place : Locais) {
    if (!place.Player) continue;
    float d = glm::distance(place.Player->position(), from);
    if (d < best_distance) {
      best_distance = d;
      best = &place;
    }
  }
  return best;
}

}  // namespace game
