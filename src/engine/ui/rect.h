#pragma once
// The rectangle of an interface element, placed against its parent's rectangle by anchors.

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine::ui {

class Canvas;

/// Where an element sits: anchors (fractions of the parent), a pivot (fraction of itself), an offset of the pivot
/// from the anchor point and a size beyond the anchors' span. Units are canvas units; y grows upwards.
class Rect final : public Component {
 public:
  Vec2 anchor_min{0.5f, 0.5f};
  Vec2 anchor_max{0.5f, 0.5f};
  Vec2 pivot{0.5f, 0.5f};
  Vec2 anchored_position{0, 0};  ///< Canvas units from the anchor point to the pivot.
  Vec2 size_delta{100, 100};     ///< Canvas units added to the span of the anchors.

  /// Anchors at one point of the parent with this size.
  void set_anchor(Vec2 anchor, Vec2 size, Vec2 position = {0, 0});
  /// Stretches over the parent, inset by margins (left, bottom, right, top).
  void stretch(Vec4 margins = {0, 0, 0, 0});
  void set_size(Vec2 size) { size_delta = size + (anchor_min - anchor_max) * parent_size_; }

  /// The rectangle from the last layout, in canvas units from the canvas's bottom left.
  const engine::Rect& rect() const { return rect_; }
  /// The same rectangle in screen pixels (for a screen canvas).
  engine::Rect screen_rect() const;
  /// A screen point in this rectangle's own units, measured from its pivot.
  Vec2 screen_to_local(Vec2 screen_point) const;
  /// Canvas units per screen pixel is 1 / scale(); the canvas's scale factor at the last layout.
  float scale() const { return scale_; }
  Canvas* canvas() const { return canvas_; }

  /// The rectangle now, allowing for a move of anchored_position since the last layout.
  engine::Rect current_rect() const {
    Vec2 d = anchored_position - laid_position_;
    return {rect_.x + d.x, rect_.y + d.y, rect_.w, rect_.h};
  }

  /// The rectangle this would have inside a parent rectangle; the layout pass stores it.
  engine::Rect place_in(const engine::Rect& parent) const;

 private:
  friend class LayoutWalker;
  engine::Rect rect_;
  Vec2 parent_size_{0, 0};
  Vec2 laid_position_{0, 0};
  float scale_ = 1;
  Canvas* canvas_ = nullptr;
};

}  // namespace engine::ui
