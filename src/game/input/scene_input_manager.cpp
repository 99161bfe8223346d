/*
 * Links a scene's player input to the scheme switcher, and controls which action map is current.
 * on_load claims the static instance and creates the typed keys; on_start then finds or creates
 * the switcher, hands it this scene's input and refreshes it. The static map switches all end in
 * switch_map, which ignores calls during a short block. Two smaller components enable the phone's
 * actions and forward the menu's cancel.
 */
#include "game/input/scene_input_manager.h"

#include "engine/core/routine.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/controller.h"
#include "game/input/switch_scheme.h"

namespace game {

engine::Ref<SceneInputManager> SceneInputManager::instance;
bool SceneInputManager::block_switchmap = false;

void SceneInputManager::on_load() {
  // An instance already being destroyed doesn't count, so a new scene's manager can take over from
  // the outgoing one.
  if (instance && instance.get() != this && !instance->object().destroying()) {
    engine::world().destroy(object());
    return;
  }
  instance = this;
  // A scene that unloaded within the block of its last switch leaves no routine to clear it.
  block_switchmap = false;
  inputs = std::make_unique<InputGameplay>();
  enabledinputs = true;
}

void SceneInputManager::on_start() {
  // A duplicate rejected in on_load must not point the switcher at its own input.
  if (object().destroying()) return;
  if (!engine::world().find_first<game::SwitchScheme>(true)) engine::templates().instantiate("InputHandler");
  SwitchScheme = engine::world().find_first<game::SwitchScheme>(true);
  started_ = true;
  if (!SwitchScheme) return;
  // The input is assigned before the refresh, so that the refresh works with this scene's input.
  SwitchScheme->playerInput = localPlayerInput;
  SwitchScheme->Refresh();
}

void SceneInputManager::on_enable() {
  if (started_ && SwitchScheme) SwitchScheme->Refresh();
}

InputAction* SceneInputManager::GetAction(ActionMapType type, const InputAction& action) {
  engine::input::InputActionAsset* live = instance->localPlayerInput->actions();
  const std::string& name = type == ActionMapType::Character ? instance->m_character : instance->m_vehicle;
  InputActionMap* map = live ? live->find_map(name) : nullptr;
  // Only the key's name is used: the result is the live action of that name, whichever map is
  // current.
  return map ? map->find_action(action.name()) : nullptr;
}

void SceneInputManager::Switch_CHARACTER_MAP() { instance->switch_map(instance->m_character); }
void SceneInputManager::Switch_VEHICLE_MAP() { instance->switch_map(instance->m_vehicle); }
void SceneInputManager::Switch_UI_MAP() { instance->switch_map("UI"); }
void SceneInputManager::Switch_CHARACTER_OR_VEHICLE_MAP() {
  auto* controller = dynamic_cast<Controller*>(instance->player.get());
  instance->switch_map(controller && controller->InCar ? instance->m_vehicle : instance->m_character);
}
void SceneInputManager::SwitchMap(const std::string& map) { instance->switch_map(map); }

void SceneInputManager::switch_map(const std::string& map) {
  // A dropped switch returns before the routine starts, so it doesn't lengthen the block: after a
  // switch at 0 s, one at 0.1 s is lost and one at 0.3 s goes through.
  if (block_switchmap) return;
  localPlayerInput->switch_current_action_map(map);
  // Even a switch to the map that was already current starts the block.
  start_routine(delayswitch());
}

engine::Routine SceneInputManager::delayswitch() {
  block_switchmap = true;
  co_await engine::wait_seconds(kSwitchBlockSeconds);
  block_switchmap = false;
}

void CelularInput::EnablePhone(bool value) {
  for (InputAction* action : {MoveUI.get(), Submit.get(), Cancel.get()}) {
    if (!action) continue;
    if (value)
      action->enable();
    else
      action->disable();
  }
  phoneEnabled_ = value;
}

void EventOnCancel::on_load() {
  if (playerInput) return;
  // An input set beforehand wins, then the scene manager's, then the first one found in the world.
  if (SceneInputManager::instance) playerInput = SceneInputManager::instance->localPlayerInput;
  if (!playerInput) playerInput = engine::world().find_first<engine::input::PlayerInput>();
}

void EventOnCancel::on_enable() {
  engine::input::InputActionAsset* live = playerInput ? playerInput->actions() : nullptr;
  cancelAction_ = live ? live->find_action("UI/Cancel") : nullptr;
  // The callback captures this, so on_disable has to remove it; cancelAction_ keeps the very
  // action subscribed to, even if playerInput changes meanwhile.
  if (cancelAction_) subscription_ = cancelAction_->performed.add([this](const auto& context) { cancel(context); });
}

void EventOnCancel::on_disable() {
  if (cancelAction_) cancelAction_->performed.remove(subscription_);
  cancelAction_ = nullptr;
}

void EventOnCancel::cancel(const engine::input::InputActionContext&) { TurnOnCancel(); }

}  // namespace game
