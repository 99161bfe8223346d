#include <gtest/gtest.h>

#include "game/city/city_fixture.h"
#include "game/city/iapolice.h"

namespace {

using game::MoveState;

struct RangeCase {
  const char* what;
  float distance;  // metres to a live target
  bool armed, officer;
  bool aims;
  MoveState moves;  // ignored for a passer-by, which keeps moving as it did
};

// With KeepDistance 2 and ShootFromRange 10: aim within 6.32 m; an armed officer walks within 3.46 m and stands
// within 1.41 m; an unarmed one walks only within 2 m; a passer-by keeps whatever it was doing.
TEST_F(CityTest, BrainsAimAndCloseInByTheirRanges) {
  const RangeCase cases[] = {
      {"armed officer in range, far", 6.0f, true, true, true, MoveState::Running},
      {"armed officer out of range", 6.5f, true, true, false, MoveState::Running},
      {"armed officer walking in", 3.4f, true, true, true, MoveState::Walking},
      {"armed officer standing", 1.3f, true, true, true, MoveState::Idle},
      {"unarmed officer walking in", 1.9f, false, true, false, MoveState::Walking},
      {"unarmed officer running", 2.1f, false, true, false, MoveState::Running},
      {"armed passer-by", 3.0f, true, false, true, MoveState::Idle},
  };
  float x = -40;
  for (const RangeCase& c : cases) {
    game::MASAIBrain& brain = make_body({x, 0, -40}, c.armed, c.officer);
    game::Health& target = make_target({x, 0, -40 + c.distance});
    frames(2);
    const MoveState before = brain.AIMovementState;
    brain.set_Target(&target.object());
    frames(1);
    EXPECT_EQ(brain.Aim, c.aims) << c.what;
    EXPECT_EQ(brain.AIMovementState, c.officer ? c.moves : before) << c.what;
    x += 12;
  }
}

TEST_F(CityTest, DeadTargetIsDroppedAndTheGunLowered) {
  game::MASAIBrain& brain = make_body({0, 0, 0}, true, true);
  game::Health& target = make_target({0, 0, 3});
  frames(2);
  brain.set_Target(&target.object());
  frames(1);
  ASSERT_TRUE(brain.Aim);
  target.health = 0;
  frames(2);
  EXPECT_EQ(brain.Target(), nullptr);
  EXPECT_FALSE(brain.Aim);
  EXPECT_FALSE(brain.Attack);
}

// A shooter that is gone, or has no hit points to tell whether it lives, is forgotten; a live one is fled from.
TEST_F(CityTest, UnarmedBodyFleesALiveShooterAndForgetsOthers) {
  game::MASAIBrain& brain = make_body({0, 0, 0});
  frames(2);
  auto& life = *brain.object().get<game::Health>();

  engine::Object& thing = engine::world().create("Coisa");
  life.LastShooter = &thing;
  frames(1);
  EXPECT_FALSE(life.LastShooter) << "a shooter without hit points";

  game::Health& shooter = make_target({10, 0, 10});
  life.LastShooter = &shooter.object();
  frames(1);
  EXPECT_EQ(brain.AIMovementState, MoveState::Running);

  engine::world().destroy(shooter.object());
  frames(2);
  EXPECT_FALSE(life.LastShooter);
  EXPECT_NE(brain.AIMovementState, MoveState::Running);
}

TEST_F(CityTest, BrainShotsHurtForHalfTheGunsDamageAndAnEmptyGunOnlyClicks) {
  game::MASAIBrain& loaded = make_body({-10, 0, 0}, true, true, 12);
  game::Health& first = make_target({-10, 0, 4});
  game::MASAIBrain& empty = make_body({10, 0, 0}, true, true, 0);
  game::Health& second = make_target({10, 0, 4});
  frames(2);
  loaded.set_Target(&first.object());
  empty.set_Target(&second.object());
  frames(40);
  auto& gun = *loaded.Gun->get<game::WeaponInfo>();
  const int fired = 12 - gun.AmmoLeft;
  ASSERT_GT(fired, 0);
  EXPECT_FLOAT_EQ(first.health, 100 - 20.0f * fired);
  auto& dry = *empty.Gun->get<game::WeaponInfo>();
  EXPECT_EQ(dry.AmmoLeft, 0);
  EXPECT_GT(dry.nextFire, 0) << "the click keeps the gun's cadence";
  EXPECT_FLOAT_EQ(second.health, 100);
}

TEST_F(CityTest, OfficerTakesThePlayerWhileWantedAndLetsGoAtZero) {
  game::Health& player = make_target({0, 0, 20});
  hub->player = &player.object();
  game::MASAIBrain& officer = make_body({0, 0, 0}, true, true);
  frames(2);
  police->wanted = 1;
  frames(1);
  EXPECT_EQ(officer.Target(), &player.object());
  player.LastShooter = &officer.object();
  police->wanted = 0;
  frames(1);
  EXPECT_EQ(officer.Target(), nullptr);
  EXPECT_FALSE(player.LastShooter);
}

// The officer at the station stands and fires at a player in short range, and his shots land on the player's body.
TEST_F(CityTest, StationOfficerStandingClosePutsShotsIntoThePlayer) {
  auto build = std::make_unique<engine::BuildScope>();
  engine::Object& player = engine::world().create("Jogador");
  player.set_tag("Player");
  player.set_position({0, 0, 5});
  auto& body = player.add<engine::CapsuleCollider>();
  body.center = {0, 0.9f, 0};
  body.height = 1.8f;
  body.radius = 0.35f;
  auto& life = player.add<game::Health>();
  life.health = 100;
  life.PersonagemPrincipal = true;
  engine::Object& officer = engine::world().create("IAPOLICE");
  auto& guard = officer.add<game::IAPOLICE>();
  guard.gameobject = &engine::world().create("Mira", &officer);
  guard.pontodeReferencia = &engine::world().create("PontoMira");
  build.reset();
  frames(60);
  EXPECT_LT(guard.pente, game::IAPOLICE::kMagazine);
  EXPECT_LT(life.health, 100) << "aimed at the body, some of the shots hurt";
}

}  // namespace
