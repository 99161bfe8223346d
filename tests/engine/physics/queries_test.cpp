// Rays, sweeps and overlaps; layers, masks and the collision matrix.

#include "physics_fixture.h"

using namespace physics_test;

// The near wall is 1 m thick around z = 5, so its front face is at 4.5. A reach of 4.4 must miss
// it, and the list of all hits must come nearest first.
TEST_F(PhysicsTest, RayReportsTheNearestColliderWithPointNormalAndDistance) {
  auto& near = wall({0, 0, 5}, {2, 2, 1});
  wall({0, 0, 9}, {2, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.collider, &near);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.point.z, 4.5f, 1e-3f);
  EXPECT_NEAR(hit.normal.z, -1.0f, 1e-3f);
  EXPECT_EQ(hit.rigidbody, nullptr);
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, 4.4f)) << "out of reach";
  auto all = Physics::raycast_all({0, 0, 0}, {0, 0, 1}, 100);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_LT(all[0].distance, all[1].distance);
}

// The ray and the sphere both start at the centre of the room box and must report the wall beyond
// it.
TEST_F(PhysicsTest, CastsIgnoreCollidersTheyStartInside) {
  auto& room = wall({0, 0, 0}, {4, 4, 4});
  auto& outside = wall({0, 0, 6}, {2, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.collider, &outside);
  ASSERT_TRUE(Physics::sphere_cast({0, 0, 0}, 0.5f, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.collider, &outside);
  EXPECT_NEAR(hit.distance, 5.0f, 0.02f) << "the sphere's front meets the face at z = 5.5";
  // The same box is hit once the ray starts outside, so it was passed over for containing the
  // start, not because it is hidden from queries.
  ASSERT_TRUE(Physics::raycast({0, 0, -10}, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.collider, &room) << "from outside the room is hit";
}

// The trigger stands in front of the solid wall, so the collider that is reported shows whether
// triggers were counted. By default they are, in overlaps as well as in casts.
TEST_F(PhysicsTest, CastsHitTriggersUnlessToldNotTo) {
  auto& zone = trigger_box({0, 0, 3}, {2, 2, 1});
  auto& solid = wall({0, 0, 8}, {2, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100));
  EXPECT_EQ(hit.collider, &zone);
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kDefaultRaycastLayers, QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider, &solid);
  ASSERT_TRUE(Physics::sphere_cast({0, 0, 0}, 0.3f, {0, 0, 1}, hit, 100, kDefaultRaycastLayers, QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider, &solid);
  EXPECT_EQ(Physics::overlap_sphere({0, 0, 3}, 0.5f, kAllLayers, QueryTriggers::Ignore).size(), 0u);
  EXPECT_EQ(Physics::overlap_sphere({0, 0, 3}, 0.5f).size(), 1u);
}

TEST_F(PhysicsTest, MasksAndIgnoreRaycastHideLayers) {
  Physics::set_layer_name(8, "Carros");
  auto& car = wall({0, 0, 3}, {2, 2, 1});
  car.object().set_layer(Physics::name_to_layer("Carros"));
  auto& hidden = wall({0, 0, 6}, {2, 2, 1});
  hidden.object().set_layer(kIgnoreRaycastLayer);
  auto& plain = wall({0, 0, 9}, {2, 2, 1});
  RaycastHit hit;
  // Removing one bit from the default mask hides the car, while the second wall is already left
  // out by that mask. The ray has to reach the third.
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, kDefaultRaycastLayers & ~Physics::get_mask({"Carros"})));
  EXPECT_EQ(hit.collider, &plain) << "neither the masked car nor the Ignore Raycast wall";
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit, 100, Physics::get_mask({"Carros"})));
  EXPECT_EQ(hit.collider, &car);
  // Each name sets the bit of its layer: Default is layer 0 and Ignore Raycast layer 2, so the
  // mask is 1 + 4 = 5. An unknown name adds no bit.
  EXPECT_EQ(Physics::get_mask({"Default", "Ignore Raycast"}), 0b101u);
  EXPECT_EQ(Physics::get_mask({"no such layer"}), 0u);
  EXPECT_EQ(Physics::layer_to_name(2), "Ignore Raycast");
  EXPECT_EQ(Physics::name_to_layer("nothing"), -1);
  // TearDown restores the layer matrix but not the names, so the test replaces the one it set
  // itself.
  Physics::set_layer_name(8, "");
}

TEST_F(PhysicsTest, LayerMatrixLetsBodiesFallThroughIgnoredLayers) {
  auto& floor = ground(0);
  floor.object().set_layer(9);
  Rigidbody& ghost = box_body({0, 2, 0});
  ghost.object().set_layer(10);
  // This crate keeps its default layer and serves as the control: the floor must still hold it
  // while the ghost falls through.
  Rigidbody& crate = box_body({3, 2, 0});
  Physics::ignore_layer_collision(9, 10);
  EXPECT_TRUE(Physics::get_ignore_layer_collision(10, 9)) << "the matrix is symmetric";
  seconds(1.5f);
  EXPECT_LT(ghost.object().position().y, -1.0f);
  EXPECT_NEAR(crate.object().position().y, 0.5f, 0.03f);
  // Turning the pair back on mid-flight catches the next one.
  Physics::ignore_layer_collision(9, 10, false);
  // A new body is needed because the ghost is already far below the floor, where turning the pair
  // back on cannot catch it.
  Rigidbody& second = box_body({0, 2, 0});
  second.object().set_layer(10);
  seconds(1.5f);
  EXPECT_NEAR(second.object().position().y, 0.5f, 0.03f);
}

TEST_F(PhysicsTest, LayerMatrixChangedWhileTouchingSeparatesThePair) {
  auto& floor = ground(0);
  floor.object().set_layer(9);
  Rigidbody& crate = box_body({0, 0.5f, 0});
  crate.object().set_layer(10);
  seconds(1);
  EXPECT_NEAR(crate.object().position().y, 0.5f, 0.03f);
  Physics::ignore_layer_collision(9, 10);
  // After a second at rest the crate may be asleep. Waking it keeps the test from relying on the
  // matrix change to do so.
  crate.wake_up();
  seconds(1);
  EXPECT_LT(crate.object().position().y, -0.5f);
}

TEST_F(PhysicsTest, OverlapsAndCheckSphereFindEachColliderOnce) {
  ground(0);
  auto& a = wall({1, 0.5f, 0}, Vec3(1));
  wall({10, 0.5f, 0}, Vec3(1));
  Rigidbody& crate = box_body({-1, 0.5f, 0});
  frames(1);
  // The sphere reaches 1 m from (0, 0.5, 0), while the ground and the near faces of the wall and
  // the crate are each 0.5 m away. The other wall begins at x = 9.5.
  auto found = Physics::overlap_sphere({0, 0.5f, 0}, 1.0f);
  EXPECT_EQ(found.size(), 3u) << "ground, the near wall and the crate";
  EXPECT_NE(std::find(found.begin(), found.end(), &a), found.end());
  EXPECT_NE(std::find(found.begin(), found.end(), crate.object().get<BoxCollider>()), found.end());
  EXPECT_TRUE(Physics::check_sphere({10, 0.5f, 0}, 0.2f));
  EXPECT_FALSE(Physics::check_sphere({5, 3, 0}, 0.5f));
  // The second argument holds half extents: 2 - 2.1 puts the lower side at y = -0.1, just inside
  // the ground. Read as full sizes the box would end above it.
  auto boxed = Physics::overlap_box({10, 2, 0}, {0.5f, 2.1f, 0.5f});
  EXPECT_EQ(boxed.size(), 2u) << "the far wall and the ground under it";
}

// The wall's face is at z = 4.5, and each shape stops when its front meets it: the capsule after
// 4.5 - 0.3 = 4.2 m, the box after 4.5 - 0.5 = 4 m. The capsule's two points are the centres of
// its end spheres, not its tips.
TEST_F(PhysicsTest, CapsuleAndBoxCastsStopAtTheFirstObstacle) {
  wall({0, 1, 5}, {4, 2, 1});
  RaycastHit hit;
  ASSERT_TRUE(Physics::capsule_cast({0, 0.5f, 0}, {0, 1.5f, 0}, 0.3f, {0, 0, 1}, hit, 10));
  EXPECT_NEAR(hit.distance, 4.5f - 0.3f, 0.02f);
  ASSERT_TRUE(Physics::box_cast({0, 1, 0}, {0.5f, 0.5f, 0.5f}, {0, 0, 1}, hit, Quat(1, 0, 0, 0), 10));
  EXPECT_NEAR(hit.distance, 4.0f, 0.03f);
  EXPECT_FALSE(Physics::sphere_cast({0, 5, 0}, 0.5f, {0, 0, 1}, hit, 10)) << "passes over the wall";
}

TEST_F(PhysicsTest, RaysSeeMeshFrontFacesAndPassThroughTheirBacks) {
  // One quad facing up (clockwise seen from above).
  auto mesh = std::make_shared<Mesh>();
  mesh->positions = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
  mesh->submeshes = {{0, 1, 2, 0, 2, 3}};
  mesh->recalculate_bounds();
  Object& o = world().create("terrain");
  auto& mc = o.add<MeshCollider>();
  mc.mesh = mesh;
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({1, 3, 1}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, &mc);
  EXPECT_NEAR(hit.point.y, 0, 1e-4f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-4f);
  EXPECT_GE(hit.triangle_index, 0);
  EXPECT_FALSE(Physics::raycast({1, -3, 1}, {0, 1, 0})) << "from below the surface is not seen";
  // And bodies land on it.
  Rigidbody& crate = box_body({0, 2, 0});
  seconds(2);
  EXPECT_NEAR(crate.object().position().y, 0.5f, 0.04f);
}
