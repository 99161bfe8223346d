/*
 * Tracks fingers in fixed slots whose index is the finger id, and offers them as controls.
 * begin_touch, move_touch and end_touch write the slots during a frame. begin_frame frees lifted
 * fingers, clears movement and carries out postponed lifts, so it must run before the frame's
 * touch events or it would wipe their movement. The controls read the slots through slot_touch,
 * which looks up the primary finger at each read.
 */
#include "engine/input/touchscreen.h"

#include <utility>

namespace engine::input {
namespace {
const Touch* slot_touch(const TouchscreenState& s, int slot) {
  // Without a primary finger the slot becomes -1, and the range check below returns null.
  if (slot == -2) slot = s.primary;
  return slot >= 0 && slot < TouchscreenState::kMaxTouches ? &s.slots[slot] : nullptr;
}
}  // namespace

Touchscreen::Touchscreen() : StatefulDevice("Touchscreen", {"Touchscreen", "Pointer"}, "Touchscreen", true) {
  add_touch_controls("primaryTouch/", -2);
  add_touch_controls("", -2);
  // Marks only the controls added so far, those that mirror the primary finger. The per-finger
  // controls must be added after this loop to stay unmarked.
  for (auto& c : controls()) c->synthetic = true;
  for (int i = 0; i < TouchscreenState::kMaxTouches; ++i) add_touch_controls("touch" + std::to_string(i) + "/", i);
}

// slot -2 follows the primary touch.
void Touchscreen::add_touch_controls(const std::string& prefix, int slot) {
  // The lambdas capture the slot number and take the state as an argument, so they hold no pointer
  // to a touch. In the frame a finger lifts, position and delta still report it while press
  // already reads 0.
  add(prefix + "position", ControlType::Vector2, [slot](const TouchscreenState& s) {
    const Touch* t = slot_touch(s, slot);
    return t && t->active() ? t->position : Vec2(0);
  });
  add(prefix + "delta", ControlType::Vector2, [slot](const TouchscreenState& s) {
    const Touch* t = slot_touch(s, slot);
    return t && t->active() ? t->delta : Vec2(0);
  });
  add(prefix + "press", ControlType::Button, [slot](const TouchscreenState& s) {
    const Touch* t = slot_touch(s, slot);
    return Vec2(t && t->down() ? 1 : 0, 0);
  });
}

std::vector<Touch> Touchscreen::touches() const {
  std::vector<Touch> out;
  for (const auto& t : current_.slots)
    if (t.active()) out.push_back(t);
  return out;
}

int Touchscreen::touch_count() const {
  int n = 0;
  for (const auto& t : current_.slots) n += t.active() ? 1 : 0;
  return n;
}

const Touch* Touchscreen::primary_touch() const {
  const Touch* t = slot_touch(current_, -2);
  return t && t->active() ? t : nullptr;
}

int Touchscreen::begin_touch(Vec2 position, double now) {
  for (int i = 0; i < TouchscreenState::kMaxTouches; ++i) {
    Touch& t = current_.slots[i];
    // A finger that lifted this frame still occupies its slot, so its id is not given out again
    // before begin_frame frees it.
    if (t.active()) continue;
    t = Touch{i, TouchPhase::Began, position, Vec2(0), position, now};
    lift_next_frame_[i] = false;
    bool others_down = false;
    for (const auto& o : current_.slots) others_down |= o.down() && o.finger_id != i;
    // Only a finger that lands with no other down becomes primary. If finger 0 lifts while finger
    // 1 stays, neither finger 1 nor a later one takes over until all have lifted.
    if (!others_down) current_.primary = i;
    return i;
  }
  return -1;
}

void Touchscreen::move_touch(int finger_id, Vec2 position) {
  if (finger_id < 0 || finger_id >= TouchscreenState::kMaxTouches) return;
  Touch& t = current_.slots[finger_id];
  if (!t.down()) return;
  // Movement adds up over several calls in a frame: x going 10, 14, 11 gives 4 - 3 = 1.
  t.delta += position - t.position;
  t.position = position;
  // Began is kept for the whole frame, so that a move right after landing does not hide the
  // landing.
  if (t.phase != TouchPhase::Began) t.phase = TouchPhase::Moved;
}

void Touchscreen::end_touch(int finger_id, Vec2 position, bool canceled) {
  if (finger_id < 0 || finger_id >= TouchscreenState::kMaxTouches) return;
  Touch& t = current_.slots[finger_id];
  if (!t.down()) return;
  t.delta += position - t.position;
  t.position = position;
  // The touch stays down for the rest of this frame; the flags tell begin_frame to finish the lift
  // and whether it counts as canceled.
  if (t.phase == TouchPhase::Began) {
    lift_next_frame_[finger_id] = true;
    cancel_next_frame_[finger_id] = canceled;
    return;
  }
  t.phase = canceled ? TouchPhase::Canceled : TouchPhase::Ended;
}

// Goes through end_touch, so a finger that landed this frame is canceled at the start of the next.
void Touchscreen::cancel_all() {
  for (auto& t : current_.slots)
    if (t.down()) end_touch(t.finger_id, t.position, true);
}

// Only a landing counts as use; moving or holding a finger does not.
bool Touchscreen::was_used_this_frame() const {
  for (const auto& t : current_.slots)
    if (t.phase == TouchPhase::Began) return true;
  return false;
}

// A finger that lifted last frame is gone; one that did not move becomes stationary.
void Touchscreen::begin_frame() {
  StatefulDevice::begin_frame();
  for (auto& t : current_.slots) {
    // Ended has been visible for a frame by now. Resetting the slot makes it inactive, so the next
    // line does not turn it stationary.
    if (t.phase == TouchPhase::Ended || t.phase == TouchPhase::Canceled) t = Touch{};
    if (t.active()) t.phase = TouchPhase::Stationary;
    t.delta = Vec2(0);
  }
  // Checked after the slots are freed, so that primary does not point at an empty one.
  bool primary_gone = current_.primary >= 0 && !current_.slots[current_.primary].active();
  if (primary_gone) current_.primary = -1;
  // Must follow the loop that turns Began into Stationary, or end_touch would postpone the lift
  // again. A tap within frame 1 thus reads Began in frame 1, Ended in frame 2, and frees its slot
  // in frame 3.
  for (int i = 0; i < TouchscreenState::kMaxTouches; ++i)
    if (std::exchange(lift_next_frame_[i], false)) end_touch(i, current_.slots[i].position, cancel_next_frame_[i]);
}

}  // namespace engine::input
