// The guns in the hands of a character: each template is a gun of its slot, and a character who aims holds it in
// both hands at the aim pose, pointing where it looks.

#include <set>

#include "content/templates/characters.h"
#include "content/templates/guns.h"
#include "engine/physics/collider.h"
#include "engine/render/mesh.h"
#include "engine/scene/templates.h"
#include "game/character/controller.h"
#include "game/character/health.h"
#include "game/game_fixture.h"
#include "game/weapons/ik_control.h"
#include "game/weapons/weapon_control.h"
#include "game/weapons/weapon_info.h"

using namespace engine;

namespace {

// Registers both characters and guns, since a gun is tested here mostly in the hands of a body,
// and lays a ground box whose top is at y = 0. The tests get an armed body from armed(), drive it
// through its controller's fields and let time run before they look at poses, damage or the
// selected slot.
class Guns : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    content::templates::register_character_templates();
    content::templates::register_gun_templates();
    BuildScope build;
    Object& ground = world().create("ground");
    ground.set_position({0, -0.5f, 0});
    ground.add<BoxCollider>().size = {200, 1, 200};
  }

  /// A character holding a new gun of that template in its slot, selected.
  game::WeaponControl& armed(const std::string& gun) {
    Object* body = templates().instantiate("Rafa");
    auto* weapons = body->get<game::WeaponControl>();
    Object* made = templates().instantiate(gun);
    auto* info = made->get<game::GunCore>();
    // The gun's own SlotID decides where it goes, so the slot filled and the slot selected below
    // always agree. CurrentGun is not set here, so a test has to let time run before it reads it.
    weapons->slot(info->SlotID) = made;
    made->set_parent(body);
    weapons->CurrentSlot = info->SlotID;
    return *weapons;
  }
};

TEST_F(Guns, EveryTemplateIsAGunOfItsSlotWithItsParts) {
  // Several guns may share a slot; the set keeps distinct ids, so the final count measures slots
  // covered and not guns.
  std::set<int> slots;
  for (const auto& row : content::templates::gun_table()) {
    SCOPED_TRACE(row.template_name);
    Object* o = templates().instantiate(row.template_name);
    ASSERT_NE(o, nullptr);
    auto* gun = o->get<game::GunCore>();
    ASSERT_NE(gun, nullptr);
    EXPECT_EQ(gun->SlotID, row.SlotID);
    EXPECT_TRUE(gun->bulletspawn && gun->BulletSpawner && gun->HandTarget && gun->Muzzle && gun->EjectBullet);
    EXPECT_TRUE(gun->gunShot && gun->EmptyShot);
    EXPECT_TRUE(gun->Icon.valid());
    slots.insert(gun->SlotID);
  }
  EXPECT_EQ(slots.size(), 6u) << "the guns cover the six slots";
}

TEST_F(Guns, AimingHoldsEveryGunInBothHandsAtItsAimPose) {
  for (const auto& row : content::templates::gun_table()) {
    SCOPED_TRACE(row.template_name);
    game::WeaponControl& weapons = armed(row.template_name);
    Object& body = weapons.object();
    auto* controller = body.get<game::Controller>();
    // The button stays pressed, as nothing clears it, and the 1.2 seconds give the aim and the
    // hand weight time to reach their full value of 1.
    controller->aimButtonPressed = true;
    seconds(1.2f);
    ASSERT_TRUE(controller->Aim);
    EXPECT_NEAR(weapons.IK_CTRL->WeightValue, 1, 1e-4f);
    Object* right = body.find("right_hand");
    // Pistols and long guns have separate aim poses, so the expected place of the right hand
    // depends on the slot's class.
    Object* pose = game::pistol_class(row.SlotID) ? weapons.PistolAimPos.get() : weapons.RifleAimPos.get();
    EXPECT_LT(distance(right->position(), pose->position()), 0.03f) << "the right hand at the aim pose";
    EXPECT_LT(distance(body.find("left_hand")->position(), weapons.CurrentGun->HandTarget->position()), 0.04f)
        << "the left hand on the grip";
    // armed() parented the gun to the body itself, so this holds only if the weapon control has
    // since moved it into the hand.
    EXPECT_EQ(weapons.CurrentGun->object().parent(), right);
    // For unit vectors a dot product of 0.9 allows about 26 degrees between the barrel and the
    // body's heading.
    EXPECT_GT(dot(weapons.CurrentGun->object().forward(), body.forward()), 0.9f) << "pointing ahead";
    // Removed at once, because the next pass instantiates a new body without a frame in between.
    world().destroy_now(body);
  }
}

TEST_F(Guns, AShotAtACharacterStrikesAHitBoxInsideItsCapsule) {
  game::WeaponControl& shooter = armed("Pistola");
  Object* victim = templates().instantiate("Bia", {0, 0, 6}, euler({0, 180, 0}));
  seconds(0.5f);
  game::GunCore& gun = *shooter.CurrentGun;
  Object* chest = victim->find("chest");
  // The spawn point is moved to the height of the victim's chest, half a metre ahead of the
  // shooter, and then turned towards the chest, so the result does not depend on how the shooter
  // happens to hold the gun.
  gun.bulletspawn->set_position(shooter.object().position() + Vec3(0, chest->position().y, 0.5f));
  gun.bulletspawn->set_rotation(look_rotation(chest->position() - gun.bulletspawn->position()));
  shooter.firing(gun, 1);
  // Exactly one Damage must be missing: a shot counted on two colliders, or stopped without harm
  // by the capsule, would both fail.
  EXPECT_FLOAT_EQ(victim->get<game::HealthCore>()->health, game::HealthCore::kFullHealth - gun.Damage);
}

TEST_F(Guns, EveryGunDroppedOnAStreetMeshLiesOnIt) {
  // A piece of street as the towns make it: a one-sided mesh, no thicker than its triangles.
  auto street = std::make_shared<Mesh>();
  // The corners are ordered so that the edge cross product of both triangles, 0-1-2 and 0-2-3,
  // points to +y, which makes the upper side the front of the mesh.
  street->positions = {{-5, 0, -5}, {-5, 0, 5}, {5, 0, 5}, {5, 0, -5}};
  street->submeshes = {{0, 1, 2, 0, 2, 3}};
  street->recalculate_bounds();
  Object& road = world().create("street");
  // The street is a metre above the fixture's ground box, so a gun that slipped through it would
  // end up below y = 1 and fail the check.
  road.set_position({0, 1, 0});
  road.add<MeshCollider>().mesh = street;
  for (const auto& row : content::templates::gun_table()) {
    Object* gun = templates().instantiate(row.template_name, {0, 1.6f, 0}, euler({0, 70, 90}));
    seconds(1.5f);
    EXPECT_GT(gun->position().y, 1) << row.template_name << " lies on the street";
    world().destroy_now(*gun);
  }
}

TEST_F(Guns, TheSlotStaysWhileTheBodyAimsOnTheMove) {
  game::WeaponControl& weapons = armed("Pistola");
  weapons.object().get<game::Controller>()->aimButtonPressed = true;
  seconds(1);
  // Asserted before the switch, so that the slot check is known to run while the animator is in
  // this state.
  ASSERT_TRUE(weapons.anim->get_current_state_info(0).is_name("AimLocomot"));
  weapons.SwitchWeapon(1);
  EXPECT_EQ(weapons.CurrentSlot, 1);
}

}  // namespace
