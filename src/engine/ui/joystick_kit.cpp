/*
 * Drives pairs of named virtual axes from fingers on the screen. Both controls hold their axes
 * while enabled and, when disabled, zero them before letting go. Joystick writes its axes directly
 * from pointer events, whereas TouchPad collects drag movement and publishes it once per frame in
 * after_frame.
 */
#include "engine/ui/joystick_kit.h"

#include "engine/input/virtual_controls.h"
#include "engine/ui/rect.h"

namespace engine::ui {

namespace {
void hold(const std::string& h, const std::string& v) {
  input::virtual_axis(h).hold();
  input::virtual_axis(v).hold();
}
void let_go(const std::string& h, const std::string& v) {
  input::virtual_axis(h).set_axis(0);
  input::virtual_axis(v).set_axis(0);
  input::virtual_axis(h).let_go();
  input::virtual_axis(v).let_go();
}
void write(const std::string& h, const std::string& v, Vec2 value) {
  input::virtual_axis(h).set_axis(value.x);
  input::virtual_axis(v).set_axis(value.y);
}
}  // namespace

void Joystick::on_enable() { hold(horizontal_axis, vertical_axis); }

void Joystick::on_disable() {
  value_ = Vec2(0);
  if (thumb) thumb->set_local_position(Vec3(0));
  let_go(horizontal_axis, vertical_axis);
}

void Joystick::apply(Vec2 screen_point) {
  auto* rect = object().get<Rect>();
  if (!rect) return;
  // Shifts the point from pivot-relative to centre-relative: with pivot (0, 0) and a 240-unit
  // square, local (120, 120) becomes (0, 0).
  Vec2 offset = rect->screen_to_local(screen_point) + (rect->pivot - Vec2(0.5f)) * Vec2(rect->rect().w, rect->rect().h);
  // The clamp is circular, so a full diagonal push gives about 0.71 on each axis, not 1.
  if (glm::length(offset) > radius) offset = glm::normalize(offset) * radius;
  value_ = radius > 0 ? offset / radius : Vec2(0);
  if (thumb)
    if (auto* t = thumb->get<Rect>()) t->anchored_position = offset;
  write(horizontal_axis, vertical_axis, value_);
}

void Joystick::on_pointer_down(PointerEvent& e) { apply(e.position); }
void Joystick::on_drag(PointerEvent& e) { apply(e.position); }

void Joystick::on_pointer_up(PointerEvent& e) {
  value_ = Vec2(0);
  if (thumb)
    if (auto* t = thumb->get<Rect>()) t->anchored_position = Vec2(0);
  // Releasing the finger writes zero but keeps the hold, which lasts until the component is
  // disabled.
  write(horizontal_axis, vertical_axis, value_);
}

void TouchPad::on_enable() { hold(horizontal_axis, vertical_axis); }

void TouchPad::on_disable() {
  value_ = moved_ = Vec2(0);
  touching_ = false;
  let_go(horizontal_axis, vertical_axis);
}

void TouchPad::on_pointer_down(PointerEvent& e) { touching_ = true; }

void TouchPad::on_drag(PointerEvent& e) {
  auto* rect = object().get<Rect>();
  float units_per_pixel = rect && rect->scale() > 0 ? 1.0f / rect->scale() : 1.0f;
  // Adds up, since several drags can arrive in one frame. At a scale of 2, a 10-pixel drag adds 5
  // units.
  moved_ += e.delta * units_per_pixel;
}

void TouchPad::on_pointer_up(PointerEvent& e) { touching_ = false; }

void TouchPad::after_frame() {
  // An idle pad leaves the axes alone, so that another pad on the same axes (look and attack) can drive them.
  if (!touching_ && moved_ == Vec2(0) && value_ == Vec2(0)) return;
  // This frame's movement becomes the axes for the next frame's readers, then starts again.
  value_ = moved_ * sensitivity;
  moved_ = Vec2(0);
  // Because value_ is still non-zero after the last movement, one more pass writes zero before the
  // pad goes idle; otherwise the axes would keep the old movement.
  write(horizontal_axis, vertical_axis, value_);
}

}  // namespace engine::ui
