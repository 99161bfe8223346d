#pragma once
// Bones by role: which object of a skeleton is the hips, the left hand, the head… so that clips and inverse
// kinematics can address a body without knowing how its bones are named.

#include <array>
#include <optional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/object.h"

namespace engine {

enum class HumanBone {
  hips,
  spine,
  chest,
  upper_chest,
  neck,
  head,
  jaw,
  left_eye,
  right_eye,
  left_shoulder,
  right_shoulder,
  left_upper_arm,
  right_upper_arm,
  left_lower_arm,
  right_lower_arm,
  left_hand,
  right_hand,
  left_upper_leg,
  right_upper_leg,
  left_lower_leg,
  right_lower_leg,
  left_foot,
  right_foot,
  left_toes,
  right_toes,
  left_thumb_proximal,
  left_thumb_intermediate,
  left_thumb_distal,
  left_index_proximal,
  left_index_intermediate,
  left_index_distal,
  left_middle_proximal,
  left_middle_intermediate,
  left_middle_distal,
  left_ring_proximal,
  left_ring_intermediate,
  left_ring_distal,
  left_little_proximal,
  left_little_intermediate,
  left_little_distal,
  right_thumb_proximal,
  right_thumb_intermediate,
  right_thumb_distal,
  right_index_proximal,
  right_index_intermediate,
  right_index_distal,
  right_middle_proximal,
  right_middle_intermediate,
  right_middle_distal,
  right_ring_proximal,
  right_ring_intermediate,
  right_ring_distal,
  right_little_proximal,
  right_little_intermediate,
  right_little_distal,
  count
};

inline constexpr int kHumanBoneCount = static_cast<int>(HumanBone::count);

/// The role's name in snake case ("left_upper_arm"), for logs and masks written as text.
std::string_view human_bone_name(HumanBone bone);
std::optional<HumanBone> human_bone_from_name(std::string_view name);
/// The same role on the other side (left_hand for right_hand); a role in the middle is its own mirror.
HumanBone mirror_of(HumanBone bone);

/// Maps the roles of a humanoid body to the bone objects of one skeleton. Roles left unset are simply absent.
class Humanoid {
 public:
  void set_bone(HumanBone role, Object* bone) { bones_[index(role)] = bone; }
  /// The bone playing that role, or null when the skeleton has none (or it was destroyed).
  Object* get_bone(HumanBone role) const { return bones_[index(role)].get(); }
  bool has(HumanBone role) const { return get_bone(role) != nullptr; }
  /// The role that this bone plays, if any.
  std::optional<HumanBone> role_of(const Object& bone) const;
  bool empty() const;

 private:
  static size_t index(HumanBone role) { return static_cast<size_t>(role); }
  std::array<Ref<Object>, kHumanBoneCount> bones_{};
};

}  // namespace engine
