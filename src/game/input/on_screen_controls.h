#pragma once
// Screen controls that write into a control of a virtual gamepad, which the touch scheme's bindings read: a drag pad
// for looking, a two-finger pinch for zooming, a floating stick and a fixed stick.

#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"

namespace engine::ui {
class Rect;
}

namespace game {

/// The base of the controls below: the path of the virtual control that it writes ("<WebGLGamepad>/rightStick").
class OnScreenControl : public engine::Component {
 public:
  std::string m_ControlPath;

  const std::string& controlPath() const { return m_ControlPath; }
  void set_controlPath(std::string path) { m_ControlPath = std::move(path); }

 protected:
  /// Writes the value into the control at the path; a path that names no gamepad control is logged once.
  void SendValueToControl(engine::Vec2 value);
  void SendValueToControl(float value) { SendValueToControl(engine::Vec2(value, 0)); }

 private:
  bool warned_ = false;
};

/// A drag pad: each drag event sends that event's movement in screen pixels (y flipped), and release sends zero.
class OnScreenTouchPad final : public OnScreenControl,
                               public engine::ui::PointerDownHandler,
                               public engine::ui::DragHandler,
                               public engine::ui::PointerUpHandler {
 public:
  engine::Vec2 values{0};             ///< The last value sent.
  bool _isCurrentlyTweaking = false;  ///< A finger is down.
  bool pointer_downcheck = false;     ///< Set between press and release.

  void on_pointer_down(engine::ui::PointerEvent& e) override;
  void on_drag(engine::ui::PointerEvent& e) override;
  void on_pointer_up(engine::ui::PointerEvent& e) override;
};

/// A two-finger pinch over its own rectangle that sends a signed axis: spreading the fingers is positive.
class InputPinchGesture final : public OnScreenControl,
                                public engine::ui::PointerEnterHandler,
                                public engine::ui::PointerExitHandler {
 public:
  float sensitivity = 1;
  bool invertValue = false;
  bool Pointer = false;     ///< A pointer is over the control.
  float current_value = 0;  ///< The last non-zero value sent.

  void on_pointer_enter(engine::ui::PointerEvent& e) override;
  void on_pointer_exit(engine::ui::PointerEvent& e) override;
  void RegisterTouch() { touch_registered_ = true; }
  void UnregisterTouch() { touch_registered_ = false; }

  /// The value for two touches: their movement this frame (d) and their positions (p).
  static float pinch_value(engine::Vec2 p0, engine::Vec2 d0, engine::Vec2 p1, engine::Vec2 d1, bool invert);

 private:
  void on_enable() override { RegisterTouch(); }
  void on_disable() override { UnregisterTouch(); }
  void on_frame() override;

  bool touch_registered_ = false;
};

/// A floating stick: the stick follows the finger within `MovementRange` of its centre, and beyond it the base
/// follows the finger, so that the stick never has to be found again.
class OnScreenStick final : public OnScreenControl,
                            public engine::ui::PointerDownHandler,
                            public engine::ui::DragHandler,
                            public engine::ui::PointerUpHandler {
 public:
  float MovementRange = 50;  ///< Canvas units of stick travel.
  engine::Ref<engine::Object> JoystickBase, Stick;
  engine::Ref<engine::Object> TouchZone;  ///< The touch area; the pointer events arrive through it.
  bool MoveBase = true;
  bool SnapsToFinger = true;
  engine::Vec2 movimento{0};  ///< The last value, each axis -1..1.

  void on_pointer_down(engine::ui::PointerEvent& e) override { on_drag(e); }
  void on_drag(engine::ui::PointerEvent& e) override;
  void on_pointer_up(engine::ui::PointerEvent& e) override;

 private:
  void on_load() override;

  engine::Ref<engine::ui::Rect> stick_rect_, base_rect_;
  engine::Vec2 _initialStickPosition{0}, _initialBasePosition{0}, _intermediateStickPosition{0};
  float _oneOverMovementRange = 1.0f / 50;
};

/// A fixed stick: the finger's movement from where it went down, up to `m_MovementRange`, over that range.
class QVJoystick final : public OnScreenControl,
                         public engine::ui::PointerDownHandler,
                         public engine::ui::DragHandler,
                         public engine::ui::PointerUpHandler {
 public:
  engine::Ref<engine::Object> Stick;
  float m_MovementRange = 50;  ///< Canvas units of stick travel.

  float movementRange() const { return m_MovementRange; }
  void set_movementRange(float range) { m_MovementRange = range; }

  void on_pointer_down(engine::ui::PointerEvent& e) override;
  void on_drag(engine::ui::PointerEvent& e) override;
  void on_pointer_up(engine::ui::PointerEvent& e) override;

 private:
  void on_start() override;
  engine::Vec2 pointer_in_rect(const engine::ui::PointerEvent& e) const;

  engine::Vec3 m_StartPos{0};
  engine::Vec2 m_PointerDownPos{0};
};

}  // namespace game
