#include "content/templates/input_handler.h"
#include "engine/input/player_input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/input/input_gameplay.h"
#include "game/input/mouse_aim_button.h"
#include "game/input/scene_input_manager.h"

namespace content {

game::SceneInputManager& add_scene_input_manager() {
  register_input_handler_template();
  engine::Object& root = engine::world().create("SceneInputManager");

  auto& input = root.add<engine::input::PlayerInput>();
  input.default_control_scheme = "Keyboard";
  input.default_action_map = "Character";
  // The scheme switcher decides which device counts; the player input does not second-guess it.
  input.never_auto_switch_control_schemes = true;
  // Last: the set may start running as soon as it is given.
  input.set_actions(*game::InputGameplay::build_asset());

  auto& manager = root.add<game::SceneInputManager>();
  manager.localPlayerInput = &input;

  auto& phone = root.add<game::CelularInput>();
  phone.MoveUI = input.actions()->find_action("Celular/Move UI");
  phone.Submit = input.actions()->find_action("Celular/selecionar");
  phone.Cancel = input.actions()->find_action("Celular/Voltar");
  manager.celularInput = &phone;

  root.add<game::EventOnCancel>().playerInput = &input;
  root.add<game::MouseAimButton>().playerInput = &input;
  return manager;
}

}  // namespace content
