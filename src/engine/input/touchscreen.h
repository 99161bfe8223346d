#pragma once
// The touchscreen: up to ten fingers, each with an id, a phase and a position in screen points.

#include <array>
#include <vector>

#include "engine/input/input_device.h"

namespace engine::input {

enum class TouchPhase { None, Began, Moved, Stationary, Ended, Canceled };

/// One finger on the screen.
struct Touch {
  int finger_id = -1;  ///< The lowest id that was free when the finger landed; kept until it lifts.
  TouchPhase phase = TouchPhase::None;
  Vec2 position{0};        ///< Screen points, from the bottom left.
  Vec2 delta{0};           ///< Screen points moved this frame.
  Vec2 start_position{0};  ///< Where the finger landed.
  double start_time = 0;   ///< Seconds of unscaled time when it landed.
  bool active() const { return phase != TouchPhase::None; }
  /// On the screen: not yet lifted (a finger that lifted this frame still reports Ended until the next).
  bool down() const { return active() && phase != TouchPhase::Ended && phase != TouchPhase::Canceled; }
};

/// Every finger slot of the screen.
struct TouchscreenState {
  static constexpr int kMaxTouches = 10;
  std::array<Touch, kMaxTouches> slots;  ///< Indexed by finger id.
  int primary = -1;                      ///< The finger id of the first finger of the current contact.
};

/// The touchscreen; its controls are "primaryTouch/…", "touch0/…" to "touch9/…", each with "position", "delta" and
/// "press".
class Touchscreen final : public StatefulDevice<TouchscreenState> {
 public:
  Touchscreen();

  /// Fingers on the screen or lifted this frame, in finger-id order.
  std::vector<Touch> touches() const;
  int touch_count() const;
  /// The first finger of the current contact, if it is still reported.
  const Touch* primary_touch() const;

  /// A finger landed; returns its finger id, or -1 when ten are down already.
  int begin_touch(Vec2 position, double now);
  void move_touch(int finger_id, Vec2 position);
  /// A finger that lifts in the frame it landed lifts at the start of the next, so that it is seen landing.
  void end_touch(int finger_id, Vec2 position, bool canceled = false);
  void cancel_all();

  bool was_used_this_frame() const override;
  void begin_frame() override;

 private:
  void add_touch_controls(const std::string& prefix, int slot);

  std::array<bool, TouchscreenState::kMaxTouches> lift_next_frame_{};
  std::array<bool, TouchscreenState::kMaxTouches> cancel_next_frame_{};
};

}  // namespace engine::input
