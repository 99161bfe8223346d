/*
 * Keeps a map's actions and the ordered list of bindings that feed them, tied together by action
 * name and not by pointer. Every way of adding a binding ends in add_raw_binding, which also
 * invalidates the map's actions so that they take the new binding into account. Enabling,
 * disabling and invalidating simply pass to each action in the order it was added.
 */
#include "engine/input/input_action_map.h"

#include "engine/input/path_match.h"

namespace engine::input {

// Walks the ';' separated list without copying it. With groups "Gamepad;;Touch" and group "touch",
// it passes "Gamepad", skips the empty entry and matches "Touch".
bool InputBinding::in_group(std::string_view group) const {
  if (group.empty()) return true;
  bool any = false;
  std::string_view rest = groups;
  while (true) {
    size_t cut = rest.find(';');
    std::string_view entry = rest.substr(0, cut);
    if (!entry.empty()) {
      any = true;
      if (equals_ignoring_case(entry, group)) return true;
    }
    if (cut == std::string_view::npos) break;
    rest.remove_prefix(cut + 1);
  }
  // No entry matched: a list that named some group refuses, while an empty one, or one of only
  // separators such as ";", serves every group.
  return !any;
}

InputActionMap::InputActionMap(std::string name, InputActionAsset* asset) : name_(std::move(name)), asset_(asset) {}

InputActionMap::~InputActionMap() {
  // Actions go quietly: callbacks must not run into a map that is being torn down.
  for (auto& a : actions_) {
    a->started.clear();
    a->performed.clear();
    a->canceled.clear();
  }
}

InputAction& InputActionMap::add_action(std::string name, InputActionType type, std::string expected_control_type,
                                        std::string interactions) {
  actions_.push_back(std::make_unique<InputAction>(*this, std::move(name), type, std::move(expected_control_type)));
  actions_.back()->interactions = std::move(interactions);
  return *actions_.back();
}

InputBinding& InputActionMap::add_binding(std::string action, std::string path, std::string groups,
                                          std::string interactions, std::string processors) {
  InputBinding b;
  b.action = std::move(action);
  b.path = std::move(path);
  b.groups = std::move(groups);
  b.interactions = std::move(interactions);
  b.processors = std::move(processors);
  return add_raw_binding(std::move(b));
}

InputBinding& InputActionMap::add_composite(std::string action, std::string composite, std::string name,
                                            std::initializer_list<std::pair<std::string, std::string>> parts,
                                            std::string part_groups) {
  InputBinding head;
  head.action = action;
  head.path = std::move(composite);
  head.name = std::move(name);
  head.is_composite = true;
  // The head is remembered by index because adding the parts can reallocate the vector and leave a
  // reference to it dangling.
  size_t at = bindings_.size();
  add_raw_binding(std::move(head));
  for (const auto& [part, path] : parts) {
    InputBinding b;
    b.action = action;
    b.name = part;
    b.path = path;
    b.groups = part_groups;
    b.is_part_of_composite = true;
    add_raw_binding(std::move(b));
  }
  return bindings_[at];
}

// The returned reference lasts only until the next binding is added, so finish changing one before
// adding another.
InputBinding& InputActionMap::add_raw_binding(InputBinding binding) {
  bindings_.push_back(std::move(binding));
  invalidate();
  return bindings_.back();
}

InputAction* InputActionMap::find_action(std::string_view name) const {
  for (const auto& a : actions_)
    if (equals_ignoring_case(a->name(), name)) return a.get();
  return nullptr;
}

void InputActionMap::enable() {
  for (auto& a : actions_) a->enable();
}

void InputActionMap::disable() {
  for (auto& a : actions_) a->disable();
}

// One enabled action is enough, so true does not mean that the whole map is on; a map without
// actions is never enabled.
bool InputActionMap::enabled() const {
  for (const auto& a : actions_)
    if (a->enabled()) return true;
  return false;
}

void InputActionMap::invalidate() {
  for (auto& a : actions_) a->invalidate();
}

}  // namespace engine::input
