#pragma once
// A viewport onto content larger than itself, moved by dragging, the wheel or navigation.

#include "engine/core/event.h"
#include "engine/scene/world.h"
#include "engine/ui/events.h"

namespace engine::ui {

class Rect;

enum class MovementType { Unrestricted, Elastic, Clamped };

/// Scrolls its content inside its viewport (which a RectMask clips). Past the ends, elastic content stretches and
/// springs back; clamped content stops. The selected control inside is kept in view.
class ScrollRect : public Component,
                   public BeginDragHandler,
                   public DragHandler,
                   public EndDragHandler,
                   public ScrollHandler {
 public:
  Ref<Rect> content;
  Ref<Rect> viewport;  ///< The object's own rectangle when empty.
  bool horizontal = false;
  bool vertical = true;
  MovementType movement_type = MovementType::Elastic;
  float elasticity = 0.1f;  ///< Seconds to spring back.
  bool inertia = true;
  float deceleration_rate = 0.135f;  ///< Share of the speed left after one second.
  float scroll_sensitivity = 60;     ///< Canvas units per wheel step.
  Event<Vec2> on_value_changed;

  /// 0..1 on each axis: (0, 1) is the top left, (0, 0) the bottom.
  Vec2 normalized_position() const;
  void set_normalized_position(Vec2 position);
  Vec2 velocity() const { return velocity_; }

  void on_begin_drag(PointerEvent& e) override;
  void on_drag(PointerEvent& e) override;
  void on_end_drag(PointerEvent& e) override;
  void on_scroll(PointerEvent& e) override;

 protected:
  void on_frame() override;

 private:
  Rect* view() const;
  engine::Rect content_now() const;
  Vec2 overshoot(Vec2 move) const;
  void move_to(Vec2 anchored);
  void keep_selection_visible();
  bool dragging_ = false;
  Vec2 drag_start_pointer_{0, 0};
  Vec2 drag_start_content_{0, 0};
  Vec2 velocity_{0, 0};
  Vec2 previous_{0, 0};
};

}  // namespace engine::ui
