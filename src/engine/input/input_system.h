#pragma once
// The input module's own entry points into the device layer.

namespace engine::input {

/// Resets every device; with a window it also opens the platform's gamepads and sensors.
void start_devices(bool window);
void stop_devices();
/// Begins a frame: keeps last frame's values, then applies every event that arrived since.
void update_devices();

}  // namespace engine::input
