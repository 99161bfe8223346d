// The character capsule on steps, slopes and in corners.

#include "physics_fixture.h"

using namespace physics_test;

namespace {

/// A ramp rising along +x from (start_x, 0) at `degrees`, 10 m long and 4 m wide.
void ramp(PhysicsTest&, float degrees, float start_x) {
  Quat r = angle_axis(degrees, {0, 0, 1});
  // The ramp is placed by its lower top edge, not its centre, so that a walker meets it at ground
  // level. At 30 degrees the turned edge is about (-4.58, -2.07) from the centre, so start_x = 1
  // puts the centre near (5.58, 2.07).
  Vec3 lower_top_edge = r * Vec3(-5, 0.5f, 0);
  Object& o = world().create("ramp");
  o.set_position(Vec3(start_x, 0, 0) - lower_top_edge);
  o.set_rotation(r);
  o.add<BoxCollider>().size = {10, 1, 4};
}

}  // namespace

class CharacterTest : public PhysicsTest {
 protected:
  /// Walks at `speed` m/s along `dir` for `s` seconds, with gravity, one move a frame.
  void walk(CharacterController& cc, Vec3 dir, float speed, float s) {
    // The count is cut off, not rounded: 1.0f / 60 gives one move, and anything shorter gives
    // none.
    for (int i = 0; i < int(s * 60); ++i) {
      cc.simple_move(normalized(dir) * speed);
      frames(1);
    }
  }
  // Standing is walking at speed 0. The direction is only a non-zero placeholder, and simple_move
  // still runs each frame, so gravity keeps acting.
  void stand(CharacterController& cc, float s) { walk(cc, {1, 0, 0}, 0, s); }
};

TEST_F(CharacterTest, ClimbsAStepUpToItsStepOffsetButNotAHigherOne) {
  ground(0);
  wall({4, 0.15f, 0}, {4, 0.3f, 4});  // 0.3 m: climbable
  wall({4, 0.3f, 10}, {4, 0.6f, 4});  // 0.6 m: a wall
  CharacterController& low = character({0, 0, 0});
  CharacterController& high = character({0, 0, 10});
  stand(low, 0.2f);
  // Three metres a second for 1.5 s is 4.5 m, enough to climb the step at x = 2 but not to walk
  // off its far end at x = 6.
  walk(low, {1, 0, 0}, 3, 1.5f);
  EXPECT_NEAR(low.object().position().y, 0.3f, 0.03f) << "up on the step";
  EXPECT_GT(low.object().position().x, 3.0f);
  EXPECT_TRUE(low.is_grounded());
  walk(high, {1, 0, 0}, 3, 1.5f);
  EXPECT_NEAR(high.object().position().y, 0.0f, 0.03f) << "still on the ground";
  EXPECT_NEAR(high.object().position().x, 2.0f - 0.3f, 0.05f) << "stopped at the face";
  EXPECT_TRUE(high.collision_flags() & kCollidedSides);
}

TEST_F(CharacterTest, WalksUpAGentleSlopeAndIsStoppedByASteepOne) {
  ground(0);
  ramp(*this, 30, 1);
  CharacterController& cc = character({0, 0, 0});
  walk(cc, {1, 0, 0}, 3, 2.5f);
  Vec3 p = cc.object().position();
  EXPECT_GT(p.x, 5.0f);
  // The tolerance allows for the capsule's round foot. It touches the slope beside its axis, which
  // holds it about 0.05 m above the surface straight below.
  EXPECT_NEAR(p.y, (p.x - 1) * std::tan(30 * kDeg2Rad), 0.2f) << "on the 30 degree surface";
  EXPECT_TRUE(cc.is_grounded());

  // Both ramps start at x = 1, so the gentle one must go first or the walker could still climb it.
  world().destroy_now(*world().find("ramp"));
  ramp(*this, 60, 1);
  cc.object().set_position({0, 0, 0});
  walk(cc, {1, 0, 0}, 3, 2.5f);
  EXPECT_LT(cc.object().position().y, 0.35f) << "60 degrees is a wall";
  EXPECT_LT(cc.object().position().x, 1.2f);
}

TEST_F(CharacterTest, StandsStillOnAGentleSlopeWithoutSliding) {
  ramp(*this, 30, 0);
  CharacterController& cc = character({4, 4 * std::tan(30 * kDeg2Rad) + 0.2f, 0});
  stand(cc, 1);
  ASSERT_TRUE(cc.is_grounded());
  Vec3 settled = cc.object().position();
  // The first second lets the walker drop the 0.2 m it starts above the slope. Only movement after
  // that counts as sliding.
  stand(cc, 3);
  EXPECT_LT(distance(cc.object().position(), settled), 0.005f) << "gravity does not slide it down";
}

TEST_F(CharacterTest, PushingIntoACornerHoldsStill) {
  ground(0);
  wall({2.5f, 1, 0}, {1, 2, 10});  // face at x = 2
  wall({0, 1, 2.5f}, {10, 2, 1});  // face at z = 2
  CharacterController& cc = character({0, 0, 0});
  walk(cc, {1, 0, 1}, 4, 2);
  Vec3 first = cc.object().position();
  EXPECT_NEAR(first.x, 2 - 0.3f, 0.05f);
  EXPECT_NEAR(first.z, 2 - 0.3f, 0.05f);
  float worst = 0;
  for (int i = 0; i < 120; ++i) {
    walk(cc, {1, 0, 1}, 4, 1.0f / 60);
    // The distance is taken from the first resting place, not from the previous frame, so a slow
    // creep is caught as well as a jitter.
    worst = std::max(worst, distance(cc.object().position(), first));
  }
  EXPECT_LT(worst, 0.001f) << "no jitter while pushing into the corner";
  // Sliding along one wall at a shallow angle keeps moving along it.
  cc.object().set_position({0, 0, -3});
  walk(cc, {1, 0, 0.2f}, 4, 0.5f);
  // The first leg can gain at most about 0.39 m in z and the second asks for 0.57 m back. Ending
  // below -3 therefore needs the walker to slide along the wall instead of sticking to it.
  walk(cc, {1, 0, -0.3f}, 4, 0.5f);
  EXPECT_NEAR(cc.object().position().x, 1.7f, 0.05f);
  EXPECT_LT(cc.object().position().z, -3.0f);
}

TEST_F(CharacterTest, WalksDownStairsOnItsFeetAndPushesNoBody) {
  ground(0);
  for (int i = 0; i < 4; ++i) wall({2.0f + i * 0.5f, 0.8f - 0.2f * i, 0}, {0.5f, 0.2f, 3});  // tops 0.9 .. 0.3
  CharacterController& cc = character({1.9f, 1.0f, 0});
  stand(cc, 0.3f);
  ASSERT_NEAR(cc.object().position().y, 0.9f, 0.03f);
  int airborne = 0;
  for (int i = 0; i < 90; ++i) {  // 3 m: down all four and clear of the last edge
    walk(cc, {1, 0, 0}, 2, 1.0f / 60);
    if (!cc.is_grounded()) ++airborne;
  }
  EXPECT_NEAR(cc.object().position().y, 0.0f, 0.03f);
  // A free fall from the last top, 0.3 m up, would take about 15 frames. Two at most means the
  // walker is kept on the steps on the way down.
  EXPECT_LE(airborne, 2) << "the feet follow the steps down";

  Rigidbody& crate = box_body({8, 0.5f, 0}, Vec3(1), 20);
  seconds(1);
  float crate_x = crate.object().position().x;
  // The walk covers up to 6 m, enough to pass the crate's place if the crate gave way.
  walk(cc, {1, 0, 0}, 3, 2);
  EXPECT_NEAR(crate.object().position().x, crate_x, 0.01f);
  EXPECT_NEAR(cc.object().position().x, 8 - 0.5f - 0.3f, 0.05f) << "the crate stops the walk";
}

TEST_F(CharacterTest, SimpleMoveFallsUnderGravityUntilGrounded) {
  ground(0);
  CharacterController& cc = character({0, 3, 0});
  stand(cc, 0.5f);  // free fall: 3 - ½·9.81·0.25 ≈ 1.77
  EXPECT_NEAR(cc.object().position().y, 3 - 0.5f * 9.81f * 0.25f, 0.1f);
  EXPECT_FALSE(cc.is_grounded());
  stand(cc, 1);
  EXPECT_NEAR(cc.object().position().y, 0, 0.03f);
  EXPECT_TRUE(cc.is_grounded());
  // The fall reaches about 7.7 m/s, which must not linger in the reported velocity after landing.
  EXPECT_LT(length(cc.velocity()), 0.2f);
}
