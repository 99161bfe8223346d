// A motorbike on the real physics: it leans into turns, lifts its front, throws its rider past the limit, and holds
// still when parked.

#include "drive_fixture.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/skidmarks.h"

using namespace engine;
using game::BikeControl;

namespace {

// Rides template bikes on flat ground and compares the lean, wheelie, boost and brake values with
// what the body and the wheel colliders do. A test calls bike() for a settled machine with a
// driver, writes accelFwd, steerAmount, shift or brake straight into the controller, lets time
// pass and reads the result. The inputs are not reset between steps, so ride_to returns with the
// throttle still open.
class BikeTest : public DriveTest {
 protected:
  BikeControl& bike(const std::string& name = "MotoEsportiva") {
    // The ground runs from z -300 to 300 and the bike starts at -250, which leaves 550 m ahead of
    // it.
    ground(0, {600, 1, 600});
    Object& o = spawn(name, {0, 0.05f, -250});
    seconds(1);
    auto& b = *o.get<BikeControl>();
    take_the_wheel(b);
    return b;
  }
  void ride_to(BikeControl& b, float kmh_target) {
    b.accelFwd = 1;
    // Runs for at most 1200 frames, 20 seconds, and ends quietly if the speed is not reached.
    for (int i = 0; i < 60 * 20 && kmh(b.object()) < kmh_target; ++i) frames(1);
  }
};

TEST_F(BikeTest, ItLeansIntoATurnAndStaysUpright) {
  BikeControl& b = bike();
  ride_to(b, 50);
  b.steerAmount = 1;  // right
  seconds(1.5f);
  EXPECT_LT(b.MotorRotation, -10) << "the visible body leans to the right";
  // Euler angles read back from 0 to 360, so a lean of -10 shows as 350.
  EXPECT_NEAR(b.bikeSetting.MainBody->local_euler().z, 360 + b.MotorRotation, 3);
  EXPECT_GT(b.wheels[0].collider->steer_angle, 0) << "the front wheel steers right";
  EXPECT_NE(b.bikeSetting.bikeSteer->local_rotation(), b.SteerRotation) << "the handlebar turns with it";
  EXPECT_GT(b.object().position().x, 1) << "it went right";
  EXPECT_TRUE(upright(b.object(), 3)) << "the physical body stays upright";
}

TEST_F(BikeTest, TheWheelieRisesWhileBoostingAndFallsBackWithoutThrottle) {
  BikeControl& b = bike();
  b.accelFwd = 1;
  b.shift = true;
  seconds(0.5f);
  // Half a second at 50 degrees a second gives 25, inside the band of 21 to 27.
  EXPECT_NEAR(b.Wheelie, 24, 3) << "about 50 degrees a second from rest";
  EXPECT_NEAR(b.bikeSetting.MainBody->local_euler().x, 360 - b.Wheelie, 1) << "the front is up";
  b.accelFwd = 0;
  seconds(0.5f);
  // The limit works out at 24 - 12.5 + 3 = 14.5 degrees.
  EXPECT_LT(b.Wheelie, 24 - 0.5f * 0.5f * 50 + 3) << "without throttle it drops ever faster";
  b.shift = false;
  seconds(0.5f);
  EXPECT_EQ(b.Wheelie, 0);
}

TEST_F(BikeTest, AWheeliePastSeventyDegreesThrowsTheRiderOnce) {
  BikeControl& b = bike();
  int thrown = 0;
  int id = BikeControl::OnWheelieCrash.add([&](BikeControl& which) {
    EXPECT_EQ(&which, &b);
    ++thrown;
  });
  b.accelFwd = 1;
  b.shift = true;
  // At 50 degrees a second the limit of 70 is passed after about 1.4 s; the second that is left
  // would show a repeated throw.
  seconds(2.5f);
  // The event is static and its handler holds references to locals of this test, so it has to be
  // taken off before they go out of scope.
  BikeControl::OnWheelieCrash.remove(id);
  EXPECT_EQ(thrown, 1);
  EXPECT_TRUE(b.crash);
  EXPECT_FALSE(b.activeControl);
  EXPECT_EQ(b.Wheelie, 0) << "a crashed bike shows no wheelie";
  EXPECT_EQ(b.object().get<Rigidbody>()->constraints, freeze::kNone) << "it may fall over";
  EXPECT_FALSE(b.wheels[1].collider->enabled());
  EXPECT_TRUE(b.wheels[1].wheel->get<Collider>()->enabled()) << "it rolls on its wheels' own colliders";
  b.crash = false;  // a rider sits on it again
  b.activeControl = true;
  seconds(0.5f);
  EXPECT_TRUE(b.wheels[1].collider->enabled()) << "rideable again";
}

TEST_F(BikeTest, TheBoostReserveEmptiesInFiveSecondsAndNeverRefills) {
  BikeControl& b = bike();
  b.shift = true;
  seconds(2);
  EXPECT_NEAR(b.powerShift, 60, 2) << "20 a second";
  b.shift = false;
  seconds(2);
  EXPECT_NEAR(b.powerShift, 60, 2);
  b.shift = true;
  // The 60 that are left last 3 s at 20 a second, so half a second is to spare.
  seconds(3.5f);
  EXPECT_EQ(b.powerShift, 0);
  EXPECT_EQ(b.curTorque, b.bikeSetting.bikePower);
}

TEST_F(BikeTest, ParkedItHoldsStillAndUpright) {
  BikeControl& b = bike("Mobilete");
  b.activeControl = false;
  seconds(1);
  Vec3 rest = b.object().position();
  seconds(8);
  EXPECT_LT(distance(b.object().position(), rest), 0.005f);
  EXPECT_TRUE(upright(b.object(), 1));
  for (auto& w : b.wheels) EXPECT_EQ(w.collider->brake_torque, 3000);
  EXPECT_FALSE(b.bikeLights.brakeLights[0]->object().active()) << "no rider, no brake light";
}

TEST_F(BikeTest, OnlyAWheelOnTheGroundLeavesMarks) {
  Object& marks = engine::world().create("Skidmarks");
  marks.add<game::Skidmarks>();
  BikeControl& b = bike();
  frames(2);  // the marks attach an emitter to every wheel after their first frame
  auto* rear = b.wheels[1].collider->get<game::WheelSkidmarks>();
  ASSERT_NE(rear, nullptr);
  EXPECT_TRUE(rear->enabled());
  // Two frames of free fall cost about a centimetre at most out of the 3 m, so the wheels are
  // still clear of the ground when checked.
  b.object().set_position(b.object().position() + Vec3(0, 3, 0));
  frames(2);
  EXPECT_FALSE(rear->enabled()) << "in the air the wheel's marks are off";
}

TEST_F(BikeTest, AWheelWithoutMarksIsSkipped) {
  // No skid-mark object in the scene: the wheels have no emitter, and riding must not fault (the fixture checks).
  BikeControl& b = bike();
  ride_to(b, 30);
  b.brake = true;
  b.steerAmount = -1;
  seconds(2);
  EXPECT_EQ(b.wheels[1].collider->get<game::WheelSkidmarks>(), nullptr);
}

}  // namespace
