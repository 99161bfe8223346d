/*
 * Keeps named axes and buttons that on-screen controls write and game code reads. Lookups find or
 * create an entry in one static list per type. A control calls hold, writes values and calls
 * let_go; without a holder, reads go to the input table. Buttons store the frame of their last
 * press and release, and the queries compare it with the current frame.
 */
#include "engine/input/virtual_controls.h"

#include <memory>
#include <vector>

#include "engine/core/time.h"
#include "engine/input/legacy_input.h"
#include "engine/input/path_match.h"

namespace engine::input {
namespace {
template <typename T>
std::vector<std::unique_ptr<T>>& registry() {
  // Entries are allocated one by one, so references handed out stay valid when the vector grows.
  static std::vector<std::unique_ptr<T>> all;
  return all;
}

template <typename T>
T& named(std::string_view name) {
  // The spelling of the first request becomes the entry's name, which is also the one passed to
  // the input table.
  for (auto& item : registry<T>())
    if (equals_ignoring_case(item->name(), name)) return *item;
  registry<T>().push_back(std::make_unique<T>(std::string(name)));
  return *registry<T>().back();
}

// Frames are counted from 1 so that 0 means never.
unsigned long long this_frame() { return time().frame + 1; }
}  // namespace

void VirtualAxis::let_go() {
  // Surplus calls are ignored. Only the last holder to leave clears the value, so the next hold
  // starts from 0.
  if (holders_ > 0 && --holders_ == 0) value_ = 0;
}

float VirtualAxis::value() const { return held() ? value_ : get_axis(name_); }
float VirtualAxis::raw_value() const { return held() ? value_ : get_axis_raw(name_); }

void VirtualButton::let_go() {
  if (holders_ > 0 && --holders_ == 0) release();
}

void VirtualButton::press() {
  // A repeated press keeps the first frame number, so get_button_down is not true again while the
  // button stays down.
  if (pressed_) return;
  pressed_ = true;
  pressed_frame_ = this_frame();
}

void VirtualButton::release() {
  if (!pressed_) return;
  pressed_ = false;
  released_frame_ = this_frame();
}

bool VirtualButton::get_button() const { return held() ? pressed_ : input::get_button(name_); }
bool VirtualButton::get_button_down() const {
  // The stamps are independent of pressed_, so a press and release within one frame report both
  // down and up.
  return held() ? pressed_frame_ == this_frame() : input::get_button_down(name_);
}
bool VirtualButton::get_button_up() const {
  return held() ? released_frame_ == this_frame() : input::get_button_up(name_);
}

VirtualAxis& virtual_axis(std::string_view name) { return named<VirtualAxis>(name); }
VirtualButton& virtual_button(std::string_view name) { return named<VirtualButton>(name); }

void reset_virtual_controls() {
  // Entries are overwritten in place, not removed, because callers may still keep references to
  // them.
  for (auto& a : registry<VirtualAxis>()) *a = VirtualAxis(a->name());
  for (auto& b : registry<VirtualButton>()) *b = VirtualButton(b->name());
}

}  // namespace engine::input
