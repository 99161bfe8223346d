#pragma once
// The joystick kit's registry: named virtual axes and buttons that on-screen sticks, pads and buttons write. While
// no on-screen control holds one, it reads the keyboard's axis or button of the same name.

#include <string>
#include <string_view>

namespace engine::input {

/// A named axis such as "Horizontal" or "Mouse X".
class VirtualAxis {
 public:
  explicit VirtualAxis(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  /// An on-screen control takes the axis over (from when it shows until it hides); several may hold it at once.
  void hold() { ++holders_; }
  void let_go();
  bool held() const { return holders_ > 0; }
  void set_axis(float value) { value_ = value; }

  /// The control's value while held, else the table's smoothed axis of the same name.
  float value() const;
  /// The control's value while held, else the table's raw axis.
  float raw_value() const;

 private:
  std::string name_;
  int holders_ = 0;
  float value_ = 0;
};

/// A named button such as "Jump".
class VirtualButton {
 public:
  explicit VirtualButton(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }

  void hold() { ++holders_; }
  void let_go();
  bool held() const { return holders_ > 0; }
  void press();
  void release();

  /// While held, the on-screen button; else the table's button of the same name.
  bool get_button() const;
  /// Pressed, or let go, in this frame.
  bool get_button_down() const;
  bool get_button_up() const;

 private:
  std::string name_;
  int holders_ = 0;
  bool pressed_ = false;
  unsigned long long pressed_frame_ = 0;  ///< The frame of the last press, counted from 1.
  unsigned long long released_frame_ = 0;
};

/// The axis of that name, made on first use; it lives as long as the program.
VirtualAxis& virtual_axis(std::string_view name);
VirtualButton& virtual_button(std::string_view name);
/// Lets every axis and button go and sets them to rest; the input module calls it when it starts.
void reset_virtual_controls();

}  // namespace engine::input
