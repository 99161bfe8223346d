// Target matching: the object is moved so that a chosen bone lands on a target as a window of the state ends.

#include "rig.h"

using namespace engine;
using namespace engine::testing;

namespace {

/// A one-second vault that swings the left arm forward and up.
std::shared_ptr<AnimatorController> vaulting() {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "vault";
  clip->length = 1;
  // Arm and hips both keep moving through the window, so the hand's offset from the root changes
  // each frame. At time 0.6 the arm has turned 36 degrees and the hips are at 1.18 m; the match
  // has to aim for that pose, not the one at the window's start.
  clip->track(HumanBone::left_upper_arm).rotation = {{0, angle_axis(0, kUp)}, {1, angle_axis(60, kUp)}};
  clip->track(HumanBone::hips).position = {{0, {0, 1, 0}}, {1, {0, 1.3f, 0}}};
  auto controller = std::make_shared<AnimatorController>();
  controller->add_layer("Base Layer").machine.add_state("Jump_Action", clip);
  return controller;
}

}  // namespace

TEST_F(AnimationTest, MatchedHandLandsOnTheTargetWhenTheWindowEnds) {
  Body b = build_body(vaulting());
  Animator& a = *b.animator;
  const Vec3 target{0.4f, 1.9f, 2.0f};
  // The window is in normalised time, which equals seconds here because the clip lasts one second.
  const float start = 0.2f, end = 0.6f;
  Vec3 origin = b.root->position();
  bool landed = false;
  // Sixty frames cover the whole clip, so a match that doesn't land ends the loop and fails the
  // assertion after it. Asking again on each pass must not restart the running match.
  for (int i = 0; i < 60 && !landed; ++i) {
    // As a game calls it: every frame while in the state.
    a.match_target(target, Quat(1, 0, 0, 0), AvatarTarget::left_hand, {Vec3(1), 0}, start, end);
    frames(1);
    float t = a.get_current_state_info(0).normalized_time;
    if (t < start) {
      EXPECT_NEAR(distance(b.root->position(), origin), 0, 1e-6f) << "nothing moves before the window";
    }
    if (t >= start && t < end) {
      EXPECT_TRUE(a.is_matching_target());
    }
    if (t >= end) {
      EXPECT_NEAR(distance(b.hand[0]->position(), target), 0, 1e-3f) << "at normalised time " << t;
      EXPECT_FALSE(a.is_matching_target());
      // Stops at the first frame past the window: the arm goes on swinging afterwards and carries
      // the hand off the target.
      landed = true;
    }
  }
  ASSERT_TRUE(landed);
  Vec3 after = b.root->position();
  a.match_target(target, Quat(1, 0, 0, 0), AvatarTarget::left_hand, {Vec3(1), 0}, start, end);
  frames(5);
  EXPECT_NEAR(distance(b.root->position(), after), 0, 1e-6f) << "a window already passed starts no new match";
}

TEST_F(AnimationTest, MatchingWeightsAxesAndRotationAndCanBeCutShort) {
  Body b = build_body(vaulting());
  Animator& a = *b.animator;
  const Vec3 target{3, 5, 1};
  const Quat turned = euler(0, 90, 0);
  // The y weight is zero, so the target's height of 5 must be ignored while x, z and the rotation
  // are matched in full.
  a.match_target(target, turned, AvatarTarget::root, {Vec3(1, 0, 1), 1}, 0, 0.5f);
  seconds(0.55f);
  EXPECT_NEAR(b.root->position().x, 3, 1e-3f);
  EXPECT_NEAR(b.root->position().z, 1, 1e-3f);
  EXPECT_NEAR(b.root->position().y, 0, 1e-6f) << "a zero weight leaves that axis alone";
  EXPECT_NEAR(angle_between(b.root->rotation(), turned), 0, 0.1f);

  // Returns to the start of the state, because the first half of the test has already run past
  // 0.5, where the next window opens.
  a.play("Jump_Action", 0, 0);
  frames(1);
  a.match_target({-3, 0, 0}, Quat(1, 0, 0, 0), AvatarTarget::root, {Vec3(1), 0}, 0.5f, 0.9f);
  // The window hasn't opened yet, and no frame is stepped before the check: completing has to move
  // the root from 3 to -3 within this call.
  a.interrupt_match_target(true);
  EXPECT_FALSE(a.is_matching_target());
  EXPECT_NEAR(b.root->position().x, -3, 1e-3f) << "completing at once puts the bone on the target";
  a.match_target({9, 0, 0}, Quat(1, 0, 0, 0), AvatarTarget::root, {Vec3(1), 0}, 0.5f, 0.9f);
  a.interrupt_match_target(false);
  // Runs through the whole window of the cancelled match, so any leftover of it would pull the
  // root towards 9.
  seconds(0.9f);
  EXPECT_NEAR(b.root->position().x, -3, 1e-3f) << "an interrupted match moves nothing more";
}
