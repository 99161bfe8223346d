#pragma once
// A value picked by dragging a handle along a track.

#include "engine/ui/selectable.h"

namespace engine::ui {

class Rect;

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

/// A value between a minimum and a maximum; the fill and the handle follow it, pointers drag it and navigation along
/// its axis steps it.
class Slider : public Selectable, public DragHandler {
 public:
  float min_value = 0;
  float max_value = 1;
  bool whole_numbers = false;
  SliderDirection direction = SliderDirection::LeftToRight;
  Ref<Rect> fill_rect;    ///< Stretched from the start of its parent to the value.
  Ref<Rect> handle_rect;  ///< Placed at the value along its parent.
  Event<float> on_value_changed;

  float value() const { return value_; }
  void set_value(float v);
  void set_value_without_notify(float v);
  float normalized_value() const;
  void set_normalized_value(float t);
  /// A step of a navigation move: one for whole numbers, else a tenth of the range.
  float step() const;

  void on_pointer_down(PointerEvent& e) override;
  void on_drag(PointerEvent& e) override;
  void on_move(NavigationEvent& e) override;

 protected:
  void on_load() override { value_ = clamp_value(value_); }
  void on_frame() override;

 private:
  float clamp_value(float v) const;
  void update_visuals();
  void set_from_pointer(Vec2 screen_point);
  bool horizontal() const {
    return direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
  }
  bool reversed() const {
    return direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom;
  }
  float value_ = 0;
};

}  // namespace engine::ui
