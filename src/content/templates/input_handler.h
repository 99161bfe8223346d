#pragma once
// The persistent input object and each gameplay scene's input wiring.

namespace game {
class SceneInputManager;
}

namespace content {

/// Registers the stored template "InputHandler": the device type holder and the scheme switcher, on one object.
void register_input_handler_template();
/// Makes the persistent input object unless one is alive already, so that the device type exists from the start.
void make_input_handler();
/// Adds the scene's player input, running the action set "Gameplay", with its input manager, the phone's navigation
/// actions, the menu cancel event and the mouse's aim button.
game::SceneInputManager& add_scene_input_manager();

}  // namespace content
