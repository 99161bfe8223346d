/*
 * Exposes a gamepad's state as named controls and lets callers write that state by path. One table
 * of button names serves both directions: the constructor makes a readable control of each entry,
 * and write() looks paths up in it to set the matching bit. The d-pad has no storage of its own;
 * its vector is worked out from four button bits. Writes go to current_, and comparing it with
 * previous_ gives the presses and releases of a frame.
 */
#include "engine/input/gamepad.h"

#include "engine/input/path_match.h"

namespace engine::input {
namespace {
struct ButtonName {
  const char* path;
  GamepadButton button;
};
constexpr ButtonName kButtons[] = {
    {"buttonSouth", GamepadButton::South},
    {"buttonEast", GamepadButton::East},
    {"buttonWest", GamepadButton::West},
    {"buttonNorth", GamepadButton::North},
    {"leftShoulder", GamepadButton::LeftShoulder},
    {"rightShoulder", GamepadButton::RightShoulder},
    {"start", GamepadButton::Start},
    {"select", GamepadButton::Select},
    {"leftStickPress", GamepadButton::LeftStickPress},
    {"rightStickPress", GamepadButton::RightStickPress},
    {"dpad/up", GamepadButton::DpadUp},
    {"dpad/down", GamepadButton::DpadDown},
    {"dpad/left", GamepadButton::DpadLeft},
    {"dpad/right", GamepadButton::DpadRight},
};

// Each direction sets its whole axis: "down" with 0.8 stores y = -0.8, and "up" with 0 afterwards
// stores y = 0. A negative value for a direction counts as 0.
void write_axis(Vec2& v, std::string_view sub, float value) {
  if (equals_ignoring_case(sub, "x")) v.x = value;
  if (equals_ignoring_case(sub, "y")) v.y = value;
  if (equals_ignoring_case(sub, "up")) v.y = std::max(value, 0.0f);
  if (equals_ignoring_case(sub, "down")) v.y = -std::max(value, 0.0f);
  if (equals_ignoring_case(sub, "left")) v.x = -std::max(value, 0.0f);
  if (equals_ignoring_case(sub, "right")) v.x = std::max(value, 0.0f);
}
}  // namespace

void GamepadState::set(GamepadButton b, bool down) {
  // The enum's order is the bit layout: South is bit 0 and DpadUp is bit 10.
  unsigned m = 1u << static_cast<unsigned>(b);
  buttons = down ? buttons | m : buttons & ~m;
}

Vec2 GamepadState::dpad() const {
  // Opposite directions cancel, and a diagonal is (1, 1), not shortened to length 1.
  return {(pressed(GamepadButton::DpadRight) ? 1.0f : 0.0f) - (pressed(GamepadButton::DpadLeft) ? 1.0f : 0.0f),
          (pressed(GamepadButton::DpadUp) ? 1.0f : 0.0f) - (pressed(GamepadButton::DpadDown) ? 1.0f : 0.0f)};
}

// The specific layout is listed before "Gamepad"; a plain gamepad lists that name once.
Gamepad::Gamepad(std::string name, std::string layout, bool native, GamepadKind kind, std::string manufacturer)
    : StatefulDevice(
          "Gamepad",
          layout == "Gamepad" ? std::vector<std::string>{"Gamepad"} : std::vector<std::string>{layout, "Gamepad"},
          std::move(name), native),
      kind_(kind) {
  manufacturer_ = std::move(manufacturer);
  add_stick("leftStick", &GamepadState::left_stick);
  add_stick("rightStick", &GamepadState::right_stick);
  add("leftTrigger", ControlType::Button, [](const GamepadState& s) { return Vec2(s.left_trigger, 0); });
  add("rightTrigger", ControlType::Button, [](const GamepadState& s) { return Vec2(s.right_trigger, 0); });
  for (const auto& b : kButtons) {
    // Copied so that each lambda captures its own button by value.
    GamepadButton button = b.button;
    auto& c = add(b.path, ControlType::Button,
                  [button](const GamepadState& s) { return Vec2(s.pressed(button) ? 1 : 0, 0); });
    if (button == GamepadButton::South) c.usages = {"Submit"};
    if (button == GamepadButton::East) c.usages = {"Cancel", "Back"};
  }
  add("dpad", ControlType::Vector2, [](const GamepadState& s) { return s.dpad(); });
  add("dpad/x", ControlType::Axis, [](const GamepadState& s) { return Vec2(s.dpad().x, 0); }).synthetic = true;
  add("dpad/y", ControlType::Axis, [](const GamepadState& s) { return Vec2(s.dpad().y, 0); }).synthetic = true;
}

bool Gamepad::any_button_pressed() const {
  // Triggers are Button controls and so count, as do the four d-pad directions; controls flagged
  // synthetic are left out.
  for (const auto& c : controls())
    if (!c->synthetic && c->type() == ControlType::Button && c->is_pressed()) return true;
  return false;
}

bool Gamepad::write(std::string_view path, Vec2 value) {
  // Buttons come first so that "dpad/up" is matched whole; only then is the path split at its
  // slash for the sticks.
  for (const auto& b : kButtons)
    if (equals_ignoring_case(path, b.path)) {
      current_.set(b.button, value.x >= InputControl::kDefaultPressPoint);
      return true;
    }
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  std::string_view sub = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  Vec2* stick = equals_ignoring_case(head, "leftStick")    ? &current_.left_stick
                : equals_ignoring_case(head, "rightStick") ? &current_.right_stick
                                                           : nullptr;
  if (stick) {
    if (sub.empty())
      *stick = glm::clamp(value, Vec2(-1), Vec2(1));
    else
      write_axis(*stick, sub, std::clamp(value.x, -1.0f, 1.0f));
    return true;
  }
  if (equals_ignoring_case(path, "leftTrigger"))
    current_.left_trigger = clamp01(value.x);
  else if (equals_ignoring_case(path, "rightTrigger"))
    current_.right_trigger = clamp01(value.x);
  else if (equals_ignoring_case(path, "dpad")) {
    // Both ends of each axis are written, so an old direction is cleared: x = 0.7 sets right, x =
    // -0.7 then clears it and sets left, and x = 0.3 clears both.
    current_.set(GamepadButton::DpadRight, value.x >= 0.5f);
    current_.set(GamepadButton::DpadLeft, value.x <= -0.5f);
    current_.set(GamepadButton::DpadUp, value.y >= 0.5f);
    current_.set(GamepadButton::DpadDown, value.y <= -0.5f);
  } else {
    return false;
  }
  return true;
}

}  // namespace engine::input
