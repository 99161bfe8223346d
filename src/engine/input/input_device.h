#pragma once
// The base of every input device: its kind, layouts and controls, and whether a person used it this frame.

#include <algorithm>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input_control.h"

namespace engine::input {

/// A keyboard, mouse, gamepad, touchscreen or sensor, real or written by on-screen controls.
class InputDevice : public Tracked {
 public:
  /// layouts lists the device's own layout first, then the layouts it also answers to ("Mouse", "Pointer").
  InputDevice(std::string device_class, std::vector<std::string> layouts, std::string name, bool native);
  ~InputDevice() override;

  int id() const { return id_; }
  /// The product name, such as "Virtual Controller" or "Keyboard".
  const std::string& name() const { return name_; }
  /// "Keyboard", "Mouse", "Gamepad", "Touchscreen" or "Sensor".
  const std::string& device_class() const { return device_class_; }
  const std::string& layout() const { return layouts_.front(); }
  /// Whether a binding's "<Layout>" names this device (case does not matter).
  bool is_a(std::string_view layout) const;
  const std::string& manufacturer() const { return manufacturer_; }
  /// A device of the platform, as opposed to one that on-screen controls write into.
  bool native() const { return native_; }
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled) { enabled_ = enabled; }

  const std::vector<std::unique_ptr<InputControl>>& controls() const { return controls_; }
  /// The control at a path within the device ("leftStick/x"), or null.
  InputControl* control(std::string_view path) const;
  /// Whether a person pressed or moved something on it this frame.
  virtual bool was_used_this_frame() const;

  std::string describe() const override { return layout() + " \"" + name_ + "\""; }

  /// Keeps this frame's values as the previous frame's; the input system calls it as a frame begins.
  virtual void begin_frame() = 0;

 protected:
  InputControl& add_control(std::string path, ControlType type, InputControl::Reader reader);
  std::string manufacturer_;

 private:
  int id_;
  std::string device_class_;
  std::vector<std::string> layouts_;
  std::string name_;
  bool native_;
  bool enabled_ = true;
  std::vector<std::unique_ptr<InputControl>> controls_;
};

/// A device whose controls read a plain state value, kept for this frame and the last.
template <typename State>
class StatefulDevice : public InputDevice {
 public:
  using InputDevice::InputDevice;
  const State& state() const { return current_; }
  const State& previous_state() const { return previous_; }
  State& state() { return current_; }
  void begin_frame() override { previous_ = current_; }

 protected:
  template <typename F>
  InputControl& add(std::string path, ControlType type, F read) {
    return add_control(std::move(path), type,
                       [this, read](bool previous) -> Vec2 { return read(previous ? previous_ : current_); });
  }

  /// A stick: the vector, its axes "x" and "y", and its directions "up", "down", "left" and "right" as synthetic
  /// buttons.
  void add_stick(const std::string& name, Vec2 State::*stick) {
    add(name, ControlType::Vector2, [stick](const State& s) { return s.*stick; });
    auto part = [&](const char* sub, ControlType type, float (*read)(Vec2)) {
      add(name + "/" + sub, type, [stick, read](const State& s) { return Vec2(read(s.*stick), 0); }).synthetic = true;
    };
    part("x", ControlType::Axis, [](Vec2 v) { return v.x; });
    part("y", ControlType::Axis, [](Vec2 v) { return v.y; });
    part("up", ControlType::Button, [](Vec2 v) { return std::max(v.y, 0.0f); });
    part("down", ControlType::Button, [](Vec2 v) { return std::max(-v.y, 0.0f); });
    part("left", ControlType::Button, [](Vec2 v) { return std::max(-v.x, 0.0f); });
    part("right", ControlType::Button, [](Vec2 v) { return std::max(v.x, 0.0f); });
  }

  State current_{};
  State previous_{};
};

}  // namespace engine::input
