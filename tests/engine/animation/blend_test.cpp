// Blend trees, layers with masks, and curves that the game reads back as values.

#include "rig.h"

using namespace engine;
using namespace engine::testing;

// Builds small controllers from clips with known yaws, poses a body with them and compares the
// bones with angles worked out by hand. Parameters, layer weights and states are set first and
// take effect in the next stepped frame, so a step stands between each change and its check. The
// cases run from blend trees through masked and additive layers to curves, default poses and
// mirroring. The fixture also expects a fault count of zero at the end.
TEST_F(AnimationTest, BlendTreeShares1DWeightBetweenTheTwoClipsAroundTheParameter) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_float("SPD");
  auto tree = std::make_shared<BlendTree>();
  tree->parameter = "SPD";
  tree->add(hold_clip("stand", "hips", 0, 1), 0)
      .add(hold_clip("jog", "hips", 40, 1), 1)
      .add(hold_clip("sprint", "hips", 80, 0.5f), 2);
  controller->add_layer("Base Layer").machine.add_state("Movement", tree);
  Body b = build_body(controller);
  Animator& a = *b.animator;

  struct Case {
    float spd;
    float yaw;
    float length;
  };
  // Values outside the thresholds take the nearest end clip: -1 plays stand alone and 3 plays
  // sprint alone. Between thresholds both yaw and length are shared: at 1.5, jog and sprint weigh
  // half each, giving (40 + 80) / 2 = 60 degrees and (1 + 0.5) / 2 = 0.75 s.
  const Case cases[] = {
      {-1, 0, 1}, {0, 0, 1}, {0.25f, 10, 1}, {1, 40, 1}, {1.5f, 60, 0.75f}, {3, 80, 0.5f},
  };
  for (const Case& c : cases) {
    a.set_float("SPD", c.spd);
    frames(1);
    EXPECT_NEAR(local_yaw(*b.hips), c.yaw, 0.2f) << "SPD " << c.spd;
    EXPECT_NEAR(a.get_current_state_info(0).length, c.length, 1e-4f) << "SPD " << c.spd;
  }
  // A quarter of the way from stand to jog gives weights 0.75 and 0.25. Sprint has no weight here
  // and must be left out of the list, hence exactly two entries.
  a.set_float("SPD", 0.25f);
  frames(1);
  auto clips = a.get_current_clip_info(0);
  ASSERT_EQ(clips.size(), 2u);
  EXPECT_EQ(clips[0].clip->name, "stand");
  EXPECT_NEAR(clips[0].weight, 0.75f, 1e-5f);
  EXPECT_NEAR(clips[1].weight, 0.25f, 1e-5f);
}

TEST_F(AnimationTest, BlendTree2DGivesAChildAllTheWeightAtItsOwnPoint) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_float("DIR");
  controller->add_float("SPD");
  auto tree = std::make_shared<BlendTree>();
  tree->type = BlendTreeType::freeform_cartesian;
  tree->parameter = "DIR";
  tree->parameter_y = "SPD";
  tree->add(hold_clip("idle", "hips", 0), Vec2(0, 0))
      .add(hold_clip("forward", "hips", 20), Vec2(0, 1))
      .add(hold_clip("left", "hips", -60), Vec2(-1, 0))
      .add(hold_clip("right", "hips", 60), Vec2(1, 0));
  controller->add_layer("Base Layer").machine.add_state("Strafe", tree);
  Body b = build_body(controller);
  Animator& a = *b.animator;
  // Each sample sits exactly on one child's point, so any weight leaking from the other three
  // would pull the yaw off by more than the small tolerance.
  const std::pair<Vec2, float> points[] = {{{0, 0}, 0}, {{0, 1}, 20}, {{-1, 0}, -60}, {{1, 0}, 60}};
  for (const auto& [p, yaw] : points) {
    a.set_float("DIR", p.x);
    a.set_float("SPD", p.y);
    frames(1);
    EXPECT_NEAR(local_yaw(*b.hips), yaw, 0.01f) << p.x << ", " << p.y;
  }
  // No child sits at (0.5, 0). Idle at 0 and right at 60 should share it evenly for 30 degrees,
  // and the weights must still add up to 1 or the pose would be scaled.
  a.set_float("DIR", 0.5f);
  a.set_float("SPD", 0);
  frames(1);
  float total = 0;
  for (const auto& info : a.get_current_clip_info(0)) total += info.weight;
  EXPECT_NEAR(total, 1, 1e-5f);
  EXPECT_NEAR(local_yaw(*b.hips), 30, 1.0f) << "halfway between idle and right";
}

TEST_F(AnimationTest, MaskedLayerMovesOnlyItsBones) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_layer("Base Layer").machine.add_state("Base", [] {
    auto clip = hold_clip("base", "spine", 10);
    clip->track("head").rotation = {{0, angle_axis(10, kUp)}};
    return clip;
  }());
  AnimatorLayer& upper = controller->add_layer("Upper", 1);
  upper.mask.roles = {HumanBone::head};
  // The clip turns the spine as well as the head, so the mask has something to reject: a layer
  // that ignored it would show 70 on the spine instead of 10.
  upper.machine.add_state("Aim", [] {
    auto clip = hold_clip("aim", "spine", 70);
    clip->track("head").rotation = {{0, angle_axis(70, kUp)}};
    return clip;
  }());
  Body b = build_body(controller);
  frames(1);
  EXPECT_NEAR(local_yaw(*b.head), 70, 0.01f) << "inside the mask the layer wins";
  EXPECT_NEAR(local_yaw(*b.spine), 10, 0.01f) << "outside the mask the base layer stays";
  EXPECT_NEAR(local_yaw(*b.upper_arm[0]), 0, 0.01f) << "bones nobody animates keep their rest pose";

  // Half weight lands midway between the base's 10 and the layer's 70, which is 40; at zero the
  // head falls back to the base's 10.
  b.animator->set_layer_weight(1, 0.5f);
  frames(1);
  EXPECT_NEAR(local_yaw(*b.head), 40, 0.5f);
  b.animator->set_layer_weight(1, 0);
  frames(1);
  EXPECT_NEAR(local_yaw(*b.head), 10, 0.01f);
  EXPECT_EQ(b.animator->get_layer_weight(0), 1) << "the base layer always weighs 1";
}

TEST_F(AnimationTest, AdditiveLayerAddsItsChangeSinceItsFirstKey) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_layer("Base Layer").machine.add_state("Base", hold_clip("base", "spine", 30));
  AnimatorLayer& lean = controller->add_layer("Lean", 1);
  lean.blending = LayerBlending::additive;
  // The first key is at 5 degrees, not 0, to tell a change from an absolute angle: 25 - 5 = 20 is
  // added to the base's 30, while adding the raw angle would give 55.
  lean.machine.add_state("Lean", turn_clip("lean", "spine", 5, 25, 1, false));
  Body b = build_body(controller);
  frames(1);
  // Starts the state at normalised time 1, its last key. The clip doesn't loop, so it holds 25
  // degrees there instead of wrapping to 5.
  b.animator->play("Lean", 1, 1.0f);
  frames(1);
  EXPECT_NEAR(local_yaw(*b.spine), 30 + 20, 0.1f) << "base plus the 20 degrees the clip turns";
  b.animator->set_layer_weight(1, 0.5f);
  frames(1);
  EXPECT_NEAR(local_yaw(*b.spine), 30 + 10, 0.2f);
}

TEST_F(AnimationTest, CurvesReadBackThroughTheParameterOfTheSameName) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_float("BZWep");
  controller->add_bool("Climb");
  auto& m = controller->add_layer("Base Layer").machine;
  int idle = m.add_state("Idle", hold_clip("idle", "hips", 0));
  auto climb_clip = hold_clip("climb", "hips", 0, 1);
  climb_clip->loop = false;
  // The curve climbs to 1 by 0.5 s and then stays flat, so reads during the second half are
  // exactly 1 and don't depend on the frame they fall on.
  climb_clip->curve("BZWep").keys = {{0, 0}, {0.5f, 1}, {1, 1}};
  int climb = m.add_state("Climb", climb_clip);
  m.add_transition(idle, climb).when(ConditionMode::if_true, "Climb").blend(0);
  m.add_transition(climb, idle).when(ConditionMode::if_not, "Climb").blend(0.2f, true);
  Body b = build_body(controller);
  Animator& a = *b.animator;
  frames(1);
  EXPECT_EQ(a.get_float("BZWep"), 0) << "a state without the curve reads zero";
  a.set_bool("Climb", true);
  frames(1);
  // The frame before this one only enters the state. A quarter of a second into the clip is
  // halfway up the ramp, so the curve reads 0.5.
  seconds(0.25f);
  EXPECT_NEAR(a.get_float("BZWep"), 0.5f, 0.02f);
  seconds(0.5f);
  EXPECT_EQ(a.get_float("BZWep"), 1) << "the game compares with exactly 1";
  a.set_bool("Climb", false);
  frames(1);
  // About half of the 0.2 blend has passed: the climb state still gives 1 at half weight and idle
  // gives 0, so the parameter reads about 0.5.
  seconds(0.1f);
  EXPECT_NEAR(a.get_float("BZWep"), 0.5f, 0.1f) << "blends out with the transition";
  seconds(0.2f);
  EXPECT_EQ(a.get_float("BZWep"), 0) << "and is exactly 0 again";
}

TEST_F(AnimationTest, StateWithoutWriteDefaultsLeavesUnanimatedBonesAsTheyWere) {
  for (bool write_defaults : {true, false}) {
    auto controller = std::make_shared<AnimatorController>();
    controller->add_bool("Next");
    auto& m = controller->add_layer("Base Layer").machine;
    int first = m.add_state("First", hold_clip("first", "head", 50));
    int second = m.add_state("Second", hold_clip("second", "spine", 20));
    // The flag is set on the state being entered, which has no head track. With defaults written
    // the head returns to its rest yaw of 0; without them it keeps the 50 degrees left by the
    // first state.
    m.states[second].write_defaults = write_defaults;
    m.add_transition(first, second).when(ConditionMode::if_true, "Next").blend(0);
    Body b = build_body(controller);
    frames(1);
    b.animator->set_bool("Next", true);
    frames(2);
    EXPECT_NEAR(local_yaw(*b.spine), 20, 0.01f);
    EXPECT_NEAR(local_yaw(*b.head), write_defaults ? 0 : 50, 0.01f) << "write defaults " << write_defaults;
    // Removes this pass's character so that the next pass steps only its own.
    world().destroy_now(*b.root);
  }
}

TEST_F(AnimationTest, MirroredStatePlaysTheClipOnTheOtherSide) {
  auto controller = std::make_shared<AnimatorController>();
  auto& m = controller->add_layer("Base Layer").machine;
  auto clip = std::make_shared<AnimationClip>();
  clip->length = 1;
  // The tracks are keyed by body role, which tells left from right. Mirroring across the body's
  // middle plane swaps the side and flips the turns about y and z, so (0, 30, 10) on the left arm
  // becomes (0, -30, -10) on the right.
  clip->track(HumanBone::left_upper_arm).rotation = {{0, euler(0, 30, 10)}};
  clip->track(HumanBone::spine).rotation = {{0, euler(0, 20, 0)}};
  int s = m.add_state("Wave", clip);
  m.states[s].mirror = true;
  Body b = build_body(controller);
  frames(1);
  EXPECT_NEAR(angle_between(b.upper_arm[0]->local_rotation(), Quat(1, 0, 0, 0)), 0, 0.01f) << "left is free";
  EXPECT_NEAR(angle_between(b.upper_arm[1]->local_rotation(), euler(0, -30, -10)), 0, 0.01f) << "right waves";
  EXPECT_NEAR(local_yaw(*b.spine), -20, 0.01f) << "a middle bone turns the other way";
}

TEST_F(AnimationTest, UpperLayerDoesNotCreepIntoABaseStateThatKeepsItsBones) {
  auto controller = std::make_shared<AnimatorController>();
  auto& base = controller->add_layer("Base Layer").machine;
  int s = base.add_state("Keep", hold_clip("keep", "head", 0));
  // The base state animates only the head and writes no defaults, so nothing in it resets the
  // spine. If the upper layer blended from its own last result, the spine would go 20, 30, 35 and
  // on towards 40; the 30 extra frames would expose that.
  base.states[s].write_defaults = false;
  controller->add_layer("Upper", 0.5f).machine.add_state("Turn", hold_clip("turn", "spine", 40));
  Body b = build_body(controller);
  frames(1);
  EXPECT_NEAR(local_yaw(*b.spine), 20, 0.2f);
  frames(30);
  EXPECT_NEAR(local_yaw(*b.spine), 20, 0.2f) << "half the layer's turn, frame after frame";
}
