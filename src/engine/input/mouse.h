#pragma once
// The mouse: position in screen points from the bottom left, movement, buttons and wheel.

#include "engine/input/input_device.h"

namespace engine::input {

enum class MouseButton { Left = 0, Right = 1, Middle = 2, Back = 3, Forward = 4 };

/// Where the mouse is, how it moved this frame and which buttons are down.
struct MouseState {
  Vec2 position{0};  ///< Screen points, from the bottom left.
  Vec2 delta{0};     ///< Screen points moved this frame; y grows upwards.
  Vec2 scroll{0};    ///< Wheel steps this frame; y grows away from the player.
  unsigned buttons = 0;
};

/// The mouse; its controls are "position", "delta", "scroll" (each with "/x" and "/y") and the five buttons.
class Mouse final : public StatefulDevice<MouseState> {
 public:
  Mouse();

  Vec2 position() const { return current_.position; }
  Vec2 delta() const { return current_.delta; }
  Vec2 scroll() const { return current_.scroll; }
  bool is_pressed(MouseButton b) const { return bit(current_, b); }
  bool was_pressed_this_frame(MouseButton b) const { return went_down_ & mask(b); }
  bool was_released_this_frame(MouseButton b) const { return went_up_ & mask(b); }

  /// A button let go in the frame it went down is let go at the start of the next.
  void set_button(MouseButton b, bool down);
  /// Moves the pointer to a point and counts the way there as this frame's movement.
  void move_to(Vec2 position);
  void move_by(Vec2 delta);
  void add_scroll(Vec2 steps) { current_.scroll += steps; }
  void release_all();

  bool was_used_this_frame() const override;
  void begin_frame() override;

 private:
  static unsigned mask(MouseButton b) { return 1u << static_cast<unsigned>(b); }
  static bool bit(const MouseState& s, MouseButton b) { return s.buttons & mask(b); }

  unsigned went_down_ = 0;
  unsigned went_up_ = 0;
  unsigned release_next_frame_ = 0;
};

}  // namespace engine::input
