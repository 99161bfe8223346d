// Water: swimming at the held depth and the driver thrown out of a vehicle driven in. The sensor that keeps a
// parked car from being pushed by the walker.

#include "game/character/capsule_fitter.h"
#include "game/character/limitar_movimento.h"
#include "game/character/water_system.h"
#include "seat_rig.h"

using namespace engine;
using namespace seats;

namespace {

constexpr float kWaterTop = 1.0f;

// Dry land up to z = 10, then open water to z = 60, 6 m deep.
void shore() {
  BuildScope build;
  Object& land = world().create("land");
  land.set_position({0, -0.5f, -90});
  land.add<BoxCollider>().size = {200, 1, 200};
  Object& sea = world().create("sea");
  sea.set_position({0, kWaterTop - 3, 35});
  auto& volume = sea.add<BoxCollider>();
  volume.is_trigger = true;
  volume.size = {200, 6, 50};
  sea.add<game::WaterSystem>();
}

class Water : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    shore();
    ui = &hud();
  }
  game::UIManager* ui = nullptr;
};

TEST_F(Water, SwimmersAreHeldAtTheSameDepthWhateverTheirHeight) {
  Person tall = person({0, 0.5f, 30});
  Person small = person({5, 0.5f, 30});
  {
    BuildScope build;
    // A shorter body of the cast.
    Object& bia = world().create("Bia");
    bia.set_position({10, 0.5f, 30});
    content::templates::build_player_character(bia, content::templates::playable_characters()[1].look);
    small.root = &bia;
    small.controller = bia.get<game::Controller>();
  }
  seconds(3);
  for (const Person* p : {&tall, &small}) {
    EXPECT_TRUE(p->controller->Swim) << p->root->name;
    EXPECT_NEAR(p->root->position().y, kWaterTop - game::WaterSystemCore::kSwimDepth, 0.05f) << p->root->name;
  }
}

TEST_F(Water, LeavingTheWaterEndsTheSwim) {
  Person p = person({0, 0.5f, 30});
  seconds(1);
  ASSERT_TRUE(p.controller->Swim);
  p.root->set_position({0, 0.2f, 0});
  seconds(0.5f);
  EXPECT_FALSE(p.controller->Swim);
}

TEST_F(Water, DrivingIntoTheSeaThrowsTheDriverOutWhoThenSwims) {
  Car c = car({0, 0, 0});
  Person p = person();
  frames(5);
  ui->m_InteractDown();
  seconds(4);
  ASSERT_TRUE(p.in("SitInCar"));
  c.body->is_kinematic = true;
  c.root->set_position({0, 0, 14});  // the door's side now in the water
  frames(6);
  EXPECT_TRUE(p.in("SitInCar")) << "not before 0.2 s";
  frames(8);
  EXPECT_TRUE(p.animator->is_in_transition(0) || p.in("GetOut 0"))
      << "on the way out 0.2 s after the seat entered the water";
  seconds(3);
  EXPECT_FALSE(p.controller->InCar);
  EXPECT_FALSE(p.controller->links->has_seat());
  EXPECT_TRUE(p.controller->Swim);
}

class Sensor : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ground();
    hud();
  }
};

TEST_F(Sensor, WalkingUpToAParkedCarFreezesItAndSteppingBackReleasesIt) {
  Car c = car({0, 0, 2.6f});  // its tail 0.3 m ahead of the sensor
  Person p = person({0, 0, 0});
  frames(8);
  EXPECT_TRUE(c.body->is_kinematic);
  EXPECT_FALSE(c.body->use_gravity);
  p.root->set_position({0, 0, -3});
  frames(4);
  EXPECT_FALSE(c.body->is_kinematic) << "released within 0.05 s";
  EXPECT_TRUE(c.body->use_gravity);
}

TEST_F(Sensor, ACarFrozenAndThenReplacedStaysFrozenUntilTheWalkerDrives) {
  Car first = car({0, 0, 2.6f});
  Person p = person({0, 0, 0});
  frames(8);
  ASSERT_TRUE(first.body->is_kinematic);
  first.root->set_position({30, 0, 0});
  Car second = car({0, 0, 2.6f});
  frames(8);
  EXPECT_TRUE(first.body->is_kinematic) << "the sensor remembers only the last car it froze";
  EXPECT_TRUE(second.body->is_kinematic);
  p.controller->InCar = true;  // as a driver's, for one check
  p.root->get<game::LimitarMovimento>()->ChecarColisao();
  EXPECT_FALSE(second.body->is_kinematic) << "a driver's sensor lets the car go";
}

}  // namespace
