// Every vehicle of the table on the real physics, each held to what a driver feels: parked it stays put, at full
// lock it stays on its wheels, it climbs a kerb and the hillside, its hand brake slides it, a bike leans, wheelies
// and throws its rider, and nothing passes through a building at top speed. Each test prints its figures.

#include <cmath>
#include <cstdio>

#include "drive_fixture.h"
#include "engine/physics/wheel_collider.h"
#include "game/vehicle/skidmarks.h"

using namespace engine;
using content::templates::VehicleCategory;
using content::templates::VehicleSpec;
using game::BikeControl;
using game::Drivetrain;
using PDV::VehicleControl;

namespace {

class EveryVehicle : public DriveTest {
 protected:
  static std::vector<const VehicleSpec*> of(bool bikes, bool four_wheelers) {
    std::vector<const VehicleSpec*> out;
    for (const VehicleSpec& s : content::templates::vehicle_specs())
      if (s.category == VehicleCategory::motorbike ? bikes : four_wheelers) out.push_back(&s);
    return out;
  }
  /// That vehicle settled on its springs at `at`, facing +z, with a driver at the wheel.
  Drivetrain& drive(const VehicleSpec& spec, Vec3 at) {
    Object& o = spawn(spec.name, at);
    seconds(1);
    Drivetrain* d = o.get<VehicleControl>();
    if (!d) d = o.get<BikeControl>();
    take_the_wheel(*d);
    return *d;
  }
  static void park(Drivetrain& d) {
    d.accelFwd = 0;
    d.steerAmount = 0;
    d.activeControl = false;
  }
};

TEST_F(EveryVehicle, ParkedItNeitherCreepsNorJitters) {
  ground(0, {400, 1, 100});
  float x = -150;
  for (const VehicleSpec* spec : of(true, true)) {
    Drivetrain& d = drive(*spec, {x += 12, 0.05f, 0});
    park(d);
    seconds(2);
    Vec3 rest = d.object().position();
    Quat rest_rot = d.object().rotation();
    float moved = 0, turned = 0;
    for (int i = 0; i < 60 * 10; ++i) {
      frames(1);
      moved = std::max(moved, distance(d.object().position(), rest));
      turned = std::max(turned, angle_between(d.object().rotation(), rest_rot));
    }
    std::printf("[figures] %-14s parked 10 s: moved %.4f m, turned %.3f deg\n", spec->name.c_str(), moved, turned);
    EXPECT_LT(moved, 0.005f) << spec->name;
    EXPECT_LT(turned, 0.1f) << spec->name;
  }
}

TEST_F(EveryVehicle, EachFourWheelerStaysOnItsWheelsAtFullLockOnTheFlatUpToItsTopSpeed) {
  ground(0, {3000, 1, 3000});
  float x = -1200;
  for (const VehicleSpec* spec : of(false, true)) {
    for (float share : {0.2f, 0.5f, 0.9f}) {
      const float speed = spec->top_speed * share;
      Drivetrain& d = drive(*spec, {x += 60, 0.05f, -1300});
      accelerate_to(d, speed, 90);
      ASSERT_GE(kmh(d.object()), speed - 1) << spec->name << " reached " << speed << " km/h";
      d.steerAmount = 1;
      float lowest = 1;
      for (int i = 0; i < 60 * 6; ++i) {
        frames(1);
        lowest = std::min(lowest, dot(d.object().up(), kUp));
        if (i == 60 * 3) d.accelFwd = -1;  // and then it brakes hard, still at full lock
      }
      const float roll = std::acos(std::min(1.0f, lowest)) / kDeg2Rad;
      std::printf("[figures] %-14s full lock at %5.1f km/h, then braking: worst tilt %.1f deg\n", spec->name.c_str(),
                  speed, roll);
      EXPECT_LT(roll, 30) << spec->name << " at " << speed << " km/h";
      d.object().set_active(false);
    }
  }
}

TEST_F(EveryVehicle, EachClimbsAKerbAndTheHillside) {
  ground(0, {1200, 1, 800});
  // A pavement 0.15 m up whose edge lies 4 m ahead of the start, and two hills whose foot lies 6 m ahead: as steep
  // as the town's hillside at its steepest for cars and bikes, and as its winding road for buses and trucks, whose
  // long noses would strike a steeper one's foot.
  ground(0.15f, {380, 0.15f, 300}, {-200, 0, 24 + 150});
  auto hill = [&](float degrees, float x) {
    Object& o = world().create("hill");
    o.set_rotation(angle_axis(-degrees, kRight));  // rising towards +z
    o.set_position(Vec3(x, 0, 6) + o.forward() * 150.0f - o.up() * 0.5f);
    o.add<BoxCollider>().size = {180, 1, 300};
  };
  hill(15, 100);
  hill(8, 300);
  float x = 0;
  for (const VehicleSpec* spec : of(true, true)) {
    x += 16;
    const bool heavy = spec->category == VehicleCategory::bus || spec->category == VehicleCategory::truck;
    Drivetrain& kerb = drive(*spec, {-x, 0.05f, 20});
    kerb.accelFwd = 0.5f;
    for (int i = 0; i < 60 * 12 && kerb.object().position().z < 20 + 12; ++i) frames(1);
    const float kerb_z = kerb.object().position().z - 20, kerb_y = kerb.object().position().y;
    Drivetrain& climb = drive(*spec, {x + (heavy ? 200 : 0), 0.05f, 0});
    climb.accelFwd = 1;
    seconds(10);
    const float height = climb.object().position().y;
    std::printf("[figures] %-14s kerb: on it, standing %.2f m up; %d-degree hill: %.1f m up in 10 s\n",
                spec->name.c_str(), kerb_y, heavy ? 8 : 15, height);
    EXPECT_GT(kerb_z, 12.0f) << spec->name << ": both axles got over the edge";
    EXPECT_NEAR(kerb_y, 0.15f, 0.06f) << spec->name << " stands on the pavement";
    EXPECT_TRUE(upright(kerb.object(), 10)) << spec->name;
    EXPECT_GT(height, 4) << spec->name << " drove up the hill";
    EXPECT_TRUE(upright(climb.object(), 25)) << spec->name;
    kerb.object().set_active(false);
    climb.object().set_active(false);
  }
}

TEST_F(EveryVehicle, EachFourWheelersHandBrakeSlidesItsTailAndLeavesMarks) {
  ground(0, {3000, 1, 3000});
  float x = -1200;
  for (const VehicleSpec* spec : of(false, true)) {
    // The marks take the wheels that stand in the scene when they start: a new set for each vehicle.
    Object& marks = engine::world().create("Skidmarks");
    auto& skid = marks.add<game::Skidmarks>();
    auto& c = static_cast<VehicleControl&>(drive(*spec, {x += 100, 0.05f, -1300}));
    const bool car = spec->category == VehicleCategory::car;
    accelerate_to(c, car ? 70 : 50, 40);
    const float yaw_before = c.object().euler_angles().y;
    const int marks_before = skid.numMarks;
    c.accelFwd = 0;
    c.brake = true;
    c.steerAmount = 0.6f;
    seconds(2);
    const float turned = std::abs(delta_angle(yaw_before, c.object().euler_angles().y));
    std::printf("[figures] %-14s hand brake from %d km/h: tail round %.0f deg, %d marks\n", spec->name.c_str(),
                car ? 70 : 50, turned, skid.numMarks - marks_before);
    // A car slides; a bus or a lorry, heavy on its rear axle, drags round without losing its grip.
    if (car) {
      EXPECT_GT(skid.numMarks - marks_before, 10) << spec->name << ": the sliding tyres left marks";
    }
    EXPECT_GT(turned, car ? 45.0f : 20.0f) << spec->name << ": the tail came round";
    EXPECT_TRUE(upright(c.object())) << spec->name;
    c.object().set_active(false);
    engine::world().destroy(marks);
  }
}

TEST_F(EveryVehicle, AtTopSpeedNoneDrivesThroughABuilding) {
  ground(0, {1200, 1, 3200});
  Object& building = world().create("building");
  building.set_position({0, 8, 1230});  // its wall faces the vehicles at z = 1200
  building.add<BoxCollider>().size = {1200, 16, 60};
  float x = -580;
  for (const VehicleSpec* spec : of(true, true)) {
    Drivetrain& d = drive(*spec, {x += 50, 0.05f, -1500});
    accelerate_to(d, spec->top_speed - 8, 120);
    const float top = kmh(d.object());
    auto& body = *d.object().get<Rigidbody>();
    float front = 0;
    for (int i = 0; i < 60 * 120 && d.object().position().z < 1190; ++i) frames(1);
    for (int i = 0; i < 60 * 2; ++i) {
      frames(1);
      front = std::max(front, body.world_center_of_mass().z);
    }
    std::printf("[figures] %-14s top speed %.0f km/h (limit %.0f); its centre stopped %.2f m before the wall\n",
                spec->name.c_str(), top, spec->top_speed, 1200 - front);
    EXPECT_GE(top, spec->top_speed - 10) << spec->name << " reached its top speed";
    EXPECT_LT(front, 1200) << spec->name << " stopped at the wall";
    d.object().set_active(false);
  }
}

TEST_F(EveryVehicle, EachMotorbikeLeansWheeliesThrowsItsRiderPastSeventyDegreesAndIsRiddenAgain) {
  ground(0, {600, 1, 600});
  float x = -200;
  for (const VehicleSpec* spec : of(true, false)) {
    auto& b = static_cast<BikeControl&>(drive(*spec, {x += 60, 0.05f, -250}));
    accelerate_to(b, 50, 20);
    b.steerAmount = 1;
    seconds(1.5f);
    const float lean = b.MotorRotation;
    EXPECT_LT(lean, -10) << spec->name << " leans into the turn";
    EXPECT_TRUE(upright(b.object(), 3)) << spec->name;
    b.steerAmount = 0;
    b.accelFwd = 0;
    seconds(6);  // it rolls to a stop
    int thrown = 0;
    int id = BikeControl::OnWheelieCrash.add([&](BikeControl& which) { thrown += &which == &b; });
    b.accelFwd = 1;
    b.shift = true;
    float highest = 0, at_throw = 0;
    for (int i = 0; i < 60 * 3; ++i) {
      frames(1);
      if (!thrown) at_throw = b.Wheelie;
      highest = std::max(highest, b.Wheelie);
    }
    BikeControl::OnWheelieCrash.remove(id);
    std::printf(
        "[figures] %-14s leans %.0f deg at 50 km/h full lock; wheelie up to %.1f deg, rider thrown as it "
        "passed 70\n",
        spec->name.c_str(), -lean, highest);
    EXPECT_EQ(thrown, 1) << spec->name;
    EXPECT_GT(at_throw, 65) << spec->name << ": not thrown early";
    EXPECT_TRUE(b.crash) << spec->name;
    b.shift = false;
    b.accelFwd = 0;
    seconds(3);
    b.crash = false;  // the rider sits on it again
    b.activeControl = true;
    b.object().set_rotation(Quat(1, 0, 0, 0));
    seconds(1);
    b.accelFwd = 1;
    seconds(2);
    EXPECT_GT(kmh(b.object()), 10) << spec->name << " is ridden again";
    EXPECT_TRUE(upright(b.object(), 5)) << spec->name;
    b.object().set_active(false);
  }
}

}  // namespace
