// Getting into and out of a car: the animated entry and exit, the seat and cameras, the speed gates, the lock, and
// one press never doing both.

#include "seat_rig.h"

using namespace engine;
using namespace seats;

namespace {

// Takes a character through the whole cycle of door, seat and exit, and checks ownership, cameras,
// speed gates and foot placement on the way. A test builds a car and a person, lets five frames
// pass so that the door's volume can notice the person, presses interact and waits with
// until_state for a named animation state. Some results come a little after the state begins, so a
// few frames or seconds often pass before they are checked. The fixture keeps the display in ui
// because the press goes through it.
class EntryExit : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ground();
    ui = &hud();
  }
  void press() { ui->m_InteractDown(); }
  // Lets time pass until the state is reached, at most `limit` seconds; true when it was.
  bool until_state(const Person& p, const char* state, float limit = 5) {
    // The state is tested before each frame and once more after the last one, so a state already
    // reached costs no time and one reached on the final frame still counts.
    for (int i = 0; i < int(limit * 60); ++i) {
      if (p.in(state)) return true;
      frames(1);
    }
    return p.in(state);
  }
  game::UIManager* ui = nullptr;
};

TEST_F(EntryExit, APressAtTheDoorSeatsTheCharacterAndAnotherLetsItOut) {
  Car c = car();
  Person p = person();
  frames(5);
  ASSERT_EQ(p.entry->PortaAtual.get(), c.door) << "standing in the door's volume";
  press();
  frames(2);
  EXPECT_EQ(c.door->User.get(), p.root);
  EXPECT_TRUE(p.controller->links->has_seat());
  ASSERT_TRUE(until_state(p, "SitInCar"));
  EXPECT_TRUE(p.controller->InCar);
  EXPECT_TRUE(p.entry->InSit);
  EXPECT_EQ(p.root->parent(), c.root) << "seated, the character rides with the car";
  EXPECT_TRUE(c.chase->active()) << "the car's camera shows";
  EXPECT_FALSE(p.camera->active()) << "the on-foot camera is off";
  EXPECT_EQ(c.door->Door_State, game::Door_Int::Closed);
  // The character is a child of the car by now, so its place is compared in local coordinates.
  Vec3 seat = c.door->SitPos->local_position() + p.entry->PositionOffset;
  EXPECT_LT(distance(p.root->local_position(), seat), 0.01f);

  press();
  ASSERT_TRUE(until_state(p, "GetOut 0", 1));
  frames(2);
  EXPECT_FALSE(p.controller->InCar);
  EXPECT_EQ(p.root->parent(), nullptr);
  EXPECT_TRUE(p.camera->active());
  EXPECT_FALSE(c.chase->active());
  // InCar falls as soon as the exit begins, but the seat is held until an event later in the exit,
  // so the clip needs time to play.
  seconds(2);
  EXPECT_FALSE(p.controller->links->has_seat()) << "the exit's event released the seat";
  EXPECT_EQ(c.door->User.get(), nullptr);
  EXPECT_TRUE(p.in("Movement"));
  Vec3 stand = c.door->StandPos->position();
  // Both heights are set to 0, so only the distance over the ground counts, measured from a point
  // 0.11 m to the -x side of the stand point.
  EXPECT_LT(distance(Vec3(p.root->position().x, 0, p.root->position().z), Vec3(stand.x - 0.11f, 0, stand.z)), 0.3f)
      << "back on foot beside the door";
}

TEST_F(EntryExit, OneLongPressEntersButNeverLeavesAgain) {
  car();
  Person p = person();
  frames(5);
  // The flag is written directly because a press through m_InteractDown would end by itself after
  // half a second.
  ui->interactTrigger = true;  // held on through the whole entry
  ASSERT_TRUE(until_state(p, "SitInCar"));
  seconds(1);
  EXPECT_TRUE(p.in("SitInCar")) << "the press that got in does not get out";
  // The flag has to be seen down for a frame, or raising it again would not count as a new press.
  ui->interactTrigger = false;
  frames(1);
  ui->interactTrigger = true;
  EXPECT_TRUE(until_state(p, "GetOut 0", 1)) << "a new press does";
  seconds(2);  // still held
  EXPECT_FALSE(p.controller->links->has_seat()) << "the press that got out does not get back in";
}

TEST_F(EntryExit, AMovingCarIsNotEnteredAndAFastOneNotLeft) {
  Car c = car();
  Person p = person();
  frames(5);
  c.utils->Velocidade = 1.5f;
  c.body->is_kinematic = true;  // the speed stays as set
  // With this component switched off as well, the speeds written below are not worked out afresh
  // from the body.
  c.utils->set_enabled(false);
  press();
  // A full second outlasts the half-second pulse, so no old press is waiting when the speed drops
  // to 1.4.
  seconds(1);
  EXPECT_EQ(c.door->User.get(), nullptr) << "1.5 km/h is too fast to get in";
  c.utils->Velocidade = 1.4f;
  seconds(0.5f);
  press();
  ASSERT_TRUE(until_state(p, "SitInCar"));
  c.utils->Velocidade = 20;
  press();
  seconds(1);
  EXPECT_TRUE(p.in("SitInCar")) << "20 km/h is too fast to get out";
  // The speed is compared with its sign, so -40 lies below the limit that 20 exceeds.
  c.utils->Velocidade = -40;
  press();
  EXPECT_TRUE(until_state(p, "GetOut 0", 1)) << "reversing at any speed counts as slow";
}

TEST_F(EntryExit, ALockedCarIsUnlockedByTheAnimationAndThenEntered) {
  Car c = car({0, 0, 0}, true);
  Person p = person();
  frames(5);
  press();
  ASSERT_TRUE(until_state(p, "UnlockDoor", 1));
  // Still locked as the state begins, which shows that the unlocking happens during the clip and
  // not at the press.
  EXPECT_TRUE(c.utils->VeiculoTrancado);
  ASSERT_TRUE(until_state(p, "SitInCar"));
  EXPECT_FALSE(c.utils->VeiculoTrancado) << "unlocked by the clip's event";
}

TEST_F(EntryExit, FirstPersonViewTurnsToThirdForTheEntry) {
  car();
  Person p = person();
  // Set before the press, so the change to third person seen two frames after it comes from the
  // entry.
  p.controller->ViewPoint = game::CameraMode::FPS;
  frames(5);
  press();
  frames(2);
  EXPECT_EQ(p.controller->ViewPoint, game::CameraMode::TPS);
}

}  // namespace

namespace {

TEST_F(EntryExit, WhileSeatedTheCarHasControlTheDisplayAndItsLights) {
  Car c = car();
  drive(c);
  Person p = person();
  frames(5);
  EXPECT_FALSE(c.headlights->active()) << "off while parked";
  press();
  ASSERT_TRUE(until_state(p, "SitInCar"));
  // One more frame lets the car, the display and the lights react to the character being seated.
  frames(1);
  EXPECT_TRUE(c.control->activeControl);
  EXPECT_TRUE(ui->CarUI->active());
  EXPECT_EQ(ui->carTarget.get(), c.control);
  EXPECT_TRUE(c.headlights->active());
  press();
  ASSERT_TRUE(until_state(p, "GetOut 0", 1));
  frames(2);
  EXPECT_FALSE(c.control->activeControl) << "the driver is getting out";
  EXPECT_FALSE(ui->CarUI->active());
  EXPECT_FALSE(c.headlights->active());
}

}  // namespace

namespace {

TEST_F(EntryExit, TheNearFootIsCarriedToTheDoorThenTheSeatAndBackWithoutAJump) {
  Car c = car();
  // The offset is 0.5 m long (0.3 and 0.4 at right angles), so the foot must really be moved to
  // pass the checks below.
  Person p = person(kStand + Vec3(0.3f, 0, -0.4f));  // not quite where the door wants it
  frames(5);
  Object& foot = *p.animator->get_bone_transform(HumanBone::right_foot);
  ASSERT_GT(distance(foot.position(), c.door->StandPos->position()), 0.4f);
  press();
  ASSERT_TRUE(until_state(p, "GetIn 0", 3));
  EXPECT_LT(distance(foot.position(), c.door->StandPos->position()), 0.12f) << "the door was opened standing at it";
  // The foot is followed through the states in order, since each check holds only at its own
  // moment of the entry.
  ASSERT_TRUE(until_state(p, "CloseDoor_Sitting", 3));
  frames(1);
  EXPECT_LT(distance(foot.position(), c.door->SitPos->position()), 0.06f) << "the foot rests on the sit point";
  // This press comes while the door is still being closed from the seat, so the exit is given up
  // to 4 s to begin, not the 1 s allowed elsewhere.
  press();
  ASSERT_TRUE(until_state(p, "GetOut 0", 4));
  seconds(1.5f);
  EXPECT_LT(distance(foot.position(), c.door->StandPos->position()), 0.12f) << "out beside the door";
}

}  // namespace
