#pragma once
// The on-screen joystick kit: a stick and a touch pad that write the kit's named virtual axes while they show.
// Game code reads those axes ("Horizontal", "Vertical", "Mouse X", "Mouse Y"); without a finger on them they read
// the keyboard's axes of the same name.

#include <string>

#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace engine::ui {

/// A thumb stick: drag from its centre; the axes take the offset over the radius, each -1..1.
class Joystick final : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
 public:
  std::string horizontal_axis = "Horizontal";
  std::string vertical_axis = "Vertical";
  float radius = 120;  ///< Canvas units the thumb travels for a full value.
  Ref<Object> thumb;   ///< Moved under the finger, if set.

  float horizontal() const { return value_.x; }
  float vertical() const { return value_.y; }

  void on_pointer_down(PointerEvent& e) override;
  void on_drag(PointerEvent& e) override;
  void on_pointer_up(PointerEvent& e) override;

 private:
  void on_enable() override;
  void on_disable() override;
  void apply(Vec2 screen_point);
  Vec2 value_{0};
};

/// A pad that turns finger movement into axes, for looking around: each frame the axes hold the movement since the
/// last one, in canvas units times `sensitivity`.
class TouchPad final : public Component, public PointerDownHandler, public DragHandler, public PointerUpHandler {
 public:
  std::string horizontal_axis = "Mouse X";
  std::string vertical_axis = "Mouse Y";
  float sensitivity = 0.1f;

  float horizontal() const { return value_.x; }
  float vertical() const { return value_.y; }
  /// Whether a finger is on the pad.
  bool touching() const { return touching_; }

  void on_pointer_down(PointerEvent& e) override;
  void on_drag(PointerEvent& e) override;
  void on_pointer_up(PointerEvent& e) override;

 private:
  void on_enable() override;
  void on_disable() override;
  void after_frame() override;
  Vec2 value_{0};
  Vec2 moved_{0};
  bool touching_ = false;
};

}  // namespace engine::ui
