#include "content/scenes/gameplay_core.h"

#include "content/screens/hud.h"
#include "content/screens/loading_screen.h"
#include "content/templates/characters.h"
#include "content/templates/input_handler.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/shell/global_objects.h"
#include "game/shell/iniciar_personagens.h"

namespace content {

namespace {

game::IniciarPersonagens& add_spawner(engine::Vec3 start, float yaw_degrees) {
  engine::Object& root = engine::world().create("IniciarPersonagens");
  engine::Object& point = engine::world().create("PosIniciar", &root);
  point.set_position(start);
  point.set_euler({0, yaw_degrees, 0});
  auto& spawner = root.add<game::IniciarPersonagens>();
  spawner.Personagens = templates::character_template_names();
  spawner.PosIniciar = &point;
  return spawner;
}

void ensure_character_templates() {
  for (const std::string& name : templates::character_template_names())
    if (!engine::templates().has(name)) {
      templates::register_character_templates();
      return;
    }
}

}  // namespace

GameplayCore build_gameplay_core(engine::Vec3 start, float yaw_degrees) {
  ensure_character_templates();
  GameplayCore core;
  engine::BuildScope build;
  engine::Object& hub = engine::world().create("GlobalManager");
  hub.set_tag("GlobalManager");
  core.hub = &hub.add<game::GlobalObjects>();
  core.hud = &screens::build_hud(*core.hub);
  core.input = &add_scene_input_manager();
  screens::build_loading_screen();
  core.spawner = &add_spawner(start, yaw_degrees);
  return core;
}

}  // namespace content
