// The controller's buttons and timed states: view cycle, aim and fire, the unarmed blow, water and death.

#include "avatar_rig.h"

using namespace engine;

namespace {

/// Weapons and health as their companions would report them.
class Companions final : public game::AvatarLinks {
 public:
  // Slot 0 means empty hands. put_weapon_away goes back to it, and the tests write 1 or 2 to arm
  // the character without building a gun.
  int slot = 0;
  bool living = true;
  bool alive() const override { return living; }
  int current_slot() const override { return slot; }
  void put_weapon_away() override { slot = 0; }
};

class Buttons : public GameTest {
 protected:
  // The links are handed over before the one frame at the end, so each test starts from a
  // controller that has already run once with an unarmed, living character.
  void SetUp() override {
    GameTest::SetUp();
    rig::ground();
    avatar = rig::build_avatar();
    companions = std::make_shared<Companions>();
    avatar.controller->links = companions;
    frames(1);
  }
  game::Controller& c() { return *avatar.controller; }
  rig::Avatar avatar;
  std::shared_ptr<Companions> companions;
};

TEST_F(Buttons, SwitchCamCyclesThirdPersonTheSecondPresetFirstPersonAndBack) {
  // Each mask gets a bit of its own, so the culling mask read back from the camera tells which of
  // the two views is being drawn.
  c().TPS = 1u << 0;
  c().FPS = 1u << 1;
  struct Step {
    game::CameraMode view;
    bool cam2;
  };
  // Cam2 stays true in first person, so neither value identifies a view alone; the pair does:
  // (TPS, true), (FPS, true), (TPS, false).
  const Step cycle[] = {{game::CameraMode::TPS, true}, {game::CameraMode::FPS, true}, {game::CameraMode::TPS, false}};
  for (const Step& s : cycle) {
    c().T_SwitchCam();
    frames(1);
    EXPECT_EQ(c().ViewPoint, s.view);
    EXPECT_EQ(c().Cam2, s.cam2);
    EXPECT_EQ(avatar.camera->culling_mask, s.view == game::CameraMode::FPS ? c().FPS : c().TPS);
  }
  // The cycle has just come back to Cam2 false, and a switch that went through would make it true.
  // That is why false here shows the press was ignored.
  c().Aim = true;
  c().T_SwitchCam();
  EXPECT_FALSE(c().Cam2) << "no switch while aiming";
  EXPECT_EQ(avatar.camera->field_of_view, 50) << "the view switch leaves the field of view alone";
}

TEST_F(Buttons, AnUnarmedBlowLastsHalfASecondAndItsStanceFiveUnlessSprintEndsIt) {
  c().T_MeleeAttack(true);
  EXPECT_TRUE(c().Attack);
  EXPECT_TRUE(c().Agressive);
  // 0.6 s is past the blow's half second but well inside the stance's five. The next 4.6 s bring
  // the total to 5.2 s, just past the end of the stance.
  seconds(0.6f);
  EXPECT_FALSE(c().Attack);
  EXPECT_TRUE(c().Agressive);
  seconds(4.6f);
  EXPECT_FALSE(c().Agressive) << "the stance ends five seconds after the blow";

  // The second blow raises the stance afresh. Two frames later its timer is far from done, so its
  // end can be put down to the sprint.
  c().T_MeleeAttack(true);
  frames(1);
  c().T_Sprint();
  frames(1);
  EXPECT_FALSE(c().Agressive) << "sprinting drops the stance at once";
}

TEST_F(Buttons, HipFireStartsATenthOfASecondAfterThePressAndAimingFiresAtOnce) {
  companions->slot = 1;
  c().T_MeleeAttack(true);
  frames(1);
  EXPECT_TRUE(c().Aim) << "holding fire raises the aim pose";
  EXPECT_FALSE(c().Attack);
  // Together with the frame above, the hold is now longer than the tenth of a second before hip
  // fire begins.
  seconds(0.15f);
  EXPECT_TRUE(c().Attack);
  c().T_MeleeAttack(false);
  frames(1);
  EXPECT_FALSE(c().Attack);

  c().T_MeleeAttack(true);
  // Letting go after 0.05 s falls inside the delay. The 0.3 s that follow outlast it, so a shot
  // left pending by the press would show up as Attack.
  seconds(0.05f);
  c().T_MeleeAttack(false);
  seconds(0.3f);
  EXPECT_FALSE(c().Attack) << "a tap shorter than the delay never fires";

  c().T_SetAim(0);
  c().T_MeleeAttack(true);
  // One frame is shorter than the hip-fire delay, so Attack can be true here only if the latch
  // skips that delay.
  frames(1);
  EXPECT_TRUE(c().Attack) << "with the aim latch on, fire is immediate";
  EXPECT_TRUE(avatar.animator->get_bool("Fire"));
  EXPECT_EQ(avatar.animator->get_integer("WeaponSlot"), 1);
}

TEST_F(Buttons, InWaterTheButtonsAreIgnoredAndTheWeaponPutAway) {
  companions->slot = 2;
  c().Swim = true;
  c().T_SetAim(0);
  c().T_Crouch();
  c().T_Jump();
  c().T_MeleeAttack(true);
  frames(1);
  EXPECT_FALSE(c().aimButtonPressed);
  EXPECT_FALSE(c().Crouch);
  EXPECT_FALSE(c().Parkour);
  EXPECT_FALSE(c().fireButtonPressed);
  // In the fake, only put_weapon_away writes the slot, so 0 shows that the controller called it.
  EXPECT_EQ(companions->slot, 0);
  EXPECT_EQ(c().VerticalVelocity, 0) << "no gravity while swimming";
}

TEST_F(Buttons, DeathClearsCombatLadderAndSwimEveryFrame) {
  companions->slot = 1;
  c().T_SetAim(0);
  frames(1);
  // Without an aim that really took hold, the cleared flag after death would prove nothing, so the
  // test stops here if it did not.
  ASSERT_TRUE(c().Aim);
  companions->living = false;
  c().Swim = c().Ladder = c().Agressive = true;
  frames(1);
  EXPECT_FALSE(c().Aim || c().Attack || c().Agressive || c().Ladder || c().Swim);
}

TEST_F(Buttons, TheStickDrivesGaitsOnFootAndRawValuesInACarOrWhileAiming) {
  struct Row {
    const char* situation;
    bool in_car, aim, sprint;
    Vec2 stick;
    float speed, dir;
  };
  // On foot the stick picks a gait and Dir stays 0: (0.5, -0.5) gives walking speed 1, and a push
  // of just 0.3 gives 3 with sprint. In a car or while aiming, y becomes Speed and x becomes Dir.
  // Sprint doubles both while aiming, so (0.5, 0.25) gives Speed 0.5 and Dir 1.
  const Row rows[] = {
      {"walk diagonal back", false, false, false, {0.5f, -0.5f}, 1, 0},
      {"sprint", false, false, true, {0, 0.3f}, 3, 0},
      {"in a car", true, false, false, {0.4f, -0.7f}, -0.7f, 0.4f},
      {"aiming", false, true, false, {0.5f, 0.25f}, 0.25f, 0.5f},
      {"aiming while sprinting", false, true, true, {0.5f, 0.25f}, 0.5f, 1},
  };
  for (const Row& r : rows) {
    SCOPED_TRACE(r.situation);
    // The rows share one controller with no reset between them, so each writes all the flags it
    // depends on and nothing leaks from the row before.
    companions->slot = r.aim ? 1 : 0;
    c().aimButtonPressed = r.aim;
    c().InCar = r.in_car;
    c().Sprint = r.sprint;
    c().input.value = r.stick;
    frames(2);
    EXPECT_FLOAT_EQ(c().Speed, r.speed);
    EXPECT_FLOAT_EQ(c().Dir, r.dir);
  }
}

}  // namespace

namespace {

class Capsule : public GameTest {};

TEST_F(Capsule, AMoveResizesTheCapsuleAndLaddersAndWaterSwitchTheBodysGravityOff) {
  rig::ground();
  rig::Avatar a = rig::build_avatar();
  auto* capsule = a.root->get<CharacterController>();
  frames(2);
  EXPECT_FLOAT_EQ(capsule->height, 1.8f);
  a.controller->T_Jump();
  frames(3);
  // The sizes below belong to this animation state, so the test ends here if the jump has not
  // reached it.
  ASSERT_TRUE(a.animator->get_current_state_info(0).is_name("Jump_Action"));
  EXPECT_FLOAT_EQ(capsule->height, 1.4f) << "the move's own capsule";
  EXPECT_FLOAT_EQ(capsule->center.y, 0.7f);
  EXPECT_FLOAT_EQ(capsule->center.z, 0.06f);
  EXPECT_FLOAT_EQ(a.root->get<CapsuleCollider>()->height, 1.4f) << "the body's capsule follows";
  seconds(1.5f);
  EXPECT_FLOAT_EQ(capsule->height, 1.8f) << "back to the standing capsule";

  EXPECT_TRUE(a.body->use_gravity);
  // Each flag is raised and lowered alone, which shows that either one is enough to switch gravity
  // off and that clearing it brings gravity back.
  for (bool* flag : {&a.controller->Ladder, &a.controller->Swim}) {
    *flag = true;
    frames(1);
    EXPECT_FALSE(a.body->use_gravity);
    *flag = false;
    frames(1);
    EXPECT_TRUE(a.body->use_gravity);
  }
}

}  // namespace
