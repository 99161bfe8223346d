// The vehicle templates in the real town: each stands on its wheels on a Cidade street, a car drives off along it,
// lights its brake lamps and leaves marks when it slides, and a motorbike stays on the ground up to a house front.

#include "content/templates/vehicles.h"
#include "content/scenes/scene_list.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/game_fixture.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/skidmarks.h"
#include "game/vehicle/vehicle_control.h"

using namespace engine;
using game::BikeControl;

namespace {

class VehiclesInTown : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!scenes().has("Cidade")) content::register_scenes();
    ASSERT_TRUE(scenes().load("Cidade"));
    frames(2);
    player = world().find_with_tag("Player");
    ASSERT_NE(player, nullptr);
  }
  /// A point on the street in front of the start point, `across` metres to the player's right.
  Vec3 street(float across) const {
    return player->position() + player->forward() * 8.0f + player->right() * across + Vec3(0, 0.3f, 0);
  }
  /// The height of the town's ground under a point, the vehicles aside.
  static float ground_under(Vec3 at) {
    for (const RaycastHit& hit : Physics::raycast_all(at + Vec3(0, 60, 0), -kUp, 120))
      if (!hit.object().root()->get<Rigidbody>()) return hit.point.y;
    return -1000;
  }
  /// A motorbike ridden at full throttle, straight on.
  BikeControl& ride(const char* name, Vec3 at, float heading) {
    at.y = ground_under(at) + 0.3f;
    Object* v = templates().instantiate(name, at, angle_axis(heading, kUp));
    seconds(1);
    auto& bike = *v->get<game::BikeControl>();
    bike.activeControl = true;
    bike.controlMode = game::ControlMode::touch;
    bike.accelFwd = 1;
    return bike;
  }
  Object* player = nullptr;
};

TEST_F(VehiclesInTown, EveryVehicleStandsOnItsWheelsOnTheStreet) {
  std::vector<Object*> made;
  // In a row along the street, each facing along it: a bus or a truck is longer than the street is wide.
  float across = 4;
  for (const auto& spec : content::templates::vehicle_specs()) {
    const float length = content::art::vehicle_model(spec.model, spec.variant).size.z;
    across += length / 2;
    made.push_back(templates().instantiate(spec.name, street(across), player->rotation() * angle_axis(90, kUp)));
    across += length / 2 + 1.5f;
  }
  seconds(2);
  for (Object* v : made) {
    ASSERT_NE(v, nullptr);
    EXPECT_GT(dot(v->up(), kUp), 0.98f) << v->name;
    EXPECT_LT(length(v->get<Rigidbody>()->velocity()), 0.05f) << v->name << " settles";
    for (auto* wheel : v->get_all_in_children<WheelCollider>())
      EXPECT_TRUE(wheel->is_grounded()) << v->name << " " << wheel->object().name;
  }
}

TEST_F(VehiclesInTown, ACarDrivesOffAlongTheStreetAndItsSlideLeavesMarks) {
  // Spawned with the scene's first frames behind it, so its wheels are given their emitters here.
  Object* v = templates().instantiate("Sedan", street(4), player->rotation() * angle_axis(90, kUp));
  for (auto* wheel : v->get_all_in_children<WheelCollider>()) wheel->object().add<game::WheelSkidmarks>();
  seconds(1);
  auto& car = *v->get<PDV::VehicleControl>();
  car.activeControl = true;
  car.controlMode = game::ControlMode::touch;
  Vec3 start = v->position();
  car.accelFwd = 1;
  seconds(3);
  EXPECT_GT(distance(v->position(), start), 15) << "it drove off";
  EXPECT_NEAR(v->position().y, start.y, 0.5f) << "along the street, not through it";
  auto* brake_glass = v->find("Body/BrakeLightLeft")->get<MeshRenderer>();
  ASSERT_NE(brake_glass, nullptr);
  EXPECT_FALSE(brake_glass->enabled()) << "the brake lamp is dark while the car pulls";
  car.accelFwd = 0;
  car.brake = true;
  car.steerAmount = 1;
  seconds(1.5f);
  EXPECT_TRUE(brake_glass->enabled()) << "and lights on the brake";
  EXPECT_GT(world().find_first<game::Skidmarks>()->numMarks, 10);
  EXPECT_GT(dot(v->up(), kUp), 0.9f);
}

}  // namespace

TEST_F(VehiclesInTown, AMotorbikeRiddenUpTheStreetStaysOnTheGroundAndStopsAtTheHouseAtItsEnd) {
  // North from here the street crosses another and ends at a house front, about 60 metres on.
  BikeControl& bike = ride("MotoTrilha", {20, 0, -100}, 0);
  Object& v = bike.object();
  float fastest = 0;
  for (int step = 0; step < 40; ++step) {
    seconds(0.2f);
    fastest = std::max(fastest, bike.speed);
    ASSERT_GT(v.position().y, ground_under(v.position()) - 0.3f) << "at z " << v.position().z;
  }
  EXPECT_GT(fastest, 50 / 3.6f * game::Drivetrain::kSpeedUnitsPerMetrePerSecond) << "it got up to speed";
  RaycastHit front;
  ASSERT_TRUE(Physics::raycast(v.position() + Vec3(0, 1, 0), kForward, front, 5)) << "it stands before the house";
  EXPECT_GT(dot(v.up(), kUp), 0.9f);
}
