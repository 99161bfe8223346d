#pragma once
// The devices the player acts on, and the ways input enters: the platform's events, and injection by the drive tool
// and tests, which goes in where a device's own input would.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/accelerometer.h"
#include "engine/input/gamepad.h"
#include "engine/input/keyboard.h"
#include "engine/input/mouse.h"
#include "engine/input/touchscreen.h"

namespace engine::input {

enum class DeviceChange { Added, Removed };

/// Every device, in the order they arrived: keyboard, mouse, touchscreen and accelerometer always, then gamepads
/// and virtual devices as they come.
std::vector<InputDevice*> devices();
std::vector<Gamepad*> gamepads();
Keyboard& keyboard();
Mouse& mouse();
Touchscreen& touchscreen();
Accelerometer& accelerometer();
/// Raised when a device arrives and just before one goes away.
Event<InputDevice&, DeviceChange>& on_device_change();
/// Changes whenever a device arrives or goes, so that bindings know to look for their controls again.
unsigned devices_version();

/// The virtual device of that layout that on-screen controls write into ("VirtualGamepad", "WebGLGamepad"), made
/// on first use. It is not native, so schemes count it with the touch devices.
Gamepad& virtual_gamepad(std::string_view layout = "VirtualGamepad");
/// Writes a value into a virtual gamepad's control: "<VirtualGamepad>/rightStick", "<WebGLGamepad>/buttonSouth".
/// False when the path names no gamepad control.
bool write_virtual_control(std::string_view path, Vec2 value);
void remove_virtual_gamepad(std::string_view layout);

/// Text typed this frame, UTF-8, for input fields.
const std::string& text_this_frame();
/// Shows the platform's text entry (a screen keyboard on phones) while an input field has focus.
void start_text_input();
void stop_text_input();

/// Hides the cursor and keeps it in the window; the mouse then reports only movement.
void set_cursor_captured(bool captured);
bool cursor_captured();
/// Lets the mouse stand in for one finger: its left button and moves become a touch, and the mouse itself then
/// sees only where the pointer is. on_desktop: the finger is a pointer's on a desktop, not a touchscreen's.
void set_mouse_as_touch(bool on, bool on_desktop = false);
bool mouse_as_touch();
/// The finger that the mouse holds while it stands in for one on a desktop; -1 otherwise.
int desktop_mouse_finger();

// Injection. With a window these become platform events, so they take the path that real input takes; without one
// they are queued for the next frame just the same. Positions are screen points from the bottom left.
/// False for a name that is no key.
bool inject_key(std::string_view name, bool down);
void inject_text(std::string_view utf8);
void inject_mouse_motion(float dx, float dy);
void inject_mouse_position(float x, float y);
/// "left", "right", "middle", "back" or "forward"; false for another name.
bool inject_mouse_button(std::string_view button, bool down);
void inject_mouse_scroll(float dx, float dy);
/// Sets a control of a gamepad that the platform sees as real ("leftStick/x", "buttonSouth", "rightTrigger",
/// "dpad/up"), attached on first use. False for a name that is no gamepad control.
bool inject_gamepad(std::string_view control, float value);
/// Unplugs the injected gamepad.
void detach_injected_gamepad();
/// A finger with the caller's id lands (Began), moves (Moved or Stationary) or lifts (Ended, Canceled).
bool inject_touch(int id, TouchPhase phase, float x, float y);
/// Tilts the device sideways: the x of the acceleration, in g.
void inject_tilt(float x);

}  // namespace engine::input
