// The traffic's rules: the spawn table's bounds and the spawn distances, the sensors' reach, the light cycle, the
// turns at a crossing, and a car that stops for what stands in front of it and drives on once it is gone.

#include <gtest/gtest.h>

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "game/city/traffic_junction.h"
#include "game/city/traffic_lights.h"
#include "game/city/traffic_network.h"
#include "game/city/traffic_vehicle.h"
#include "game/game_fixture.h"
#include "game/vehicle/veiculo_utils.h"

using namespace engine;

namespace {

TEST(TrafficTable, WeightsBecomeBoundsAndADrawOnABoundMakesNoCar) {
  std::vector<game::Vehicles> rows{{"a", 10, 0}, {"b", 30, 0}, {"c", 60, 0}};
  EXPECT_FLOAT_EQ(game::weights_to_bounds(rows), 100);
  EXPECT_FLOAT_EQ(rows[1].minChance, 10);
  EXPECT_FLOAT_EQ(rows[1].chanceInstantiate, 40);
  EXPECT_FLOAT_EQ(rows[2].minChance, 40);
  const struct {
    float draw;
    const char* row;
  } cases[] = {{5, "a"}, {10, nullptr}, {25, "b"}, {40, nullptr}, {99.9f, "c"}};
  for (const auto& c : cases) {
    const game::Vehicles* row = game::row_for(rows, c.draw);
    if (!c.row) {
      EXPECT_EQ(row, nullptr) << c.draw;
    } else {
      ASSERT_NE(row, nullptr) << c.draw;
      EXPECT_EQ(row->vehiclePrefab, c.row);
    }
  }
}

TEST(TrafficTable, SpawnPointsMakeCarsOnlyAtAMiddleDistance) {
  for (auto [d, ok] : {std::pair{50.0f, false}, {51.0f, true}, {169.0f, true}, {170.0f, false}})
    EXPECT_EQ(game::spawn_distance_allowed(d, 50, 150), ok) << d;
}

TEST(TrafficTable, SensorsReachFourMetresBelowFiftyAndFiveFromIt) {
  for (auto [v, metres] : {std::pair{35, 4}, {49, 4}, {50, 5}, {120, 5}})
    EXPECT_EQ(game::sensor_length(v), metres) << v;
  EXPECT_FLOAT_EQ(game::rotation_damping(80), 5);
}

class TrafficTest : public GameTest {
 protected:
  Object& lamp(const char* name) {
    Object& o = world().create(name);
    return o;
  }
};

TEST_F(TrafficTest, ALightGroupGivesEachLightItsGreenInTurn) {
  Object& crossing = world().create("Cruzamento");
  auto& lights = crossing.add<game::TrafficLights>();
  lights.time = 10;
  for (int i = 0; i < 3; ++i) {
    game::TrafficLight light;
    light.green = &lamp("Verde");
    light.red = &lamp("Vermelho");
    Object& stop = world().create("SinalFechado");
    auto& box = stop.add<BoxCollider>();
    box.is_trigger = true;
    light.collider = &box;
    lights.trafficLights.push_back(light);
  }
  auto green = [&] {
    int index = -1, count = 0;
    for (size_t i = 0; i < lights.trafficLights.size(); ++i) {
      const game::TrafficLight& l = lights.trafficLights[i];
      EXPECT_NE(l.green->active(), l.red->active());
      EXPECT_EQ(l.collider->enabled(), l.red->active()) << "the volume holds the lanes while red";
      if (l.green->active()) index = static_cast<int>(i), ++count;
    }
    EXPECT_EQ(count, 1);
    return index;
  };
  seconds(1);
  EXPECT_EQ(green(), 0);
  EXPECT_FALSE(lights.canPay);
  seconds(2);
  EXPECT_TRUE(lights.canPay) << "from 2 s into the phase";
  seconds(6.5f);
  EXPECT_EQ(green(), 0);
  EXPECT_TRUE(lights.canPay);
  seconds(1);
  EXPECT_EQ(green(), 1);
  EXPECT_FALSE(lights.canPay);
  seconds(10);
  EXPECT_EQ(green(), 2);
  seconds(10);
  EXPECT_EQ(green(), 0) << "back to the first after the last";
}

TEST_F(TrafficTest, ACrossingLetsInOneApproachAtATimeAndNoTwoLanesIntoOne) {
  auto& crossing = world().create("Cruzamento").add<game::TrafficJunction>();
  Object &a = world().create("a"), &b = world().create("b"), &c = world().create("c"), &d = world().create("d");
  EXPECT_TRUE(crossing.Enter(a, {1, 10, 20}));
  EXPECT_TRUE(crossing.Enter(b, {1, 11, 21})) << "the same approach, another way out";
  EXPECT_FALSE(crossing.Enter(c, {2, 30, 40})) << "another approach waits";
  EXPECT_FALSE(crossing.Enter(d, {1, 11, 20})) << "two lanes into one exit lane wait for each other";
  EXPECT_TRUE(crossing.Enter(d, {1, 10, 20})) << "following in the same lane";
  crossing.Leave(a);
  crossing.Leave(b);
  crossing.Leave(d);
  EXPECT_TRUE(crossing.Enter(c, {2, 30, 40}));
  // A holder knocked far from the crossing lets go of it.
  c.set_position({0, 0, game::TrafficJunction::kHoldReach + 5});
  EXPECT_TRUE(crossing.Enter(a, {1, 10, 20}));
  EXPECT_EQ(crossing.holders(), 1);
  // At a bend the two ways never cross: both go at once, unless they would merge.
  crossing.Leave(a);
  crossing.crossing = false;
  EXPECT_TRUE(crossing.Enter(a, {1, 10, 20}));
  EXPECT_TRUE(crossing.Enter(b, {2, 30, 40}));
  EXPECT_FALSE(crossing.Enter(d, {3, 50, 40}));
}

// A bare traffic car on a straight way: a body, its box and sensors, driving to a waypoint far ahead.
class TrafficCarTest : public TrafficTest {
 protected:
  void SetUp() override {
    TrafficTest::SetUp();
    Object& goal = world().create("AIWaypoint");
    goal.set_position({0, 0, 400});
    goal.add<game::AIWaypoint>();
    car_ = &world().create("Carro");
    car_->set_tag(game::kTrafficTag);
    auto& box = car_->add<BoxCollider>();
    box.size = {1.8f, 1.4f, 4.2f};
    box.center = {0, 0.9f, 0};
    car_->add<Rigidbody>().is_kinematic = true;
    Object& sensor = world().create("Sensor", car_);
    sensor.set_local_position({0, 0.7f, 2.2f});
    ai_ = &car_->add<game::AIVehicle>();
    ai_->maxVelocity = 50;
    ai_->body = &box;
    ai_->sensorStartPosition = &sensor;
    ai_->LookAt = &goal;
  }
  Object& wall_at(float z) {
    Object& wall = world().create("Parede");
    wall.set_position({0, 1, z});
    wall.add<BoxCollider>().size = {4, 2, 0.5f};
    return wall;
  }
  Object* car_ = nullptr;
  game::AIVehicle* ai_ = nullptr;
};

TEST_F(TrafficCarTest, ACarStopsShortOfWhatStandsInFrontAndDrivesOnOnceItIsGone) {
  seconds(3);
  EXPECT_GT(ai_->speed(), 2) << "it gathers speed on a clear road";
  Object& wall = wall_at(car_->position().z + 25);
  seconds(8);
  EXPECT_EQ(ai_->speed(), 0);
  const float gap = wall.position().z - 0.25f - (car_->position().z + 2.2f);
  EXPECT_GT(gap, 0.5f) << "it stops before touching";
  EXPECT_LT(gap, 5.5f) << "within its sensors' reach";
  world().destroy(wall);
  seconds(3);
  EXPECT_GT(ai_->speed(), 1);
}

TEST_F(TrafficCarTest, ACarStopsForARedLightsVolumeButNotForOtherVolumes) {
  Object& other = world().create("Volume");
  other.set_position({0, 1, 20});
  auto& volume = other.add<BoxCollider>();
  volume.is_trigger = true;
  volume.size = {4, 2, 0.5f};
  seconds(8);
  EXPECT_GT(car_->position().z, 22) << "a volume of no one's traffic does not hold it";
  Object& red = wall_at(car_->position().z + 30);
  red.get<BoxCollider>()->is_trigger = true;
  red.set_tag(game::kRedLightTag);
  seconds(10);
  EXPECT_EQ(ai_->speed(), 0);
  EXPECT_LT(car_->position().z, red.position().z);
  EXPECT_GT(car_->position().z + 2.2f, red.position().z - 6.0f) << "within its sensors' reach of it";
}

// A corner beside the way, which only an angled sensor reaches, does not hold the car; a car beside the way does.
TEST_F(TrafficCarTest, ACornerBesideTheWayLetsTheCarPassAndACarThereDoesNot) {
  Object& corner = world().create("Esquina");
  corner.set_position({2.2f, 1, 12});
  corner.add<BoxCollider>().size = {1, 2, 1};
  seconds(8);
  EXPECT_GT(car_->position().z, 16) << "it drove past the corner";
  Object& parked = wall_at(car_->position().z + 12);
  parked.set_position(parked.position() + Vec3(2.2f, 0, 0));
  parked.get<BoxCollider>()->size = {1, 2, 1};
  parked.add<Rigidbody>().is_kinematic = true;
  seconds(8);
  EXPECT_EQ(ai_->speed(), 0);
  EXPECT_LT(car_->position().z, parked.position().z);
}

}  // namespace

namespace {

TEST_F(TrafficCarTest, ACarStandsWhileThePlayerIsBesideItEvenOnAClearRoad) {
  Object& around = world().create("Presenca", car_);
  around.set_local_position({0, 0.9f, 0});
  auto& volume = around.add<BoxCollider>();
  volume.is_trigger = true;
  volume.size = {4.8f, 1.8f, 5.7f};
  around.set_layer(kIgnoreRaycastLayer);
  seconds(2);
  Object& player = world().create("Jogador");
  player.set_tag("Player");
  player.add<Rigidbody>().use_gravity = false;
  player.add<CapsuleCollider>().center = {0, 1, 0};
  player.set_position(car_->position() + Vec3(-1.8f, 0, 0));
  seconds(0.2f);
  // The player stands beside the car, which has driven on a little and now stands by his side.
  seconds(2);
  EXPECT_TRUE(ai_->currentColliders);
  EXPECT_EQ(ai_->speed(), 0);
  world().destroy(player);
  seconds(3);
  EXPECT_GT(ai_->speed(), 1) << "it drives on once he is gone";
}

}  // namespace

namespace {

// A way through a crossing from its stop line at z 20 to the lane beyond at z 30: the car waits at the line while a
// vehicle stands in the lane just past the crossing, whatever its sensors see, and goes once there is room.
TEST_F(TrafficCarTest, ACarWaitsAtTheStopLineUntilTheLaneBeyondTheCrossingHasRoom) {
  auto& crossing = world().create("Cruzamento").add<game::TrafficJunction>();
  crossing.object().set_position({0, 0, 25});
  std::vector<Object*> way;
  for (float z : {20.0f, 23.0f, 26.0f, 30.0f}) {
    Object& p = world().create("AIWaypoint");
    p.set_position({0, 0, z});
    auto& point = p.add<game::AIWaypoint>();
    if (z < 30) point.junction = &crossing;
    if (!way.empty()) way.back()->get<game::AIWaypoint>()->nextWaypoint.emplace_back(&p);
    way.push_back(&p);
  }
  way.back()->get<game::AIWaypoint>()->nextWaypoint.emplace_back(ai_->LookAt.get());
  auto& gate = *way.front()->get<game::AIWaypoint>();
  gate.gate = true;
  gate.path = {1, 10, 20};
  ai_->LookAt = way.front();
  auto vehicle_at = [&](float z) -> Object& {
    Object& v = wall_at(z);
    v.get<BoxCollider>()->size = {1.8f, 1.4f, 4.2f};
    v.add<Rigidbody>().is_kinematic = true;
    v.add<game::VeiculoUtils>();
    return v;
  };
  Object& far = vehicle_at(48);  // well down the lane: no reason to wait
  Object& near = vehicle_at(36);
  seconds(8);
  EXPECT_EQ(ai_->speed(), 0);
  EXPECT_LT(car_->position().z, 20) << "it stands short of the stop line";
  EXPECT_EQ(crossing.holders(), 0) << "and keeps it from no one";
  world().destroy(near);
  seconds(5);
  EXPECT_GT(car_->position().z, 26) << "the lane has room now";
  world().destroy(far);
}

}  // namespace
