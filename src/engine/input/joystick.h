#pragma once
// A joystick the platform does not know as a gamepad (a flight stick, a wheel): a stick, a trigger and buttons.

#include "engine/input/input_device.h"

namespace engine::input {

/// The stick and buttons of a joystick at one moment.
struct JoystickState {
  Vec2 stick{0};         ///< -1..1 each way from its first two axes; y grows upwards.
  unsigned buttons = 0;  ///< One bit for each of the first 32 buttons; the trigger is the first.
};

/// A joystick; its controls are "stick" (with its axes and directions), "trigger" and "button2" onwards.
class Joystick final : public StatefulDevice<JoystickState> {
 public:
  Joystick(std::string name, int button_count);
  Vec2 stick() const { return current_.stick; }
  bool is_pressed(int button) const { return button >= 0 && button < 32 && (current_.buttons >> button & 1u); }
};

}  // namespace engine::input
