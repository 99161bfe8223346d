/*
 * Resolves anchors, pivot, offset and size into a rectangle inside a parent, and converts the
 * stored result between canvas units and screen pixels.
 */
#include "engine/ui/rect.h"

namespace engine::ui {

void Rect::set_anchor(Vec2 anchor, Vec2 size, Vec2 position) {
  anchor_min = anchor_max = anchor;
  size_delta = size;
  anchored_position = position;
}

void Rect::stretch(Vec4 margins) {
  anchor_min = {0, 0};
  anchor_max = {1, 1};
  pivot = {0.5f, 0.5f};
  // In a parent 200 wide, a left margin of 10 and a right one of 30 give a size of -40 and an
  // offset of -10, so the element spans 10 to 170.
  size_delta = {-(margins.x + margins.z), -(margins.y + margins.w)};
  anchored_position = {(margins.x - margins.z) * 0.5f, (margins.y - margins.w) * 0.5f};
}

engine::Rect Rect::place_in(const engine::Rect& parent) const {
  Vec2 pmin{parent.x, parent.y}, psize{parent.w, parent.h};
  Vec2 amin = pmin + anchor_min * psize;
  Vec2 amax = pmin + anchor_max * psize;
  Vec2 size = (amax - amin) + size_delta;
  Vec2 pivot_point = amin + (amax - amin) * pivot + anchored_position;
  // The pivot is placed first and the size spreads around it, so a resize keeps the pivot point
  // still.
  Vec2 lo = pivot_point - size * pivot;
  return {lo.x, lo.y, size.x, size.y};
}

engine::Rect Rect::screen_rect() const {
  return {rect_.x * scale_, rect_.y * scale_, rect_.w * scale_, rect_.h * scale_};
}

Vec2 Rect::screen_to_local(Vec2 p) const {
  Vec2 units = p / scale_;
  return units - Vec2{rect_.x + rect_.w * pivot.x, rect_.y + rect_.h * pivot.y};
}

}  // namespace engine::ui
