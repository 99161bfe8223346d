#pragma once
// One readable part of a device: a key, a button, a trigger, a stick or one of a stick's axes and directions.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::input {

class InputDevice;

enum class ControlType { Button, Axis, Vector2 };

/// A control of a device, addressed by its path within the device ("leftStick/up", "space", "touch0/position").
class InputControl {
 public:
  /// Reads the control's value now (previous false) or as it was at the end of the last frame (previous true).
  using Reader = std::function<Vec2(bool previous)>;

  InputControl(InputDevice& device, std::string path, ControlType type, Reader reader)
      : device_(&device), path_(std::move(path)), type_(type), reader_(std::move(reader)) {}

  InputDevice& device() const { return *device_; }
  const std::string& path() const { return path_; }
  ControlType type() const { return type_; }
  /// Derived from another control of the device (a stick's directions, "shift" from both shift keys): a person
  /// acting on it already acted on the control it comes from.
  bool synthetic = false;
  /// Roles such as "Submit" and "Cancel" that bindings can name instead of a path.
  std::vector<std::string> usages;
  /// What the key types, for keys bound by character ("#(W)").
  std::string character;

  /// A button or axis holds its value in x.
  Vec2 value() const { return reader_(false); }
  Vec2 previous_value() const { return reader_(true); }
  float read_float() const { return value().x; }
  /// How far it is actuated: the absolute value of a button or axis, the length of a vector.
  float magnitude() const { return magnitude_of(value()); }
  bool is_pressed(float press_point = kDefaultPressPoint) const { return magnitude() >= press_point; }
  bool was_pressed_this_frame(float press_point = kDefaultPressPoint) const {
    return is_pressed(press_point) && magnitude_of(previous_value()) < press_point;
  }
  bool was_released_this_frame(float press_point = kDefaultPressPoint) const {
    return !is_pressed(press_point) && magnitude_of(previous_value()) >= press_point;
  }

  static constexpr float kDefaultPressPoint = 0.5f;

 private:
  float magnitude_of(Vec2 v) const { return type_ == ControlType::Vector2 ? glm::length(v) : std::abs(v.x); }

  InputDevice* device_;
  std::string path_;
  ControlType type_;
  Reader reader_;
};

}  // namespace engine::input
