#pragma once
// What a town adds once it is built: the notices of play, small motions of its scenery, and the dev overlays.

#include "content/scenes/city_plan.h"
#include "engine/scene/object.h"

namespace content::town {

/// The message box, the cards that explain the phone and the GPS the first time they open, and the developer
/// overlays that the configuration turns on.
void build_notices();
/// Flies over the food stands, things left on the beach, a ship passing at sea, and the island with its lighthouse
/// and the far hillside that come in as the map starts.
void build_scenery_motion(const MapPlan& plan, engine::Object& root);

}  // namespace content::town
