/*
 * Runs a private clone of an action set, narrowed to one control scheme, its devices and one
 * current map. on_enable picks a scheme and then a map where none is chosen yet. Later scheme
 * changes, including those from follow_used_device, go through switch_current_control_scheme,
 * which updates the clone and raises on_controls_changed. map_ points into the clone, so it must
 * be reset whenever the clone is replaced.
 */
#include "engine/input/player_input.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/input/input.h"

namespace engine::input {

PlayerInput::PlayerInput() = default;
PlayerInput::~PlayerInput() = default;

void PlayerInput::set_actions(const InputActionAsset& asset) {
  if (actions_) actions_->disable();
  actions_ = asset.clone();
  // The old map belonged to the replaced set. Clearing map and scheme makes on_enable choose both
  // again.
  map_ = nullptr;
  scheme_.clear();
  if (active_and_enabled()) on_enable();
}

std::vector<InputDevice*> PlayerInput::devices() const {
  std::vector<InputDevice*> out;
  // Without a set or a device list the result is empty; entries that resolve to null are left out
  // below.
  if (!actions_ || !actions_->devices()) return out;
  for (const auto& d : *actions_->devices())
    if (InputDevice* device = d.get()) out.push_back(device);
  return out;
}

bool PlayerInput::switch_current_control_scheme(std::string_view name, const std::vector<InputDevice*>& given) {
  const ControlScheme* scheme = actions_ ? actions_->find_scheme(name) : nullptr;
  if (!scheme) return false;
  std::vector<InputDevice*> chosen = given;
  if (chosen.empty()) {
    // The qualified name is needed, since a plain devices() would call the member and see only the
    // devices already held.
    auto picked = scheme->pick_devices(input::devices());
    if (!picked) return false;
    chosen = *picked;
  }
  // Every check comes before the first assignment, so a false return leaves scheme, mask and
  // devices as they were.
  if (!scheme->satisfied_by(chosen)) return false;
  // Must be worked out before the new values are stored. The vectors are compared in order, so the
  // same devices in another order also count as a change.
  bool changed = scheme_ != scheme->name || devices() != chosen;
  scheme_ = scheme->name;
  actions_->set_binding_mask(scheme->group());
  actions_->set_devices(chosen);
  // Raised last, so that listeners already see the new scheme and devices.
  if (changed) on_controls_changed(*this);
  return true;
}

bool PlayerInput::switch_current_action_map(std::string_view name) {
  InputActionMap* next = actions_ ? actions_->find_map(name) : nullptr;
  if (!next) {
    log_warning("{}: no action map \"{}\"", this->name(), name);
    return false;
  }
  // Choosing the current map again does not disable it. While the component is inactive only the
  // pointer changes, and on_enable enables the map later.
  if (map_ && map_ != next) map_->disable();
  map_ = next;
  if (active_and_enabled()) map_->enable();
  return true;
}

InputAction* PlayerInput::find_action(std::string_view name) const {
  if (map_)
    if (InputAction* a = map_->find_action(name)) return a;
  return actions_ ? actions_->find_action(name) : nullptr;
}

// Expects actions_ to be set. The default scheme can fail for want of devices, and then the
// schemes are tried in the set's order.
bool PlayerInput::pick_first_scheme() {
  if (!default_control_scheme.empty() && switch_current_control_scheme(default_control_scheme)) return true;
  for (const auto& s : actions_->control_schemes)
    if (switch_current_control_scheme(s.name)) return true;
  return false;
}

void PlayerInput::follow_used_device() {
  if (!actions_ || never_auto_switch_control_schemes || actions_->control_schemes.empty()) return;
  auto held = devices();
  for (InputDevice* used : input::devices()) {
    // Virtual devices move because a finger moved an on-screen control; the finger already counts.
    if (!used->native() || !used->enabled() || !used->was_used_this_frame()) continue;
    // Use of a device already held ends the search, so devices later in the list cannot take over
    // in this frame.
    if (std::find(held.begin(), held.end(), used) != held.end()) return;
    // A scheme that needs the device comes before one that merely allows it.
    for (bool required : {true, false})
      for (const auto& s : actions_->control_schemes)
        if (s.accepts(*used, required) && take_scheme(s, *used)) return;
  }
}

bool PlayerInput::take_scheme(const ControlScheme& scheme, InputDevice& used) {
  // The used device first, so that the scheme takes it over any other of its kind.
  std::vector<InputDevice*> available{&used};
  for (InputDevice* d : input::devices())
    if (d != &used) available.push_back(d);
  auto picked = scheme.pick_devices(available);
  // The scheme may be satisfied without the used device, and switching would then be pointless, so
  // the pick must contain it. The picked list is passed on so that the switch does not choose
  // again in another order.
  return picked && std::find(picked->begin(), picked->end(), &used) != picked->end() &&
         switch_current_control_scheme(scheme.name, *picked);
}

void PlayerInput::on_enable() {
  if (!actions_) return;
  // Earlier choices survive a disable and enable; only a missing scheme or map is filled in.
  if (scheme_.empty()) pick_first_scheme();
  if (!map_) {
    if (!default_action_map.empty()) map_ = actions_->find_map(default_action_map);
    // Also reached when the default map's name is not found.
    if (!map_ && !actions_->maps().empty()) map_ = actions_->maps().front().get();
  }
  if (map_) map_->enable();
}

void PlayerInput::on_disable() {
  // Disables the whole set, not just the current map, but keeps scheme_ and map_ for the next
  // on_enable.
  if (actions_) actions_->disable();
}

}  // namespace engine::input
