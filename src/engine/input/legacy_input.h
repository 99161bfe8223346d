#pragma once
// The simple queries beside actions: named axes and buttons from a small table, single keys, the mouse, touches and
// tilt, as of this frame.

#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/input/touchscreen.h"

namespace engine::input {

/// One entry of the table of named axes and buttons. Several entries may share a name; the strongest counts.
struct AxisSetting {
  std::string name;
  /// Keys by name ("a", "left") or any control path ("<Gamepad>/buttonSouth"); a button reads its positive ones.
  std::string negative, positive, alt_negative, alt_positive;
  /// A control read as the axis instead of keys ("<Mouse>/delta/x", "<Gamepad>/leftStick/x").
  std::string control;
  float gravity = 3;      ///< Units per second back to zero once let go.
  float sensitivity = 3;  ///< Units per second towards the target; for a control, a factor on its value.
  float dead = 0.001f;    ///< Control values below this read as zero.
  bool snap = true;       ///< Pressing the opposite way jumps through zero at once.
  bool invert = false;
};

/// Adds an entry, for content that needs more than the built-in table: "Horizontal" and "Vertical" (arrows, WASD and
/// the left stick), "Mouse X", "Mouse Y", "Mouse ScrollWheel", "Jump", "Submit", "Cancel", "ThrowInt" (g) and
/// "PhoneCamSwitch" (v).
void add_axis(AxisSetting setting);
/// Back to the built-in table, with every axis at rest.
void reset_axes();
/// Every axis at rest, the table kept; the input module calls it when it starts.
void rest_axes();

/// The smoothed value, -1..1 for keys.
float get_axis(std::string_view name);
/// The value without smoothing: -1, 0 or 1 for keys.
float get_axis_raw(std::string_view name);
bool get_button(std::string_view name);
bool get_button_down(std::string_view name);
bool get_button_up(std::string_view name);
/// Whether a name is in the table.
bool has_axis(std::string_view name);

bool get_key(std::string_view key);
bool get_key_down(std::string_view key);
bool get_key_up(std::string_view key);
/// 0 left, 1 right, 2 middle.
bool get_mouse_button(int button);
bool get_mouse_button_down(int button);
bool get_mouse_button_up(int button);
/// Screen points from the bottom left.
Vec2 mouse_position();
int touch_count();
/// The i-th touch reported this frame, in finger-id order; an empty touch past the end.
Touch get_touch(int index);
/// In g, from the sensor or from what was set.
Vec3 acceleration();

/// Moves the smoothed axes on by a frame of dt seconds; the input module calls it after the devices update.
void update_axes(float dt);

}  // namespace engine::input
