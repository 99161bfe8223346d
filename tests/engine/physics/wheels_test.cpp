// A four-wheeled 1,400 kg car on its wheels: parked on a slope, idling on the flat, cornering under brakes, and
// accelerating under a simple engine.

#include "engine/physics/wheel_collider.h"
#include "physics_fixture.h"

using namespace physics_test;

namespace {

constexpr float kCarMass = 1400;
// ride_height() repeats this 0.35 as a literal, so the two have to change together.
constexpr float kWheelRadius = 0.35f;
constexpr float kMaxSteer = 25;  // degrees: full lock

/// A car body with four wheels at its corners, tuned like the game's cars.
struct Car {
  // The car only points at parts that the world's objects hold. Copying a Car gives a second view
  // of the same body and wheels, not a second car.
  Rigidbody* body = nullptr;
  // The order is a rule: each() calls the first two front wheels, and SimpleEngine drives the last
  // two.
  WheelCollider* wheels[4] = {};  // front right, front left, rear right, rear left

  Object& object() const { return body->object(); }
  void each(const std::function<void(WheelCollider&, bool front)>& fn) {
    for (int i = 0; i < 4; ++i) fn(*wheels[i], i < 2);
  }
  void brake(float torque) {
    each([&](WheelCollider& w, bool) { w.brake_torque = torque; });
  }
  // Rear wheels are set to 0 on each call, so only the front pair ever steers.
  void steer(float degrees) {
    each([&](WheelCollider& w, bool front) { w.steer_angle = front ? degrees : 0; });
  }
  // Speed along the nose only: sliding sideways adds nothing and rolling backwards is negative. 25
  // m/s forward gives 90.
  float kmh() const { return dot(body->velocity(), object().forward()) * 3.6f; }
  // The dot product is the cosine of the tilt, so this holds while the car leans less than 30
  // degrees, above about 0.866.
  bool upright() const { return dot(object().up(), kUp) > std::cos(30 * kDeg2Rad); }
};

Car make_car(Vec3 at, Quat rotation = Quat(1, 0, 0, 0)) {
  Car car;
  Object& o = world().create("car");
  o.set_position(at);
  o.set_rotation(rotation);
  o.add<BoxCollider>().size = {1.8f, 0.6f, 4.2f};
  car.body = &o.add<Rigidbody>();
  car.body->mass = kCarMass;
  // Low, to resist rolling, and 0.1 m ahead of the middle. With axles at 1.35 either way, the
  // front pair carries 1.45 / 2.7, about 54 % of the weight.
  car.body->set_center_of_mass({0, -0.25f, 0.1f});
  const Vec3 corners[4] = {{0.8f, 0, 1.35f}, {-0.8f, 0, 1.35f}, {0.8f, 0, -1.35f}, {-0.8f, 0, -1.35f}};
  for (int i = 0; i < 4; ++i) {
    Object& wo = world().create(i < 2 ? "front wheel" : "rear wheel", &o);
    wo.set_local_position(corners[i]);
    auto& w = wo.add<WheelCollider>();
    w.radius = kWheelRadius;
    w.mass = 20;
    w.suspension_distance = 0.2f;
    // The target of 0.5 is half of the 0.2 m travel, which is the 0.1 that ride_height() adds to
    // the wheel radius.
    w.suspension_spring = {25000, 1500, 0.5f};
    w.forward_friction = {2, 1, 20, 5000, 2};
    w.sideways_friction = {0.2f, 1, 2, 7500, 2};
    car.wheels[i] = &w;
  }
  return car;
}

/// The wheels' lowest reach under the body's centre: where the car rests with its suspension at the target.
float ride_height() { return 0.35f + 0.1f; }

}  // namespace

class WheelTest : public PhysicsTest {};

TEST_F(WheelTest, ParkedOnATenDegreeSlopeWithBrakesOnItDoesNotCreep) {
  Quat tilt = angle_axis(-10, kRight);  // rising towards +z
  ground(0, {40, 1, 200}, {0, 0, 0}, tilt);
  Vec3 up = tilt * kUp;
  // Offset along the slope's own normal, so all four wheels start the same 5 cm above their
  // resting height.
  Car car = make_car(up * (ride_height() + 0.05f), tilt);
  car.brake(1000);
  seconds(2);
  // Taken after two seconds of settling, so the drop onto the suspension does not count as creep.
  Vec3 parked = car.object().position();
  seconds(10);
  EXPECT_LT(distance(car.object().position(), parked), 0.01f) << "10 s parked moved it";
  EXPECT_TRUE(car.upright());
  for (WheelCollider* w : car.wheels) {
    EXPECT_TRUE(w->is_grounded());
    EXPECT_NEAR(w->rpm(), 0, 1);
  }
}

TEST_F(WheelTest, IdlingOnTheFlatItRestsAtItsTargetAndDoesNotJitter) {
  ground(0);
  Car car = make_car({0, ride_height() + 0.1f, 0});
  car.brake(1000);  // the cars' hold without throttle
  seconds(3);
  Vec3 rest = car.object().position();
  Quat rest_rot = car.object().rotation();
  // The largest deviation over two seconds is kept, not the last one, so a shake that returns to
  // its starting point still fails.
  float worst = 0, worst_angle = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    worst = std::max(worst, distance(car.object().position(), rest));
    worst_angle = std::max(worst_angle, angle_between(car.object().rotation(), rest_rot));
  }
  EXPECT_LT(worst, 0.001f);
  EXPECT_LT(worst_angle, 0.05f);
  WheelHit hit;
  ASSERT_TRUE(car.wheels[2]->get_ground_hit(hit));
  EXPECT_NEAR(hit.point.y, 0, 0.01f);
  EXPECT_NEAR(hit.normal.y, 1, 1e-3f);
  EXPECT_EQ(&hit.collider->object(), world().find("ground"));
  // A resting wheel pushes back with the weight of the mass it carries; the tolerance is 5 % of
  // the measured force.
  EXPECT_NEAR(hit.force, car.wheels[2]->sprung_mass() * 9.81f, 0.05f * hit.force) << "the load carries the car";
  Vec3 p;
  Quat r;
  car.wheels[0]->get_world_pose(p, r);
  // The pose gives the wheel's centre, which stands one radius above ground at y 0.
  EXPECT_NEAR(p.y, kWheelRadius, 0.01f) << "the drawn wheel stands on the ground";
}

TEST_F(WheelTest, FullLockWhileBrakingAtSpeedKeepsTheCarOnItsWheels) {
  ground(0, {2000, 1, 2000});
  Car car = make_car({0, ride_height(), 0});
  seconds(1);
  // 90 km/h is 25 m/s, so stopping within the six seconds below takes a little over 4 m/s² on
  // average.
  car.body->set_velocity(car.object().forward() * (90 / 3.6f));
  frames(1);
  car.steer(kMaxSteer);
  car.brake(8000);
  bool rolled = false;
  float lowest_up = 1;
  for (int i = 0; i < 60 * 6; ++i) {
    frames(1);
    lowest_up = std::min(lowest_up, dot(car.object().up(), kUp));
    // Once set it stays set, so a car that rolls right over and lands on its wheels again still
    // fails. lowest_up only serves the failure message.
    rolled = rolled || !car.upright();
  }
  EXPECT_FALSE(rolled) << "lowest up·y " << lowest_up;
  EXPECT_LT(length(car.body->velocity()), 1.0f) << "the brakes stopped it";
  EXPECT_NEAR(car.object().position().y, ride_height(), 0.1f);
}

TEST_F(WheelTest, SteeringTurnsTheCarTheWayTheWheelsPoint) {
  ground(0, {2000, 1, 2000});
  Car car = make_car({0, ride_height(), 0});
  seconds(1);
  car.body->set_velocity(car.object().forward() * 10.0f);
  car.steer(15);  // positive: right
  seconds(1);
  // The car starts facing +z with +x to its right, so a right turn shows as growing x.
  EXPECT_GT(car.object().position().x, 0.5f);
  EXPECT_GT(to_euler(car.object().rotation()).y, 10.0f) << "the yaw grew to the right";
  // If yaw is counted from 0 to 360, a left turn of 10 degrees reads 350 and would pass the check
  // above; this bound rules it out.
  EXPECT_LT(to_euler(car.object().rotation()).y, 180.0f);
}

TEST_F(WheelTest, ZeroSlipDivisorGivesFiniteGrip) {
  // The cars' stiffness is their base stiffness divided by a slip term that starts at zero.
  ground(0);
  Car car = make_car({0, ride_height() + 0.05f, 0});
  car.each([](WheelCollider& w, bool front) {
    float slip = 0;
    // Front wheels get infinity and rear wheels NaN, so one car covers both bad values.
    w.forward_friction.stiffness = (front ? 2.0f : 0.0f) / slip;  // infinity, and 0/0
    w.sideways_friction.stiffness = (front ? 2.0f : 0.0f) / slip;
    w.motor_torque = 300;
  });
  EXPECT_TRUE(std::isfinite(car.wheels[0]->forward_friction.evaluate(1)));
  EXPECT_TRUE(std::isfinite(car.wheels[2]->forward_friction.evaluate(1)));
  seconds(2);
  Vec3 p = car.object().position();
  EXPECT_TRUE(std::isfinite(p.x) && std::isfinite(p.y) && std::isfinite(p.z));
  EXPECT_TRUE(std::isfinite(car.wheels[2]->rpm()));
  EXPECT_TRUE(car.upright());
  EXPECT_GT(car.kmh(), 1.0f) << "the infinitely stiff front wheels still roll";
}

namespace {

/// A simple engine: constant power over the driven rear wheels, limited torque at low revs, and air drag.
class SimpleEngine : public Component {
 public:
  // Has to be filled in before the first physics step, since the step reads through its pointers.
  // The test does so right after adding the component.
  Car car;
  float power = 90000;            ///< Watts at the wheels.
  float max_wheel_torque = 1500;  ///< Newton metres per driven wheel.
  float drag_area = 0.75f;        ///< Square metres of drag coefficient × frontal area.

 protected:
  void on_physics_step() override {
    for (int i = 2; i < 4; ++i) {
      // From revolutions a minute to radians a second. The floor of 1 avoids dividing by zero at a
      // standstill, and the absolute value keeps the torque positive when a wheel turns backwards.
      float omega = std::max(1.0f, std::abs(car.wheels[i]->rpm()) * 2 * kPi / 60);
      // Each wheel gets half the power. Torque is capped until 45000 / 1500 = 30 rad/s, about 10.5
      // m/s on a 0.35 m wheel; beyond that it falls as the wheel speeds up.
      car.wheels[i]->motor_torque = std::min(max_wheel_torque, power / 2 / omega);
    }
    Vec3 v = car.body->velocity();
    // Multiplying the velocity by its own length gives a force that grows with the square of speed
    // and points against travel. The factor comes to 0.45, so 10 m/s meets 45 N.
    car.body->add_force(-v * length(v) * (0.5f * 1.2f * drag_area));
  }
};

}  // namespace

TEST_F(WheelTest, SimpleEngineTakesTheCarFromZeroToHundred) {
  // The strip runs from z -100 to 3900. Even a full minute at the 58.5 m/s limit covers only 3510
  // m, so the car cannot run off the end.
  ground(0, {200, 1, 4000}, {0, 0, 1900});
  Car car = make_car({0, ride_height(), 0});
  seconds(1);
  auto& motor = car.object().add<SimpleEngine>();
  motor.car = car;
  float t = 0, to_hundred = -1, top = 0;
  while (t < 60) {
    frames(1);
    t += 1.0f / 60;
    top = std::max(top, car.kmh());
    // Only the first crossing is stored, to the nearest frame. If it never happens the value stays
    // -1, which fails the lower bound below.
    if (to_hundred < 0 && car.kmh() >= 100) to_hundred = t;
  }
  std::printf("0-100 km/h in %.2f s; %.1f km/h after 60 s\n", to_hundred, top);
  RecordProperty("zero_to_hundred_s", std::to_string(to_hundred));
  RecordProperty("top_kmh", std::to_string(top));
  EXPECT_GT(to_hundred, 3.0f) << "grip (capped at 1.3 × load) and power bound the launch";
  EXPECT_LT(to_hundred, 12.0f);
  // Power meets drag at (P / (½·ρ·CdA))^⅓ ≈ 58.5 m/s, 211 km/h, which a minute only approaches.
  EXPECT_GT(top, 170.0f);
  EXPECT_LT(top, 211.0f);
  // Speed over radius gives radians a second, then revolutions a minute: 50 m/s on a 0.35 m wheel
  // is about 1364.
  float ground_rpm = car.kmh() / 3.6f / kWheelRadius * 60 / (2 * kPi);
  EXPECT_NEAR(car.wheels[0]->rpm(), ground_rpm, 0.05f * ground_rpm) << "a free wheel rolls at the ground's speed";
  EXPECT_TRUE(car.upright());
}

TEST_F(WheelTest, MotorbikeOnTwoWheelsRidesUprightWithItsRollFrozen) {
  ground(0, {200, 1, 400}, {0, 0, 150});
  Object& bike = world().create("bike");
  bike.set_position({0, 0.6f, 0});
  bike.add<BoxCollider>().size = {0.3f, 0.5f, 1.6f};
  auto& rb = bike.add<Rigidbody>();
  rb.mass = 200;
  // Local z points along the bike, so this blocks leaning sideways while pitch and steering stay
  // free.
  rb.constraints = freeze::kRotationZ;  // the bikes keep upright this way
  // At the starting height of 0.6 this lies level with the ground, so drive force at the tyre has
  // almost no lever to lift the front wheel.
  rb.set_center_of_mass({0, -0.6f, 0});
  WheelCollider* wheels[2];
  for (int i = 0; i < 2; ++i) {
    Object& wo = world().create(i == 0 ? "front" : "rear", &bike);
    wo.set_local_position({0, -0.05f, i == 0 ? 0.7f : -0.7f});
    auto& w = wo.add<WheelCollider>();
    w.radius = 0.3f;
    w.mass = 10;
    w.suspension_distance = 0.2f;
    w.suspension_spring = {8000, 800, 0.5f};
    w.forward_friction = {0.4f, 1, 0.8f, 0.5f, 1};
    w.sideways_friction = {0.2f, 1, 0.5f, 0.75f, 1};
    wheels[i] = &w;
  }
  seconds(1);
  EXPECT_NEAR(wheels[0]->sprung_mass() + wheels[1]->sprung_mass(), 200, 1);
  EXPECT_NEAR(wheels[0]->sprung_mass(), wheels[1]->sprung_mass(), 1) << "the centre of mass is midway";
  // Only the rear wheel is driven. 150 Nm on a 0.3 m radius is 500 N, or 2.5 m/s² for 200 kg,
  // which without losses would cover 20 m in the four seconds.
  wheels[1]->motor_torque = 150;
  seconds(4);
  EXPECT_GT(bike.position().z, 10.0f);
  EXPECT_NEAR(bike.position().x, 0, 0.2f) << "straight ahead";
  EXPECT_GT(dot(bike.up(), kUp), 0.99f);
  EXPECT_TRUE(wheels[0]->is_grounded() && wheels[1]->is_grounded());
}

TEST_F(WheelTest, ScalingAWheelsObjectMakesABiggerWheel) {
  // The workshop's wheel size scales the wheel objects as (1, size, size).
  ground(0);
  Car car = make_car({0, ride_height() + 0.1f, 0});
  // The wheel turns about x, so y and z set its radius, here 0.35 × 1.2 = 0.42, while x is left
  // alone.
  for (int i = 2; i < 4; ++i) car.wheels[i]->object().set_local_scale({1, 1.2f, 1.2f});
  car.brake(1000);
  seconds(3);
  Vec3 p;
  Quat r;
  car.wheels[2]->get_world_pose(p, r);
  EXPECT_NEAR(p.y, kWheelRadius * 1.2f, 0.01f) << "the bigger rear wheel still stands on the ground";
  // The rear sits 0.07 m higher over a 2.7 m wheelbase, a slope of about -0.026.
  EXPECT_LT(dot(car.object().forward(), kUp), -0.01f) << "and lifts the rear: the nose points down";
}

TEST_F(WheelTest, ACarParkedOnAPlatformWeighsOnIt) {
  ground(0);
  // Half a metre thick and centred at 0.25, so its top is at y 0.5, the height added to the car's
  // below.
  Rigidbody& platform = box_body({0, 0.25f, 0}, {6, 0.5f, 8}, 2000, "platform");
  seconds(1);
  Car car = make_car({0, 0.5f + ride_height() + 0.05f, 0});
  car.brake(1000);
  seconds(3);
  EXPECT_NEAR(car.object().position().y, 0.5f + ride_height(), 0.02f) << "the car stands on the platform";
  // The platform now carries the car: pulled sideways, it takes the braked car along.
  platform.set_velocity({1, 0, 0});
  frames(1);
  seconds(0.5f);
  // Compared with the platform's present speed and not with 1, because friction with the ground
  // may have slowed the platform meanwhile.
  EXPECT_NEAR(car.body->velocity().x, platform.velocity().x, 0.1f);
  EXPECT_TRUE(car.upright());
}
