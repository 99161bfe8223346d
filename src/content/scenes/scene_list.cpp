#include "content/scenes/scene_list.h"

#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "game/shell/qv_intro.h"

namespace content {

void register_scenes() {
  engine::scenes().add("Intro", [](engine::SceneBuild& build) {
    build.step([] { engine::world().create("Intro").add<game::QVIntro>(); });
  });
  engine::scenes().add("Menu", [](engine::SceneBuild& build) { build.step([] { engine::world().create("Menu"); }); });
}

}  // namespace content
