/*
 * Registers each scene under the name it is looked up by, along with the function that builds it.
 * Builders without parameters are wrapped as a single build step, while the two towns and the
 * creative mode receive the SceneBuild and divide their own work.
 */
#include "content/scenes/scene_list.h"

#include "content/scenes/creative_scene.h"
#include "content/scenes/intro_scene.h"
#include "content/scenes/menu_scene.h"
#include "content/scenes/shop_scenes.h"
#include "content/scenes/town.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace content {

void register_scenes() {
  engine::scenes().add("Intro", [](engine::SceneBuild& build) { build.step(build_intro); });
  engine::scenes().add("Menu", [](engine::SceneBuild& build) { build.step(build_menu); });
  engine::scenes().add("Cidade", build_cidade);
  engine::scenes().add("Vila", build_vila);
  engine::scenes().add("Loja", [](engine::SceneBuild& build) { build.step(build_loja); });
  engine::scenes().add("Oficina", [](engine::SceneBuild& build) { build.step(build_oficina); });
  engine::scenes().add("Mapas", [](engine::SceneBuild& build) { build.step(build_maps_menu); });
  engine::scenes().add("MODO CRIATIVO", build_creative);
}

}  // namespace content
