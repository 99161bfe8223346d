/*
 * Keeps a value within a range and mirrors it in the anchors of a fill and a handle. Pointer
 * positions become a fraction of the track, navigation moves become steps, and both end in
 * set_value(), which clamps, updates the visuals and then notifies. The visuals are also refreshed
 * every frame.
 */
#include "engine/ui/slider.h"

#include "engine/ui/rect.h"

namespace engine::ui {

float Slider::clamp_value(float v) const {
  // The limits may be given in either order, while std::clamp needs the lower one first.
  float lo = std::min(min_value, max_value), hi = std::max(min_value, max_value);
  v = std::clamp(v, lo, hi);
  return whole_numbers ? std::round(v) : v;
}

void Slider::set_value(float v) {
  v = clamp_value(v);
  // Stopping on an equal value also ends the loop when a listener sets the same value again.
  if (v == value_) return;
  value_ = v;
  update_visuals();
  on_value_changed(value_);
}

void Slider::set_value_without_notify(float v) {
  value_ = clamp_value(v);
  update_visuals();
}

float Slider::normalized_value() const {
  // Works for a descending range too: 3 between 10 and 0 gives -7 / -10 = 0.7. Equal limits would
  // divide by zero, so they give 0.
  return max_value == min_value ? 0 : clamp01((value_ - min_value) / (max_value - min_value));
}

void Slider::set_normalized_value(float t) { set_value(lerp_unclamped(min_value, max_value, clamp01(t))); }

float Slider::step() const { return whole_numbers ? 1 : (max_value - min_value) * 0.1f; }

void Slider::update_visuals() {
  float t = normalized_value();
  int axis = horizontal() ? 0 : 1;
  // Only the anchors along the slider's axis follow the value; the builder's cross-axis anchors stay.
  if (Rect* f = fill_rect.get()) {
    // At 0.3 a reversed fill spans 0.7 to 1, growing from the far end, and the handle sits at 0.7.
    f->anchor_min[axis] = reversed() ? 1 - t : 0;
    f->anchor_max[axis] = reversed() ? 1 : t;
  }
  if (Rect* h = handle_rect.get()) h->anchor_min[axis] = h->anchor_max[axis] = reversed() ? 1 - t : t;
}

void Slider::set_from_pointer(Vec2 p) {
  // The handle travels along its parent; without a handle the fill's parent, else the slider itself.
  Rect* area = nullptr;
  if (Rect* h = handle_rect.get(); h && h->object().parent()) area = h->object().parent()->get<Rect>();
  if (!area)
    if (Rect* f = fill_rect.get(); f && f->object().parent()) area = f->object().parent()->get<Rect>();
  if (!area) area = object().get<Rect>();
  if (!area) return;
  engine::Rect r = area->screen_rect();
  // A track without extent counts as the low end, which avoids dividing by zero.
  float t = horizontal() ? (r.w > 0 ? (p.x - r.x) / r.w : 0) : (r.h > 0 ? (p.y - r.y) / r.h : 0);
  t = clamp01(t);
  set_normalized_value(reversed() ? 1 - t : t);
}

void Slider::on_pointer_down(PointerEvent& e) {
  // The base counts the press, which the pressed tint depends on.
  Selectable::on_pointer_down(e);
  if (is_interactable()) set_from_pointer(e.position);
}

void Slider::on_drag(PointerEvent& e) {
  if (is_interactable()) set_from_pointer(e.position);
}

void Slider::on_move(NavigationEvent& e) {
  bool along = horizontal() ? (e.direction == MoveDirection::Left || e.direction == MoveDirection::Right)
                            : (e.direction == MoveDirection::Up || e.direction == MoveDirection::Down);
  // Moves across the axis, or on a locked slider, go on to the neighbouring control.
  if (!along || !is_interactable()) {
    Selectable::on_move(e);
    return;
  }
  bool increase = e.direction == MoveDirection::Right || e.direction == MoveDirection::Up;
  if (reversed()) increase = !increase;
  set_value(value_ + (increase ? step() : -step()));
  e.used = true;
}

void Slider::on_frame() {
  Selectable::on_frame();
  // Repeated each frame so that direct changes to the limits or the direction show without a call
  // to set_value().
  update_visuals();
}

}  // namespace engine::ui
