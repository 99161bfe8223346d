// Root motion: the clip's travel moves the object, or whoever takes it over.

#include "rig.h"

using namespace engine;
using namespace engine::testing;

namespace {

/// Hips that travel 1.2 m forward per one-second pass while bobbing 5 cm.
std::shared_ptr<AnimatorController> walking(bool loop = true) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = "walk";
  clip->length = 1;
  clip->loop = loop;
  // Height returns to its start but z doesn't, so the loop seam jumps back 1.2 m in the raw track;
  // the travel must be carried over it. The speed is the same in both halves, 0.6 m per half
  // second.
  clip->track(HumanBone::hips).position = {{0, {0, 1, 0}}, {0.5f, {0, 1.05f, 0.6f}}, {1, {0, 1, 1.2f}}};
  auto controller = std::make_shared<AnimatorController>();
  controller->add_layer("Base Layer").machine.add_state("Walk", clip);
  return controller;
}

/// Hips that turn 90 degrees to the right over one second, without travelling.
std::shared_ptr<AnimatorController> turning() {
  auto controller = std::make_shared<AnimatorController>();
  auto clip = turn_clip("turn", "hips", 0, 90, 1, false);
  // A single position key keeps the hips at their rest height with no travel, which leaves the
  // turn as the only root motion.
  clip->track("hips").position = {{0, {0, 1, 0}}};
  controller->add_layer("Base Layer").machine.add_state("Turn", clip);
  return controller;
}

}  // namespace

TEST_F(AnimationTest, RootMotionMovesTheObjectAlongItsFacingAndKeepsTheHipsInPlace) {
  Body b = build_body(walking());
  // The clip travels along its own z, so a body turned this way must move along world x; motion
  // applied without the facing would show up in z instead.
  b.root->set_euler({0, 90, 0});  // facing +x
  b.animator->apply_root_motion = true;
  // Ends in the middle of the third pass, at the top of the bob, which is why the hips are
  // expected at 1.05.
  seconds(2.5f);
  Vec3 p = b.root->position();
  EXPECT_NEAR(p.x, 2.5f * 1.2f, 0.01f) << "two and a half passes of 1.2 m, across the loop seams";
  EXPECT_NEAR(p.z, 0, 1e-3f);
  EXPECT_NEAR(p.y, 0, 1e-5f) << "the bob stays in the pose";
  EXPECT_NEAR(b.hips->local_position().z, 0, 1e-5f);
  EXPECT_NEAR(b.hips->local_position().y, 1.05f, 1e-3f) << "mid-pass the hips are up";
  EXPECT_NEAR(b.animator->velocity().x, 1.2f, 0.01f);
}

TEST_F(AnimationTest, RootMotionTurnsTheObject) {
  Body b = build_body(turning());
  b.animator->apply_root_motion = true;
  // Runs past the end of the one-second clip. It doesn't loop, so the turn must stop at 90
  // degrees; turning on at the same rate would reach 108.
  seconds(1.2f);
  EXPECT_NEAR(b.root->euler_angles().y, 90, 0.5f);
  EXPECT_NEAR(local_yaw(*b.hips), 0, 0.5f) << "the turn went to the object, not the hips";
}

TEST_F(AnimationTest, MoveHandlerTakesTheRootMotionInsteadOfTheObject) {
  class Capsule final : public Component {
   public:
    Vec3 moved{0};
  };
  Body b = build_body(walking());
  auto& capsule = b.root->add<Capsule>();
  // Adds up each frame's travel without moving anything. apply_root_motion isn't set by the test
  // at this point, so the handler alone makes use of the motion.
  b.animator->add_move_handler(capsule, [&] { capsule.moved += b.animator->delta_position(); });
  seconds(1);
  EXPECT_NEAR(capsule.moved.z, 1.2f, 0.01f);
  EXPECT_NEAR(length(b.root->position()), 0, 1e-6f) << "the handler moves the body, the animator does not";

  // With its owner disabled the handler no longer claims the motion, and the flag lets the
  // animator apply it: half a second at 1.2 m/s moves the root 0.6 m.
  capsule.set_enabled(false);
  b.animator->apply_root_motion = true;
  seconds(0.5f);
  EXPECT_NEAR(b.root->position().z, 0.6f, 0.01f) << "a disabled handler hands the motion back";
}

TEST_F(AnimationTest, WithoutRootMotionTheHipsCarryTheTravel) {
  Body b = build_body(walking(false));
  // The clip has ended 0.2 s earlier and holds its last key, so the hips stay at 1.2 m; a looping
  // clip would have them at 0.24 m again.
  seconds(1.2f);
  EXPECT_NEAR(length(b.root->position()), 0, 1e-6f);
  EXPECT_NEAR(b.hips->local_position().z, 1.2f, 1e-4f);
  EXPECT_NEAR(length(b.animator->delta_position()), 0, 1e-6f);
}
