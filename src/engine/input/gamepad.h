#pragma once
// A gamepad: two sticks, two triggers, a d-pad and face, shoulder and menu buttons, read by control name.

#include <string_view>

#include "engine/input/input_device.h"

namespace engine::input {

enum class GamepadButton {
  South,  ///< The bottom face button.
  East,
  West,
  North,
  LeftShoulder,
  RightShoulder,
  Start,
  Select,
  LeftStickPress,
  RightStickPress,
  DpadUp,
  DpadDown,
  DpadLeft,
  DpadRight,
  Count
};

/// The maker's family, for button prompts; Generic when the platform cannot tell.
enum class GamepadKind { Generic, Xbox, PlayStation, Switch, Virtual };

/// The sticks, triggers and buttons of a gamepad at one moment.
struct GamepadState {
  Vec2 left_stick{0};  ///< -1..1 each way; y grows upwards.
  Vec2 right_stick{0};
  float left_trigger = 0;  ///< 0..1.
  float right_trigger = 0;
  unsigned buttons = 0;  ///< One bit for each GamepadButton.
  bool pressed(GamepadButton b) const { return buttons & (1u << static_cast<unsigned>(b)); }
  void set(GamepadButton b, bool down);
  Vec2 dpad() const;
};

/// A gamepad, real or virtual; its controls are named like "leftStick/up", "buttonSouth" and "dpad/x".
class Gamepad final : public StatefulDevice<GamepadState> {
 public:
  /// native: a device of the platform; false for the ones on-screen controls write into.
  Gamepad(std::string name, std::string layout, bool native, GamepadKind kind = GamepadKind::Generic,
          std::string manufacturer = {});

  /// The gamepad used last, or connected last; null when there is none.
  static Gamepad* current();

  GamepadKind kind() const { return kind_; }
  Vec2 left_stick() const { return current_.left_stick; }
  Vec2 right_stick() const { return current_.right_stick; }
  float left_trigger() const { return current_.left_trigger; }
  float right_trigger() const { return current_.right_trigger; }
  Vec2 dpad() const { return current_.dpad(); }
  bool is_pressed(GamepadButton b) const { return current_.pressed(b); }
  bool was_pressed_this_frame(GamepadButton b) const { return current_.pressed(b) && !previous_.pressed(b); }
  bool was_released_this_frame(GamepadButton b) const { return !current_.pressed(b) && previous_.pressed(b); }
  /// Whether a button, trigger or d-pad direction is held at its press point; stick directions do not count.
  bool any_button_pressed() const;

  /// Writes a control by path ("leftStick", "leftStick/y", "buttonSouth", "rightTrigger", "dpad/up"); a button takes
  /// the value's x, pressed from 0.5. False when the gamepad has no such control.
  bool write(std::string_view path, Vec2 value);

 private:
  GamepadKind kind_;
};

}  // namespace engine::input
