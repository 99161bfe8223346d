#pragma once
// The hands and the gaze of an armed or phoning character: blends the targets that the weapons write in and out,
// and hands them to the animator's inverse-kinematics pass.

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

/// Beside the character's animator: the right and left hand goals and the look-at target of this frame.
class IKControl final : public engine::Component {
 public:
  static constexpr float kBlendInPerFrame = 0.02f;  ///< Weight gained each frame while active.
  static constexpr float kBlendOutPerFrame = 0.4f;  ///< Weight lost each frame while inactive.
  static constexpr float kLookAtShare = 0.3f;       ///< Share of the weight the gaze gets.

  float WeightValue = 0;  ///< 0..1, the blended weight.
  engine::Ref<engine::Animator> animator;
  bool ikActive = false;
  engine::Ref<engine::Object> rightHandObj, leftHandObj, lookObj;

  /// One frame of the blend. Per frame, not per second: about 50 frames to blend in, three to blend out.
  void blend();
  /// The goals of this frame, handed to the animator.
  void OnAnimatorIK(int layer);

 private:
  /// A left goal that hangs from the right hand (a gun's grip) is taken where the right hand's goal will put it.
  void follow_right_hand(engine::Vec3& position, engine::Quat& rotation) const;
  void on_start() override;
  void on_frame() override { blend(); }
  void on_destroy() override;
};

}  // namespace game
