/*
 * Decides which bindings and devices a set of actions may read, and finds maps, actions and
 * schemes by name. A scheme's requirements are matched against devices by layout, and the devices
 * picked that way have the form set_devices takes. The mask and the device list are only stored
 * here. Changing either invalidates the actions of every map, so they look for their controls
 * again under the new limits.
 */
#include "engine/input/input_action_asset.h"

#include <algorithm>

#include "engine/input/path_match.h"

namespace engine::input {
namespace {
// Turns "<Gamepad>" (9 characters) into "Gamepad" (7) and returns other text unchanged. The result
// is a view into the argument, so the layout string must outlive it.
std::string_view bare_layout(std::string_view layout) {
  if (layout.size() >= 2 && layout.front() == '<' && layout.back() == '>') return layout.substr(1, layout.size() - 2);
  return layout;
}
}  // namespace

bool ControlScheme::accepts(const InputDevice& device, bool required_only) const {
  for (const auto& r : devices)
    if (!(required_only && r.optional) && device.is_a(bare_layout(r.layout))) return true;
  return false;
}

// Each requirement is checked on its own, so one gamepad meets two "<Gamepad>" entries here, while
// pick_devices needs two gamepads. A scheme with no required entries is met even by an empty list.
bool ControlScheme::satisfied_by(const std::vector<InputDevice*>& list) const {
  for (const auto& r : devices) {
    if (r.optional) continue;
    bool found = std::any_of(list.begin(), list.end(), [&](InputDevice* d) { return d->is_a(bare_layout(r.layout)); });
    if (!found) return false;
  }
  return true;
}

std::optional<std::vector<InputDevice*>> ControlScheme::pick_devices(const std::vector<InputDevice*>& available) const {
  std::vector<InputDevice*> out;
  for (const auto& r : devices) {
    auto it = std::find_if(available.begin(), available.end(), [&](InputDevice* d) {
      // Skipping devices already in out gives each requirement its own device, taken in the order
      // the requirements are listed.
      return d->enabled() && d->is_a(bare_layout(r.layout)) && std::find(out.begin(), out.end(), d) == out.end();
    });
    if (it != available.end())
      out.push_back(*it);
    else if (!r.optional)
      return std::nullopt;
  }
  return out;
}

InputActionAsset::InputActionAsset(std::string name) : name_(std::move(name)) {}
InputActionAsset::~InputActionAsset() = default;

InputActionMap& InputActionAsset::add_map(std::string name) {
  // Maps live on the heap, so references to them stay valid when the vector grows.
  maps_.push_back(std::make_unique<InputActionMap>(std::move(name), this));
  return *maps_.back();
}

InputActionMap* InputActionAsset::find_map(std::string_view name) const {
  for (const auto& m : maps_)
    if (equals_ignoring_case(m->name(), name)) return m.get();
  return nullptr;
}

InputAction* InputActionAsset::find_action(std::string_view path) const {
  size_t slash = path.find('/');
  if (slash != std::string_view::npos) {
    if (InputActionMap* m = find_map(path.substr(0, slash)))
      if (InputAction* a = m->find_action(path.substr(slash + 1))) return a;
  }
  // Also reached when the "Map/Action" form finds nothing. Maps are searched in order, name before
  // id within each, so an id in an earlier map wins over a name in a later one. Ids must match
  // exactly, case included.
  for (const auto& m : maps_) {
    if (InputAction* a = m->find_action(path)) return a;
    for (const auto& a : m->actions())
      if (!a->id.empty() && a->id == path) return a.get();
  }
  return nullptr;
}

const ControlScheme* InputActionAsset::find_scheme(std::string_view name) const {
  for (const auto& s : control_schemes)
    if (equals_ignoring_case(s.name, name)) return &s;
  return nullptr;
}

void InputActionAsset::set_binding_mask(std::string group) {
  binding_mask_ = std::move(group);
  invalidate();
}

void InputActionAsset::set_devices(std::optional<std::vector<InputDevice*>> list) {
  if (!list) {
    devices_.reset();
  } else {
    // An empty list still sets the limit, and uses_device then refuses every device; only nullopt
    // lifts it.
    devices_.emplace();
    for (InputDevice* d : *list) devices_->emplace_back(d);
  }
  invalidate();
}

bool InputActionAsset::uses_device(const InputDevice& device) const {
  if (!devices_) return true;
  return std::any_of(devices_->begin(), devices_->end(), [&](const Ref<InputDevice>& d) { return d == &device; });
}

void InputActionAsset::enable() {
  for (auto& m : maps_) m->enable();
}

void InputActionAsset::disable() {
  for (auto& m : maps_) m->disable();
}

void InputActionAsset::invalidate() {
  for (auto& m : maps_) m->invalidate();
}

std::unique_ptr<InputActionAsset> InputActionAsset::clone() const {
  auto copy = std::make_unique<InputActionAsset>(name_);
  copy->control_schemes = control_schemes;
  // The binding mask and device list stay behind, so the copy is unrestricted until it is given
  // its own.
  for (const auto& m : maps_) {
    InputActionMap& map = copy->add_map(m->name());
    map.id = m->id;
    for (const auto& a : m->actions()) {
      InputAction& action = map.add_action(a->name(), a->type(), a->expected_control_type(), a->interactions);
      action.id = a->id;
      action.processors = a->processors;
      action.initial_state_check = a->initial_state_check;
    }
    for (const auto& b : m->bindings()) map.add_raw_binding(b);
  }
  return copy;
}

}  // namespace engine::input
