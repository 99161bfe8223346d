#pragma once
// Control paths: "<Gamepad>/leftStick/x", "<Touchscreen>/touch*/position", "*/{Submit}", "<Keyboard>/#(W)".

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine::input {

class InputDevice;
class InputControl;

bool equals_ignoring_case(std::string_view a, std::string_view b);
/// Case-insensitive match where '*' stands for any run of characters.
bool glob_match(std::string_view pattern, std::string_view text);

/// A parsed control path: which devices, then which of their controls.
struct ControlPath {
  std::string layout;   ///< Empty for "*": any device.
  std::string control;  ///< The rest of the path after the device part.
};

/// Nothing when the path has no control part or an unclosed "<".
std::optional<ControlPath> parse_control_path(std::string_view path);
/// Appends every control of the device that the path names.
void find_controls(const InputDevice& device, const ControlPath& path, std::vector<InputControl*>& out);

}  // namespace engine::input
