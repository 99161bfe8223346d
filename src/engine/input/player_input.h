#pragma once
// The player-input object: a scene's own copy of an action set, read under one control scheme at a time, with one
// current action map, following the device the player used last.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/input/input_action_asset.h"
#include "engine/scene/component.h"

namespace engine::input {

/// The player-input object of a scene.
class PlayerInput final : public Component {
 public:
  PlayerInput();
  ~PlayerInput() override;

  /// Runs a copy of the set; the given one is left as it was.
  void set_actions(const InputActionAsset& asset);
  InputActionAsset* actions() const { return actions_.get(); }

  std::string default_control_scheme;  ///< Empty: the first scheme the devices allow.
  std::string default_action_map;      ///< Empty: the first map.
  /// Off: whenever a device that the current scheme does not hold is used, switch to the first scheme that takes it.
  bool never_auto_switch_control_schemes = false;

  const std::string& current_control_scheme() const { return scheme_; }
  /// The devices the current scheme reads.
  std::vector<InputDevice*> devices() const;
  /// Switches to the scheme, reading exactly these devices, or those the scheme picks when none are given.
  /// False, changing nothing, for an unknown scheme or devices that lack one it requires.
  bool switch_current_control_scheme(std::string_view scheme, const std::vector<InputDevice*>& devices = {});

  InputActionMap* current_action_map() const { return map_; }
  /// Disables the current map and enables the named one; false, changing nothing, when there is no such map.
  bool switch_current_action_map(std::string_view name);
  /// An action of the current map, else of any map ("Map/Action" also works); null when missing.
  InputAction* find_action(std::string_view name) const;

  /// Raised after the scheme or its devices change.
  Event<PlayerInput&> on_controls_changed;

  /// Follows the device used this frame; the input module calls it before actions update.
  void follow_used_device();

 private:
  void on_enable() override;
  void on_disable() override;
  bool pick_first_scheme();
  bool take_scheme(const ControlScheme& scheme, InputDevice& used);

  std::unique_ptr<InputActionAsset> actions_;
  std::string scheme_;
  InputActionMap* map_ = nullptr;
};

}  // namespace engine::input
