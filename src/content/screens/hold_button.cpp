/*
 * Merges pointer presses and key or pad submits into one held state and reports only its changes;
 * a submit is followed by polling in on_frame until its key is up.
 */
#include "content/screens/hold_button.h"

#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/input/keyboard.h"

namespace content::screens {

namespace {

bool submit_key_down() {
  const engine::input::Keyboard& k = engine::input::keyboard();
  if (k.is_pressed("return") || k.is_pressed("enter") || k.is_pressed("space")) return true;
  engine::input::Gamepad* pad = engine::input::Gamepad::current();
  return pad && pad->is_pressed(engine::input::GamepadButton::South);
}

}  // namespace

void HoldButton::on_pointer_down(engine::ui::PointerEvent&) {
  by_submit_ = false;
  set_held(true);
}

void HoldButton::on_pointer_up(engine::ui::PointerEvent&) {
  if (!by_submit_) set_held(false);
}

void HoldButton::on_submit(engine::ui::NavigationEvent&) {
  // Ignored during a hold, so that a submit cannot take over a pointer's press and its release.
  if (held_) return;
  by_submit_ = true;
  set_held(true);
}

void HoldButton::on_frame() {
  if (held_ && by_submit_ && !submit_key_down()) set_held(false);
}

void HoldButton::set_held(bool held) {
  if (held == held_) return;
  // Stored before the callback runs, so that code called from it already sees the new state.
  held_ = held;
  if (!held) by_submit_ = false;
  if (this->held) this->held(held);
}

}  // namespace content::screens
