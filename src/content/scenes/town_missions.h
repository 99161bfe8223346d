#pragma once
// What guides the player round a town: the navigator over its roads, the radar on the display, the GPS in the
// phone, and the missions offered in its streets.

#include <memory>
#include <vector>

#include "content/scenes/city_plan.h"
#include "content/screens/minimap.h"

namespace engine {
class Object;
}

namespace game {
class Navigator;
}

namespace content {

/// Builds the navigator and the radar under `root`; the scene's hub and display must stand already.
void build_guidance(std::shared_ptr<const MapPlan> plan, engine::Object& root);
/// The deliveries on foot and by motorbike, the kill missions and the people about the streets, under `root`;
/// returns the marks of their points for the maps.
std::vector<screens::LiveMark> build_missions(const MapPlan& plan, engine::Object& root, game::Navigator& navigator);

}  // namespace content
