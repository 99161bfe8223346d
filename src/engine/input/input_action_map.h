#pragma once
// A named group of actions with their bindings ("Character", "Vehicle", "UI"), enabled and disabled together.

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/input/input_action.h"

namespace engine::input {

class InputActionAsset;

/// A map of actions and the bindings that feed them.
class InputActionMap {
 public:
  explicit InputActionMap(std::string name, InputActionAsset* asset = nullptr);
  ~InputActionMap();
  InputActionMap(const InputActionMap&) = delete;
  InputActionMap& operator=(const InputActionMap&) = delete;

  const std::string& name() const { return name_; }
  InputActionAsset* asset() const { return asset_; }
  std::string id;

  InputAction& add_action(std::string name, InputActionType type, std::string expected_control_type = {},
                          std::string interactions = {});
  /// A binding of an action to one control path.
  InputBinding& add_binding(std::string action, std::string path, std::string groups = {},
                            std::string interactions = {}, std::string processors = {});
  /// A composite ("2DVector", "1DAxis", "ButtonWithOneModifier", with parameters if any) and its parts, each a part
  /// name and a path; a part name may repeat to bind several controls ("up" to "w" and "upArrow").
  InputBinding& add_composite(std::string action, std::string composite, std::string name,
                              std::initializer_list<std::pair<std::string, std::string>> parts,
                              std::string part_groups = {});
  /// Appends a binding as it stands (a composite's parts follow their composite).
  InputBinding& add_raw_binding(InputBinding binding);

  const std::vector<std::unique_ptr<InputAction>>& actions() const { return actions_; }
  const std::vector<InputBinding>& bindings() const { return bindings_; }
  /// The action of that name (case-blind), or null.
  InputAction* find_action(std::string_view name) const;

  void enable();
  void disable();
  /// Whether any of its actions is enabled.
  bool enabled() const;
  /// Makes its actions look for their controls again.
  void invalidate();

 private:
  std::string name_;
  InputActionAsset* asset_;
  std::vector<std::unique_ptr<InputAction>> actions_;
  std::vector<InputBinding> bindings_;
};

}  // namespace engine::input
