// The weapon slots, the gun's reload and spray, the shot and what it strikes, the hands' blend and explosions, on
// bare bodies in a small world.

#include <cmath>

#include "engine/animation/animator_controller.h"
#include "engine/core/random.h"
#include "engine/ui/graphic.h"
#include "game/weapons/explosion.h"
#include "game/weapons/ik_control.h"
#include "game/weapons/surface.h"
#include "weapon_fixture.h"

using namespace engine;
using game::Surface;

namespace {

// ---- slots ----

class Slots : public WeaponsTest {
 protected:
  // Order matters in this setup: the base class lays the ground and the hub, then the icon image
  // is made, and the shooter comes last, so that its search for the icon has something to find.
  void SetUp() override {
    WeaponsTest::SetUp();
    {
      // The weapons find the display's icon when they are made.
      BuildScope build;
      image = &world().create("IconWeaponFind").add<ui::Image>();
    }
    weapons = &make_shooter();
    // The sprites carry no texture; the width of the region is what tells them apart. Slot 0 gets
    // width 1 and slot 6 width 7, so icon_shown() takes 1 off to get the slot back. A width of 0
    // would read as -1, which is no slot.
    for (int k = 0; k < 7; ++k) weapons->weaponsEquipedIcon[k] = ui::Sprite{nullptr, {0, 0, float(k + 1), 1}};
  }
  int icon_shown() const { return int(image->sprite.region.w) - 1; }
  // Puts a gun into its slot without selecting it: CurrentSlot and CurrentGun are left alone until
  // a test calls T_SelectSlot.
  Object& put(int slot) {
    Object& gun = make_gun(slot).object();
    weapons->slot(slot) = &gun;
    return gun;
  }
  game::WeaponControl* weapons = nullptr;
  ui::Image* image = nullptr;
};

TEST_F(Slots, AnEmptySlotWalksOnOneSlotAFrameToTheNextGunOrUnarmed) {
  Object& launcher = put(6);
  frames(1);
  // Slot 3 is empty, so the call itself already steps to 4. The icon is still the unarmed one,
  // because it is written in the frame step and no frame has run since the call.
  weapons->T_SelectSlot(3);
  EXPECT_EQ(weapons->CurrentSlot, 4) << "the selection moves on at once";
  EXPECT_EQ(icon_shown(), 0) << "and its icon at the frame step";
  std::vector<int> walk, icons;
  // Slots 4 and 5 are empty too: the first frame goes to 5, the second to 6, and the third stays
  // on 6 because the launcher is there.
  for (int i = 0; i < 3; ++i) {
    frames(1);
    walk.push_back(weapons->CurrentSlot);
    icons.push_back(icon_shown());
  }
  EXPECT_EQ(walk, (std::vector<int>{5, 6, 6}));
  EXPECT_EQ(icons, walk) << "each slot's icon on the way";
  EXPECT_EQ(weapons->CurrentGun.get(), launcher.get<game::GunCore>());
  EXPECT_TRUE(launcher.active());
  // With the launcher gone as well, the walk ends unarmed.
  world().destroy_now(launcher);
  // The same walk with nothing to find: 4 at once, then past 5 and 6 to unarmed. Four frames leave
  // room for it, and the current gun must be empty at the end, not a leftover of the destroyed
  // launcher.
  weapons->T_SelectSlot(3);
  frames(4);
  EXPECT_EQ(weapons->CurrentSlot, 0);
  EXPECT_EQ(icon_shown(), 0);
  EXPECT_FALSE(weapons->CurrentGun);
}

TEST_F(Slots, OnlyTheSelectedGunIsOut) {
  Object& pistol = put(1);
  Object& rifle = put(4);
  frames(1);
  weapons->T_SelectSlot(4);
  frames(1);
  EXPECT_TRUE(rifle.active());
  EXPECT_FALSE(pistol.active());
  // A number outside the slots is not an error: it puts away the rifle that was out and leaves the
  // body unarmed.
  weapons->T_SelectSlot(9);
  frames(1);
  EXPECT_EQ(weapons->CurrentSlot, 0) << "7 or more is unarmed";
  EXPECT_FALSE(rifle.active());
}

TEST_F(Slots, SwitchingWrapsFromUnarmedToTheLauncherAndNeverGoesBelowUnarmed) {
  struct Case {
    int from, change, to;
  };
  // Only a step down from 0 wraps. From 2, a change of -5 would give -3 and is held at 0 instead
  // of coming round to 6.
  for (Case c : {Case{0, -1, 6}, Case{1, -1, 0}, Case{2, -5, 0}, Case{2, 1, 3}, Case{0, 1, 1}}) {
    weapons->CurrentSlot = c.from;
    // The result is read before a frame runs. Unlike T_SelectSlot, this call does not skip empty
    // slots itself: 2 by 1 gives 3 although no slot holds a gun here.
    weapons->SwitchWeapon(c.change);
    EXPECT_EQ(weapons->CurrentSlot, c.to) << c.from << " by " << c.change;
  }
}

// ---- the gun ----

TEST_F(WeaponsTest, AnEmptyMagazineReloadsAfterItsTimeFromTheSpares) {
  game::WeaponInfo& gun = make_gun(1);
  Object& holder = world().create("holder");
  gun.GunUser = &holder;
  gun.Totalammo = 12;
  // The gun must spend a frame with a round in it before it is emptied, because a gun that was
  // empty from the start does not reload. That is why the count goes to 1, then a frame, then 0.
  gun.AmmoLeft = 1;
  gun.megazine = 2;
  frames(1);
  gun.AmmoLeft = 0;
  frames(1);
  // One frame after running dry the magazine is still empty. The full 12 rounds come only after
  // the reload time, and they cost one spare: 2 becomes 1.
  EXPECT_EQ(gun.AmmoLeft, 0);
  seconds(game::GunCore::kReloadSeconds);
  EXPECT_EQ(gun.AmmoLeft, 12);
  EXPECT_EQ(gun.megazine, 1);
}

TEST_F(WeaponsTest, AGunReloadsOnlyOnceARoundWasInIt) {
  struct Case {
    const char* what;
    int total, left, spares;
    bool infinite;
    int rounds_after, spares_after;
  };
  // None of these guns holds a round in any frame, so the counts after the wait must equal the
  // counts before it, spares included.
  const Case cases[] = {
      {"a magazine of none never reloads", 0, 0, 3, false, 0, 3},
      {"made empty, it waits for a round", 12, 0, 3, false, 0, 3},
      {"no spares, no reload", 12, 0, 0, false, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    game::WeaponInfo& gun = make_gun(1);
    gun.GunUser = &world().create("holder");
    gun.Totalammo = c.total;
    gun.AmmoLeft = c.left;
    gun.megazine = c.spares;
    gun.Infinita = c.infinite;
    // Two seconds are long enough for a reload, as the endless gun below shows by being full again
    // after the same wait.
    seconds(2);
    EXPECT_EQ(gun.AmmoLeft, c.rounds_after);
    EXPECT_EQ(gun.megazine, c.spares_after);
  }
}

TEST_F(WeaponsTest, AnEndlessGunKeepsItsSpareMagazines) {
  game::WeaponInfo& gun = make_gun(1);
  gun.GunUser = &world().create("holder");
  gun.Infinita = true;
  gun.megazine = 2;
  // Three reloads are one more than the two spares could pay for. If they were used up, the third
  // would leave the gun empty and the count at 0.
  for (int k = 0; k < 3; ++k) {
    // From the second pass on, this frame lets the gun see its refilled magazine before it is
    // emptied again, which a new reload needs.
    frames(1);
    gun.AmmoLeft = 0;
    seconds(2);
    EXPECT_EQ(gun.AmmoLeft, gun.Totalammo);
  }
  EXPECT_EQ(gun.megazine, 2);
}

TEST_F(WeaponsTest, ABrainsSprayNarrowsAsTheWantedLevelRises) {
  game::WeaponInfo& gun = make_gun(1);
  frames(1);  // the gun finds the police through the display's bridge when there is one
  gun.policia = police;
  Object& body = world().create("pedestre");
  // The brain on the holder is what sets this case apart from the player's spray below, whose
  // holder is a bare object.
  body.add<FakeBrain>();
  gun.GunUser = &body;
  // Equal limits take the chance out of the draw: it is 1 each time, so the rotation that comes
  // out is the factor for the wanted level itself.
  gun.MinSpray = gun.MaxSpray = 1;
  // The factor is not a steady slope. Level 0 gives no spray at all, level 1 the widest with 5,
  // level 2 gives 2, and from level 3 on it stays at 1.
  for (auto [level, factor] : {std::pair{0, 0}, {1, 5}, {2, 2}, {3, 1}, {5, 1}}) {
    police->wanted = level;
    // Both angles are cleared so that what is read afterwards comes from this one call.
    gun.XRotation = gun.YRotation = 0;
    gun.BulletSpray();
    EXPECT_FLOAT_EQ(gun.XRotation, float(factor)) << "level " << level;
    EXPECT_FLOAT_EQ(gun.YRotation, float(factor));
  }
}

TEST_F(WeaponsTest, APlayersSprayIsCentredAndMaxSprayWide) {
  game::WeaponInfo& gun = make_gun(1);
  gun.GunUser = &world().create("jogador");
  gun.MinSpray = 1;
  gun.MaxSpray = 4;
  float low = 0, high = 0;
  // MaxSpray is the whole width, so 4 means at most 2 to either side. The lower checks need a draw
  // in the outer half degree of each side; if draws spread evenly that is one in eight, and 200 of
  // them all missing it is far less likely than one in a billion.
  for (int k = 0; k < 200; ++k) {
    gun.XRotation = 0;
    gun.BulletSpray();
    low = std::min(low, gun.XRotation);
    high = std::max(high, gun.XRotation);
  }
  EXPECT_GE(low, -2.0f);
  EXPECT_LE(high, 2.0f);
  EXPECT_LT(low, -1.5f);
  EXPECT_GT(high, 1.5f);
}

TEST_F(WeaponsTest, AHeldGunIsNeitherSolidNorReachableAndALyingOneIsBoth) {
  game::WeaponInfo& gun = make_gun(1);
  Object& o = gun.object();
  gun.GunCollider = &o.add<BoxCollider>();
  auto& body = o.add<Rigidbody>();
  Object& reach = world().create("GunTrigger", &o);
  gun.GunTrigger = &reach;
  gun.MagazineOBJ = &world().create("Carregador", &o);
  // Having a holder is the whole switch. With one, the collider and the pickup trigger are off and
  // the rigidbody is kinematic; once GunUser is null, the next frame turns all three round.
  gun.GunUser = &world().create("holder");
  frames(1);
  EXPECT_FALSE(gun.GunCollider->enabled());
  EXPECT_FALSE(reach.active_self());
  EXPECT_TRUE(body.is_kinematic);
  gun.AmmoLeft = 0;
  gun.GunUser = nullptr;
  frames(1);
  EXPECT_TRUE(gun.GunCollider->enabled());
  EXPECT_TRUE(reach.active_self());
  EXPECT_FALSE(body.is_kinematic);
  EXPECT_FALSE(gun.MagazineOBJ->active_self()) << "an empty magazine does not show";
}

TEST_F(WeaponsTest, ALyingTemporaryGunGoesWhenFartherThanFiftyMetresFromTheCamera) {
  Object& eye = world().create("Main Camera");
  eye.set_tag("MainCamera");
  game::WeaponInfo& near = make_gun(1, {0, 0, 50});
  game::WeaponInfo& far = make_gun(1, {0, 0, 50.1f});
  near.TempGun = far.TempGun = true;
  // The references must be taken before the frames run: the far gun is destroyed in them, and a
  // plain C++ reference to it could not be asked afterwards whether it is still there.
  Ref<Object> kept(&near.object()), gone(&far.object());
  // The limit itself still counts as near: the gun at exactly 50 m stays and the one at 50.1 m
  // goes.
  frames(2);
  EXPECT_TRUE(kept);
  EXPECT_FALSE(gone);
}

// ---- the shot ----

/// A crosshair whose animator shows the kill mark.
Animator& add_crosshair(game::GlobalObjects& hub) {
  Object& cross = world().create("Crosshair");
  auto c = std::make_shared<AnimatorController>();
  c->add_trigger("KMark");
  auto& m = c->add_layer("Base").machine;
  int plain = m.add_state("Mira", {});
  int mark = m.add_state("KillMark", {});
  // The blend length is 0, so a single frame after the trigger the current state is already
  // KillMark. A longer blend would make the checks after one frame fail.
  m.add_transition(plain, mark).when(ConditionMode::if_true, "KMark").blend(0, true);
  auto& anim = cross.add<Animator>();
  anim.set_controller(c);
  hub.Crosshair = &cross;
  return anim;
}

TEST_F(WeaponsTest, AShotIntoAHitBoxHurtsItsBodyAndMarksAKill) {
  Animator& cross = add_crosshair(*hub);
  game::WeaponControl& shooter = make_shooter();
  game::Health& victim = make_victim({0, 0, 10});
  game::WeaponInfo& gun = make_gun(1);
  frames(1);
  // The gun's damage is 40 and its shot leaves 1.4 m up, the height of the hit box. 60 less 40
  // leaves 20 and the body lives, so the crosshair must stay plain.
  victim.health = 60;
  shooter.firing(gun, 1);
  EXPECT_FLOAT_EQ(victim.health, 20);
  EXPECT_EQ(victim.LastShooter.get(), &shooter.object());
  EXPECT_EQ(count("Sangue"), 1);
  EXPECT_EQ(instance("Sangue")->parent()->name, "HitBox");
  frames(1);
  EXPECT_FALSE(cross.get_current_state_info(0).is_name("KillMark")) << "60 is more than one shot";
  // Health equal to the damage: this shot kills, and the crosshair says so.
  victim.health = 40;
  shooter.firing(gun, 1);
  frames(1);
  EXPECT_TRUE(cross.get_current_state_info(0).is_name("KillMark"));
}

TEST_F(WeaponsTest, AShotLeavesTheDeadAndOnesOwnBodyUnhurt) {
  game::WeaponControl& shooter = make_shooter();
  game::Health& dead = make_victim({0, 0, 10});
  game::WeaponInfo& gun = make_gun(1);
  frames(1);
  // Both values are set by hand, so that the body counts as dead for the very next shot. Its
  // health must then stay at exactly 0 and not drop to -40.
  dead.alive = false;
  dead.health = 0;
  shooter.firing(gun, 1);
  EXPECT_FLOAT_EQ(dead.health, 0);
  EXPECT_EQ(count("Sangue"), 1) << "the dead still bleed";
  // One's own hit box: no mark and no damage.
  Object& own = world().create("HitBox", &shooter.object());
  // The own hit box stands 3 m ahead, between the muzzle and the dead body at 10 m. The count of
  // marks staying at 1 also shows that the shot ends there: had it gone on to the dead body, there
  // would be a second one.
  own.set_position({0, 1.4f, 3});
  own.add<SphereCollider>().is_trigger = true;
  own.add<game::Hitmark>().HealthScript = shooter.object().get<game::Health>();
  frames(1);
  shooter.firing(gun, 1);
  EXPECT_FLOAT_EQ(shooter.object().get<game::Health>()->health, game::HealthCore::kFullHealth);
  EXPECT_EQ(count("Sangue"), 1);
}

TEST_F(WeaponsTest, AShotIntoAPoliceCarCallsThePoliceAndSendsPeopleNearbyRunning) {
  game::WeaponControl& shooter = make_shooter();
  game::WeaponInfo& gun = make_gun(1);
  Object& car = world().create("viatura");
  car.set_position({0, 1.4f, 20});
  car.add<BoxCollider>().size = {2, 1.5f, 4};
  car.add<FakePoliceCar>();
  auto witness = [](Vec3 at) -> FakeWitness& {
    Object& o = world().create("pedestre");
    o.set_position(at);
    o.add<CapsuleCollider>();
    return o.add<FakeWitness>();
  };
  // The car is 4 m long and centred at z = 20, so the shot lands on its near face at z = 18. From
  // there this witness is about 4 m away and the next about 15 m.
  FakeWitness& near = witness({4, 1, 18});
  FakeWitness& far = witness({15, 1, 18});
  frames(2);
  shooter.firing(gun, 1);
  EXPECT_EQ(police->notoriety, 1);
  EXPECT_TRUE(near.fled);
  EXPECT_FALSE(far.fled) << "beyond 10 m nobody hears it";
  // Already wanted: the level stays where it is.
  police->notoriety = 3;
  shooter.firing(gun, 1);
  EXPECT_EQ(police->notoriety, 3);
}

TEST_F(WeaponsTest, AShotPushesALooseBodyAndMarksTheSurfaceItStrikes) {
  game::WeaponControl& shooter = make_shooter();
  game::WeaponInfo& gun = make_gun(1);
  Object& crate = world().create("caixa");
  crate.set_position({0, 1.4f, 8});
  crate.add<BoxCollider>();
  auto& body = crate.add<Rigidbody>();
  body.mass = 10;
  frames(2);
  shooter.firing(gun, 1);
  frames(2);
  EXPECT_GT(body.velocity().z, 0.5f) << "pushed away from the shooter";
  ASSERT_EQ(count("Impacto"), 1) << "no surface named: the plain mark";
  Object* mark = instance("Impacto");
  // The mark hangs under the crate, so it travels with it when the shot pushes it away.
  EXPECT_EQ(mark->parent(), &crate);
}

TEST_F(WeaponsTest, EachSurfaceHasItsMarkAndTagsNameSurfacesToo) {
  struct Case {
    const char* tag;
    bool component;
    Surface surface;
    const char* mark;
  };
  // A surface is named either by the component or by the object's tag. Tags share the marks of the
  // enum: street gives the brick mark, sand the dirt mark.
  const Case cases[] = {
      {"", true, Surface::metal, "Metal"}, {"", true, Surface::wood, "Madeira"}, {"", true, Surface::brick, "Tijolo"},
      {"", true, Surface::water, "Agua"},  {"", true, Surface::glass, "Vidro"},  {"", true, Surface::dirt, "Terra"},
      {"street", false, {}, "Tijolo"},     {"sand", false, {}, "Terra"},         {"glass", false, {}, "Vidro"},
  };
  game::WeaponControl& shooter = make_shooter();
  game::WeaponInfo& gun = make_gun(1);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mark);
    Object& wall = world().create("parede");
    wall.set_position({0, 1.4f, 6});
    wall.add<BoxCollider>().size = {4, 4, 0.2f};
    if (c.component) wall.add<game::SurfaceType>().TypeOfSurface = c.surface;
    if (*c.tag) wall.set_tag(c.tag);
    frames(1);
    shooter.firing(gun, 1);
    Object* mark = instance(c.mark);
    ASSERT_NE(mark, nullptr);
    // The wall is 0.2 m thick and centred at z = 6, which puts its near face at 5.9. The mark lies
    // a little before that, on the shooter's side.
    EXPECT_NEAR(mark->position().z, 5.9f - game::Shot::kSurfaceOffset, 1e-3f) << "just off the face struck";
    EXPECT_GT(dot(mark->forward(), Vec3(0, 0, -1)), 0.99f) << "looking out along the normal";
    // The mark's end is awaited while the wall still stands. A mark hangs under what it struck, so
    // destroying the wall first would remove it and prove nothing about its time.
    seconds(shooter.missEffectDestroyTime + 0.1f);
    EXPECT_EQ(count(c.mark), 0) << "gone after its time";
    // The walls all stand in the same place, so this one must go before the next row's shot.
    world().destroy_now(wall);
  }
}

TEST_F(WeaponsTest, ALaunchersShotOnlySpawnsTheExplosionJustAboveTheGround) {
  game::WeaponControl& shooter = make_shooter();
  game::Health& victim = make_victim({0, 0, 10});
  game::WeaponInfo& gun = make_gun(6, {0, 1.4f, 4});
  // The ground's top is at y = 0: its box is 1 m high and centred at -0.5. Straight down from 1.4
  // m, the blast therefore appears at the offset alone.
  gun.bulletspawn->set_local_euler({90, 0, 0});  // straight down
  frames(1);
  shooter.firing(gun, game::kLauncherSlot);
  Object* blast = instance("Explosao");
  ASSERT_NE(blast, nullptr);
  EXPECT_NEAR(blast->position().y, game::Shot::kSurfaceOffset, 1e-3f);
  EXPECT_EQ(blast->parent(), nullptr);
  // The explosion's template is an empty one here, so full health shows that the launcher's shot
  // itself deals no damage.
  EXPECT_FLOAT_EQ(victim.health, game::HealthCore::kFullHealth);
  seconds(game::Shot::kExplosionLifeSeconds + 0.1f);
  EXPECT_EQ(count("Explosao"), 0);
}

// ---- the hands ----

TEST_F(WeaponsTest, TheHandsBlendInOverFiftyFramesAndOutOverThreeWithoutGoingBelowNothing) {
  Object& o = world().create("corpo");
  auto& ik = o.add<game::IKControl>();
  frames(1);
  ik.ikActive = true;
  // The weight rises by 1/50 a frame: 49 frames make 0.98, the fiftieth makes 1.
  frames(49);
  EXPECT_LT(ik.WeightValue, 0.99f);
  frames(1);
  EXPECT_NEAR(ik.WeightValue, 1, 1e-5f);
  frames(1);
  EXPECT_EQ(ik.WeightValue, 1) << "never above";
  // On the way out it falls by 0.4 a frame: 1, 0.6, 0.2, and then 0 where the sum would be -0.2.
  ik.ikActive = false;
  std::vector<float> out;
  for (int k = 0; k < 4; ++k) {
    frames(1);
    out.push_back(ik.WeightValue);
  }
  EXPECT_NEAR(out[0], 0.6f, 1e-5f);
  EXPECT_NEAR(out[1], 0.2f, 1e-5f);
  EXPECT_EQ(out[2], 0) << "clamped, where the blend would hand the pass -0.2";
  EXPECT_EQ(out[3], 0);
}

// ---- explosions ----

class Explosions : public WeaponsTest {
 protected:
  // Makes a live explosion with a trigger sphere of 3 m. It acts on what enters that sphere, so
  // the tests run a few frames after calling it.
  game::ExplosionDeath& blast_at(Vec3 at) {
    BuildScope build;
    Object& o = world().create("blast");
    o.set_position(at);
    auto& blast = o.add<game::ExplosionDeath>();
    blast.power = 5000;
    o.add<SphereCollider>().is_trigger = true;
    o.get<SphereCollider>()->radius = 3;
    return blast;
  }
};

TEST_F(Explosions, EveryHitBoxThatEntersHurtsItsLiveBody) {
  // The three boxes sit 1.4, 1.1 and 0.8 m up, all within the sphere, and cost 100 each. The
  // damage is counted by hit box, not by body.
  game::Health& body = make_victim({0, 0, 0}, 3);
  frames(2);
  blast_at({0, 1, 0});
  frames(5);
  EXPECT_FLOAT_EQ(body.health, game::HealthCore::kFullHealth - 300);
  // Dead: further hit boxes deal nothing.
  game::Health& dead = make_victim({10, 0, 0}, 3);
  // Only the health is set; the frames that follow let the body notice that it is dead. It stands
  // 10 m off, out of reach of the first blast.
  dead.health = 0;
  frames(2);
  ASSERT_FALSE(dead.alive);
  blast_at({10, 1, 0});
  frames(5);
  EXPECT_FLOAT_EQ(dead.health, 0);
}

TEST_F(Explosions, APoliceCarInTheBlastRaisesTheNotorietyOnceForEachOfItsColliders) {
  Object& car = world().create("viatura");
  car.add<Rigidbody>().mass = 1200;
  car.add<FakePoliceCar>();
  // With the box on the car itself this makes three colliders, two of them on child objects, all
  // under the car's one rigidbody.
  for (float z : {-1.0f, 1.0f}) {
    Object& part = world().create("parte", &car);
    part.set_local_position({0, 0.8f, z});
    part.add<BoxCollider>().size = {1.8f, 1, 1.5f};
  }
  car.add<BoxCollider>().size = {1.8f, 0.5f, 4};
  frames(2);
  blast_at({0, 1, 0});
  frames(2);
  EXPECT_EQ(police->notoriety, 1) << "the car's colliders make one compound under its own object";
}

TEST_F(Explosions, OnlyLooseBodiesWithinTheRadiusArePushed) {
  auto body_at = [](Vec3 at, bool kinematic) -> Rigidbody& {
    Object& o = world().create("caixa");
    o.set_position(at);
    o.add<BoxCollider>();
    auto& b = o.add<Rigidbody>();
    b.is_kinematic = kinematic;
    // Without gravity the body out of reach keeps a velocity of exactly zero, which the checks
    // below compare without tolerance.
    b.use_gravity = false;
    return b;
  };
  // At 4 m this body is outside the 3 m trigger sphere and still gets pushed, since the push
  // reaches farther than the trigger. At 6 m the next one is beyond it too.
  Rigidbody& near = body_at({4, 1, 0}, false);
  Rigidbody& far = body_at({-6, 1, 0}, false);
  Rigidbody& held = body_at({0, 1, 4}, true);
  // The push around comes with what enters the volume.
  Rigidbody& inside = body_at({0, 1, 1}, false);
  frames(2);
  blast_at({0, 1, 0});
  frames(3);
  EXPECT_GT(inside.velocity().z, 0.1f);
  EXPECT_GT(near.velocity().x, 0.1f);
  EXPECT_EQ(far.velocity(), Vec3(0));
  EXPECT_EQ(held.velocity(), Vec3(0));
  EXPECT_EQ(held.object().position(), Vec3(0, 1, 4));
}

TEST_F(Explosions, ABodyIsPushedOnceHoweverManyOfItsCollidersTheBlastReaches) {
  // Two bodies of the same mass at the same distance either side of the blast: one with a single box, one made of
  // a dozen small boxes (as a pedestrian's hit boxes are).
  auto body_at = [](Vec3 at, int boxes) -> Rigidbody& {
    Object& o = world().create("corpo");
    o.set_position(at);
    for (int k = 0; k < boxes; ++k) {
      Object& part = world().create("caixa", &o);
      // Twelve boxes are stacked from 0.6 m below the body's origin to 0.5 m above it. A single
      // one sits at the origin, as 1 / 2 is 0 in whole numbers.
      part.set_local_position({0, 0.1f * float(k - boxes / 2), 0});
      part.add<BoxCollider>().size = Vec3(0.1f);
    }
    auto& b = o.add<Rigidbody>();
    b.mass = 70;
    b.use_gravity = false;
    return b;
  };
  Rigidbody& whole = body_at({2, 1, 0}, 1);
  Rigidbody& jointed = body_at({-2, 1, 0}, 12);
  frames(2);
  blast_at({0, 1, 0});
  frames(3);
  const float speed = length(whole.velocity());
  ASSERT_GT(speed, 0.01f);
  // A push for each collider would make the body of twelve boxes many times faster than the other.
  // Five percent leaves room only for the different shape.
  EXPECT_NEAR(length(jointed.velocity()), speed, 0.05f * speed);
  EXPECT_LT(jointed.velocity().x, 0) << "away from the blast";
}

}  // namespace
