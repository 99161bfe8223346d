/*
 * Builds a joystick's controls over its state: one stick, then a button for each bit, at most 32
 * to match the state's button bits.
 */
#include "engine/input/joystick.h"

#include <string>

namespace engine::input {

Joystick::Joystick(std::string name, int button_count)
    : StatefulDevice("Joystick", {"Joystick"}, std::move(name), true) {
  add_stick("stick", &JoystickState::stick);
  for (int i = 0; i < std::min(button_count, 32); ++i) {
    // Bit 0 is "trigger" and bit 1 is "button2".
    std::string path = i == 0 ? "trigger" : "button" + std::to_string(i + 1);
    add(path, ControlType::Button, [i](const JoystickState& s) { return Vec2((s.buttons >> i) & 1u ? 1 : 0, 0); });
  }
}

}  // namespace engine::input
