/*
 * Numbers devices from 1 in order of creation and finds layouts and controls by linear search,
 * ignoring case. Controls come in through add_control, and the device owns them from then on.
 */
#include "engine/input/input_device.h"

#include "engine/input/path_match.h"

namespace engine::input {
namespace {
int g_next_device_id = 1;
}

InputDevice::InputDevice(std::string device_class, std::vector<std::string> layouts, std::string name, bool native)
    : id_(g_next_device_id++),
      device_class_(std::move(device_class)),
      layouts_(std::move(layouts)),
      name_(std::move(name)),
      native_(native) {}

InputDevice::~InputDevice() = default;

bool InputDevice::is_a(std::string_view layout) const {
  for (const auto& l : layouts_)
    if (equals_ignoring_case(l, layout)) return true;
  return false;
}

InputControl* InputDevice::control(std::string_view path) const {
  for (const auto& c : controls_)
    if (equals_ignoring_case(c->path(), path)) return c.get();
  return nullptr;
}

bool InputDevice::was_used_this_frame() const {
  for (const auto& c : controls_) {
    // A stick's axes and directions only repeat the stick, which is checked as a control itself.
    if (c->synthetic) continue;
    if (c->was_pressed_this_frame()) return true;
  }
  return false;
}

InputControl& InputDevice::add_control(std::string path, ControlType type, InputControl::Reader reader) {
  // Each control has its own allocation, so returned references survive growth of the vector.
  controls_.push_back(std::make_unique<InputControl>(*this, std::move(path), type, std::move(reader)));
  return *controls_.back();
}

}  // namespace engine::input
