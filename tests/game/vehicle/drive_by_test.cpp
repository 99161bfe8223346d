// Shooting from the driver's seat: a one-handed gun comes up at the window, the arms swing to where the vehicle's
// view looks, and the shot leaves the car's own shell to strike what that view covers.

#include "content/templates/guns.h"
#include "engine/scene/templates.h"
#include "game/character/health.h"
#include "game/weapons/weapon_control.h"
#include "game/weapons/weapon_info.h"
#include "seat_rig.h"

using namespace engine;
using namespace seats;

namespace {

// Seats an armed character in a car and checks what aiming and firing do from there. SetUp builds
// the display, the car and the character; a test then calls arm, lets a frame pass and calls seat,
// which presses interact and waits for the seated state. The gun is given before the entry because
// the tests look at which slot is in use afterwards. Aiming follows the car's chase view, which
// look_at places by hand.
class DriveBy : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    ground();
    ui = &hud();
    // Registers the guns only when they are absent, so a registry that already has them is not
    // filled twice.
    if (!templates().has("Pistola")) content::templates::register_gun_templates();
    if (!templates().has("Bia")) content::templates::register_character_templates();
    c = car();
    p = person();
    frames(5);
  }
  void seat() {
    ui->m_InteractDown();
    // Waits at most 300 frames, 5 seconds; the assertion below reports an entry that did not
    // finish.
    for (int i = 0; i < 5 * 60 && !p.in("SitInCar"); ++i) frames(1);
    frames(2);
    ASSERT_TRUE(p.controller->InCar);
  }
  game::WeaponControl& arm(const char* gun) {
    auto& weapons = *p.root->get<game::WeaponControl>();
    Object* made = templates().instantiate(gun);
    made->set_parent(p.root);
    // The gun itself says which slot it belongs to, so arm works for a pistol and a rifle alike.
    int slot = made->get<game::GunCore>()->SlotID;
    weapons.slot(slot) = made;
    weapons.CurrentSlot = slot;
    return weapons;
  }
  /// The vehicle's view looking at a point from the car's far side, across the car's own body.
  void look_at(Vec3 point) {
    // The offset is in world axes: 4.5 m to the +x side. The pistol's victim stands 8 m to the -x
    // side, so the line of sight crosses the car.
    c.chase->set_position(c.root->position() + Vec3(4.5f, 1.1f, 0.9f));
    c.chase->set_rotation(look_rotation(point - c.chase->position()));
  }
  game::UIManager* ui = nullptr;
  Car c;
  Person p;
};

TEST_F(DriveBy, APistolAtTheWindowHitsWhatTheVehiclesViewCoversAndComesDownOnLeaving) {
  game::WeaponControl& weapons = arm("Pistola");
  frames(1);
  seat();
  EXPECT_EQ(weapons.CurrentSlot, 1) << "put away for the door, the pistol is back in the hand once seated";
  Object* victim = templates().instantiate("Bia", c.root->position() + Vec3(-8, 0, 1), euler({0, 90, 0}));
  frames(2);
  Vec3 chest = victim->find("chest")->position();
  look_at(chest);
  p.controller->aimButtonPressed = true;
  seconds(1.2f);
  ASSERT_TRUE(p.controller->Aim);
  game::GunCore& gun = *weapons.CurrentGun;
  EXPECT_LT(distance(gun.crosshairPoint, chest), 0.3f) << "the aim looks past the car's roof and door";
  // A value of 0.8 allows about 37 degrees away from straight out along -x.
  EXPECT_GT(dot(p.root->find("AimPivot")->forward(), Vec3(-1, 0, 0)), 0.8f) << "the arms swing to the window";
  p.controller->fireButtonPressed = true;
  seconds(0.2f);
  p.controller->fireButtonPressed = false;
  EXPECT_LT(victim->get<game::HealthCore>()->health, game::HealthCore::kFullHealth)
      << "the shot leaves the car's own shell";

  ui->m_InteractDown();
  for (int i = 0; i < 60 && !p.in("GetOut 0"); ++i) frames(1);
  frames(2);
  EXPECT_FALSE(p.controller->InCar);
  // The test set this flag and did not clear it, so leaving the seat must have done so.
  EXPECT_FALSE(p.controller->aimButtonPressed) << "on foot the gun is down until the aim button is held";
}

TEST_F(DriveBy, ARifleIsPutAwayForTheSeatAndCannotBeRaisedThere) {
  game::WeaponControl& weapons = arm("Fuzil");
  frames(1);
  seat();
  EXPECT_EQ(weapons.CurrentSlot, 0);
  // The slot is selected again by hand, so that the refusal below is not simply for want of a
  // chosen gun.
  weapons.CurrentSlot = 4;
  p.controller->aimButtonPressed = true;
  seconds(0.5f);
  EXPECT_FALSE(p.controller->Aim) << "it needs both hands";
}

}  // namespace
