/*
 * Translates humanoid bone roles to text names and back, finds the mirrored role, and answers
 * which role an object fills. One name table, indexed by the role's numeric value, serves both
 * directions, and mirroring works on the names as well. A Humanoid's slots use the same numbering,
 * so a slot's index is itself the role.
 */
#include "engine/animation/humanoid.h"

#include <string>

namespace engine {

namespace {
// The order must match the HumanBone values, since lookups cast between index and enum. The left_
// and right_ prefixes matter too, because mirror_of swaps them.
constexpr std::array<std::string_view, kHumanBoneCount> kNames = {
    "hips",
    "spine",
    "chest",
    "upper_chest",
    "neck",
    "head",
    "jaw",
    "left_eye",
    "right_eye",
    "left_shoulder",
    "right_shoulder",
    "left_upper_arm",
    "right_upper_arm",
    "left_lower_arm",
    "right_lower_arm",
    "left_hand",
    "right_hand",
    "left_upper_leg",
    "right_upper_leg",
    "left_lower_leg",
    "right_lower_leg",
    "left_foot",
    "right_foot",
    "left_toes",
    "right_toes",
    "left_thumb_proximal",
    "left_thumb_intermediate",
    "left_thumb_distal",
    "left_index_proximal",
    "left_index_intermediate",
    "left_index_distal",
    "left_middle_proximal",
    "left_middle_intermediate",
    "left_middle_distal",
    "left_ring_proximal",
    "left_ring_intermediate",
    "left_ring_distal",
    "left_little_proximal",
    "left_little_intermediate",
    "left_little_distal",
    "right_thumb_proximal",
    "right_thumb_intermediate",
    "right_thumb_distal",
    "right_index_proximal",
    "right_index_intermediate",
    "right_index_distal",
    "right_middle_proximal",
    "right_middle_intermediate",
    "right_middle_distal",
    "right_ring_proximal",
    "right_ring_intermediate",
    "right_ring_distal",
    "right_little_proximal",
    "right_little_intermediate",
    "right_little_distal",
};
}  // namespace

std::string_view human_bone_name(HumanBone bone) {
  int i = static_cast<int>(bone);
  return i >= 0 && i < kHumanBoneCount ? kNames[i] : std::string_view("none");
}

std::optional<HumanBone> human_bone_from_name(std::string_view name) {
  for (int i = 0; i < kHumanBoneCount; ++i)
    if (kNames[i] == name) return static_cast<HumanBone>(i);
  return std::nullopt;
}

// Swaps the side prefix and looks the result up again, so left_hand gives right_hand. Bones
// without a side, such as hips, return themselves, as does a name with no counterpart.
HumanBone mirror_of(HumanBone bone) {
  std::string_view name = human_bone_name(bone);
  std::string other;
  if (name.substr(0, 5) == "left_")
    other = "right_" + std::string(name.substr(5));
  else if (name.substr(0, 6) == "right_")
    other = "left_" + std::string(name.substr(6));
  else
    return bone;
  return human_bone_from_name(other).value_or(bone);
}

// Compares addresses, not names, and the lowest matching slot wins. Empty slots never match.
std::optional<HumanBone> Humanoid::role_of(const Object& bone) const {
  for (int i = 0; i < kHumanBoneCount; ++i)
    if (bones_[i].get() == &bone) return static_cast<HumanBone>(i);
  return std::nullopt;
}

bool Humanoid::empty() const {
  for (const auto& b : bones_)
    if (b) return false;
  return true;
}

}  // namespace engine
