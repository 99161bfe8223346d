// The motorbike rider: hands on the grips, the crash that throws the rider off, the ragdoll and the stand-up.

#include "game/character/health.h"
#include "game/vehicle/biker_anim.h"
#include "seat_rig.h"

using namespace engine;
using namespace seats;

namespace {

// Every test starts with flat ground and a HUD, and ui is the way the tests press the interact
// button. Bikes and persons are made by each test itself.
class Rider : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ground();
    ui = &hud();
  }
  // The person must already stand inside the seat trigger, as at kBikeStand beside a bike.
  // Boarding is animated, so the loop polls for up to 300 frames until the seated state appears. A
  // failed ASSERT leaves only this helper and the calling test runs on.
  void ride(const Bike& b, Person& p) {
    frames(5);
    ui->m_InteractDown();
    for (int i = 0; i < 300 && !p.in("SitInCar"); ++i) frames(1);
    ASSERT_TRUE(p.in("SitInCar"));
    frames(2);
  }
  game::BikerAnim& rider(const Person& p) { return *p.root->get<game::BikerAnim>(); }
  // Samples the first ragdoll body: physics moves it only while it is not kinematic. An empty
  // ragdoll counts as not limp.
  bool limp(const Person& p) {
    auto& limbs = rider(p).ragdoll;
    return !limbs.empty() && !limbs[0]->is_kinematic;
  }
  game::UIManager* ui = nullptr;
};

TEST_F(Rider, MountingABikeHandsItTheControlsAndTheGrips) {
  Bike b = bike();
  Person p = person(kBikeStand);
  ride(b, p);
  EXPECT_TRUE(b.control->activeControl);
  EXPECT_TRUE(ui->MotoUI->active());
  EXPECT_EQ(ui->bike.get(), b.control);
  EXPECT_TRUE(rider(p).enabled());
  EXPECT_EQ(rider(p).IK_rightHandTarget.get(), b.utils->IKTargetRight.get());
  EXPECT_EQ(p.root->parent(), b.root);
  // The rider is a child of the bike, so the seat is compared in the bike's local space.
  Vec3 seat = b.seat->SitPos->local_position() + p.entry->PositionOffset2;
  EXPECT_LT(distance(p.root->local_position(), seat), 0.01f);
  EXPECT_EQ(b.seat->Door_State, game::Door_Int::Opened) << "a saddle is always open";
}

TEST_F(Rider, ACrashAboveTheLimitThrowsAndKillsTheRiderAndABikeCanBeRiddenAgain) {
  Bike b = bike();
  Person p = person(kBikeStand);
  ride(b, p);
  {
    // The wall's near face is at z = 4.5 and the hull's nose at z = 1. At 95 km/h, about 26.4 m/s,
    // the 3.5 m gap closes in some 0.13 s, well inside the 0.6 s wait.
    BuildScope build;
    Object& wall = world().create("wall");
    wall.set_position({0, 1, 5});
    wall.add<BoxCollider>().size = {10, 2, 1};
  }
  b.control->set_enabled(false);  // a wheel-less bike's own steps play no part in the crash rule
  b.body->set_velocity({0, 0, 95 / 3.6f});
  seconds(0.6f);
  EXPECT_TRUE(b.control->crash);
  EXPECT_FALSE(b.control->activeControl);
  EXPECT_TRUE(limp(p)) << "thrown off as a ragdoll";
  EXPECT_EQ(p.root->parent(), nullptr);
  EXPECT_FALSE(p.root->get<game::Health>()->alive);
  EXPECT_FALSE(p.controller->InCar);
  EXPECT_TRUE(p.camera->active()) << "the on-foot camera is back";

  rider(p).Nascer();
  frames(2);
  EXPECT_FALSE(limp(p));
  EXPECT_TRUE(p.animator->enabled());
  EXPECT_FALSE(p.controller->links->has_seat());

  // The crash killed the rider, so health and the alive flag are restored by hand. Bike and rider
  // also return to their starting poses, because ride() needs the person back in the seat trigger.
  p.root->get<game::Health>()->health = game::HealthCore::kFullHealth;
  p.root->get<game::Health>()->alive = true;
  b.body->set_velocity({0, 0, 0});
  b.root->set_position({0, 0, 0});
  b.root->set_rotation(Quat(1, 0, 0, 0));
  p.root->set_position(kBikeStand);
  p.root->set_rotation(Quat(1, 0, 0, 0));
  b.control->set_enabled(true);
  seconds(1);
  ride(b, p);
  EXPECT_FALSE(b.control->crash) << "getting on again clears the crash";
}

TEST_F(Rider, AtTheLimitOrIntoPeopleTheRiderStaysOn) {
  // The layer also spaces the two runs: layer 19 puts the second bike, rider and wall at x = 57,
  // clear of the first set.
  for (int layer : {0, 19}) {
    Bike b = bike({layer * 3.0f, 0, 0});
    Person p = person(kBikeStand + Vec3(layer * 3.0f, 0, 0));
    ride(b, p);
    {
      BuildScope build;
      Object& wall = world().create("wall");
      wall.set_layer(layer);
      wall.set_position({layer * 3.0f, 1, 5});
      wall.add<BoxCollider>().size = {1, 2, 1};
    }
    float kmh = layer == 0 ? 79 : 120;  // the ground under the bike is on the other safe layer
    b.control->set_enabled(false);
    b.body->set_velocity({0, 0, kmh / 3.6f});
    seconds(0.6f);
    EXPECT_FALSE(b.control->crash) << kmh << " km/h into layer " << layer;
    EXPECT_FALSE(limp(p));
  }
}

TEST_F(Rider, ARiderlessBikeCrashingThrowsNobody) {
  Bike b = bike();
  Person p = person({5, 0, 0});
  {
    // The hull's nose has 10.5 m to go, about 0.38 s at 100 km/h. The wall spans x from -1.5 to
    // 1.5, away from the person at x = 5.
    BuildScope build;
    Object& wall = world().create("wall");
    wall.set_position({0, 1, 12});
    wall.add<BoxCollider>().size = {3, 2, 1};
  }
  frames(5);
  b.body->set_velocity({0, 0, 100 / 3.6f});
  seconds(0.6f);
  EXPECT_TRUE(b.control->crash);
  EXPECT_FALSE(limp(p)) << "the player standing elsewhere stays on foot";
  EXPECT_TRUE(p.root->get<game::Health>()->alive);
}

TEST_F(Rider, AHarmlessThrowStandsTheRiderUpFiveSecondsLater) {
  Bike b = bike();
  Person p = person(kBikeStand);
  ride(b, p);
  rider(p).Lancar(false);
  p.entry->OpenDoor();
  p.entry->Sair();
  frames(2);
  EXPECT_TRUE(limp(p));
  EXPECT_FALSE(p.animator->enabled());
  // Two frames and 4.8 s fall just short of the five seconds, and the next 0.4 s passes them, so
  // the pair of checks brackets the moment of standing up.
  seconds(4.8f);
  EXPECT_TRUE(limp(p)) << "still down";
  seconds(0.4f);
  EXPECT_FALSE(limp(p)) << "back up after 5 s";
  EXPECT_TRUE(p.animator->enabled());
  EXPECT_TRUE(p.root->get<game::Health>()->alive);
  EXPECT_EQ(p.controller->ViewPoint, game::CameraMode::TPS);
  EXPECT_NEAR(p.root->position().y, 0, 0.2f) << "standing on the ground where the body lay";
}

}  // namespace
