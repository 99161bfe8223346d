// Bodies falling, resting, pushed and held; compounds that still name their single colliders.

#include "engine/physics/joints.h"
#include "physics_fixture.h"

using namespace physics_test;

// The same crate is checked in flight, at rest and after a push, so sleeping and waking are tested
// on a body that settled by itself. In flight, 12 frames span ten 0.02 s steps, and the 0.03 m
// tolerance leaves room for the error of stepwise integration.
TEST_F(PhysicsTest, BodyFallsUnderGravityAndComesToRestOnTheGround) {
  ground(0);
  Rigidbody& crate = box_body({0, 3, 0});
  frames(12);  // 0.2 s of free fall: y = 3 - ½·9.81·0.2² ≈ 2.80
  EXPECT_NEAR(crate.object().position().y, 3 - 0.5f * 9.81f * 0.2f * 0.2f, 0.03f);
  seconds(3);
  EXPECT_NEAR(crate.object().position().y, 0.5f, 0.03f) << "a 1 m box rests with its centre 0.5 m up";
  EXPECT_LT(length(crate.velocity()), 0.05f);
  EXPECT_TRUE(crate.is_sleeping()) << "a body at rest sleeps";
  // On the helper's default 1 kg an impulse of 300 gives 300 m/s, so six frames (0.1 s) lift the
  // crate far beyond the 1 m asserted below.
  crate.add_force({0, 300, 0}, ForceMode::Impulse);
  EXPECT_FALSE(crate.is_sleeping()) << "and a push wakes it";
  frames(6);
  EXPECT_GT(crate.object().position().y, 1.0f);
}

// The velocity is set before the build scope closes and must survive its end. Without gravity the
// only motion left is 2 m/s for 30 frames (0.5 s), which gives x = 1.
TEST_F(PhysicsTest, VelocitySetWhileTheSceneIsBuiltIsKept) {
  Physics::set_gravity({0, 0, 0});
  Rigidbody* b = nullptr;
  {
    BuildScope build;
    b = &box_body({0, 0, 0});
    b->set_velocity({2, 0, 0});
  }
  frames(30);
  EXPECT_NEAR(b->object().position().x, 1.0f, 0.05f);
}

TEST_F(PhysicsTest, ConvexMeshBodyRestsOnItsHull) {
  ground(0);
  auto mesh = std::make_shared<Mesh>();
  // A wedge: a 1 m square base and a ridge 0.5 m up.
  mesh->positions = {{-0.5f, 0, -0.5f}, {0.5f, 0, -0.5f}, {0.5f, 0, 0.5f},
                     {-0.5f, 0, 0.5f},  {0, 0.5f, -0.5f}, {0, 0.5f, 0.5f}};
  // Only the base and the two end triangles are listed; the sloping sides are open. The hull of
  // the six points closes them, so the body is solid although its mesh is not.
  mesh->submeshes = {{0, 1, 2, 0, 2, 3, 0, 4, 1, 3, 2, 5}};
  mesh->recalculate_bounds();
  Object& o = world().create("wedge");
  o.set_position({0, 2, 0});
  o.add<MeshCollider>().mesh = mesh;  // not marked convex: a body's mesh is its hull anyway
  auto& rb = o.add<Rigidbody>();
  seconds(3);
  // The mesh has its origin in the base plane, not at mid-height, so resting flat means y = 0
  // rather than half the height.
  EXPECT_NEAR(o.position().y, 0, 0.03f) << "the flat base down";
  EXPECT_LT(length(rb.velocity()), 0.05f);
}

TEST_F(PhysicsTest, BouncinessAndFrictionComeFromTheMaterials) {
  auto& floor = ground(0);
  floor.material = {0.8f, 1.0f};
  Object& ball = world().create("ball");
  ball.set_position({0, 3, 0});
  auto& sphere = ball.add<SphereCollider>();
  sphere.radius = 0.25f;
  sphere.material.bounciness = 0.9f;
  ball.add<Rigidbody>();
  // The plain box lands on the same bouncy floor as the ball. It has to stay down, so the floor's
  // bounciness alone must not decide the rebound.
  Rigidbody& dull = box_body({3, 3, 0}, Vec3(0.5f));
  float highest_after_landing = 0;
  bool landed = false;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    if (ball.position().y < 0.4f) landed = true;
    // Heights count only after the first landing. Otherwise the 3 m starting height would pass the
    // 1.5 m check without any bounce.
    if (landed) highest_after_landing = std::max(highest_after_landing, ball.position().y);
  }
  EXPECT_GT(highest_after_landing, 1.5f) << "the bouncy ball comes most of the way back up";
  EXPECT_NEAR(dull.object().position().y, 0.25f, 0.03f) << "the plain box stays down";
  // Sliding: ice lets a shove carry far, rubber stops it short.
  Rigidbody& rubber = box_body({-5, 0.25f, 0}, Vec3(0.5f), 1, "rubber");
  // The two boxes start 5 m apart in z and slide along x, so they cannot touch each other. Both
  // get half a second to settle before the shove.
  Rigidbody& ice = box_body({-5, 0.25f, 5}, Vec3(0.5f), 1, "ice");
  ice.object().get<BoxCollider>()->material = {0.02f, 0};
  seconds(0.5f);
  rubber.set_velocity({-4, 0, 0});
  ice.set_velocity({-4, 0, 0});
  seconds(2);
  EXPECT_LT(rubber.object().position().x, -5.5f);
  EXPECT_LT(ice.object().position().x, rubber.object().position().x - 2) << "ice slides further";
}

TEST_F(PhysicsTest, ClosestPointsLieOnTheShapes) {
  auto& box = wall({0, 0, 0}, {2, 2, 2});
  Object& so = world().create("ball");
  so.set_position({10, 0, 0});
  auto& sphere = so.add<SphereCollider>();
  sphere.radius = 1;
  Object& co = world().create("pill");
  co.set_position({20, 0, 0});
  auto& capsule = co.add<CapsuleCollider>();
  capsule.radius = 0.5f;
  capsule.height = 3;
  // The expected points are worked out from the dimensions. The 2 m box has its face at x = 1, and
  // a point inside it is its own closest point. The capsule's height of 3 includes its round ends,
  // so its tip is at y = 1.5, while from the side the nearest point is one radius from the axis,
  // at x = 20.5.
  struct Case {
    Collider* shape;
    Vec3 from, expected;
  } cases[] = {{&box, {5, 0.5f, 0}, {1, 0.5f, 0}},
               {&box, {0.2f, 0.1f, 0}, {0.2f, 0.1f, 0}},
               {&sphere, {10, 5, 0}, {10, 1, 0}},
               {&capsule, {20, 5, 0}, {20, 1.5f, 0}},
               {&capsule, {23, 0.3f, 0}, {20.5f, 0.3f, 0}}};
  for (const Case& c : cases)
    EXPECT_LT(distance(c.shape->closest_point(c.from), c.expected), 1e-4f) << c.shape->object().name;
  EXPECT_NEAR(capsule.bounds().size().y, 3, 1e-4f);
  EXPECT_NEAR(sphere.bounds().size().x, 2, 1e-4f);
}

TEST_F(PhysicsTest, KinematicBodyIgnoresGravityAndFollowsMovePosition) {
  Rigidbody& lift = box_body({0, 1, 0});
  lift.is_kinematic = true;
  // Half a second of gravity would drop a dynamic body by about 1.2 m, so staying within 0.1 mm
  // shows that none is applied.
  frames(30);
  EXPECT_NEAR(lift.object().position().y, 1.0f, 1e-4f);
  lift.move_position({2, 1, 0});
  // Two frames last 0.033 s and so hold at least one 0.02 s step, in which the move can be carried
  // out. A single frame of 0.017 s need not hold one.
  frames(2);
  EXPECT_NEAR(lift.object().position().x, 2.0f, 1e-4f);
}

TEST_F(PhysicsTest, BodyMovedByCodeIsSimulatedFromItsNewPlace) {
  ground(0);
  Rigidbody& crate = box_body({0, 0.5f, 0});
  seconds(1);
  // The crate has had a second to settle, so the move must also set a resting body falling again,
  // not just place it. The 3.5 m drop then takes about 0.84 s of the 3 s allowed.
  crate.object().set_position({5, 4, 0});
  frames(1);
  EXPECT_NEAR(crate.object().position().x, 5.0f, 1e-3f);
  EXPECT_GT(crate.object().position().y, 3.5f);
  seconds(3);
  EXPECT_NEAR(crate.object().position().y, 0.5f, 0.03f);
}

// Force and Impulse divide by the mass, Acceleration and VelocityChange do not; Force and
// Acceleration also scale with the step length. For 10 units on 2 kg that gives 0.1, 0.2, 5 and 10
// m/s.
TEST_F(PhysicsTest, ForceModesChangeVelocityByTheirRule) {
  Physics::set_gravity({0, 0, 0});
  struct Case {
    ForceMode mode;
    float expected;  // m/s after one call of 10 units on a 2 kg body, over one 0.02 s step
  } cases[] = {{ForceMode::Force, 10 / 2.0f * 0.02f},
               {ForceMode::Acceleration, 10 * 0.02f},
               {ForceMode::Impulse, 10 / 2.0f},
               {ForceMode::VelocityChange, 10.0f}};
  for (const Case& c : cases) {
    Rigidbody& b = box_body({0, 10, 0}, Vec3(1), 2);
    b.angular_drag = 0;
    frames(1);
    b.add_force({10, 0, 0}, c.mode);
    // This advances by exactly one physics step instead of a 1/60 s frame, because the expected
    // values for Force and Acceleration count on 0.02 s of push.
    engine.step(0.02f);
    EXPECT_NEAR(b.velocity().x, c.expected, c.expected * 0.02f) << int(c.mode);
    // Every case builds its body at the same place, so the old one must be gone before the next
    // appears or the two would overlap and push each other.
    world().destroy_now(b.object());
  }
}

// Gravity stays on, so the frozen y has to withstand a full second of it, which would otherwise
// mean a fall of almost 5 m. The free x axis must still move: 3 m/s for 0.5 s is 1.5 m. An
// unfrozen turn of 5 rad/s would reach about 143 degrees.
TEST_F(PhysicsTest, FrozenAxesStayPut) {
  Rigidbody& b = box_body({0, 5, 0});
  b.constraints = freeze::kPositionY | freeze::kRotation;
  frames(30);
  b.add_force({3, 0, 0}, ForceMode::VelocityChange);
  b.add_torque({0, 5, 0}, ForceMode::VelocityChange);
  frames(30);
  EXPECT_NEAR(b.object().position().y, 5.0f, 1e-3f);
  EXPECT_GT(b.object().position().x, 1.0f);
  EXPECT_LT(angle_between(b.object().rotation(), Quat(1, 0, 0, 0)), 0.1f);
}

// The body is turned by 90 degrees so that its own axes and the world's disagree. If the freeze
// were applied to the world's z axis, the first torque would spin the body and the second would be
// blocked, the reverse of what is asserted.
TEST_F(PhysicsTest, FrozenTurnsFollowTheBodysOwnAxes) {
  Physics::set_gravity({0, 0, 0});
  // Headed along +x, the body's own z axis is the world's x.
  Rigidbody& b = box_body({0, 5, 0}, {0.5f, 0.5f, 2});
  b.object().set_rotation(angle_axis(90, kUp));
  b.constraints = freeze::kRotationZ;
  b.angular_drag = 0;
  frames(2);
  b.add_torque({1, 0, 0}, ForceMode::VelocityChange);  // about its own z: frozen
  frames(30);
  EXPECT_LT(angle_between(b.object().forward(), kRight), 0.5f);
  // A roll about the body's own z leaves its forward vector where it is, so the direction check
  // above cannot notice one. The angular velocity shows that the turn is really blocked.
  EXPECT_LT(length(b.angular_velocity()), 1e-3f);
  b.add_torque({0, 0, 1}, ForceMode::VelocityChange);  // about its own x: free
  frames(30);
  // A free turn of 1 rad/s for half a second comes to about 29 degrees, which leaves a margin
  // above 20.
  EXPECT_GT(angle_between(b.object().forward(), kRight), 20.0f);
}

TEST_F(PhysicsTest, ExplosionPushesBodiesAwayAndSparesThoseOutOfReach) {
  ground(0);
  Rigidbody& east = box_body({2, 0.5f, 0});
  Rigidbody& west = box_body({-2, 0.5f, 0});
  Rigidbody& far = box_body({20, 0.5f, 0});
  seconds(0.5f);
  // The explosion is applied to each body by its own call, the distant one included. It lies 20 m
  // from the centre with a radius of 10, so the call itself has to leave it alone.
  for (Rigidbody* b : {&east, &west, &far}) b->add_explosion_force(500, {0, 0.5f, 0}, 10, 0, ForceMode::Impulse);
  frames(1);
  EXPECT_GT(east.velocity().x, 1.0f);
  EXPECT_LT(west.velocity().x, -1.0f);
  EXPECT_NEAR(length(far.velocity()), 0.0f, 1e-3f);
  // Nearer is harder: the push falls off with distance.
  Rigidbody& near = box_body({0, 0.5f, 5});
  seconds(0.5f);
  near.add_explosion_force(500, {0, 0.5f, 0}, 10, 0, ForceMode::Impulse);
  frames(1);
  // East stood 2 m from the centre and near stands 5 m away. East has been sliding for half a
  // second by now and friction works against its speed, yet it must still be the faster.
  EXPECT_LT(near.velocity().z, east.velocity().x);
}

TEST_F(PhysicsTest, CompoundBodyFallsAsOneAndHitsNameTheSingleCollider) {
  ground(0);
  Object& cart = world().create("cart");
  cart.set_position({0, 2, 0});
  cart.add<Rigidbody>().mass = 10;
  cart.add<BoxCollider>().size = {2, 0.5f, 1};
  // The mast has a collider but no Rigidbody, so it belongs to the body of its parent. Queries
  // must still name the mast's own collider, with the cart's body beside it.
  Object& mast = world().create("mast", &cart);
  mast.set_local_position({0.8f, 0.75f, 0});
  auto& mast_box = mast.add<BoxCollider>();
  mast_box.size = {0.2f, 1.0f, 0.2f};
  seconds(3);
  EXPECT_NEAR(cart.position().y, 0.25f, 0.05f) << "the base rests on the ground";
  EXPECT_NEAR(mast.position().y, 1.0f, 0.05f) << "the child moved with its body";
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0.8f, 5, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider, &mast_box);
  EXPECT_EQ(hit.rigidbody, cart.get<Rigidbody>());
  // The cart's centre rests at 0.25, the mast's centre is 0.75 above that and its half height is
  // 0.5, which puts the top at 1.5.
  EXPECT_NEAR(hit.point.y, 1.5f, 0.05f);
  EXPECT_EQ(mast_box.attached_rigidbody(), cart.get<Rigidbody>());
}

TEST_F(PhysicsTest, InterpolatedBodyIsDrawnBetweenItsLastTwoSteps) {
  Physics::set_gravity({0, 0, 0});
  Rigidbody& b = box_body({0, 0, 0});
  b.interpolation = RigidbodyInterpolation::Interpolate;
  b.drag = b.angular_drag = 0;
  frames(1);
  b.set_velocity({1, 0, 0});
  // Frames of 1/60 s against steps of 1/50 s: the drawn x must never jump back and must rise evenly.
  float last = b.object().position().x;
  for (int i = 0; i < 30; ++i) {
    frames(1);
    float x = b.object().position().x;
    EXPECT_GE(x, last - 1e-5f);
    // Drawn without interpolation, five frames in six would move 0.02 m and the sixth not at all.
    // That still frame would be off by 0.0167 m, well outside the 0.006 tolerance.
    EXPECT_NEAR(x - last, 1.0f / 60.0f, 0.006f) << "frame " << i;
    EXPECT_GE(b.position().x, x - 1e-5f) << "the simulated pose is ahead of the drawn one";
    last = x;
  }
}

TEST_F(PhysicsTest, HingeHoldsADoorThatSwingsOnlyAboutItsAxis) {
  Object& door = world().create("door");
  door.set_position({0, 2, 0});
  door.add<BoxCollider>().size = {1, 2, 0.1f};
  auto& rb = door.add<Rigidbody>();
  rb.mass = 20;
  auto& hinge = door.add<HingeJoint>();
  hinge.anchor = {-0.5f, 0, 0};  // the left edge
  hinge.axis = {0, 1, 0};
  frames(2);
  // The push acts at the free edge, a metre from the hinge line, so it swings the door instead of
  // only pulling at the hinge.
  rb.add_force_at_position({0, 0, 200}, door.transform_point({0.5f, 0, 0}), ForceMode::Impulse);
  seconds(1);
  // The anchor is carried back to world space through the door's present pose. Any slip of the
  // joint shows up as a distance from its starting point (-0.5, 2, 0).
  Vec3 edge = door.transform_point({-0.5f, 0, 0});
  EXPECT_NEAR(distance(edge, Vec3(-0.5f, 2, 0)), 0.0f, 0.02f) << "the hinged edge stays where it was";
  EXPECT_NEAR(door.position().y, 2.0f, 0.02f) << "gravity does not pull the door down";
  EXPECT_GT(std::abs(hinge.angle()), 20.0f) << "the push swung it";
}

TEST_F(PhysicsTest, HingeLimitsAndMotor) {
  Physics::set_gravity({0, 0, 0});
  Object& arm = world().create("arm");
  arm.set_position({0, 2, 0});
  arm.add<BoxCollider>().size = {1, 0.2f, 0.2f};
  arm.add<Rigidbody>().mass = 2;
  auto& hinge = arm.add<HingeJoint>();
  hinge.anchor = {-0.5f, 0, 0};
  hinge.axis = {0, 1, 0};
  hinge.use_motor = true;
  hinge.motor = {90, 100};
  hinge.use_limits = true;
  hinge.limits = {-30, 45};
  // At 90 degrees a second, 0.2 s covers about 18 degrees. The arm is then still short of the 45
  // degree limit and turns at the motor's full speed.
  seconds(0.2f);
  EXPECT_NEAR(std::abs(hinge.velocity()), 90, 10) << "the motor turns it at its speed";
  seconds(2);
  EXPECT_NEAR(hinge.angle(), 45, 3) << "until the limit";
}

TEST_F(PhysicsTest, HingeSpringSettlesAtItsTargetAngle) {
  // The hinge axis is horizontal, so gravity would pull the flap away from the spring's target.
  // Without it the flap has to settle at 40 degrees itself.
  Physics::set_gravity({0, 0, 0});
  Object& flap = world().create("flap");
  flap.set_position({0, 2, 0});
  flap.add<BoxCollider>().size = {1, 0.1f, 0.5f};
  flap.add<Rigidbody>().mass = 2;
  auto& hinge = flap.add<HingeJoint>();
  hinge.anchor = {-0.5f, 0, 0};
  hinge.axis = {0, 0, 1};
  hinge.use_spring = true;
  hinge.spring = {50, 5, 40};
  seconds(4);
  EXPECT_NEAR(hinge.angle(), 40, 2);
  EXPECT_NEAR(hinge.velocity(), 0, 2);
}

TEST_F(PhysicsTest, JointBreaksBeyondItsBreakForce) {
  Object& sign = world().create("sign");
  sign.set_position({0, 3, 0});
  sign.add<BoxCollider>().size = Vec3(0.5f);
  sign.add<Rigidbody>().mass = 5;
  auto& joint = sign.add<FixedJoint>();
  joint.break_force = 500;  // holds 49 N of weight, not a 5000 N shove
  seconds(1);
  EXPECT_NEAR(sign.position().y, 3.0f, 0.02f);
  // The joint is destroyed when it breaks, so the plain reference must not be used after the
  // shove. The Ref is what can still be asked whether it lives.
  Ref<FixedJoint> held(joint);
  sign.get<Rigidbody>()->add_force({0, 0, 5000});
  frames(3);
  EXPECT_FALSE(held) << "a broken joint is destroyed";
  seconds(0.5f);
  EXPECT_LT(sign.position().y, 2.5f) << "and the sign falls";
}

TEST_F(PhysicsTest, ContinuousDetectionStopsAFastBodyAtAThinWall) {
  Physics::set_gravity({0, 0, 0});
  wall({0, 0, 10}, {4, 4, 0.1f});
  Rigidbody& slow_check = box_body({0, 0, 0}, Vec3(0.1f), 0.1f, "discrete");
  Rigidbody& shot = box_body({1, 0, 0}, Vec3(0.1f), 0.1f, "continuous");
  shot.collision_detection = CollisionDetection::Continuous;
  frames(1);
  // 300 m/s: 6 m a step, so the wall lies between two steps' positions.
  slow_check.set_velocity({0, 0, 300});
  shot.set_velocity({0, 0, 300});
  // Three frames hold at least two steps. At 6 m each the discrete box goes from 0 to 6 to 12 and
  // never overlaps the wall, which fills only z = 9.95 to 10.05.
  frames(3);
  EXPECT_GT(slow_check.object().position().z, 10) << "without it the wall is skipped";
  EXPECT_LT(shot.object().position().z, 10);
}

TEST_F(PhysicsTest, ContinuousDetectionLetsAFastBodyRunOnTheGroundItTouches) {
  // A car's body, held clear of the ground by its wheels: its centre of mass sits low, so that the probe about it
  // reaches into the ground it runs along. Only a wall ahead may stop it.
  Physics::set_gravity({0, 0, 0});
  ground(0, {20, 1, 400});
  wall({0, 1, 150}, {20, 2, 0.2f});
  // The underside starts 0.3 m above the ground. Sinking at 0.1 m/s for the one second of driving
  // uses up about 0.1 m of that.
  Rigidbody& car = box_body({0, 0.9f, 0}, {2, 1.2f, 4}, 1200, "car");
  car.set_center_of_mass({0, -0.5f, 0});
  car.collision_detection = CollisionDetection::Continuous;
  frames(1);
  for (int i = 0; i < 60; ++i) {
    car.set_velocity({0, -0.1f, 60});  // sinking a little all along, as a car's springs hold it up
    frames(1);
  }
  EXPECT_GT(car.object().position().z, 50) << "it keeps going along the ground";
  // From here the car coasts. At up to 60 m/s three seconds could carry it far past z = 150, so
  // only the wall keeps it short of that.
  seconds(3);
  EXPECT_GT(car.object().position().z, 140);
  EXPECT_LT(car.object().position().z, 150) << "and stops at the wall";
}

TEST_F(PhysicsTest, AThinTiltedBodyDroppedOntoAGriddedMeshRestsOnIt) {
  // A pavement of 8 m quads, and a pistol-sized box dropped from hand height: tilted, so that it lands on an edge
  // or a corner, both with and without continuous detection.
  auto mesh = std::make_shared<Mesh>();
  const int n = 4;
  for (int z = 0; z <= n; ++z)
    for (int x = 0; x <= n; ++x) mesh->positions.push_back({(x - n / 2) * 8.0f, 0, (z - n / 2) * 8.0f});
  std::vector<uint32_t> tris;
  for (int z = 0; z < n; ++z)
    for (int x = 0; x < n; ++x) {
      // The vertices lie in rows of n + 1 along x, so b is the next one in the row and c the one
      // above a in the next row. For x = 2, z = 1 the corners are 7, 8, 12 and 13. The order a, c,
      // b makes both triangles face up.
      uint32_t a = z * (n + 1) + x, b = a + 1, c = a + n + 1, d = c + 1;
      tris.insert(tris.end(), {a, c, b, b, c, d});
    }
  mesh->submeshes = {tris};
  mesh->recalculate_bounds();
  world().create("pavement").add<MeshCollider>().mesh = mesh;
  struct Drop {
    Vec3 at, tilt;
    bool continuous;
  };
  const Drop drops[] = {{{0.3f, 1, 0.3f}, {30, 0, 20}, false},   {{2.1f, 1, -1.7f}, {70, 15, 40}, false},
                        {{-3, 1, 2.5f}, {10, 45, 80}, true},     {{5.2f, 1.2f, 5.1f}, {55, 0, 35}, true},
                        {{-0.1f, 1, -6.3f}, {85, 30, 5}, false}, {{1.1f, 1.4f, 3.9f}, {40, 60, 60}, true}};
  std::vector<Rigidbody*> guns;
  for (const Drop& d : drops) {
    Rigidbody& gun = box_body(d.at, {0.04f, 0.15f, 0.2f}, 3, "gun");
    gun.object().set_rotation(euler(d.tilt));
    if (d.continuous) gun.collision_detection = CollisionDetection::Continuous;
    guns.push_back(&gun);
  }
  seconds(3);
  for (size_t i = 0; i < guns.size(); ++i) {
    // Lying on any of its faces, the box has its centre at 0.02, 0.075 or 0.1 m, so the bounds
    // accept every resting face but neither a fall through the mesh nor a box left hanging.
    float y = guns[i]->object().position().y;
    EXPECT_GT(y, 0.0f) << "drop " << i << " fell through";
    EXPECT_LT(y, 0.15f) << "drop " << i << " lies on the pavement";
  }
}
