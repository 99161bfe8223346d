/*
 * Polls the mouse, touchscreen, keyboard and gamepad once per update and translates them into
 * EventSystem calls. Pointers go first, then navigation, then buttons and text. g_state carries
 * what must survive between frames: the held direction with its repeat time, the fingers that were
 * down, and the last mouse state fed. Calling update more than once in a frame would feed the same
 * presses again.
 */
#include "engine/ui/input_feed.h"

#include <set>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/event_system.h"

namespace engine::ui {

namespace {

constexpr float kStickThreshold = 0.6f;   // how far a stick goes before it navigates
constexpr float kRepeatDelay = 0.45f;     // seconds before a held direction repeats
constexpr float kRepeatInterval = 0.12f;  // seconds between repeats

struct FeedState {
  MoveDirection held = MoveDirection::None;
  double next_repeat = 0;
  std::set<int> fingers;  // touches fed last frame
  bool mouse_fed = false;
  Vec2 mouse_at{-1};
};
FeedState g_state;

MoveDirection direction_of(Vec2 v) {
  // Each axis is tested alone, so (0.5, 0.5) gives None although its length is about 0.7. An exact
  // diagonal such as (1, 1) falls through to the vertical answer, Up.
  if (std::abs(v.x) < kStickThreshold && std::abs(v.y) < kStickThreshold) return MoveDirection::None;
  if (std::abs(v.x) > std::abs(v.y)) return v.x > 0 ? MoveDirection::Right : MoveDirection::Left;
  return v.y > 0 ? MoveDirection::Up : MoveDirection::Down;
}

MoveDirection held_direction() {
  const input::Keyboard& k = input::keyboard();
  Vec2 v{0};
  // Opposite keys add up to zero and so cancel each other.
  if (k.is_pressed("left")) v.x -= 1;
  if (k.is_pressed("right")) v.x += 1;
  if (k.is_pressed("up")) v.y += 1;
  if (k.is_pressed("down")) v.y -= 1;
  if (input::Gamepad* pad = input::Gamepad::current()) {
    v += pad->dpad();
    Vec2 stick = pad->state().left_stick;
    // The stick replaces the keys and d-pad only when it is pushed further than their sum, so a
    // slightly off-centre stick can't disturb them.
    if (glm::length(stick) > glm::length(v)) v = stick;
  }
  return direction_of(v);
}

void feed_navigation(EventSystem& events) {
  MoveDirection d = held_direction();
  double now = time().unscaled_now;
  if (d == MoveDirection::None) {
    g_state.held = d;
    return;
  }
  if (d != g_state.held) {
    g_state.held = d;
    // A new direction is fed at once and then waits the longer delay: pressed at 10.00, it repeats
    // from 10.45.
    g_state.next_repeat = now + kRepeatDelay;
    events.feed_navigate(d);
  } else if (now >= g_state.next_repeat) {
    // Counting from now rather than from the missed time means a slow frame yields one repeat, not
    // a burst.
    g_state.next_repeat = now + kRepeatInterval;
    events.feed_navigate(d);
  }
}

void feed_buttons(EventSystem& events) {
  const input::Keyboard& k = input::keyboard();
  // Read once before submit is fed, so this whole pass uses one answer even if submit opens or
  // closes a field. While typing, space is text and not a submit.
  bool typing = events.wants_text_input();
  if (k.was_pressed_this_frame("return") || k.was_pressed_this_frame("enter") ||
      (!typing && k.was_pressed_this_frame("space")))
    events.feed_submit();
  if (k.was_pressed_this_frame("escape")) events.feed_cancel();
  if (input::Gamepad* pad = input::Gamepad::current()) {
    if (pad->was_pressed_this_frame(input::GamepadButton::South)) events.feed_submit();
    if (pad->was_pressed_this_frame(input::GamepadButton::East)) events.feed_cancel();
  }
  if (!typing) return;
  if (!input::text_this_frame().empty()) events.feed_text(input::text_this_frame());
  const std::pair<const char*, EditKey> edits[] = {{"backspace", EditKey::Backspace}, {"delete", EditKey::Delete},
                                                   {"left", EditKey::Left},           {"right", EditKey::Right},
                                                   {"home", EditKey::Home},           {"end", EditKey::End}};
  for (const auto& [name, key] : edits)
    if (k.was_pressed_this_frame(name)) events.feed_key(key);
}

void feed_pointers(EventSystem& events) {
  const input::Mouse& m = input::mouse();
  bool mouse_usable = !input::mouse_as_touch() && !input::cursor_captured();
  // The mouse is fed only when it does something, so that a still mouse leaves other pointers' events alone.
  using input::MouseButton;
  bool changed = m.delta() != Vec2(0) || m.was_pressed_this_frame(MouseButton::Left) ||
                 m.was_released_this_frame(MouseButton::Left) || m.scroll() != Vec2(0) ||
                 m.position() != g_state.mouse_at;
  if (mouse_usable && changed) {
    g_state.mouse_at = m.position();
    events.feed_pointer(kMousePointer, m.position(), m.is_pressed(MouseButton::Left));
    if (m.scroll() != Vec2(0)) events.feed_scroll(m.scroll());
    g_state.mouse_fed = true;
  } else if (!mouse_usable && g_state.mouse_fed) {
    // mouse_fed makes this a single notice when the mouse stops being usable, not one per frame.
    events.feed_pointer_lost(kMousePointer);
    g_state.mouse_fed = false;
  }
  std::set<int> now;
  for (const input::Touch& t : input::touchscreen().touches()) {
    if (!t.active()) continue;
    events.feed_pointer(t.finger_id, t.position, t.down());
    // A lifted finger is fed as up but left out of the set, so the loop below then reports it
    // lost, after its release. A finger that vanishes without an up is caught the same way.
    if (t.down()) now.insert(t.finger_id);
  }
  for (int id : g_state.fingers)
    if (!now.count(id)) events.feed_pointer_lost(id);
  g_state.fingers = std::move(now);
}

}  // namespace

void InputFeed::update() {
  EventSystem& events = EventSystem::current();
  feed_pointers(events);
  feed_navigation(events);
  feed_buttons(events);
}

// Sends no lost events for pointers still down. A direction still held counts as new at the next
// update and is fed immediately.
void InputFeed::reset() { g_state = {}; }

}  // namespace engine::ui
