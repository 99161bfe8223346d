#include "content/scenes/scene_list.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace content {

void register_scenes() {
  engine::scenes().add("Intro", [](engine::SceneBuild& build) { build.step([] { engine::world().create("Intro"); }); });
}

}  // namespace content
