/*
 * Turns a control's actuation, sampled at each update, into started, performed and canceled
 * events. update() derives press and release edges and passes them to the handler for the
 * interaction's kind. The handlers share one small state machine: state_, since_ and taps_ carry a
 * gesture from one update to the next, so a time limit is noticed only when update() runs. Times
 * are in seconds on the caller's clock, which must not run backwards during a gesture.
 */
#include "engine/input/interactions.h"

#include "engine/input/input_control.h"
#include "engine/input/path_match.h"

namespace engine::input {

std::optional<Interaction> Interaction::make(const NamedParams& spec) {
  static const std::pair<const char*, Kind> kNames[] = {{"Press", Kind::Press},
                                                        {"Hold", Kind::Hold},
                                                        {"Tap", Kind::Tap},
                                                        {"SlowTap", Kind::SlowTap},
                                                        {"MultiTap", Kind::MultiTap}};
  for (const auto& [name, kind] : kNames) {
    if (!equals_ignoring_case(spec.name, name)) continue;
    Interaction i;
    i.kind_ = kind;
    i.name_ = name;
    i.press_point_ = spec.get("pressPoint", InputControl::kDefaultPressPoint);
    // A press point of zero or less would count a control at rest as pressed, since 0 >= 0, so the
    // default replaces it.
    if (i.press_point_ <= 0) i.press_point_ = InputControl::kDefaultPressPoint;
    // Clamped before the cast so that the enum holds a named value: 7 becomes PressAndRelease and
    // -1 becomes PressOnly.
    i.behavior_ = static_cast<PressBehavior>(std::clamp(static_cast<int>(spec.get("behavior", 0)), 0, 2));
    float fallback = kind == Kind::Hold      ? kDefaultHoldSeconds
                     : kind == Kind::SlowTap ? kDefaultSlowTapSeconds
                                             : kDefaultTapSeconds;
    i.duration_ = spec.get(kind == Kind::MultiTap ? "tapTime" : "duration", fallback);
    i.tap_delay_ = spec.get("tapDelay", kDefaultTapDelaySeconds);
    i.tap_count_ = std::max(1, static_cast<int>(spec.get("tapCount", 2)));
    return i;
  }
  return std::nullopt;
}

// Clearing held_ means a control that is still down counts as a fresh press on the next update.
void Interaction::reset() {
  state_ = State::Waiting;
  held_ = false;
  taps_ = 0;
}

void Interaction::update(float actuation, double now, const Emit& emit) {
  // The two thresholds differ: with a press point of 0.5, a value of 0.5 presses, 0.4 keeps it
  // held and 0.37 releases, being below 0.375. held_ changes before the handlers run because hold
  // and multi-tap read it.
  bool down = !held_ && actuation >= press_point_;
  bool up = held_ && actuation < press_point_ * kReleaseShare;
  if (down) held_ = true;
  if (up) held_ = false;
  switch (kind_) {
    case Kind::Press: update_press(down, up, emit); break;
    case Kind::Hold: update_hold(down, up, now, emit); break;
    case Kind::Tap: update_tap(down, up, now, emit); break;
    case Kind::SlowTap: update_slow_tap(down, up, now, emit); break;
    case Kind::MultiTap: update_multi_tap(down, up, now, emit); break;
  }
}

void Interaction::update_press(bool down, bool up, const Emit& emit) {
  if (down) {
    emit(InteractionEvent::Started);
    if (behavior_ != PressBehavior::ReleaseOnly) emit(InteractionEvent::Performed);
    state_ = State::Pressed;
  }
  if (up && state_ == State::Pressed) {
    emit(behavior_ == PressBehavior::PressOnly ? InteractionEvent::Canceled : InteractionEvent::PerformedAndDone);
    state_ = State::Waiting;
  }
}

void Interaction::update_hold(bool down, bool up, double now, const Emit& emit) {
  if (down) {
    emit(InteractionEvent::Started);
    state_ = State::Pressed;
    since_ = now;
  }
  // The microsecond of slack absorbs rounding in the time difference. Leaving Pressed makes the
  // hold perform once per press, however long it lasts.
  if (state_ == State::Pressed && held_ && now - since_ >= duration_ - 1e-6) {
    emit(InteractionEvent::Performed);
    state_ = State::Performed;
  }
  // A release cancels a hold that has performed as well as one that was too short.
  if (up && state_ != State::Waiting) {
    emit(InteractionEvent::Canceled);
    state_ = State::Waiting;
  }
}

void Interaction::update_tap(bool down, bool up, double now, const Emit& emit) {
  if (down) {
    emit(InteractionEvent::Started);
    state_ = State::Pressed;
    since_ = now;
  }
  // After a timeout the release is ignored here, and the next press restarts the tap from whatever
  // state it is in.
  if (state_ != State::Pressed) return;
  if (up) {
    emit(now - since_ <= duration_ + 1e-6 ? InteractionEvent::PerformedAndDone : InteractionEvent::Canceled);
    state_ = State::Waiting;
  } else if (now - since_ > duration_ + 1e-6) {
    emit(InteractionEvent::Canceled);
    state_ = State::Performed;  // held too long: wait for the release without doing anything
  }
}

void Interaction::update_slow_tap(bool down, bool up, double now, const Emit& emit) {
  if (down) {
    emit(InteractionEvent::Started);
    state_ = State::Pressed;
    since_ = now;
  }
  // Judged only at the release: with a duration of 0.5, letting go after 0.6 seconds performs and
  // after 0.3 cancels.
  if (up && state_ == State::Pressed) {
    emit(now - since_ >= duration_ - 1e-6 ? InteractionEvent::PerformedAndDone : InteractionEvent::Canceled);
    state_ = State::Waiting;
  }
}

void Interaction::update_multi_tap(bool down, bool up, double now, const Emit& emit) {
  if (down) {
    // Later taps arrive from BetweenTaps, so they keep the count and do not start the action
    // again.
    if (state_ == State::Waiting) {
      emit(InteractionEvent::Started);
      taps_ = 0;
    }
    state_ = State::Pressed;
    since_ = now;
  }
  auto fail = [&] {
    emit(InteractionEvent::Canceled);
    // A press that is still held waits in Performed for its release, so it cannot begin another
    // sequence.
    state_ = held_ ? State::Performed : State::Waiting;
  };
  if (state_ == State::Pressed) {
    if (up) {
      if (now - since_ > duration_ + 1e-6) return fail();
      if (++taps_ >= tap_count_) {
        emit(InteractionEvent::PerformedAndDone);
        state_ = State::Waiting;
        return;
      }
      state_ = State::BetweenTaps;
      // From here since_ measures the gap, which is checked against tap_delay_ instead of
      // duration_.
      since_ = now;
    } else if (now - since_ > duration_ + 1e-6) {
      fail();
    }
  } else if (state_ == State::BetweenTaps && now - since_ > tap_delay_ + 1e-6) {
    fail();
  } else if (state_ == State::Performed && up) {
    state_ = State::Waiting;
  }
}

std::optional<std::vector<Interaction>> parse_interactions(std::string_view text) {
  return make_each<Interaction>(text);
}

}  // namespace engine::input
