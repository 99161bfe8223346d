#include "content/scenes/gameplay_core.h"

#include "content/screens/hud.h"
#include "content/screens/loading_screen.h"
#include "content/templates/characters.h"
#include "content/templates/input_handler.h"
#include "content/templates/vehicles.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/camera_far.h"
#include "game/character/camera_jogador.h"
#include "game/character/camera_reposition.h"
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

/// The on-foot camera: a pivot that follows the player, its camera on an arm behind, the view presets and the view
/// distance setting.
game::CameraJogador& add_player_camera(engine::Vec3 start, float yaw_degrees) {
  engine::Object& pivot = engine::world().create("CameraJogador");
  pivot.set_position(start + engine::Vec3(0, 1.6f, 0));
  pivot.set_euler({10, yaw_degrees, 0});
  auto& rig = pivot.add<game::CameraJogador>();
  engine::Object& view = engine::world().create("Main Camera", &pivot);
  view.set_tag("MainCamera");
  auto& camera = view.add<engine::Camera>();
  camera.field_of_view = 50;
  camera.near_clip = 0.1f;
  view.add<game::CameraFar>();
  rig.mainCamera = &camera;
  pivot.add<game::CamReposition>();
  return rig;
}

void ensure_character_templates() {
  for (const std::string& name : templates::character_template_names())
    if (!engine::templates().has(name)) {
      templates::register_character_templates();
      return;
    }
}

void ensure_vehicle_templates() {
  if (!engine::templates().has(templates::vehicle_specs().front().name)) templates::register_vehicle_templates();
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
  core.camera = &add_player_camera(start, yaw_degrees);
  core.spawner = &add_spawner(start, yaw_degrees);
  ensure_vehicle_templates();
  templates::add_skidmarks();
  return core;
}

}  // namespace content
