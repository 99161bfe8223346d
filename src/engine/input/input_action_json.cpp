// Reading an action set from JSON text:
//   {"name": "...", "maps": [{"name", "id", "actions": [{"name", "type", "id", "expectedControlType", "processors",
//    "interactions", "initialStateCheck"}], "bindings": [{"name", "id", "path", "interactions", "processors",
//    "groups", "action", "isComposite", "isPartOfComposite"}]}],
//    "controlSchemes": [{"name", "bindingGroup", "devices": [{"devicePath", "isOptional"}]}]}

#include <nlohmann/json.hpp>

#include "engine/input/input_action_asset.h"
#include "engine/input/path_match.h"

namespace engine::input {
namespace {
using nlohmann::json;

// A missing key and a value of another type both read as empty text, so optional fields need no
// checks by the caller. Looking up a key in something that is not an object finds nothing, so a
// stray number in a list is read as an entry with empty fields.
std::string text(const json& j, const char* key) {
  auto it = j.find(key);
  return it != j.end() && it->is_string() ? it->get<std::string>() : std::string();
}

bool flag(const json& j, const char* key, bool fallback) {
  auto it = j.find(key);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

const json& list(const json& j, const char* key) {
  // Static because the function returns a reference, which must still be valid after the call when
  // the key is missing or not an array.
  static const json kEmpty = json::array();
  auto it = j.find(key);
  return it != j.end() && it->is_array() ? *it : kEmpty;
}

// Matches without regard to case, so "button" gives Button. On failure out is left unset, so the
// caller must not use it unless this returns true.
bool action_type(const std::string& name, InputActionType& out) {
  static const std::pair<const char*, InputActionType> kTypes[] = {{"Value", InputActionType::Value},
                                                                   {"Button", InputActionType::Button},
                                                                   {"PassThrough", InputActionType::PassThrough}};
  for (const auto& [n, t] : kTypes)
    if (equals_ignoring_case(n, name)) {
      out = t;
      return true;
    }
  return false;
}

// Adds the map to the asset before reading its contents, so a failure leaves it half filled;
// from_json then drops the whole asset. Returns false only for an action type it does not know,
// which includes a missing one, since that reads as "".
bool read_map(const json& m, InputActionAsset& asset, std::string& error) {
  InputActionMap& map = asset.add_map(text(m, "name"));
  map.id = text(m, "id");
  for (const auto& a : list(m, "actions")) {
    InputActionType type;
    if (!action_type(text(a, "type"), type)) {
      error = "action \"" + text(a, "name") + "\" has the unknown type \"" + text(a, "type") + "\"";
      return false;
    }
    InputAction& action =
        map.add_action(text(a, "name"), type, text(a, "expectedControlType"), text(a, "interactions"));
    action.id = text(a, "id");
    action.processors = text(a, "processors");
    // Without the key, Value actions count a control that is already held when they are enabled,
    // while Button and PassThrough actions wait for it to be let go.
    action.initial_state_check = flag(a, "initialStateCheck", type == InputActionType::Value);
  }
  // File order is kept, because a composite's parts are recognised by following it in the list.
  for (const auto& b : list(m, "bindings")) {
    InputBinding binding;
    binding.name = text(b, "name");
    binding.id = text(b, "id");
    binding.path = text(b, "path");
    binding.interactions = text(b, "interactions");
    binding.processors = text(b, "processors");
    binding.groups = text(b, "groups");
    binding.action = text(b, "action");
    binding.is_composite = flag(b, "isComposite", false);
    binding.is_part_of_composite = flag(b, "isPartOfComposite", false);
    map.add_raw_binding(std::move(binding));
  }
  return true;
}
}  // namespace

std::unique_ptr<InputActionAsset> InputActionAsset::from_json(std::string_view source, std::string& error) {
  // The false argument turns off exceptions: malformed text yields a discarded value, which the
  // next check reports through error.
  json root = json::parse(source, nullptr, false);
  if (root.is_discarded() || !root.is_object()) {
    error = "the action set is not a JSON object";
    return nullptr;
  }
  auto asset = std::make_unique<InputActionAsset>(text(root, "name"));
  for (const auto& m : list(root, "maps"))
    if (!m.is_object() || !read_map(m, *asset, error)) {
      // read_map has already named the bad action when it fails, so the general message is used
      // only if error is still empty.
      if (error.empty()) error = "a map of the action set is not an object";
      return nullptr;
    }
  for (const auto& s : list(root, "controlSchemes")) {
    ControlScheme scheme;
    scheme.name = text(s, "name");
    scheme.binding_group = text(s, "bindingGroup");
    for (const auto& d : list(s, "devices"))
      scheme.devices.push_back({text(d, "devicePath"), flag(d, "isOptional", false)});
    asset->control_schemes.push_back(std::move(scheme));
  }
  return asset;
}

}  // namespace engine::input
