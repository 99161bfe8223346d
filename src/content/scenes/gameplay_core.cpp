/*
 * Builds what a playable scene needs besides its scenery: the hub, the display, input, the pause
 * panel, the camera on foot and the spawner of characters. build_gameplay_core creates them in
 * order of dependence and returns pointers to the main ones, so that a scene can attach its own
 * parts. Input reaches the game through connect_actions, which ties named actions to the display's
 * bridge, the hub and the pause panel. Templates are registered only if they are not there yet, so
 * several scenes can call this in turn.
 */
#include "content/scenes/gameplay_core.h"

#include "content/screens/ad_cards.h"
#include "content/screens/hud.h"
#include "content/screens/loading_screen.h"
#include "content/screens/pause_panel.h"
#include "content/screens/stand_window.h"
#include "content/templates/characters.h"
#include "content/templates/guns.h"
#include "content/templates/input_handler.h"
#include "content/templates/vehicles.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/player_input.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/camera_far.h"
#include "game/character/camera_jogador.h"
#include "game/character/camera_reposition.h"
#include "game/city/policia.h"
#include "game/input/cursor_capture.h"
#include "game/input/mouse_aim_button.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/anuncios.h"
#include "game/shell/global_objects.h"
#include "game/shell/iniciar_personagens.h"
#include "game/shell/pause_menu.h"
#include "game/shell/ui_manager.h"
#include "game/vehicle/lugares_respawn.h"

namespace content {

namespace {

/// The map's respawn places: each hospital's entrance and the bay beside it.
std::vector<game::LugarRespawn> hospital_entrances() {
  // Hospitals are found by tag at this moment, so a map must place them before it builds the core.
  // One without a "Chegada" child is left out, while a missing "Vaga" is kept as null. A map with
  // no hospitals gives an empty list.
  std::vector<game::LugarRespawn> places;
  for (engine::Object* hospital : engine::world().find_all_with_tag("Hospital"))
    if (engine::Object* door = hospital->find("Chegada")) places.push_back({door, hospital->find("Vaga")});
  return places;
}

// The start point is an object of its own, so the spawner reads position and heading from one
// place. The yaw is in degrees.
game::IniciarPersonagens& add_spawner(engine::Vec3 start, float yaw_degrees) {
  engine::Object& root = engine::world().create("IniciarPersonagens");
  engine::Object& point = engine::world().create("PosIniciar", &root);
  point.set_position(start);
  point.set_euler({0, yaw_degrees, 0});
  auto& spawner = root.add<game::IniciarPersonagens>();
  spawner.Personagens = templates::character_template_names();
  spawner.PosIniciar = &point;
  spawner.Locais = hospital_entrances();
  return spawner;
}

/// The on-foot camera: a pivot that follows the player, its camera on an arm behind, the view presets and the view
/// distance setting.
game::CameraJogador& add_player_camera(engine::Vec3 start, float yaw_degrees) {
  engine::Object& pivot = engine::world().create("CameraJogador");
  // The pivot starts 1.6 m over the start point, with a downward tilt of 10 degrees and the
  // character's own heading, so the first view already faces the right way.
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

/// Which action calls which target of the display's bridge, the hub and the pause panel.
void connect_actions(engine::input::InputActionAsset& actions, game::UIManager& ui, game::GlobalObjects& hub,
                     game::PauseMenu& pause) {
  using Context = engine::input::InputActionContext;
  // The handlers stay in the action asset and may outlive this scene's objects, so they hold weak
  // references and test them at each call.
  engine::Ref<game::UIManager> bridge(&ui);
  engine::Ref<game::GlobalObjects> hub_ref(&hub);
  engine::Ref<game::PauseMenu> pause_ref(&pause);
  // Calls the target once, as the action begins. A path that the asset lacks is skipped silently,
  // so a misspelt name shows up only as a control that does nothing.
  auto on_start = [&actions](const char* path, std::function<void()> target) {
    if (engine::input::InputAction* a = actions.find_action(path))
      a->started.add([target = std::move(target)](const Context&) { target(); });
  };
  // Passes on the start, each change and the release with their context, for targets that need the
  // value or must know when the control is let go.
  auto on_every = [&actions](const char* path, std::function<void(const Context&)> target) {
    if (engine::input::InputAction* a = actions.find_action(path)) {
      a->started.add(target);
      a->performed.add(target);
      a->canceled.add(target);
    }
  };
  on_start("Character/Botao pular X", [bridge] {
    if (bridge) bridge->Pular();
  });
  on_start("Character/Agaixar B", [bridge] {
    if (bridge) bridge->Agachar();
  });
  on_start("Character/Botao correr A", [bridge] {
    if (bridge) bridge->Correr();
  });
  on_start("Character/1 pessoa", [bridge] {
    if (bridge) bridge->MudarCamera();
  });
  on_start("Character/Mirar", [bridge] {
    if (bridge) bridge->Mirar(true);
  });
  // Aiming on foot lasts as long as the button is held: the start above sends true and this
  // release sends false.
  if (engine::input::InputAction* aim = actions.find_action("Character/Mirar"))
    aim->canceled.add([bridge](const Context&) {
      if (bridge) bridge->Mirar(false);
    });
  on_every("Character/Fire", [bridge](const Context& c) {
    if (bridge) bridge->Fire(c);
  });
  on_every("Character/Botao ação Y", [bridge](const Context& c) {
    if (bridge) bridge->InteractDown(c);
  });
  // Driving: the pedals and the wheel report in every phase, so that letting go reads 0.
  on_every("Vehicle/Acelerador", [bridge](const Context& c) {
    if (bridge) bridge->Acelerador_Geral(c);
  });
  on_every("Vehicle/Freio", [bridge](const Context& c) {
    if (bridge) bridge->Freio_Geral(c);
  });
  on_every("Vehicle/Volante Direcao", [bridge](const Context& c) {
    if (bridge) bridge->VolanteDirecao(c);
  });
  on_every("Vehicle/Freio de Mao", [bridge](const Context& c) {
    if (bridge) bridge->HandBrake(c);
  });
  on_every("Vehicle/Grau moto", [bridge](const Context& c) {
    if (bridge) bridge->GrauMoto(c);
  });
  on_every("Vehicle/1 pessoa", [bridge](const Context& c) {
    if (bridge) bridge->MudarCamera_Veiculos(c);
  });
  on_every("Vehicle/Botao ação Y", [bridge](const Context& c) {
    if (bridge) bridge->InteractDown(c);
  });
  on_start("Vehicle/Mirar", [bridge] {
    if (bridge) bridge->Mirar(true);
  });
  on_every("Vehicle/Fire", [bridge](const Context& c) {
    if (bridge) bridge->FireVeiculo(c);
  });
  on_every("Character/inventario/armas", [hub_ref](const Context& c) {
    if (hub_ref) hub_ref->OpenWheel(c);
  });
  on_start("Character/celular", [hub_ref] {
    if (hub_ref) hub_ref->m_openPhone();
  });
  on_start("Celular/Voltar", [bridge] {
    if (bridge) bridge->VoltarCelular();
  });
  // Walking and driving have separate action maps, so pause is tied in both.
  for (const char* path : {"Character/Pause/Start", "Vehicle/Pause/Start"})
    on_start(path, [pause_ref] {
      if (pause_ref) pause_ref->Toggle();
    });
  // The panel's own map closes it again.
  on_start("UI/Cancel", [pause_ref] {
    // The weapon wheel listens to the same cancel, so the press may not be meant for this panel,
    // and the test leaves a closed one alone.
    if (pause_ref && pause_ref->open()) pause_ref->Close();
  });
}

/// The right mouse button stands for the aim button under the keyboard scheme.
void connect_mouse_aim(game::UIManager& ui) {
  // A scene without this component simply gets no mouse aiming.
  if (auto* mouse_aim = engine::world().find_first<game::MouseAimButton>(true))
    mouse_aim->OnAim.add([bridge = engine::Ref<game::UIManager>(&ui)](bool aim) {
      if (bridge) bridge->Mirar(aim);
    });
}

// One missing name is enough to register the whole set, and the return then ends the loop, so
// registration happens at most once per call.
void ensure_character_templates() {
  for (const std::string& name : templates::character_template_names())
    if (!engine::templates().has(name)) {
      templates::register_character_templates();
      return;
    }
}

void ensure_vehicle_templates() {
  // The first vehicle's name answers for all of them, since they are registered together. The list
  // of specs must not be empty.
  if (!engine::templates().has(templates::vehicle_specs().front().name)) templates::register_vehicle_templates();
}

void ensure_gun_templates() {
  // The explosion effect plays the same part for the guns.
  if (!engine::templates().has(templates::kExplosionEffect)) templates::register_gun_templates();
}

/// The menu's cancel also closes the weapon wheel, whose map is the menu's.
void connect_wheel_close(engine::input::InputActionAsset& actions, game::GlobalObjects& hub) {
  if (engine::input::InputAction* cancel = actions.find_action("UI/Cancel"))
    cancel->started.add([hub_ref = engine::Ref<game::GlobalObjects>(&hub)](const engine::input::InputActionContext&) {
      // The wheel's state is tested first, because otherwise a cancel in any other menu would
      // reach T_OpenWheel too.
      if (hub_ref && hub_ref->openWeaponWheel) hub_ref->T_OpenWheel();
    });
}

}  // namespace

// Call it after the map's hospitals are in place. The start is in metres and the yaw in degrees,
// and both serve the camera, the spawner and the guns laid out beside the start.
GameplayCore build_gameplay_core(engine::Vec3 start, float yaw_degrees) {
  ensure_character_templates();
  ensure_gun_templates();
  GameplayCore core;
  engine::BuildScope build;
  // First, so that the scene's advertisement buttons find it when they start.
  screens::add_ads_manager();
  engine::Object& hub = engine::world().create("GlobalManager");
  hub.set_tag("GlobalManager");
  core.hub = &hub.add<game::GlobalObjects>();
  hub.add<game::ControlarAd>();  // the phone's advertisement button
  hub.add<game::Policia>();
  // The display is built from the hub, so the hub and its component come first.
  core.hud = &screens::build_hud(*core.hub);
  core.input = &add_scene_input_manager();
  screens::build_loading_screen();
  game::PauseMenu& pause = screens::build_pause_panel();
  screens::build_stand_window();
  // The bridge is a component on the display's own object and is used below without a test, so
  // build_hud has to have added it.
  auto* bridge = core.hud->get<game::UIManager>();
  // This needs the input manager, the display, the hub and the pause panel, and therefore follows
  // all four.
  connect_actions(*core.input->localPlayerInput->actions(), *bridge, *core.hub, pause);
  connect_mouse_aim(*bridge);
  connect_wheel_close(*core.input->localPlayerInput->actions(), *core.hub);
  engine::world().create("Cursor").add<game::CursorCapture>();
  core.camera = &add_player_camera(start, yaw_degrees);
  core.spawner = &add_spawner(start, yaw_degrees);
  ensure_vehicle_templates();
  templates::add_skidmarks();
  // The guns laid here rely on the templates ensured at the top of the function.
  templates::lay_guns_beside(start, yaw_degrees);
  return core;
}

}  // namespace content
