#pragma once
// A binding ties an action to a control path, or heads a composite whose parts follow it in the map's list.

#include <string>
#include <string_view>

namespace engine::input {

/// One binding of an action map.
struct InputBinding {
  /// The control path ("<Keyboard>/w"), or for a composite its kind and parameters ("2DVector(mode=2)").
  std::string path;
  /// Name of the action it feeds; one the map lacks leaves the binding feeding nothing.
  std::string action;
  /// The composite's own name ("WASD"), or the part's name ("up", "negative", "modifier").
  std::string name;
  /// Binding groups, separated by ';' ("Gamepad;Touch"). Empty entries count for nothing; an empty list serves every
  /// scheme. In a composite the parts' groups decide.
  std::string groups;
  std::string interactions;  ///< "Hold(duration=0.5)"; empty to use the action's.
  std::string processors;    ///< "ScaleVector2(x=20,y=15)"
  bool is_composite = false;
  bool is_part_of_composite = false;
  std::string id;

  /// Whether the binding serves the scheme whose binding group this is (an empty group: no mask, all serve).
  bool in_group(std::string_view group) const;
};

}  // namespace engine::input
