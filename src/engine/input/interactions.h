#pragma once
// Interactions decide when a control's actuation makes an action start, perform or cancel: press, hold, tap,
// slow tap and multi-tap. Without one, the action's type decides (see InputAction).

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/named_params.h"

namespace engine::input {

/// What an interaction tells its action. PerformedAndDone performs and then goes back to waiting without a cancel.
enum class InteractionEvent { Started, Performed, PerformedAndDone, Canceled };

/// One interaction of a binding, with the state of the press it is following.
class Interaction {
 public:
  enum class Kind { Press, Hold, Tap, SlowTap, MultiTap };
  /// Press: when in the press it performs.
  enum class PressBehavior { PressOnly = 0, ReleaseOnly = 1, PressAndRelease = 2 };

  using Emit = std::function<void(InteractionEvent)>;

  /// Names are case-blind: "Press(pressPoint,behavior)", "Hold(duration,pressPoint)", "Tap(duration,pressPoint)",
  /// "SlowTap(duration,pressPoint)", "MultiTap(tapTime,tapDelay,tapCount,pressPoint)". Nothing for another name.
  static std::optional<Interaction> make(const NamedParams& spec);

  /// Feeds this frame's actuation at time now (seconds).
  void update(float actuation, double now, const Emit& emit);
  void reset();

  Kind kind() const { return kind_; }
  const std::string& name() const { return name_; }
  float press_point() const { return press_point_; }

  static constexpr float kDefaultHoldSeconds = 0.4f;
  static constexpr float kDefaultTapSeconds = 0.2f;
  static constexpr float kDefaultSlowTapSeconds = 0.5f;
  static constexpr float kDefaultTapDelaySeconds = 0.75f;
  /// A pressed control lets go below this share of its press point, so that a trigger resting on the press point
  /// does not flutter.
  static constexpr float kReleaseShare = 0.75f;

 private:
  enum class State { Waiting, Pressed, Performed, BetweenTaps };
  void update_press(bool down, bool up, const Emit& emit);
  void update_hold(bool down, bool up, double now, const Emit& emit);
  void update_tap(bool down, bool up, double now, const Emit& emit);
  void update_slow_tap(bool down, bool up, double now, const Emit& emit);
  void update_multi_tap(bool down, bool up, double now, const Emit& emit);

  Kind kind_ = Kind::Press;
  std::string name_;
  float press_point_ = 0.5f;
  PressBehavior behavior_ = PressBehavior::PressOnly;
  float duration_ = 0;   ///< Seconds: how long to hold, or the longest tap, or the shortest slow tap.
  float tap_delay_ = 0;  ///< Seconds allowed between the taps of a multi-tap.
  int tap_count_ = 2;

  State state_ = State::Waiting;
  bool held_ = false;
  double since_ = 0;  ///< When the current press (or the wait between taps) began.
  int taps_ = 0;
};

std::optional<std::vector<Interaction>> parse_interactions(std::string_view text);

}  // namespace engine::input
