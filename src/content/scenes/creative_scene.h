#pragma once
// The creative scenes: the maps menu "Mapas" and the editor "MODO CRIATIVO".

#include "engine/scene/scene_manager.h"

namespace content {

void build_maps_menu();
void build_creative(engine::SceneBuild& build);

}  // namespace content
