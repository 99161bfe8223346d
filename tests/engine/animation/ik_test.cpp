// Inverse kinematics after the pose: two-bone limbs and the gaze.

#include <cmath>

#include "rig.h"

using namespace engine;
using namespace engine::testing;

namespace {

// Poses a body with a plain idle clip, sets goals for a hand, a foot or the gaze, and measures
// where the bones end up after a step. The clip animates only the hips, so the limbs start from
// their straight rest pose and distances follow from the bone offsets. Goals are given either from
// a handler during the IK pass or directly before a step. They hold for one frame, so they are set
// again before each step that needs them.
std::shared_ptr<AnimatorController> standing(bool ik_pass = true) {
  auto controller = std::make_shared<AnimatorController>();
  controller->add_layer("Base Layer").machine.add_state("Idle", hold_clip("idle", "hips", 0));
  controller->layers[0].ik_pass = ik_pass;
  return controller;
}

// A direction taken from a zero-length vector can turn a position into NaN or infinity, and one
// bad component is enough to spoil the bone.
bool finite(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Owns the IK handler and holds the target and the call count it uses; enabling or disabling this
// component decides whether the handler runs.
class Aimer final : public Component {
 public:
  Vec3 hand_target{0};
  int calls = 0;
};

}  // namespace

TEST_F(AnimationTest, HandReachesAReachableTargetAndKeepsItsBoneLengths) {
  Body b = build_body(standing());
  Animator& a = *b.animator;
  auto& aimer = b.root->add<Aimer>();
  aimer.hand_target = {-0.4f, 1.2f, 0.3f};  // 0.44 m from the shoulder; the arm is 0.6 m long and starts straight
  a.add_ik_handler(aimer, [&](int layer) {
    ++aimer.calls;
    a.set_ik_position(AvatarIKGoal::left_hand, aimer.hand_target);
    a.set_ik_position_weight(AvatarIKGoal::left_hand, 1);
    a.set_ik_rotation(AvatarIKGoal::left_hand, euler(0, 0, 45));
    a.set_ik_rotation_weight(AvatarIKGoal::left_hand, 1);
  });
  frames(1);
  EXPECT_EQ(aimer.calls, 1);
  EXPECT_NEAR(distance(b.hand[0]->position(), aimer.hand_target), 0, 1e-3f);
  // The target must be reached by turning the joints: both arm bones keep their built length of
  // 0.3 m.
  EXPECT_NEAR(distance(b.upper_arm[0]->position(), b.lower_arm[0]->position()), 0.3f, 1e-4f);
  EXPECT_NEAR(distance(b.lower_arm[0]->position(), b.hand[0]->position()), 0.3f, 1e-4f);
  EXPECT_NEAR(angle_between(b.hand[0]->rotation(), euler(0, 0, 45)), 0, 0.1f);
  EXPECT_NEAR(distance(b.hand[1]->position(), Vec3(0.8f, 1.45f, 0)), 0, 1e-4f) << "the other hand is untouched";

  aimer.set_enabled(false);
  frames(1);
  EXPECT_EQ(aimer.calls, 1) << "a disabled component gets no IK pass";
  EXPECT_NEAR(distance(b.hand[0]->position(), Vec3(-0.8f, 1.45f, 0)), 0, 1e-4f)
      << "goals last one frame: the arm is back in the animated pose";
}

TEST_F(AnimationTest, LimbStretchesTowardAnUnreachableTargetWithoutBreaking) {
  Body b = build_body(standing());
  Animator& a = *b.animator;
  const Vec3 shoulder{-0.2f, 1.45f, 0};
  // The targets are, in order: out of reach; exactly on the shoulder, where no direction exists;
  // 0.1 mm from it; and on the straight arm's own line at half its length, where the target
  // doesn't say which way the elbow should fold.
  const Vec3 cases[] = {{-3, 1.45f, 2}, {-0.2f, 1.45f, 0}, {-0.2f, 1.45f, 0.0001f}, {-0.5f, 1.45f, 0}};
  for (const Vec3& target : cases) {
    a.set_ik_position(AvatarIKGoal::left_hand, target);
    a.set_ik_position_weight(AvatarIKGoal::left_hand, 1);
    frames(1);
    Vec3 hand = b.hand[0]->position();
    ASSERT_TRUE(finite(hand) && finite(b.lower_arm[0]->position())) << target.x << ", " << target.z;
    EXPECT_NEAR(distance(b.upper_arm[0]->position(), b.lower_arm[0]->position()), 0.3f, 1e-3f);
  }
  a.set_ik_position(AvatarIKGoal::left_hand, {-3, 1.45f, 2});
  a.set_ik_position_weight(AvatarIKGoal::left_hand, 1);
  frames(1);
  // The target is about 3.44 m from the shoulder and the arm only 0.6 m long, so the hand stops at
  // 0.6 m along that line, near (-0.69, 1.45, 0.35).
  Vec3 toward = normalized(Vec3(-3, 1.45f, 2) - shoulder);
  EXPECT_NEAR(distance(b.hand[0]->position(), shoulder + toward * 0.6f), 0, 1e-3f)
      << "fully stretched, pointing at the target";
}

TEST_F(AnimationTest, KneeBendsForwardAndWeightBlendsTowardTheGoal) {
  Body b = build_body(standing());
  Animator& a = *b.animator;
  // The rest height follows from the rig: 1 - 0.05 - 0.45 - 0.45 = 0.05. The raised goal is about
  // 0.61 m from the hip, less than the 0.9 m leg, so the knee has to bend although the straight
  // leg gives no hint of the direction.
  Vec3 foot_rest = {-0.1f, 0.05f, 0};
  Vec3 raised = foot_rest + Vec3(0, 0.3f, 0.1f);
  a.set_ik_position(AvatarIKGoal::left_foot, raised);
  a.set_ik_position_weight(AvatarIKGoal::left_foot, 1);
  frames(1);
  EXPECT_NEAR(distance(b.foot[0]->position(), raised), 0, 1e-3f);
  EXPECT_GT(b.lower_leg[0]->position().z, 0.1f) << "the knee comes forward, as knees do";

  a.set_ik_position(AvatarIKGoal::left_foot, raised);
  a.set_ik_position_weight(AvatarIKGoal::left_foot, 0.5f);
  frames(1);
  EXPECT_NEAR(distance(b.foot[0]->position(), (foot_rest + raised) * 0.5f), 0, 1e-3f);

  a.set_ik_position(AvatarIKGoal::left_foot, raised);
  a.set_ik_position_weight(AvatarIKGoal::left_foot, -0.2f);  // a blend that undershoots, as callers' may
  frames(1);
  EXPECT_NEAR(distance(b.foot[0]->position(), foot_rest), 0, 1e-4f) << "weights below zero count as zero";
}

TEST_F(AnimationTest, HeadLooksAtTheTargetWithinItsClamp) {
  Body b = build_body(standing());
  Animator& a = *b.animator;
  // Turns the body away from the world axes, so a clamp measured from world forward instead of the
  // body's facing would give wrong angles.
  b.root->set_euler({0, 30, 0});
  frames(1);
  struct Case {
    float target_yaw;  // relative to the body's facing
    float clamp;
    float expected_yaw;
  };
  // The expected yaws fit a limit of 180 * (1 - clamp) to either side: 0.5 allows 90 degrees, so
  // -60 passes and 135 stops at 90, while 1 allows no turn at all.
  const Case cases[] = {{45, 0, 45}, {-60, 0.5f, -60}, {135, 0.5f, 90}, {45, 1, 0}};
  for (const Case& c : cases) {
    Vec3 head = b.head->position();
    Vec3 dir = euler(0, 30 + c.target_yaw, 0) * kForward;
    a.set_look_at_position(head + dir * 2.0f);
    a.set_look_at_weight(1, 0, 1, 0, c.clamp);
    frames(1);
    Vec3 f = b.head->forward();
    // Measures yaw from +z towards +x and takes off the body's own 30 degrees, to compare with the
    // relative angles in the table.
    float yaw = std::atan2(f.x, f.z) * kRad2Deg - 30;
    EXPECT_NEAR(yaw, c.expected_yaw, 0.5f) << "target " << c.target_yaw << ", clamp " << c.clamp;
  }
  // A world yaw of 75 is 45 relative to the body, so half the weight should turn the head 22.5
  // degrees.
  a.set_look_at_position(b.head->position() + euler(0, 75, 0) * kForward);
  a.set_look_at_weight(0.5f, 0, 1, 0, 0);
  frames(1);
  Vec3 f = b.head->forward();
  EXPECT_NEAR(std::atan2(f.x, f.z) * kRad2Deg - 30, 22.5f, 0.5f) << "half the weight, half the turn";

  // The target is 60 degrees from the body's facing. With a body share of 0.5 the chest turns part
  // of the way, and the head, which hangs from it, must add only the rest; adding its full turn on
  // top would overshoot 60.
  a.set_look_at_position(b.head->position() + euler(0, 90, 0) * kForward * 3.0f);
  a.set_look_at_weight(1, 0.5f, 1, 0, 0);
  frames(1);
  Vec3 chest = b.chest->forward(), head = b.head->forward();
  float chest_yaw = std::atan2(chest.x, chest.z) * kRad2Deg - 30;
  EXPECT_NEAR(std::atan2(head.x, head.z) * kRad2Deg - 30, 60, 1) << "the head still ends on the target";
  EXPECT_GT(chest_yaw, 10) << "the body takes part of the turn";
  EXPECT_LT(chest_yaw, 50);
}
