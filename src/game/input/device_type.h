#pragma once
// The three ways of playing and the control scheme that goes with each.

#include <string>

namespace game {

/// How the player is playing right now.
enum class deviceType { KeyboardAndMouse = 0, Gamepad = 1, Touchscreen = 2 };

/// "Keyboard", "Gamepad" or "Touch"; empty for any other value.
std::string scheme_name(deviceType type);
/// "KeyboardAndMouse", "Gamepad" or "Touchscreen", as the log writes it.
std::string type_name(deviceType type);

}  // namespace game
