/*
 * Moves a content rectangle by changing its anchored position, in answer to drags, the wheel, the
 * selected control and leftover speed. Each source works out a target, has overshoot() measure how
 * far that would uncover the viewport, corrects it as the movement type asks, and hands it to
 * move_to(), which drops locked axes and raises the change event. Drags record a speed in
 * on_frame(), which goes on using it after release for inertia or the spring back.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"

namespace engine::ui {

namespace {
// How far content follows a pull past its end: less and less, never more than the viewport.
float rubber(float overstretch, float view_size) {
  if (view_size <= 0) return 0;
  // A pull of 100 in a viewport of 100 gives 1 - 1 / 1.55, so the content follows by about 35
  // units. The sign of the pull is kept.
  return (1 - 1 / (std::abs(overstretch) * 0.55f / view_size + 1)) * view_size * (overstretch < 0 ? -1.0f : 1.0f);
}
}  // namespace

Rect* ScrollRect::view() const {
  if (Rect* v = viewport.get()) return v;
  return object().get<Rect>();
}

engine::Rect ScrollRect::content_now() const {
  Rect* c = content.get();
  return c ? c->current_rect() : engine::Rect{};
}

// How far the content must move, after a move by `move`, to cover the viewport again (zero when it does).
Vec2 ScrollRect::overshoot(Vec2 move) const {
  Rect* v = view();
  if (!v || !content) return {0, 0};
  engine::Rect vr = v->rect();
  // The content is read with its moves since the last layout, so several moves in one frame add up
  // correctly.
  engine::Rect cr = content_now();
  Vec2 cmin{cr.x + move.x, cr.y + move.y}, cmax = cmin + Vec2{cr.w, cr.h};
  Vec2 vmin{vr.x, vr.y}, vmax = vmin + Vec2{vr.w, vr.h};
  Vec2 out{0, 0};
  for (int a = 0; a < 2; ++a) {
    if ((a == 0 && !horizontal) || (a == 1 && !vertical)) continue;
    float csize = cmax[a] - cmin[a], vsize = vmax[a] - vmin[a];
    if (csize <= vsize) {
      // Short content rests at the start: the left edge, or the top.
      out[a] = a == 0 ? vmin[a] - cmin[a] : vmax[a] - cmax[a];
    } else if (cmin[a] > vmin[a]) {
      // A gap at the low edge gives a negative correction: content starting at 30 in a viewport
      // starting at 0 returns -30.
      out[a] = vmin[a] - cmin[a];
    } else if (cmax[a] < vmax[a]) {
      out[a] = vmax[a] - cmax[a];
    }
  }
  return out;
}

void ScrollRect::move_to(Vec2 anchored) {
  Rect* c = content.get();
  if (!c) return;
  if (!horizontal) anchored.x = c->anchored_position.x;
  if (!vertical) anchored.y = c->anchored_position.y;
  // An unchanged position raises no event, so on_frame() can call this every frame without
  // notifying listeners.
  if (anchored == c->anchored_position) return;
  c->anchored_position = anchored;
  on_value_changed(normalized_position());
}

Vec2 ScrollRect::normalized_position() const {
  Rect* v = view();
  if (!v || !content) return {0, 0};
  engine::Rect vr = v->rect(), cr = content_now();
  Vec2 out{0, 0};
  float spare_x = cr.w - vr.w, spare_y = cr.h - vr.h;
  // Content with nothing to scroll reports the start on each axis: 0 for left, 1 for top.
  out.x = spare_x > 0 ? clamp01((vr.x - cr.x) / spare_x) : 0;
  out.y = spare_y > 0 ? clamp01((vr.y - cr.y) / spare_y) : 1;
  return out;
}

void ScrollRect::set_normalized_position(Vec2 p) {
  Rect* v = view();
  Rect* c = content.get();
  if (!v || !c) return;
  engine::Rect vr = v->rect(), cr = content_now();
  Vec2 target = c->anchored_position;
  // Works out where the content's low edge should be, then shifts the anchored position by the
  // difference from where it is. With content 300 and a viewport of 100 high at 0, a y of 1 puts
  // the bottom at -200 and so the top at 100.
  if (cr.w > vr.w) target.x += (vr.x - clamp01(p.x) * (cr.w - vr.w)) - cr.x;
  if (cr.h > vr.h) target.y += (vr.y - clamp01(p.y) * (cr.h - vr.h)) - cr.y;
  velocity_ = {0, 0};
  move_to(target);
}

void ScrollRect::on_begin_drag(PointerEvent& e) {
  Rect* c = content.get();
  if (!c) return;
  dragging_ = true;
  velocity_ = {0, 0};
  // From where the finger went down, so that the content stays under it from the first frame.
  drag_start_pointer_ = e.press_position / c->scale();
  drag_start_content_ = c->anchored_position;
  previous_ = c->anchored_position;
}

void ScrollRect::on_drag(PointerEvent& e) {
  Rect* c = content.get();
  if (!c || !dragging_) return;
  // The target is measured from the start of the drag rather than from the last event, so
  // corrections at the ends do not build up.
  Vec2 target = drag_start_content_ + (e.position / c->scale() - drag_start_pointer_);
  Vec2 over = overshoot(target - c->anchored_position);
  if (movement_type == MovementType::Clamped) target += over;
  if (movement_type == MovementType::Elastic) {
    Rect* v = view();
    // The correction points against the pull. With a viewport of 100 and a pull of 40 too far,
    // over is -40 and rubber() about -18, so the content ends 18 past the edge.
    for (int a = 0; a < 2; ++a)
      if (over[a] != 0) target[a] = target[a] + over[a] - rubber(over[a], a == 0 ? v->rect().w : v->rect().h);
  }
  move_to(target);
}

// The speed is kept here, for on_frame() to carry on with.
void ScrollRect::on_end_drag(PointerEvent&) { dragging_ = false; }

void ScrollRect::on_scroll(PointerEvent& e) {
  Rect* c = content.get();
  if (!c) return;
  Vec2 d = e.scroll_delta;
  // The wheel moves along the one axis that scrolls when only one does.
  if (!vertical) d = {d.x + d.y, 0};
  Vec2 target = c->anchored_position + Vec2{d.x, -d.y} * scroll_sensitivity;
  velocity_ = {0, 0};
  if (movement_type != MovementType::Unrestricted) target += overshoot(target - c->anchored_position);
  move_to(target);
}

void ScrollRect::keep_selection_visible() {
  Object* sel = EventSystem::current().selected();
  Rect* c = content.get();
  Rect* v = view();
  // A drag takes precedence, otherwise the content would be pulled back to the selection under the
  // finger.
  if (!sel || !c || !v || !sel->is_child_of(c->object()) || dragging_) return;
  Rect* sr = sel->get<Rect>();
  if (!sr) return;
  engine::Rect vr = v->rect();
  // The selection's rectangle is from the last layout; the content may have moved since.
  engine::Rect now = c->current_rect(), then = c->rect();
  engine::Rect r = sr->rect();
  r.x += now.x - then.x;
  r.y += now.y - then.y;
  Vec2 fix{0, 0};
  if (vertical) {
    if (r.y + r.h > vr.y + vr.h) fix.y = (vr.y + vr.h) - (r.y + r.h);
    // This test comes second, so a selection taller than the viewport is aligned by its bottom
    // edge.
    if (r.y < vr.y) fix.y = vr.y - r.y;
  }
  if (horizontal) {
    if (r.x < vr.x) fix.x = vr.x - r.x;
    if (r.x + r.w > vr.x + vr.w) fix.x = (vr.x + vr.w) - (r.x + r.w);
  }
  if (fix != Vec2{0, 0}) {
    velocity_ = {0, 0};
    move_to(c->anchored_position + fix);
  }
}

void ScrollRect::on_frame() {
  Rect* c = content.get();
  if (!c) return;
  float dt = time().unscaled_delta;
  // The drag speed below divides by dt, so a frame without elapsed time is skipped.
  if (dt <= 0) return;
  // Runs before the position is read, so that spring and inertia start from the corrected place.
  keep_selection_visible();
  Vec2 pos = c->anchored_position;
  if (dragging_) {
    // The speed is smoothed: a frame of 0.02 seconds takes over a fifth of the newly measured
    // speed.
    if (inertia) velocity_ = glm::mix(velocity_, (pos - previous_) / dt, std::min(1.0f, dt * 10));
    previous_ = pos;
    return;
  }
  Vec2 over = overshoot({0, 0});
  Vec2 target = pos;
  for (int a = 0; a < 2; ++a) {
    if (movement_type == MovementType::Elastic && over[a] != 0) {
      float speed = velocity_[a];
      target[a] = smooth_damp(pos[a], pos[a] + over[a], speed, elasticity, dt);
      // Within half a unit the spring lands exactly on the edge, which ends it instead of creeping
      // closer.
      if (std::abs(target[a] - (pos[a] + over[a])) < 0.5f) target[a] = pos[a] + over[a], speed = 0;
      velocity_[a] = speed;
    } else if (inertia && velocity_[a] != 0) {
      // The power makes the slowdown independent of frame rate: two frames of half a second lose
      // as much as one of a full second.
      velocity_[a] *= std::pow(deceleration_rate, dt);
      if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
      target[a] += velocity_[a] * dt;
    } else {
      velocity_[a] = 0;
    }
  }
  // Checked again after the inertia step, which may have carried the content past an end.
  if (movement_type == MovementType::Clamped) target += overshoot(target - pos);
  move_to(target);
  previous_ = c->anchored_position;
}

}  // namespace engine::ui
