/*
 * Passes a screen's scheme choice to the switcher held by the scene's input manager; the setters
 * follow both links, so checkSwitchScheme() must hold before they are called.
 */
#include "game/input/manual_switch.h"

#include "engine/scene/world.h"
#include "game/input/scene_input_manager.h"
#include "game/input/switch_scheme.h"

namespace game {

bool ManualSwitch::checkSwitchScheme() const { return switchScheme() != nullptr; }

SwitchScheme* ManualSwitch::switchScheme() const { return sceneinput ? sceneinput->SwitchScheme.get() : nullptr; }

void ManualSwitch::SET_AUTO_SWITCH(bool value) { sceneinput->SwitchScheme->autoSwitch = value; }

void ManualSwitch::Switch_Gamepad() { sceneinput->SwitchScheme->Switch(deviceType::Gamepad); }
void ManualSwitch::Switch_Keyboard() { sceneinput->SwitchScheme->Switch(deviceType::KeyboardAndMouse); }
void ManualSwitch::Switch_Touch() { sceneinput->SwitchScheme->Switch(deviceType::Touchscreen); }

void InputRefresh::on_start() {
  SwitchScheme = engine::world().find_first<game::SwitchScheme>(true);
  if (SwitchScheme) SwitchScheme->Refresh();
}

void InputRefresh::on_enable() {
  // An enable that comes before on_start can find the reference unset; on_start then does the
  // first refresh itself.
  if (SwitchScheme) SwitchScheme->Refresh();
}

}  // namespace game
