// A car on its wheels, on the real physics: how fast it gets going, how it corners, parks, slides and climbs.

#include <cmath>
#include <cstdio>

#include "drive_fixture.h"
#include "engine/input/input.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/skidmarks.h"

using namespace engine;
using PDV::VehicleControl;

namespace {

// Measures what the car templates do on simulated ground: times, speeds, tilt, drift and wheel
// torques. A test lays the ground first, because car() lets a second pass for the springs to
// settle, and then writes inputs into the controller. It samples the car at the end, or frame by
// frame where the worst moment matters. accelerate_to leaves accelFwd at 1, so the throttle stays
// open until a test writes it again.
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
};

TEST_F(CarTest, EveryCarDoesNoughtToAHundredInFiveToTenSeconds) {
  ground(0, {400, 1, 1200});
  float x = -150;
  for (const auto& spec : content::templates::vehicle_specs()) {
    if (spec.category != content::templates::VehicleCategory::car) continue;
    VehicleControl& c = car(spec.name, {x, 0.05f, -550});
    // Cars start 10 m apart, each in its own lane; other categories are skipped above and use up
    // no lane.
    x += 10;
    // A car that never reaches 100 returns the default limit of 20 s and so fails the upper bound
    // of 10.
    float t = accelerate_to(c, 100);
    std::printf("[figures] %-14s 0-100 km/h in %.1f s\n", spec.name.c_str(), t);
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
      // The dot product of the two up vectors is the cosine of the tilt: 1 when level, 0.866 at 30
      // degrees. Keeping the lowest value catches a roll from which the car recovers.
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
    // The largest distance over 600 frames is kept, because a car that shakes and returns to its
    // place would pass a check made only at the end.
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
  // delta_angle takes the short way round the circle, so a turn from 350 to 50 degrees counts as
  // 60, not 300.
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
  // The edge is at z = 4, so 7 puts the car's origin 3 m past it.
  EXPECT_GT(c.object().position().z, 7.0f) << "both axles got over the edge";
  EXPECT_NEAR(c.object().position().y, 0.15f, 0.05f) << "it stands on the pavement";
  EXPECT_TRUE(upright(c.object(), 10));
}

TEST_F(CarTest, ItClimbsTheHillsideFromAStandstillAndHoldsOnItWhenParked) {
  ground();
  Object& hill = world().create("hill");
  hill.set_rotation(angle_axis(-15, kRight));  // rising towards +z
  Vec3 up_slope = hill.forward(), normal = hill.up();
  // A box is placed by its centre: half its length of 300 up the slope and half its thickness of 1
  // below the surface, so the lower edge of the top face lies at z = 6.
  hill.set_position(Vec3(0, 0, 6) + up_slope * 150.0f - normal * 0.5f);  // the slope starts 6 m ahead
  hill.add<BoxCollider>().size = {20, 1, 300};
  VehicleControl& c = car("Compacto", {0, 0.05f, 0});
  c.accelFwd = 1;
  seconds(7);
  // A height of 4 m means about 15 m of travel along the slope, 4 / sin 15.
  EXPECT_GT(c.object().position().y, 4) << "it drove up the 15-degree slope";
  EXPECT_GT(kmh(c.object()), 10);
  c.accelFwd = 0;
  c.activeControl = false;
  // These six seconds let the car come to rest; only the four after them are measured.
  seconds(6);
  Vec3 parked = c.object().position();
  seconds(4);
  EXPECT_LT(distance(c.object().position(), parked), 0.05f) << "it holds on the slope without a driver";
}

TEST_F(CarTest, AtTopSpeedItDoesNotPassThroughAThinWall) {
  ground(0, {100, 1, 3000});
  Object& wall = world().create("wall");
  wall.set_position({0, 1.5f, 1200});
  // At 185 km/h a car covers about 51 m a second, or 0.86 m in a frame of 1/60 s. That is nearly
  // three times the wall's 0.3 m, so a check of positions alone, frame by frame, could step right
  // over it.
  wall.add<BoxCollider>().size = {100, 3, 0.3f};
  VehicleControl& c = car("Sedan", {0, 0.05f, -1400});
  // If the speed is not reached, accelerate_to returns its limit of 80, top becomes 0 and the
  // assertion below ends the test.
  float top = accelerate_to(c, 185, 80) < 80 ? kmh(c.object()) : 0;
  ASSERT_GE(top, 185) << "it reached its top speed before the wall";
  seconds(20);
  EXPECT_LT(c.object().position().z, 1200) << "it stopped at the wall";
}

TEST_F(CarTest, UnderTheKeyboardTheKeysDriveSteerAndHoldTheHandBrake) {
  ground();
  VehicleControl& c = car();
  // car() chose touch mode, where the test itself writes the inputs; simple mode takes them from
  // the keys.
  c.controlMode = game::ControlMode::simple;
  ASSERT_TRUE(input::inject_key("w", true));
  ASSERT_TRUE(input::inject_key("d", true));
  seconds(3);
  EXPECT_GT(kmh(c.object()), 20) << "w is the throttle";
  EXPECT_GT(c.steer, 0.9f) << "d steers right";
  EXPECT_GT(c.object().position().x, 1);
  input::inject_key("w", false);
  input::inject_key("d", false);
  input::inject_key("space", true);
  frames(3);
  EXPECT_TRUE(c.brake) << "space is the hand brake";
  EXPECT_TRUE(c.carLights.brakeLights[0]->enabled());
  input::inject_key("space", false);
}

TEST_F(CarTest, TheThirdAxleRidesTheGroundAndIsOnlyPosed) {
  ground();
  VehicleControl& truck = car("CaminhaoTruck");
  ASSERT_TRUE(truck.ColliderAuxE && truck.ColliderAuxD);
  truck.accelFwd = 1;
  seconds(3);
  for (auto* aux : {truck.ColliderAuxE.get(), truck.ColliderAuxD.get()}) {
    EXPECT_TRUE(aux->is_grounded()) << "it carries its share of the load";
    // Checked while the throttle is fully open, when a driven wheel would show torque.
    EXPECT_EQ(aux->motor_torque, 0) << "no drive";
  }
  EXPECT_LT(distance(truck.RodaAuxE->position(), truck.ColliderAuxE->object().position()), 0.1f) << "posed on it";
  EXPECT_NEAR(truck.RodaAuxE->position().y, truck.carWheels.setting.Radius, 0.1f) << "the wheel stands on the road";
  EXPECT_GT(kmh(truck.object()), 15);
}

TEST_F(CarTest, TheNitroFiresOnlyFastAndStraightDrainsFortyASecondAndRefillsTwenty) {
  ground(0, {400, 1, 2000});
  VehicleControl& c = car("Sedan", {0, 0.05f, -900});
  c.shift = true;
  seconds(1);
  EXPECT_EQ(c.powerShift, 100) << "not from a standstill";
  c.shift = false;
  accelerate_to(c, 80);
  ASSERT_GE(c.currentGear, 2);
  c.shift = true;
  seconds(1);
  // 100 - 4 x 10 leaves 60 after one second of boost; 4 x 5 then flows back in the next second and
  // gives 80.
  EXPECT_NEAR(c.powerShift, 60, 2) << "ten a second for each of four wheels";
  EXPECT_EQ(c.curTorque, c.carSetting.shiftPower);
  EXPECT_TRUE(c.carSounds.nitro->is_playing());
  c.shift = false;
  seconds(1);
  EXPECT_NEAR(c.powerShift, 80, 2) << "five a second for each wheel";
  EXPECT_EQ(c.curTorque, c.carSetting.carPower);
  c.shift = true;
  c.steerAmount = 0.5f;
  // shift stays held, so a rise during this half second of turning shows that the reserve refills
  // even while the boost is asked for.
  float before = c.powerShift;
  seconds(0.5f);
  EXPECT_GT(c.powerShift, before) << "not while turning";
}

TEST_F(CarTest, ACarToCarKnockCostsBothGripThatComesBack) {
  ground();
  VehicleControl& parked = car("Sedan", {0, 0.05f, 12});
  // car() puts a driver in, so control is taken away again to leave this one parked.
  parked.activeControl = false;
  VehicleControl& c = car("Sedan");
  c.accelFwd = 1;
  float worst = 0, other = 0;
  for (int i = 0; i < 120; ++i) {
    frames(1);
    // Peaks are kept over the two seconds because slip2 recovers after the knock and its last
    // value could miss it.
    worst = std::max(worst, parked.slip2);
    other = std::max(other, c.slip2);
  }
  EXPECT_GT(worst, 2) << "the struck car loses grip";
  EXPECT_GT(other, 2) << "and so does the one that struck it";
  // Reversing takes the striking car away; at 0.1 a step, a slip of 2 needs 20 steps to vanish.
  c.accelFwd = -1;
  seconds(4);
  EXPECT_EQ(parked.slip2, 0) << "0.1 a step back to full grip once apart";
}

TEST_F(CarTest, AnEmptyTankBrakesEveryWheelUnderThrottle) {
  ground();
  VehicleControl& c = car();
  accelerate_to(c, 40);
  // accelFwd is still 1 from accelerate_to, so the car has to stop against an open throttle.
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
  // kmh measures speed along the car's forward direction, so it is negative in reverse.
  EXPECT_LT(kmh(c.object()), -5) << "it drives backwards";
  EXPECT_TRUE(c.carLights.reverseLights[0]->enabled());
}

}  // namespace
