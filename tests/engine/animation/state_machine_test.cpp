// States, transitions, parameters and what the game reads back about them.

#include <cmath>

#include "rig.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Holds the controller together with the state indices that add_state returned. Transitions are
// wired by these indices, while the tests read states back by name.
struct Locomotion {
  std::shared_ptr<AnimatorController> controller = std::make_shared<AnimatorController>();
  int idle = 0, walk = 0, jump = 0;
};

/// Idle ⇄ Walk on "Speed", a one-shot Jump on a trigger that returns to Idle when it ends.
Locomotion locomotion() {
  Locomotion l;
  auto& c = *l.controller;
  c.add_float("Speed");
  c.add_trigger("Jump");
  // Bound by reference, because a copied machine would take the states and transitions and leave
  // the controller's own layer empty.
  auto& m = c.add_layer("Base Layer").machine;
  l.idle = m.add_state("Idle", hold_clip("idle", "hips", 0, 2), "Ground");
  l.walk = m.add_state("Walk", hold_clip("walk", "hips", 90, 1), "Ground");
  l.jump = m.add_state("Jump", turn_clip("jump", "hips", 0, 180, 0.5f, false), "Air");
  // The two thresholds leave a gap, so a Speed of 0.3 is neither above 0.5 nor below 0.1 and keeps
  // whichever state is current. A zero blend makes the switch immediate, which lets a test read
  // the new state as current right after the frame that took it.
  m.add_transition(l.idle, l.walk).when(ConditionMode::greater, "Speed", 0.5f).blend(0);
  // Both conditions must hold: Speed under 0.1 and the end of a pass through the one-second clip.
  m.add_transition(l.walk, l.idle).when(ConditionMode::less, "Speed", 0.1f).exit_at(1).blend(0);
  m.add_any_state_transition(l.jump).when(ConditionMode::if_true, "Jump").blend(0);
  m.add_transition(l.jump, l.idle).exit_at(1).blend(0);
  return l;
}

}  // namespace

TEST_F(AnimationTest, TransitionWaitsForItsConditionAndItsExitTime) {
  auto l = locomotion();
  Body b = build_body(l.controller);
  Animator& a = *b.animator;
  frames(10);
  EXPECT_TRUE(a.get_current_state_info(0).is_name("Idle"));

  a.set_float("Speed", 1);
  // One frame is enough, since the way from Idle to Walk has no exit time and no blend.
  frames(1);
  EXPECT_TRUE(a.get_current_state_info(0).is_name("Walk"));
  // The state is read after the first frame and the bone only after a second, so the test does not
  // demand that the switching frame already writes the new pose.
  frames(1);
  EXPECT_NEAR(local_yaw(*b.hips), 90, 0.01f) << "the new state's pose is written";

  // Walk leaves only at the end of a pass: stopping mid-pass keeps walking until then.
  seconds(0.3f);
  a.set_float("Speed", 0);
  // About a third of the one-second clip has played by now. Had the first pass already ended, the
  // checks below would say nothing about waiting for it.
  ASSERT_LT(a.get_current_state_info(0).normalized_time, 1.0f);
  float last_walk_time = 0;
  // The guard caps the wait at 120 frames, which is 2 s or twice the clip, so a transition that is
  // never taken fails the test instead of hanging it.
  for (int guard = 0; guard < 120 && a.get_current_state_info(0).is_name("Walk"); ++guard) {
    // Read before the frame is stepped, so after the loop it holds the last time seen while still
    // in Walk.
    last_walk_time = a.get_current_state_info(0).normalized_time;
    frames(1);
  }
  EXPECT_LT(last_walk_time, 1.0f);
  // A frame adds 1/60 to the normalized time of a one-second clip, so the last reading before the
  // end lies within 1/60 of 1. The bound of 0.975 leaves half a frame for rounding.
  EXPECT_GT(last_walk_time, 1.0f - 1.5f * kFrame) << "left in the frame that completed the pass";
  EXPECT_TRUE(a.get_current_state_info(0).is_name("Idle"));
  // A state answers to its short name and also to the name with its layer in front.
  EXPECT_TRUE(a.get_current_state_info(0).is_name("Base Layer.Idle"));
  EXPECT_TRUE(a.get_current_state_info(0).is_tag("Ground"));
}

TEST_F(AnimationTest, TriggerStartsItsStateOnceAndIsUsedUp) {
  auto l = locomotion();
  Body b = build_body(l.controller);
  Animator& a = *b.animator;
  a.set_trigger("Jump");
  int entries = 0;
  bool was_jumping = false;
  // Two seconds leave room for several half-second jumps, so a trigger that stayed set would show
  // up as more entries.
  for (int i = 0; i < 120; ++i) {
    frames(1);
    bool jumping = a.get_current_state_info(0).is_name("Jump");
    // Counts only the change from not jumping to jumping. A jump lasts many frames and would
    // otherwise be counted in each of them.
    if (jumping && !was_jumping) ++entries;
    was_jumping = jumping;
  }
  EXPECT_EQ(entries, 1) << "one trigger, one jump; the Any State transition does not fire again";
  EXPECT_TRUE(a.get_current_state_info(0).is_name("Idle"));

  a.set_trigger("Jump");
  // No frame runs between set and reset, so the machine never gets to see the trigger.
  a.reset_trigger("Jump");
  frames(5);
  EXPECT_FALSE(a.get_current_state_info(0).is_name("Jump")) << "a reset trigger starts nothing";
}

TEST_F(AnimationTest, EveryConditionModeComparesItsParameter) {
  // One row per comparison. Value and threshold are floats for all parameter kinds: ints are cast
  // when written, and bools use 1 and 0 with a threshold of 0.
  struct Case {
    ParameterType type;
    ConditionMode mode;
    float value;
    float threshold;
    bool passes;
  };
  // The float rows with 0.5 against 0.5 pin both comparisons as strict: equal is neither greater
  // nor less.
  const Case cases[] = {
      {ParameterType::float_value, ConditionMode::greater, 0.6f, 0.5f, true},
      {ParameterType::float_value, ConditionMode::greater, 0.5f, 0.5f, false},
      {ParameterType::float_value, ConditionMode::less, 0.4f, 0.5f, true},
      {ParameterType::float_value, ConditionMode::less, 0.5f, 0.5f, false},
      {ParameterType::int_value, ConditionMode::equals, 3, 3, true},
      {ParameterType::int_value, ConditionMode::equals, 2, 3, false},
      {ParameterType::int_value, ConditionMode::not_equal, 2, 3, true},
      {ParameterType::int_value, ConditionMode::not_equal, 3, 3, false},
      {ParameterType::bool_value, ConditionMode::if_true, 1, 0, true},
      {ParameterType::bool_value, ConditionMode::if_true, 0, 0, false},
      {ParameterType::bool_value, ConditionMode::if_not, 0, 0, true},
      {ParameterType::bool_value, ConditionMode::if_not, 1, 0, false},
  };
  for (const Case& c : cases) {
    auto controller = std::make_shared<AnimatorController>();
    if (c.type == ParameterType::float_value) controller->add_float("P");
    if (c.type == ParameterType::int_value) controller->add_int("P");
    // The default is the opposite of what the mode waits for. With if_not the parameter starts
    // true, so the passing row can pass only through the written false, not through a default that
    // was false all along.
    if (c.type == ParameterType::bool_value) controller->add_bool("P", c.mode == ConditionMode::if_not);
    auto& m = controller->add_layer("Base Layer").machine;
    int from = m.add_state("From", hold_clip("a", "hips", 0));
    int to = m.add_state("To", hold_clip("b", "hips", 0));
    m.add_transition(from, to).when(c.mode, "P", c.threshold).blend(0);
    Body b = build_body(controller);
    if (c.type == ParameterType::float_value) b.animator->set_float("P", c.value);
    if (c.type == ParameterType::int_value) b.animator->set_integer("P", static_cast<int>(c.value));
    if (c.type == ParameterType::bool_value) b.animator->set_bool("P", c.value != 0);
    frames(2);
    EXPECT_EQ(b.animator->get_current_state_info(0).is_name("To"), c.passes)
        << "mode " << static_cast<int>(c.mode) << ", value " << c.value << ", threshold " << c.threshold;
    // Each case builds its own controller and body, so the old body is removed before the next one
    // appears. The pointers in b must not be used after this.
    world().destroy_now(*b.root);
  }
}

TEST_F(AnimationTest, TransitionBlendsThePosesOverItsDuration) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_bool("Go");
  auto& m = controller->add_layer("Base Layer").machine;
  int a = m.add_state("A", hold_clip("a", "hips", 0));
  int bb = m.add_state("B", hold_clip("b", "hips", 90));
  m.add_transition(a, bb).when(ConditionMode::if_true, "Go").blend(0.5f, true);
  Body b = build_body(controller);
  frames(1);
  b.animator->set_bool("Go", true);
  frames(1);
  // One frame after Go the blend must be running but unfinished: A is still the current state and
  // B is reported as the next one.
  ASSERT_TRUE(b.animator->is_in_transition(0));
  EXPECT_TRUE(b.animator->get_next_state_info(0).is_name("B"));
  seconds(0.25f);
  // A quarter second of a half-second blend weighs both poses equally: 0 and 90 degrees give 45.
  // One frame is worth 3 degrees here, so a tolerance of 2 has no room for a frame too many or too
  // few.
  EXPECT_NEAR(local_yaw(*b.hips), 45, 2.0f) << "halfway through a 0.5 s blend";
  // Brings the total to 0.55 s, just past the end of the blend.
  seconds(0.3f);
  EXPECT_FALSE(b.animator->is_in_transition(0));
  EXPECT_TRUE(b.animator->get_current_state_info(0).is_name("B"));
  // With no transition running there is no next state, which reads back as a zero hash.
  EXPECT_EQ(b.animator->get_next_state_info(0).short_name_hash, 0);
  EXPECT_NEAR(local_yaw(*b.hips), 90, 0.01f);
}

TEST_F(AnimationTest, PlayAndCrossFadeJumpToAStateAndReportItsTime) {
  auto l = locomotion();
  Body b = build_body(l.controller);
  Animator& a = *b.animator;
  // The last argument is a normalized start time: 0.25 of Idle's 2 s clip is 0.5 s in.
  a.play("Idle", 0, 0.25f);
  seconds(0.5f);
  AnimatorStateInfo info = a.get_current_state_info(0);
  EXPECT_NEAR(info.length, 2, 1e-5f);
  EXPECT_NEAR(info.normalized_time, 0.25f + 0.5f / 2, 1e-3f) << "0.5 s of a 2 s clip";
  a.play("Idle");
  EXPECT_NEAR(a.get_current_state_info(0).normalized_time, info.normalized_time, 1e-6f)
      << "playing the state already playing, without a time, goes on";

  // At double speed half a second of game time plays 1 s of the 2 s clip, which adds 0.5 to the
  // normalized time.
  a.speed = 2;
  seconds(0.5f);
  EXPECT_NEAR(a.get_current_state_info(0).normalized_time, info.normalized_time + 0.5f, 1e-3f);
  a.speed = 1;

  // Keeps Walk from leaving again. The fade takes as long as Walk's own pass, so with Speed at 0
  // its exit to Idle could be due before the checks at the end.
  a.set_float("Speed", 1);
  a.cross_fade("Walk", 0.5f);  // half of Idle's 2 s
  EXPECT_TRUE(a.is_in_transition(0));
  seconds(0.5f);
  EXPECT_TRUE(a.is_in_transition(0));
  // 1.05 s since the cross fade began, just past its 1 s length.
  seconds(0.55f);
  EXPECT_FALSE(a.is_in_transition(0));
  EXPECT_TRUE(a.get_current_state_info(0).is_name("Walk"));
  auto clips = a.get_current_clip_info(0);
  // Once the fade is over, Idle's clip must no longer contribute, so just one clip is left.
  ASSERT_EQ(clips.size(), 1u);
  EXPECT_EQ(clips[0].clip->name, "walk");
}

TEST_F(AnimationTest, DampedFloatFollowsACriticallyDampedSpring) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_float("SPD");
  controller->add_layer("Base Layer");
  Body b = build_body(controller);
  Animator& a = *b.animator;
  // Critical damping with smoothing time T: x(t) = 1 - (1 + 2t/T)·e^(-2t/T) toward 1 from rest at 0.
  const float T = 0.7f;
  float previous = 0;
  for (int i = 1; i <= 84; ++i) {  // 1.4 s
    // No engine frame runs in this loop. The damped write itself moves the value, by the time step
    // passed to it, so it has to be repeated for every step with the same target.
    a.set_float("SPD", 1, T, kFrame);
    float v = a.get_float("SPD");
    EXPECT_GE(v, previous) << "rises without wobbling";
    EXPECT_LE(v, 1.0f) << "never overshoots";
    previous = v;
    float t = i * kFrame;
    // Steps 42 and 84 are 0.7 s and 1.4 s, one and two smoothing times. The formula gives 1 -
    // 3·e^-2 ≈ 0.594 and 1 - 5·e^-4 ≈ 0.908.
    if (i == 42 || i == 84) {
      EXPECT_NEAR(v, 1 - (1 + 2 * t / T) * std::exp(-2 * t / T), 0.01f) << "at " << t << " s";
    }
  }
  a.set_float("SPD", 0.25f);
  EXPECT_EQ(a.get_float("SPD"), 0.25f) << "an undamped write takes effect at once";
}

TEST_F(AnimationTest, ParametersAreReachedByNameOrIdAndUnknownOnesOnlyWarn) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_float("Speed", 0.5f);
  controller->add_int("WeaponSlot", 2);
  controller->add_bool("Aim", true);
  controller->add_layer("Base Layer");
  Body b = build_body(controller);
  Animator& a = *b.animator;
  EXPECT_EQ(a.get_float("Speed"), 0.5f) << "defaults come from the controller";
  EXPECT_EQ(a.get_integer("WeaponSlot"), 2);
  EXPECT_TRUE(a.get_bool("Aim"));
  // The hash of a name works as an id for the same parameter, so what is written by id must be
  // readable by name.
  int id = Animator::string_to_hash("Speed");
  a.set_float(id, 3);
  EXPECT_EQ(a.get_float("Speed"), 3);

  int warnings = 0;
  // Counts warnings only and ignores other log levels. The callback captures a local by reference,
  // so it has to be removed before the test returns.
  int cb = add_log_callback([&](LogLevel level, std::string_view) { warnings += level == LogLevel::Warning; });
  a.set_float("Nope", 1);
  // Repeated on purpose: the second write and the read after it must not add another warning for
  // the same name.
  a.set_float("Nope", 1);
  EXPECT_EQ(a.get_float("Nope"), 0);
  a.set_bool("Speed", true);
  remove_log_callback(cb);
  EXPECT_EQ(warnings, 2) << "one warning for the missing name, one for the wrong kind";
  EXPECT_EQ(a.get_float("Speed"), 3) << "a write of the wrong kind changes nothing";
}

TEST_F(AnimationTest, ExitGoesBackThroughEntryWhichPicksTheFirstStateByCondition) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_bool("Armed");
  controller->add_trigger("Done");
  auto& m = controller->add_layer("Base Layer").machine;
  int unarmed = m.add_state("Unarmed", hold_clip("u", "hips", 0));
  int armed = m.add_state("Armed", hold_clip("a", "hips", 0));
  int react = m.add_state("React", hold_clip("r", "hips", 0));
  // An entry pairs a target state with the conditions for choosing it. Armed is false at the
  // start, so this one does not match and the machine falls back to default_state.
  m.entry.push_back({armed, {{ConditionMode::if_true, "Armed", 0}}});
  m.default_state = unarmed;
  m.add_any_state_transition(react).when(ConditionMode::if_true, "Done").blend(0);
  // Exit is not a state to rest in: reaching it sends the machine through its entry list again,
  // this time with the current parameter values.
  m.add_transition(react, kExitState).exit_at(0.5f).blend(0);
  Body b = build_body(controller);
  Animator& a = *b.animator;
  frames(1);
  EXPECT_TRUE(a.get_current_state_info(0).is_name("Unarmed"));
  a.set_bool("Armed", true);
  // Both are set before the same frame. Done is consumed by the jump to React, while Armed is a
  // bool and is still true when React exits.
  a.set_trigger("Done");
  frames(1);
  EXPECT_TRUE(a.get_current_state_info(0).is_name("React"));
  // Long enough to carry React past the middle of its clip, where it exits.
  seconds(0.6f);
  EXPECT_TRUE(a.get_current_state_info(0).is_name("Armed")) << "entry chose by the condition on the way back";
}

TEST_F(AnimationTest, OnlyTheAllowedSourceMayCutIntoATransition) {
  // The same machine runs twice, and only the interruption setting of the transition from A to B
  // differs.
  for (auto source : {InterruptionSource::none, InterruptionSource::next_state}) {
    auto controller = std::make_shared<AnimatorController>();
    controller->add_bool("Go");
    controller->add_bool("Stop");
    auto& m = controller->add_layer("Base Layer").machine;
    int a = m.add_state("A", hold_clip("a", "hips", 0));
    int bb = m.add_state("B", hold_clip("b", "hips", 0));
    int c = m.add_state("C", hold_clip("c", "hips", 0));
    m.add_transition(a, bb).when(ConditionMode::if_true, "Go").blend(1, true).interruption = source;
    // Leaves B, the state being blended to, so during the blend it counts as a transition of the
    // next state.
    m.add_transition(bb, c).when(ConditionMode::if_true, "Stop").blend(1, true);
    Body b = build_body(controller);
    b.animator->set_bool("Go", true);
    frames(2);
    ASSERT_TRUE(b.animator->is_in_transition(0));
    b.animator->set_bool("Stop", true);
    // The blend from A lasts a second and only a few frames have passed. B can therefore give way
    // to C now only if the interruption setting allows it; otherwise Stop has to wait.
    frames(1);
    bool cut = b.animator->get_next_state_info(0).is_name("C");
    EXPECT_EQ(cut, source == InterruptionSource::next_state) << static_cast<int>(source);
    world().destroy_now(*b.root);
  }
}

TEST_F(AnimationTest, UnseenAnimatorFollowsItsCullingModeAndADisabledOneStops) {
  // Time and bones are expected separately, because one mode keeps the clock running while leaving
  // the skeleton alone.
  struct Case {
    AnimatorCullingMode mode;
    bool time_runs;
    bool bones_move;
  };
  const Case cases[] = {
      {AnimatorCullingMode::always_animate, true, true},
      {AnimatorCullingMode::cull_update_transforms, true, false},
      {AnimatorCullingMode::cull_completely, false, false},
  };
  for (const Case& c : cases) {
    auto controller = std::make_shared<AnimatorController>();
    controller->add_layer("Base Layer").machine.add_state("Turn", turn_clip("turn", "hips", 0, 90, 1, true));
    Body b = build_body(controller);
    b.animator->culling_mode = c.mode;
    frames(1);
    // Visibility is reported by hand here, after one visible frame has put the animator into its
    // state and pose.
    Hooks::became_invisible(*b.animator);
    float before_time = b.animator->get_current_state_info(0).normalized_time;
    float before_yaw = local_yaw(*b.hips);
    seconds(0.5f);
    EXPECT_EQ(b.animator->get_current_state_info(0).normalized_time > before_time, c.time_runs);
    // The clip turns 90 degrees a second, so half a second moves the hips by about 45 degrees, far
    // above the 1 degree that counts as movement.
    EXPECT_EQ(std::abs(local_yaw(*b.hips) - before_yaw) > 1, c.bones_move);
    // Made visible again before it is disabled. Under cull_completely an unseen animator stands
    // still anyway, and the check below would pass without the disabling.
    Hooks::became_visible(*b.animator);
    b.animator->set_enabled(false);
    before_time = b.animator->get_current_state_info(0).normalized_time;
    seconds(0.5f);
    EXPECT_EQ(b.animator->get_current_state_info(0).normalized_time, before_time);
    world().destroy_now(*b.root);
  }
}

TEST_F(AnimationTest, MachineNamingAMissingStateIsAFaultThatStillsOnlyItsLayer) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_bool("Go");
  controller->add_layer("Base Layer").machine.add_state("Turn", turn_clip("turn", "hips", 0, 90));
  auto& broken = controller->add_layer("Broken").machine;
  int s = broken.add_state("Only", hold_clip("only", "head", 30));
  // The layer has a single state, so index 5 names nothing. The fault is expected as soon as the
  // body is built, before Go is ever set.
  broken.add_transition(s, 5).when(ConditionMode::if_true, "Go");
  Body b = build_body(controller);
  EXPECT_EQ(fault_count(), 1);
  // Clears the expected fault, so the last check counts only what happens while the animator runs.
  reset_fault_count();
  b.animator->set_bool("Go", true);
  // Asks the broken layer to play its one existing state, which would turn the head by 30 degrees
  // if the layer still ran.
  b.animator->play("Only", 1);
  seconds(0.5f);
  EXPECT_NEAR(local_yaw(*b.hips), 45, 1) << "the sound layer plays on";
  EXPECT_NEAR(local_yaw(*b.head), 0, 0.01f) << "the broken one moves nothing";
  EXPECT_EQ(fault_count(), 0);
}
