// A car on its wheels, on the real physics: how fast it gets going, how it corners, parks, slides and climbs.

#include <cmath>

#include "drive_fixture.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/skidmarks.h"

using namespace engine;
using game::PDV::VehicleControl;

namespace {

class CarTest : public DriveTest {
 protected:
  /// A car of that template on the flat, settled on its springs, with a driver at the wheel.
  VehicleControl& car(const std::string& name = "Sedan", Vec3 at = {0, 0.05f, 0}) {
    Object& o = spawn(name, at);
    seconds(1);
    auto& control = *o.get<VehicleControl>();
    take_the_wheel(control);
    return control;
  }
  /// Throttle on until the car reaches `target` km/h (or `limit` seconds pass); the seconds it took.
  float accelerate_to(VehicleControl& c, float target, float limit = 20) {
    c.accelFwd = 1;
    int n = 0;
    while (kmh(c.object()) < target && n < limit * 60) {
      frames(1);
      ++n;
    }
    return n / 60.0f;
  }
};

TEST_F(CarTest, EveryCarDoesNoughtToAHundredInFiveToTenSeconds) {
  ground(0, {400, 1, 1200});
  float x = -150;
  for (const auto& spec : content::templates::vehicle_specs()) {
    if (spec.category != content::templates::VehicleCategory::car) continue;
    VehicleControl& c = car(spec.name, {x, 0.05f, -550});
    x += 10;
    float t = accelerate_to(c, 100);
    EXPECT_GE(t, 5.0f) << spec.name;
    EXPECT_LE(t, 10.0f) << spec.name;
    EXPECT_TRUE(upright(c.object(), 10)) << spec.name;
    EXPECT_GE(c.currentGear, 3) << spec.name << ": the automatic box went up through the gears";
    c.object().set_active(false);
  }
}

TEST_F(CarTest, FullLockOnTheFlatKeepsItOnItsWheelsAtAnySpeed) {
  ground(0, {2000, 1, 2000});
  for (float speed : {30.0f, 70.0f, 110.0f, 160.0f}) {
    VehicleControl& c = car("Sedan", {0, 0.05f, -600});
    accelerate_to(c, speed, 30);
    ASSERT_GE(kmh(c.object()), speed - 1) << "reached the test speed";
    c.steerAmount = 1;
    float lowest = 1;
    for (int i = 0; i < 60 * 6; ++i) {
      frames(1);
      lowest = std::min(lowest, dot(c.object().up(), kUp));
      if (i == 60 * 3) c.accelFwd = -1;  // and then brakes hard, still at full lock
    }
    EXPECT_GT(lowest, std::cos(30 * kDeg2Rad)) << "rolled at " << speed << " km/h";
    c.object().set_active(false);
  }
}

TEST_F(CarTest, ParkedItNeitherCreepsNorJitters) {
  ground();
  Object& o = spawn("Sedan");
  seconds(3);
  Vec3 rest = o.position();
  Quat rest_rot = o.rotation();
  float worst = 0, worst_angle = 0;
  for (int i = 0; i < 60 * 10; ++i) {
    frames(1);
    worst = std::max(worst, distance(o.position(), rest));
    worst_angle = std::max(worst_angle, angle_between(o.rotation(), rest_rot));
  }
  EXPECT_LT(worst, 0.005f);
  EXPECT_LT(worst_angle, 0.1f);
  for (auto& w : o.get<VehicleControl>()->wheels) EXPECT_EQ(w.collider->brake_torque, 1000) << "held at rest";
}

TEST_F(CarTest, TheHandBrakeSlidesTheRearAndLeavesMarks) {
  ground(0, {2000, 1, 2000});
  Object& marks = engine::world().create("Skidmarks");
  auto& skid = marks.add<game::Skidmarks>();
  VehicleControl& c = car("Sedan", {0, 0.05f, -600});
  accelerate_to(c, 70);
  float yaw_before = c.object().euler_angles().y;
  c.accelFwd = 0;
  c.brake = true;
  c.steerAmount = 0.6f;
  seconds(2);
  for (int i = 0; i < 2; ++i)
    EXPECT_EQ(c.wheels[2 + i].collider->brake_torque, c.carSetting.brakePower) << "the rear wheels are held";
  EXPECT_NE(c.wheels[0].collider->brake_torque, c.carSetting.brakePower) << "the front wheels roll";
  float turned = std::abs(delta_angle(yaw_before, c.object().euler_angles().y));
  EXPECT_GT(turned, 45.0f) << "the tail came round";
  EXPECT_GT(skid.numMarks, 20) << "the sliding tyres left marks";
  EXPECT_GT(skid.mesh()->triangle_count(), 20);
  EXPECT_TRUE(upright(c.object()));
}

TEST_F(CarTest, ItClimbsAKerb) {
  ground();
  Object& kerb = ground(0.15f, {20, 0.15f, 200}, {0, 0, 104});  // a pavement 0.15 m up, its edge 4 m ahead
  kerb.name = "kerb";
  VehicleControl& c = car("Compacto");
  c.accelFwd = 0.5f;
  seconds(6);
  EXPECT_GT(c.object().position().z, 7.0f) << "both axles got over the edge";
  EXPECT_NEAR(c.object().position().y, 0.15f, 0.05f) << "it stands on the pavement";
  EXPECT_TRUE(upright(c.object(), 10));
}

TEST_F(CarTest, AnEmptyTankBrakesEveryWheelUnderThrottle) {
  ground();
  VehicleControl& c = car();
  accelerate_to(c, 40);
  c.noFuel = true;
  seconds(4);
  EXPECT_LT(kmh(c.object()), 5) << "the car came to a stop with the throttle held";
  for (auto& w : c.wheels) {
    EXPECT_EQ(w.collider->motor_torque, 0);
    EXPECT_EQ(w.collider->brake_torque, 2000);
  }
  EXPECT_TRUE(c.carSounds.IdleEngine->mute) << "the engine is silent";
}

TEST_F(CarTest, ReverseBacksTheCarUpFromAStandstill) {
  ground();
  VehicleControl& c = car();
  c.accelFwd = -1;  // the brake pedal writes its negated value into the throttle
  seconds(3);
  EXPECT_EQ(c.currentGear, 0);
  EXPECT_LT(kmh(c.object()), -5) << "it drives backwards";
  EXPECT_TRUE(c.carLights.reverseLights[0]->enabled());
}

}  // namespace
