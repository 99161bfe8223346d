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
  auto hand = [&](const engine::Ref<engine::Object>& target, engine::AvatarIKGoal goal) {
    if (!target) return;
    a.set_ik_position_weight(goal, WeightValue);
    a.set_ik_rotation_weight(goal, WeightValue);
    a.set_ik_position(goal, target->position());
    a.set_ik_rotation(goal, target->rotation());
  };
  hand(rightHandObj, engine::AvatarIKGoal::right_hand);
  hand(leftHandObj, engine::AvatarIKGoal::left_hand);
}

}  // namespace game
