/*
 * Feeds the animator's inverse-kinematics pass with hand and gaze goals, scaled by a weight that
 * moves one step each frame. The handler registered at start reads the targets as they stand when
 * the pass runs, so whoever writes them needs no call into this class. The handler holds a bare
 * pointer to this component, which is why destruction removes it.
 */
#include "game/weapons/ik_control.h"

#include <algorithm>

#include "engine/scene/object.h"

namespace game {

void IKControl::on_start() {
  animator = object().get<engine::Animator>();
  if (animator) animator->add_ik_handler(*this, [this](int layer) { OnAnimatorIK(layer); });
}

void IKControl::on_destroy() {
  if (animator) animator->remove_handlers(*this);
}

void IKControl::blend() {
  // Kept within 0..1: a weight below 0 would hand the pass a negative goal for a frame.
  WeightValue = std::clamp(WeightValue + (ikActive ? kBlendInPerFrame : -kBlendOutPerFrame), 0.0f, 1.0f);
}

void IKControl::OnAnimatorIK(int) {
  if (!animator) return;
  engine::Animator& a = *animator;
  if (lookObj) {
    a.set_look_at_weight(WeightValue * kLookAtShare);
    a.set_look_at_position(lookObj->position());
  }
  auto goal = [&](engine::AvatarIKGoal limb, const engine::Vec3& position, const engine::Quat& rotation) {
    a.set_ik_position_weight(limb, WeightValue);
    a.set_ik_rotation_weight(limb, WeightValue);
    a.set_ik_position(limb, position);
    a.set_ik_rotation(limb, rotation);
  };
  if (rightHandObj) goal(engine::AvatarIKGoal::right_hand, rightHandObj->position(), rightHandObj->rotation());
  if (!leftHandObj) return;
  engine::Vec3 left = leftHandObj->position();
  engine::Quat left_turn = leftHandObj->rotation();
  follow_right_hand(left, left_turn);
  goal(engine::AvatarIKGoal::left_hand, left, left_turn);
}

// A grip hanging from the hand bone still shows its place from before the hand moves, so it is
// carried along to the hand's goal. With equal rotations, the hand at y 1.0, its goal at y 1.5 and
// a weight of 0.5, the grip rises by 0.25.
void IKControl::follow_right_hand(engine::Vec3& position, engine::Quat& rotation) const {
  engine::Object* hand = animator->get_bone_transform(engine::HumanBone::right_hand);
  if (!hand || !rightHandObj || !leftHandObj->is_child_of(*hand)) return;
  // Where the grip will be once the right hand has moved to its goal, by this frame's weight.
  engine::Quat to_goal = rightHandObj->rotation() * glm::inverse(hand->rotation());
  engine::Vec3 after = rightHandObj->position() + to_goal * (position - hand->position());
  engine::Quat turned = glm::normalize(to_goal * rotation);
  position = engine::lerp(position, after, WeightValue);
  rotation = engine::slerp(rotation, turned, WeightValue);
}

}  // namespace game
