#pragma once
// A set of action maps and control schemes, built in code or loaded from JSON text; the scheme and devices it is
// limited to decide which bindings and devices its actions read.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input_action_map.h"
#include "engine/input/input_device.h"

namespace engine::input {

/// A scheme such as "Keyboard" or "Touch": which binding group it reads and which devices it needs.
struct ControlScheme {
  struct Requirement {
    std::string layout;  ///< A device layout as bindings name it: "<Gamepad>" or "Gamepad".
    bool optional = false;
  };
  std::string name;
  std::string binding_group;  ///< Empty: the same as the name.
  std::vector<Requirement> devices;

  const std::string& group() const { return binding_group.empty() ? name : binding_group; }
  /// Whether one of its requirements names this device's layout; with required_only, one it cannot do without.
  bool accepts(const InputDevice& device, bool required_only = false) const;
  /// Whether these devices meet every required layout.
  bool satisfied_by(const std::vector<InputDevice*>& devices) const;
  /// Picks, from the given devices, the first for each requirement; nothing if a required one is missing.
  std::optional<std::vector<InputDevice*>> pick_devices(const std::vector<InputDevice*>& available) const;
};

/// An action set: its maps and control schemes, and the scheme and devices its actions are limited to.
class InputActionAsset {
 public:
  explicit InputActionAsset(std::string name = {});
  ~InputActionAsset();
  InputActionAsset(const InputActionAsset&) = delete;
  InputActionAsset& operator=(const InputActionAsset&) = delete;

  /// Reads maps, actions, bindings and schemes from JSON text; nothing, with a reason in error, when it is not valid.
  static std::unique_ptr<InputActionAsset> from_json(std::string_view text, std::string& error);
  /// A separate copy of maps, actions, bindings and schemes, disabled and with no callbacks.
  std::unique_ptr<InputActionAsset> clone() const;

  const std::string& name() const { return name_; }
  InputActionMap& add_map(std::string name);
  const std::vector<std::unique_ptr<InputActionMap>>& maps() const { return maps_; }
  InputActionMap* find_map(std::string_view name) const;
  /// "Map/Action", or an action's name or id searched in every map; null when missing.
  InputAction* find_action(std::string_view path) const;
  bool contains(const InputAction& action) const { return action.map().asset() == this; }

  std::vector<ControlScheme> control_schemes;
  const ControlScheme* find_scheme(std::string_view name) const;

  /// Only bindings of this group count; empty for all.
  const std::string& binding_mask() const { return binding_mask_; }
  void set_binding_mask(std::string group);
  /// Only these devices are read; nothing set means every device.
  const std::optional<std::vector<Ref<InputDevice>>>& devices() const { return devices_; }
  void set_devices(std::optional<std::vector<InputDevice*>> devices);
  /// Whether its actions may read this device.
  bool uses_device(const InputDevice& device) const;

  void enable();
  void disable();
  /// Makes every action look for its controls again.
  void invalidate();

 private:
  std::string name_;
  std::vector<std::unique_ptr<InputActionMap>> maps_;
  std::string binding_mask_;
  std::optional<std::vector<Ref<InputDevice>>> devices_;
};

}  // namespace engine::input
