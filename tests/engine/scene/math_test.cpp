// The engine's space: Euler order, handedness and angle wrapping.

#include <gtest/gtest.h>

#include "engine/core/math.h"
#include "engine/scene/world.h"

using namespace engine;

// Pins down the conventions other code relies on: +z is forward, +x is right, positive yaw turns
// right and positive pitch looks down. These tests use no fixture and start no engine. The one
// that creates objects therefore clears the shared world itself.
TEST(Space, PositiveYawTurnsRightAndPositivePitchLooksDown) {
  Vec3 f = euler(0, 90, 0) * kForward;
  EXPECT_NEAR(f.x, 1, 1e-5);
  Vec3 d = euler(30, 0, 0) * kForward;
  EXPECT_LT(d.y, 0);
}

TEST(Space, EulerAnglesRoundTripInZeroTo360) {
  const Vec3 cases[] = {{10, 20, 30}, {350, 90, 0}, {0, 270, 45}, {45, 10, 300}, {80, 200, 10}};
  for (Vec3 e : cases) {
    Vec3 back = to_euler(euler(e));
    Quat a = euler(e), b = euler(back);
    // The rotations are compared, not the angles, because different Euler triples can describe the
    // same rotation.
    EXPECT_LT(angle_between(a, b), 0.01f) << e.x << "," << e.y << "," << e.z;
    for (int i = 0; i < 3; ++i) {
      EXPECT_GE(back[i], 0.0f);
      EXPECT_LT(back[i], 360.0f);
    }
  }
  EXPECT_NEAR(to_euler(euler(-10, 0, 0)).x, 350.0f, 1e-3);
}

TEST(Space, ReparentingKeepsTheWorldPlace) {
  Object& parent = world().create("parent");
  parent.set_position({10, 0, 0});
  parent.set_rotation(euler(0, 90, 0));
  Object& child = world().create("child");
  child.set_position({10, 0, 5});
  child.set_parent(&parent, true);
  EXPECT_NEAR(child.position().z, 5, 1e-4);
  // The child is 5 along world +z from the parent. Yaw 90 turns the parent's +x to world -z, so
  // that offset is -5 on its local x.
  EXPECT_NEAR(child.local_position().x, -5, 1e-4) << "the parent's right is the world's back";
  parent.set_position({0, 0, 0});
  EXPECT_NEAR(child.position().x, 0, 1e-4);
  world().clear();
}

TEST(Space, InterpolationClamps) {
  EXPECT_EQ(lerp(0.0f, 10.0f, 2.0f), 10.0f);
  EXPECT_EQ(lerp(0.0f, 10.0f, -1.0f), 0.0f);
  // The short way round through 360 gives 20, not -340.
  EXPECT_NEAR(delta_angle(350, 10), 20, 1e-4);
}
