/*
 * Answers queries for named axes, buttons, keys, the mouse and touches from a table of settings
 * and the current device state. update_axes() moves each entry's stored value on, and get_axis()
 * reads that value; raw and button queries read the devices afresh. Among entries that share a
 * name, the largest magnitude wins for an axis and any match is enough for a button. The table is
 * one static vector without a lock, so changes and queries must not overlap across threads.
 */
#include "engine/input/legacy_input.h"

#include <vector>

#include "engine/input/input.h"
#include "engine/input/path_match.h"

namespace engine::input {
namespace {
// A setting with its smoothed value, which has to survive from frame to frame because each step
// starts from the last one.
struct Axis {
  AxisSetting setting;
  float value = 0;
};

std::vector<AxisSetting> built_in() {
  auto keys = [](const char* name, const char* neg, const char* pos, const char* alt_neg, const char* alt_pos) {
    AxisSetting s;
    s.name = name;
    s.negative = neg;
    s.positive = pos;
    s.alt_negative = alt_neg;
    s.alt_positive = alt_pos;
    return s;
  };
  auto control = [](const char* name, const char* path, float sensitivity, float dead) {
    AxisSetting s;
    s.name = name;
    s.control = path;
    s.sensitivity = sensitivity;
    s.dead = dead;
    return s;
  };
  // Mouse movement is in screen points per frame, so a factor of 0.1 turns ten points into one unit.
  return {keys("Horizontal", "left", "right", "a", "d"),
          keys("Vertical", "down", "up", "s", "w"),
          control("Horizontal", "<Gamepad>/leftStick/x", 1, 0.19f),
          control("Vertical", "<Gamepad>/leftStick/y", 1, 0.19f),
          control("Mouse X", "<Mouse>/delta/x", 0.1f, 0),
          control("Mouse Y", "<Mouse>/delta/y", 0.1f, 0),
          control("Mouse ScrollWheel", "<Mouse>/scroll/y", 0.1f, 0),
          keys("Jump", "", "space", "", "<Gamepad>/buttonSouth"),
          keys("Submit", "", "enter", "", "<Gamepad>/buttonSouth"),
          keys("Cancel", "", "escape", "", "<Gamepad>/buttonEast"),
          keys("ThrowInt", "", "g", "", ""),
          keys("PhoneCamSwitch", "", "v", "", "")};
}

// Built on the first call, so it is ready whichever function is used first.
std::vector<Axis>& table() {
  static std::vector<Axis> axes = [] {
    std::vector<Axis> out;
    for (auto& s : built_in()) out.push_back({std::move(s)});
    return out;
  }();
  return axes;
}

// A key name or a control path, read as pressed or not.
struct Pressed {
  bool now = false, down = false, up = false;
};

Pressed read_input(const std::string& name) {
  Pressed p;
  if (name.empty()) return p;
  // A slash marks a control path; a name without one is looked up as a key, so "space" goes to the
  // keyboard.
  if (name.find('/') == std::string::npos) {
    Keyboard& k = keyboard();
    return {k.is_pressed(name), k.was_pressed_this_frame(name), k.was_released_this_frame(name)};
  }
  auto path = parse_control_path(name);
  if (!path) return p;
  std::vector<InputControl*> controls;
  for (InputDevice* d : devices()) find_controls(*d, *path, controls);
  // A path may match controls on several devices, and one of them is enough to set each flag.
  for (InputControl* c : controls) {
    p.now |= c->is_pressed();
    p.down |= c->was_pressed_this_frame();
    p.up |= c->was_released_this_frame();
  }
  return p;
}

float control_value(const AxisSetting& s) {
  auto path = parse_control_path(s.control);
  if (!path) return 0;
  std::vector<InputControl*> controls;
  for (InputDevice* d : devices()) find_controls(*d, *path, controls);
  float best = 0;
  for (InputControl* c : controls) {
    float v = c->read_float();
    // Compares magnitudes but keeps the sign, so -0.8 beats 0.3.
    if (std::abs(v) > std::abs(best)) best = v;
  }
  if (std::abs(best) < s.dead) return 0;
  // Rescales what lies beyond the dead zone so that the value grows from zero without a jump: with
  // dead at 0.19, 0.595 gives 0.405 / 0.81 = 0.5. A dead zone of exactly 1 would divide by zero,
  // and a larger one would flip the sign.
  if (s.dead > 0 && s.dead < 1) best = sign(best) * (std::abs(best) - s.dead) / (1 - s.dead);
  return best * s.sensitivity;
}

float key_target(const AxisSetting& s) {
  bool pos = read_input(s.positive).now || read_input(s.alt_positive).now;
  bool neg = read_input(s.negative).now || read_input(s.alt_negative).now;
  // Opposite keys held together cancel to 0, which update_axes() treats the same as letting go.
  return (pos ? 1.0f : 0.0f) - (neg ? 1.0f : 0.0f);
}

float raw_of(const AxisSetting& s) {
  // An entry with a control ignores its keys here. Inversion comes last, so smoothing already
  // works towards the flipped target.
  float v = s.control.empty() ? key_target(s) : control_value(s);
  return s.invert ? -v : v;
}

template <typename F>
float strongest(std::string_view name, F value_of) {
  float best = 0;
  for (const Axis& a : table())
    if (equals_ignoring_case(a.setting.name, name)) {
      float v = value_of(a);
      // On a tie the earlier entry stays, and a name that is not in the table gives 0.
      if (std::abs(v) > std::abs(best)) best = v;
    }
  return best;
}

template <typename F>
bool any_button(std::string_view name, F test) {
  for (const Axis& a : table())
    if (equals_ignoring_case(a.setting.name, name) &&
        (test(read_input(a.setting.positive)) || test(read_input(a.setting.alt_positive))))
      return true;
  return false;
}

MouseButton mouse_button(int button) {
  // Numbers other than 1 and 2 read the left button.
  return button == 1 ? MouseButton::Right : button == 2 ? MouseButton::Middle : MouseButton::Left;
}
}  // namespace

void add_axis(AxisSetting setting) { table().push_back({std::move(setting)}); }

// Drops entries added with add_axis() along with the smoothed values.
void reset_axes() {
  table().clear();
  for (auto& s : built_in()) table().push_back({std::move(s)});
}

void rest_axes() {
  for (Axis& a : table()) a.value = 0;
}

void update_axes(float dt) {
  for (Axis& a : table()) {
    const AxisSetting& s = a.setting;
    if (!s.control.empty()) {
      // Controls are not smoothed: raw_of() has already applied sensitivity as a factor, so dt
      // plays no part.
      a.value = raw_of(s);
      continue;
    }
    float target = raw_of(s);
    if (target == 0) {
      // With gravity 3 and a dt of 0.1, a released axis falls from 1 to 0.7 in one step and takes
      // a third of a second to reach rest.
      a.value = move_towards(a.value, 0, s.gravity * dt);
      continue;
    }
    // At 0.8 with the opposite key pressed, snap restarts from 0 and this step ends at -0.3 for a
    // dt of 0.1 and sensitivity 3; without it the value would only fall to 0.5.
    if (s.snap && a.value != 0 && sign(a.value) != sign(target)) a.value = 0;
    a.value = move_towards(a.value, target, s.sensitivity * dt);
  }
}

float get_axis(std::string_view name) {
  return strongest(name, [](const Axis& a) { return a.value; });
}
float get_axis_raw(std::string_view name) {
  return strongest(name, [](const Axis& a) { return raw_of(a.setting); });
}
bool get_button(std::string_view name) {
  return any_button(name, [](const Pressed& p) { return p.now; });
}
bool get_button_down(std::string_view name) {
  return any_button(name, [](const Pressed& p) { return p.down; });
}
bool get_button_up(std::string_view name) {
  return any_button(name, [](const Pressed& p) { return p.up; });
}
bool has_axis(std::string_view name) {
  for (const Axis& a : table())
    if (equals_ignoring_case(a.setting.name, name)) return true;
  return false;
}

bool get_key(std::string_view key) { return keyboard().is_pressed(key); }
bool get_key_down(std::string_view key) { return keyboard().was_pressed_this_frame(key); }
bool get_key_up(std::string_view key) { return keyboard().was_released_this_frame(key); }
bool get_mouse_button(int button) { return mouse().is_pressed(mouse_button(button)); }
bool get_mouse_button_down(int button) { return mouse().was_pressed_this_frame(mouse_button(button)); }
bool get_mouse_button_up(int button) { return mouse().was_released_this_frame(mouse_button(button)); }
Vec2 mouse_position() { return mouse().position(); }
int touch_count() { return touchscreen().touch_count(); }
Touch get_touch(int index) {
  auto touches = touchscreen().touches();
  // A negative index also gives the empty touch.
  return index >= 0 && index < static_cast<int>(touches.size()) ? touches[index] : Touch{};
}
Vec3 acceleration() { return accelerometer().acceleration(); }

}  // namespace engine::input
