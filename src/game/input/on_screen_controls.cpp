/*
 * Turns pointer and touch events into values written to a virtual control. Each control works out
 * its value in its own handler and passes it to SendValueToControl, which writes it at the
 * control's path. The pads and sticks act on press, drag and release events, while the pinch polls
 * the touchscreen every frame. Both sticks measure from a centre stored at load or start and put
 * the stick back there on release.
 */
#include "game/input/on_screen_controls.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/ui/rect.h"

namespace game {

namespace {

using engine::Vec2;

engine::ui::Rect* rect_of(const engine::Ref<engine::Object>& o) { return o ? o->get<engine::ui::Rect>() : nullptr; }

/// The pointer in the units of the rectangle's parent, measured from the parent's centre: where a child anchored at
/// the centre sits under the finger.
Vec2 under_finger(const engine::ui::Rect& child, Vec2 screen_point) {
  engine::Object* parent = child.object().parent();
  auto* area = parent ? parent->get<engine::ui::Rect>() : nullptr;
  if (!area) return Vec2(0);
  Vec2 local = area->screen_to_local(screen_point);
  engine::Rect r = area->rect();
  // Moves the origin from the parent's pivot to its centre: with pivot x 0 and width 200, the
  // middle is local 100, and 100 + (0 - 0.5) * 200 gives 0.
  return local + (area->pivot - Vec2(0.5f)) * Vec2(r.w, r.h);
}

}  // namespace

void OnScreenControl::SendValueToControl(Vec2 value) {
  // The write is tried on every call; warned_ silences only the log, so a control that appears
  // later still gets its values.
  if (engine::input::write_virtual_control(m_ControlPath, value) || warned_) return;
  warned_ = true;
  engine::log_warning("{}: no virtual control at \"{}\"", object().name, m_ControlPath);
}

// ---- the drag pad ----

void OnScreenTouchPad::on_drag(engine::ui::PointerEvent& e) {
  values = {e.delta.x, -e.delta.y};
  SendValueToControl(values);
}

void OnScreenTouchPad::on_pointer_down(engine::ui::PointerEvent& e) {
  _isCurrentlyTweaking = true;
  on_drag(e);
  pointer_downcheck = true;
}

void OnScreenTouchPad::on_pointer_up(engine::ui::PointerEvent&) {
  _isCurrentlyTweaking = false;
  // Without this zero, the last drag's movement would stay the last value written.
  values = Vec2(0);
  SendValueToControl(values);
  pointer_downcheck = false;
}

// ---- the pinch ----

void InputPinchGesture::on_pointer_enter(engine::ui::PointerEvent&) { Pointer = true; }
void InputPinchGesture::on_pointer_exit(engine::ui::PointerEvent&) { Pointer = false; }

float InputPinchGesture::pinch_value(Vec2 p0, Vec2 d0, Vec2 p1, Vec2 d1, bool invert) {
  float magnitude = glm::length(d1 - d0);
  // Taking each delta off its position gives the gap one step earlier. Touches at x 0 and 100 with
  // deltas -5 and 5 have a gap of 100 now and 90 before, so the result is +10, or -10 when
  // inverted. Fingers that move together have equal deltas and give 0.
  Vec2 now = p1 - p0, before = (p1 - d1) - (p0 - d0);
  bool closer = glm::dot(now, now) < glm::dot(before, before);
  return invert == closer ? magnitude : -magnitude;
}

void InputPinchGesture::on_frame() {
  std::vector<engine::input::Touch> down;
  // While unregistered the list stays empty, which takes the same path as any count other than
  // two.
  if (touch_registered_)
    for (const auto& t : engine::input::touchscreen().touches())
      if (t.down()) down.push_back(t);
  if (Pointer && down.size() == 2) {
    float value = pinch_value(down[0].position, down[0].delta, down[1].position, down[1].delta, invertValue);
    current_value = value * sensitivity;
    SendValueToControl(current_value);
  } else if (current_value != 0) {
    // current_value keeps its last value, so 0 goes out on every such frame.
    SendValueToControl(0.0f);
  }
}

// ---- the floating stick ----

void OnScreenStick::on_load() {
  stick_rect_ = rect_of(Stick);
  base_rect_ = rect_of(JoystickBase);
  if (stick_rect_) _initialStickPosition = _intermediateStickPosition = stick_rect_->anchored_position;
  if (base_rect_) _initialBasePosition = base_rect_->anchored_position;
  if (stick_rect_) stick_rect_->anchored_position = _initialStickPosition;
  if (base_rect_) base_rect_->anchored_position = _initialBasePosition;
  _oneOverMovementRange = 1.0f / MovementRange;
}

void OnScreenStick::on_drag(engine::ui::PointerEvent& e) {
  if (!stick_rect_) return;
  stick_rect_->anchored_position = under_finger(*stick_rect_, e.position);
  Vec2 offset = stick_rect_->anchored_position - _intermediateStickPosition;
  float length = glm::length(offset);
  if (length > MovementRange) {
    // With a range of 50 and an offset of (80, 0), beyond is (30, 0). Moving base and centre by 30
    // leaves the stick under the finger, 50 from its new centre; otherwise the stick itself stops
    // at 50. Either way the value sent is (1, 0).
    Vec2 beyond = offset / length * (length - MovementRange);
    if (MoveBase && SnapsToFinger) {
      if (base_rect_) base_rect_->anchored_position += beyond;
      _intermediateStickPosition += beyond;
    } else {
      stick_rect_->anchored_position = _intermediateStickPosition + offset / length * MovementRange;
    }
  }
  Vec2 v = (stick_rect_->anchored_position - _intermediateStickPosition) * _oneOverMovementRange;
  movimento = glm::clamp(v, Vec2(-1), Vec2(1));
  SendValueToControl(movimento);
}

void OnScreenStick::on_pointer_up(engine::ui::PointerEvent&) {
  if (base_rect_) base_rect_->anchored_position = _initialBasePosition;
  if (stick_rect_) stick_rect_->anchored_position = _initialStickPosition;
  // The centre may have travelled with the base, so it goes back too; otherwise the next drag
  // would measure from the old spot.
  _intermediateStickPosition = _initialStickPosition;
  movimento = Vec2(0);
  SendValueToControl(movimento);
}

// ---- the fixed stick ----

void QVJoystick::on_start() {
  if (auto* r = rect_of(Stick)) m_StartPos = engine::Vec3(r->anchored_position, 0);
}

Vec2 QVJoystick::pointer_in_rect(const engine::ui::PointerEvent& e) const {
  auto* r = object().get<engine::ui::Rect>();
  return r ? r->screen_to_local(e.position) : Vec2(0);
}

void QVJoystick::on_pointer_down(engine::ui::PointerEvent& e) {
  engine::log_info("Joystick down");
  // Only the reference point is stored; nothing is sent until the first drag, so a press away from
  // the middle doesn't tilt the stick.
  m_PointerDownPos = pointer_in_rect(e);
}

void QVJoystick::on_drag(engine::ui::PointerEvent& e) {
  engine::log_info("Joystick drag");
  Vec2 delta = pointer_in_rect(e) - m_PointerDownPos;
  // Shortens the vector but keeps its direction: at range 50, (60, 80) has length 100 and becomes
  // (30, 40), which is sent as (0.6, 0.8).
  if (glm::length(delta) > m_MovementRange) delta = glm::normalize(delta) * m_MovementRange;
  if (auto* r = rect_of(Stick)) r->anchored_position = Vec2(m_StartPos) + delta;
  SendValueToControl(delta / m_MovementRange);
}

void QVJoystick::on_pointer_up(engine::ui::PointerEvent&) {
  engine::log_info("Joystick up");
  if (auto* r = rect_of(Stick)) r->anchored_position = Vec2(m_StartPos);
  SendValueToControl(Vec2(0));
}

}  // namespace game
