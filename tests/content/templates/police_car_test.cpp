// The police car on a flat test ground: its drive pulls, brakes and backs up; its driver follows a player on foot,
// stops to let an officer out, backs out of a wall it is stuck against, and goes away with its officer.

#include "content/templates/police_cars.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/action_car.h"
#include "game/character/health.h"
#include "game/city/ai_law.h"
#include "game/city/car_drive.h"
#include "game/city/garagem.h"
#include "game/city/nav_car_ai_control.h"
#include "game/city/police_lights.h"
#include "game/game_fixture.h"
#include "game/vehicle/veiculo_utils.h"

using namespace engine;
using game::CarDrive;
using game::NavCarAiControl;

namespace {

class PoliceCarTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    content::templates::register_police_templates();
    // An officer with a brain and a police marker, standing where it is put.
    templates().add("TestCop", [](Object& o) {
      o.add<game::Health>();
      o.add<game::MASAIBrain>();
      o.add<game::AILaw>();
    });
    BuildScope build;
    Object& ground = world().create("Chao");
    auto& box = ground.add<BoxCollider>();
    box.size = {600, 1, 600};
    box.center = {0, -0.5f, 0};
    ground.set_layer(game::VeiculoUtilsCore::kGroundLayer);
    player = &world().create("Player");
    player->set_tag("Player");
    player->set_position({0, 0, 200});
    garage = &world().create("Garagem").add<game::Garagem>();
  }
  /// A police car of the pool at the origin, facing +z.
  Object& car(bool driving = true) {
    Object* c = templates().instantiate(content::templates::kPoliceCar, {0, 0.05f, 0});
    c->set_parent(&garage->object());
    garage->carros.push_back(c);
    garage->CarrosCena += 1;
    c->get<NavCarAiControl>()->Cop = "TestCop";
    // Without its driver the car is left to the test's own hands on the drive.
    if (!driving) c->get<NavCarAiControl>()->set_enabled(false);
    return *c;
  }
  static float kmh(Object& c) { return c.get<CarDrive>()->current_speed_kmh(); }
  static float forward_speed(Object& c) { return dot(c.get<Rigidbody>()->velocity(), c.forward()); }
  int officers() const {
    int n = 0;
    for (auto& o : world().objects()) n += o->name == "TestCop(Clone)" && !o->destroying();
    return n;
  }

  Object* player = nullptr;
  game::Garagem* garage = nullptr;
};

TEST_F(PoliceCarTest, TheDrivePullsBrakesAndBacksUpFromAStandstill) {
  Object& c = car(false);
  auto& drive = *c.get<CarDrive>();
  seconds(1);
  for (int i = 0; i < 6 * 50; ++i) {
    drive.Move(0, 1, 0, 0);
    frames(1);
  }
  EXPECT_GT(kmh(c), 50);
  EXPECT_EQ(drive.driving_direction(), 1);
  EXPECT_GT(dot(c.up(), kUp), 0.95f);
  // Braking hard at speed slows the car without backing it up.
  for (int i = 0; i < 120 && kmh(c) > 6; ++i) {
    drive.Move(0, 0, 1, 0);
    frames(1);
    EXPECT_FALSE(drive.reversing());
  }
  EXPECT_LT(kmh(c), 10);
  // Held on at walking pace, the foot brake backs the car up.
  for (int i = 0; i < 180; ++i) {
    drive.Move(0, 0, 1, 0);
    frames(1);
  }
  EXPECT_TRUE(drive.reversing());
  EXPECT_LT(forward_speed(c), -2);
  EXPECT_EQ(drive.driving_direction(), -1);
}

TEST_F(PoliceCarTest, AFollowingCarStopsNearAPlayerOnFootAndLetsOneOfficerOut) {
  player->set_position({0, 0, 45});
  Object& c = car();
  auto& ai = *c.get<NavCarAiControl>();
  for (int s = 0; s < 30 && ai.m_Driving; ++s) seconds(0.5f);
  EXPECT_FALSE(ai.m_Driving);
  EXPECT_EQ(ai.navigationMode, NavCarAiControl::NavigationMode::FollowTarget);
  EXPECT_LT(ai.distanceToTarget, NavCarAiControl::kDropDistance);
  EXPECT_GT(ai.distanceToTarget, 2);
  ASSERT_TRUE(ai.driver);
  EXPECT_EQ(officers(), 1);
  // Standing with its officer out, the car lets nobody else out.
  seconds(2);
  EXPECT_EQ(officers(), 1);
  EXPECT_LT(kmh(c), 1);
}

TEST_F(PoliceCarTest, WhenThePlayerDrivesOffTheOfficerWalksBackAndTheCarDrivesOn) {
  auto& seat = player->add<game::Action_Car>();
  player->set_position({0, 0, 30});
  Object& c = car();
  auto& ai = *c.get<NavCarAiControl>();
  for (int s = 0; s < 30 && !ai.driver; ++s) seconds(0.5f);
  ASSERT_TRUE(ai.driver);
  game::MASAIBrain& officer = *ai.driver;
  EXPECT_EQ(officer.carCop.get(), &ai);
  EXPECT_FALSE(officer.CarTarget);
  // Some steps from the door, so that he is still out when he is called back.
  officer.object().set_position(ai.positionCop->position() + Vec3(6, 0, 0));
  frames(1);
  seat.InSit = true;
  frames(2);
  ASSERT_TRUE(ai.driver) << "the officer is still out";
  ASSERT_EQ(officer.CarTarget.get(), ai.positionCop.get());
  // At the door the officer gets in: gone, and the car is under way again.
  officer.object().set_position(ai.positionCop->position());
  frames(3);
  EXPECT_EQ(officers(), 0);
  EXPECT_TRUE(ai.m_Driving);
  EXPECT_FALSE(ai.driver);
  seconds(2);
  EXPECT_GT(kmh(c), 5);
}

TEST_F(PoliceCarTest, ACarStuckAgainstAWallBacksOutOfIt) {
  Object& wall = world().create("Muro");
  wall.add<BoxCollider>().size = {30, 3, 1};
  wall.set_position({0, 1.5f, 9});
  player->set_position({0, 0, 60});
  Object& c = car();
  auto& ai = *c.get<NavCarAiControl>();
  // The sensors cannot steer it round a wall straight ahead: it drives on into the wall and stops there.
  bool reversed = false, backed_away = false;
  for (int i = 0; i < 60 * 12 && !backed_away; ++i) {
    frames(1);
    reversed = reversed || ai.reversingNow;
    backed_away = reversed && forward_speed(c) < -1.5f;
  }
  EXPECT_TRUE(reversed);
  EXPECT_TRUE(backed_away);
  // The backing up ends after four seconds stuck at most.
  for (int i = 0; i < 60 * 4 && ai.reversingNow; ++i) frames(1);
  EXPECT_FALSE(ai.reversingNow);
}

TEST_F(PoliceCarTest, ACarPutAwayTakesItsOfficerWithIt) {
  player->set_position({0, 0, 20});
  Object& c = car();
  auto& ai = *c.get<NavCarAiControl>();
  for (int s = 0; s < 20 && !ai.driver; ++s) seconds(0.5f);
  ASSERT_EQ(officers(), 1);
  garage->GuardarTudo();
  frames(1);
  EXPECT_FALSE(c.active_self());
  EXPECT_EQ(officers(), 0);
}

TEST_F(PoliceCarTest, ACarWhoseOfficerDiedGoesAwayOnceUnseen) {
  Object& c = car();
  auto& ai = *c.get<NavCarAiControl>();
  frames(2);
  ASSERT_TRUE(ai.Invisivel);  // no camera here
  ai.GuardarDelay();
  EXPECT_FALSE(c.active_self());
  EXPECT_FALSE(ai.Destruir);
  EXPECT_EQ(garage->CarrosCena, 0);
}

TEST_F(PoliceCarTest, ThePoliceCarIsMarkedForTheRamRuleAndFlashesItsLightBar) {
  Object& c = car(false);
  EXPECT_TRUE(c.get<game::VeiculoUtils>()->CarroPolicia);
  auto& lights = *c.get<game::PoliceLights>();
  ASSERT_FALSE(lights.redLights.empty());
  ASSERT_FALSE(lights.blueLights.empty());
  bool red = false, blue = false, both = false;
  for (int i = 0; i < 60; ++i) {
    frames(1);
    red = red || lights.redLights[0]->active_self();
    blue = blue || lights.blueLights[0]->active_self();
    both = both || (lights.redLights[0]->active_self() && lights.blueLights[0]->active_self());
  }
  EXPECT_TRUE(red && blue);
  EXPECT_FALSE(both);
  EXPECT_TRUE(lights.siren->is_playing());
}

}  // namespace
