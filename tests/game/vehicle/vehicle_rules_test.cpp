// What a vehicle does to what it hits: running people over, police rams, and motorbike crashes that throw the rider.

#include "game/character/health.h"
#include "game/vehicle/biker_anim.h"
#include "seat_rig.h"

using namespace engine;
using namespace seats;

namespace {

TEST(VehicleRules, SpeedThresholds) {
  struct Case {
    float kmh;
    bool runs_over;
    float ram;  // damage at 2 per km/h
    bool throws;
  };
  // Running over looks at speed in either direction and includes the limit itself, so 20 and -20
  // both count. Ram damage is twice the forward speed and 0 in reverse. Throwing the rider needs
  // more than 80 forwards: 80 does not, 81 does, -120 does not.
  const Case cases[] = {
      {20, true, 40, false},  {-20, true, 0, false}, {19.9f, false, 39.8f, false}, {-19.9f, false, 0, false},
      {80, true, 160, false}, {81, true, 162, true}, {10, false, 20, false},       {-120, true, 0, false},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(game::runs_over(c.kmh, 20), c.runs_over) << c.kmh;
    EXPECT_FLOAT_EQ(game::ram_damage(c.kmh, 2), c.ram) << c.kmh << " km/h: reversing never heals";
    EXPECT_EQ(game::throws_rider(0, c.kmh, 80), c.throws) << c.kmh;
  }
  // On these two layers even 200 km/h throws nobody, while the rows above use layer 0, where 81 is
  // enough.
  for (int layer : {16, 19}) EXPECT_FALSE(game::throws_rider(layer, 200, 80)) << "layer " << layer;
}

TEST(VehicleRules, ForwardSpeedIsSignedInTheVehiclesFrame) {
  // A quarter turn about the vertical points the vehicle along +x. Moving 10 m/s that way is 36
  // km/h, the opposite way -36, and motion along z is purely sideways and counts as 0.
  Quat facing_east = euler({0, 90, 0});
  EXPECT_NEAR(game::forward_kmh(facing_east, {10, 0, 0}), 36, 1e-3f);
  EXPECT_NEAR(game::forward_kmh(facing_east, {-10, 0, 0}), -36, 1e-3f);
  EXPECT_NEAR(game::forward_kmh(facing_east, {0, 0, 10}), 0, 1e-3f);
}

class Impacts : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ground();
    hud();
  }
  // A body that can be hurt, standing or sitting, with nothing that moves it.
  game::Health& someone(const char* name, Vec3 at) {
    BuildScope build;
    Object& o = world().create(name);
    o.set_position(at);
    auto& shape = o.add<CapsuleCollider>();
    // Half of the 1.8 height, so the capsule stands with its foot at the object's origin.
    shape.center = {0, 0.9f, 0};
    shape.height = 1.8f;
    shape.radius = 0.3f;
    return o.add<game::Health>();
  }
  void launch(Car& c, float kmh) {
    // Velocity is in metres per second, so 36 km/h becomes 10 along the car's own forward
    // direction.
    c.body->set_velocity(c.root->forward() * (kmh / 3.6f));
    frames(1);
  }
};

TEST_F(Impacts, ACarFastEnoughKillsWhoeverItHits) {
  Car c = car({0, 0, 0});
  game::Health& walker = someone("walker", {0, 0, 3.2f});
  frames(2);
  // Above the limit of 20 used in the threshold table, and fast enough to cover the gap to the
  // walker within half a second.
  launch(c, 30);
  seconds(0.5f);
  EXPECT_FALSE(walker.alive);
}

TEST_F(Impacts, APoliceRamHurtsOnlyTheFirstLivingOccupantAndReversingHurtsNobody) {
  Car target = car({0, 0, 6});
  {
    BuildScope build;
    Object& second = world().create("PassengerDoor", target.root);
    second.add<game::DoorInteraction>();
  }
  auto seats = target.root->get_all_in_children<game::DoorInteraction>();
  // The occupants stand far from the collision and are tied to the car only through the doors'
  // User, so any damage must have come through the seats and not through contact.
  game::Health& driver = someone("driver", {20, 0, 0});
  game::Health& passenger = someone("passenger", {24, 0, 0});
  seats[0]->User = &driver.object();
  seats[1]->User = &passenger.object();
  Car police = car({0, 0, 0});
  police.utils->CarroPolicia = true;
  frames(2);
  launch(police, 36);
  seconds(0.5f);
  float damage = game::HealthCore::kFullHealth - driver.health;
  EXPECT_GT(damage, 60) << "2 per km/h at a little under 36 km/h, after the ground's friction";
  // The upper bound is 2 x 36, the damage at full launch speed with nothing lost to friction.
  EXPECT_LE(damage, 72);
  EXPECT_FLOAT_EQ(passenger.health, game::HealthCore::kFullHealth);

  Car behind = car({12, 0, -6});
  // The passenger is still at full health after the first ram, so this second target can use the
  // same body.
  behind.door->User = &passenger.object();
  Car reversing = car({12, 0, 0});
  reversing.utils->CarroPolicia = true;
  frames(2);
  // Drives backwards at 36 km/h, the speed of the first ram, so only the direction differs.
  reversing.body->set_velocity({0, 0, -10});
  seconds(0.5f);
  EXPECT_FLOAT_EQ(passenger.health, game::HealthCore::kFullHealth) << "a reversing ram neither hurts nor heals";
}

}  // namespace
