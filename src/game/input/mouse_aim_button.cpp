#include "game/input/mouse_aim_button.h"

#include "engine/input/input.h"

namespace game {

void MouseAimButton::on_frame() {
  engine::input::PlayerInput* input = playerInput.get();
  bool on_foot = input && input->current_control_scheme() == "Keyboard" && input->current_action_map() &&
                 input->current_action_map()->name() == "Character";
  // Leaving the keyboard scheme or the character map lets the button go, so that aim never stays stuck on.
  bool down = on_foot && engine::input::mouse().is_pressed(engine::input::MouseButton::Right);
  if (down == held_) return;
  held_ = down;
  OnAim(down);
}

}  // namespace game
