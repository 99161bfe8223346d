#pragma once
// A playable map built from its plan: ground, sea, roads, blocks of buildings, street furniture, the places that
// play needs, the edge of the world, a camera and the loading screen.

#include <memory>

#include "content/scenes/city_plan.h"
#include "engine/scene/scene_manager.h"

namespace content {

/// Adds the weighted steps that build the map to a scene's build, so that the loading screen shows true progress.
void build_town(engine::SceneBuild& build, std::shared_ptr<const MapPlan> plan);

/// The scenes "Cidade" and "Vila".
void build_cidade(engine::SceneBuild& build);
void build_vila(engine::SceneBuild& build);

}  // namespace content
