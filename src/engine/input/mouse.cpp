/*
 * Keeps the mouse's position, buttons and per-frame movement and exposes them as controls.
 * Movement and button changes add up between calls to begin_frame(), which clears them and then
 * applies the releases postponed from the frame before.
 */
#include "engine/input/mouse.h"

#include <utility>

namespace engine::input {

Mouse::Mouse() : StatefulDevice("Mouse", {"Mouse", "Pointer"}, "Mouse", true) {
  auto vec = [this](const char* path, Vec2 MouseState::*field) {
    add(path, ControlType::Vector2, [field](const MouseState& s) { return s.*field; });
    add(std::string(path) + "/x", ControlType::Axis, [field](const MouseState& s) {
      return Vec2((s.*field).x, 0);
    }).synthetic = true;
    add(std::string(path) + "/y", ControlType::Axis, [field](const MouseState& s) {
      return Vec2((s.*field).y, 0);
    }).synthetic = true;
  };
  vec("position", &MouseState::position);
  vec("delta", &MouseState::delta);
  vec("scroll", &MouseState::scroll);
  auto button = [this](const char* path, MouseButton b) -> InputControl& {
    return add(path, ControlType::Button, [b](const MouseState& s) { return Vec2(bit(s, b) ? 1 : 0, 0); });
  };
  button("leftButton", MouseButton::Left);
  button("rightButton", MouseButton::Right);
  button("middleButton", MouseButton::Middle);
  button("backButton", MouseButton::Back);
  button("forwardButton", MouseButton::Forward);
  // A second control over the left button's bit, so it always agrees with "leftButton".
  button("press", MouseButton::Left).synthetic = true;
}

void Mouse::set_button(MouseButton b, bool down) {
  // The latest event replaces a postponed release: down, up, down within one frame leaves the
  // button held.
  release_next_frame_ &= ~mask(b);
  // A click that begins and ends within one frame stays down until the next, so code that polls
  // once per frame can see it.
  if (!down && (went_down_ & mask(b))) {
    release_next_frame_ |= mask(b);
    return;
  }
  if (bit(current_, b) == down) return;
  if (down) {
    current_.buttons |= mask(b);
    went_down_ |= mask(b);
  } else {
    current_.buttons &= ~mask(b);
    went_up_ |= mask(b);
  }
}

void Mouse::move_to(Vec2 position) {
  // Adds up over the frame: moving from 10 to 15 and then to 12 leaves a delta of 2.
  current_.delta += position - current_.position;
  current_.position = position;
}

void Mouse::move_by(Vec2 delta) {
  current_.delta += delta;
  current_.position += delta;
}

void Mouse::release_all() {
  for (unsigned b = 0; b < 5; ++b) set_button(static_cast<MouseButton>(b), false);
}

bool Mouse::was_used_this_frame() const {
  return went_down_ != 0 || current_.delta != Vec2(0) || current_.scroll != Vec2(0);
}

void Mouse::begin_frame() {
  StatefulDevice::begin_frame();
  current_.delta = Vec2(0);
  current_.scroll = Vec2(0);
  went_down_ = went_up_ = 0;
  // The mask is emptied before the loop because set_button() writes to it. went_down_ is cleared
  // first, or the same releases would be postponed again.
  unsigned late = std::exchange(release_next_frame_, 0);
  for (unsigned b = 0; b < 5; ++b)
    if (late & (1u << b)) set_button(static_cast<MouseButton>(b), false);
}

}  // namespace engine::input
