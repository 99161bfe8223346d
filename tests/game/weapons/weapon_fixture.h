#pragma once
// A small world for the weapons: ground, a bare armed body, guns made in code, bodies with hit boxes, and fakes
// for the police and the people who hear shots.

#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/health.h"
#include "game/game_fixture.h"
#include "game/shell/global_objects.h"
#include "game/weapons/combat_links.h"
#include "game/weapons/hitmark.h"
#include "game/weapons/weapon_control.h"
#include "game/weapons/weapon_info.h"

/// A wanted level that keeps what it is told.
class FakePolice final : public engine::Component, public game::WantedLevelLink {
 public:
  int notoriety = 0, wanted = 0;
  int notorietyLevel() const override { return notoriety; }
  void EscolherNivel(int level) override { notoriety = level; }
  void PLayerMorreu() override {}
  int WantedLevel() const override { return wanted; }
};

/// Someone who hears shots land.
class FakeWitness final : public engine::Component, public game::ShotWitness {
 public:
  bool officer = false, fled = false;
  bool police() const override { return officer; }
  void flee() override { fled = true; }
};

class FakePoliceCar final : public engine::Component, public game::PoliceCarMark {};

/// A brain that aims its gun at a target.
class FakeBrain final : public engine::Component, public game::GunHolderBrain {
 public:
  engine::Ref<engine::Object> aim_at;
  engine::Object* target() const override { return aim_at.get(); }
};

class WeaponsTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::BuildScope build;
    engine::Object& ground = engine::world().create("ground");
    ground.set_position({0, -0.5f, 0});
    ground.add<engine::BoxCollider>().size = {400, 1, 400};
    engine::Object& hub = engine::world().create("GlobalManager");
    hub.set_tag("GlobalManager");
    police = &hub.add<FakePolice>();
    this->hub = &hub.add<game::GlobalObjects>();
    // Marks that only say where they were made.
    for (const char* name : {"Sangue", "Impacto", "Explosao", "Tijolo", "Metal", "Madeira", "Agua", "Vidro", "Terra"})
      engine::templates().add(name, [](engine::Object&) {});
  }

  /// A gun of the slot, its shot leaving from `at` along +z.
  game::WeaponInfo& make_gun(int slot, engine::Vec3 at = {0, 1.4f, 0}) {
    engine::BuildScope build;
    engine::Object& o = engine::world().create("Arma");
    o.set_position(at);
    auto& gun = o.add<game::WeaponInfo>();
    gun.SlotID = slot;
    gun.Damage = 40;
    engine::Object& spawner = engine::world().create("BulletSpawner", &o);
    gun.BulletSpawner = &spawner;
    gun.bulletspawn = &engine::world().create("bulletspawn", &spawner);
    return gun;
  }

  /// A bare body with weapons and no animator: its slots and shots, without poses.
  game::WeaponControl& make_shooter(engine::Vec3 at = {0, 0, 0}) {
    engine::BuildScope build;
    engine::Object& o = engine::world().create("Atirador");
    o.set_position(at);
    o.add<game::Health>();
    auto& w = o.add<game::WeaponControl>();
    w.hitEffect = "Sangue";
    w.missEffect = "Impacto";
    w.ExplosionEffect = "Explosao";
    w.BrickEffect = "Tijolo";
    w.MetalEffect = "Metal";
    w.woodEffect = "Madeira";
    w.waterEffect = "Agua";
    w.glassEffect = "Vidro";
    w.dirtEffect = "Terra";
    return w;
  }

  /// A body standing at `at` with a hit box on its chest, 1.4 m up.
  game::Health& make_victim(engine::Vec3 at, int boxes = 1) {
    engine::BuildScope build;
    engine::Object& o = engine::world().create("Vitima");
    o.set_position(at);
    auto& body = o.add<engine::Rigidbody>();
    body.is_kinematic = true;
    auto& health = o.add<game::Health>();
    for (int k = 0; k < boxes; ++k) {
      engine::Object& box = engine::world().create("HitBox", &o);
      box.set_local_position({0, 1.4f - 0.3f * k, 0});
      box.set_layer(game::kHitBoxLayer);
      auto& c = box.add<engine::SphereCollider>();
      c.is_trigger = true;
      c.radius = 0.15f;
      box.add<game::Hitmark>().HealthScript = &health;
    }
    return health;
  }

  /// What the world holds of a template's instances.
  int count(const std::string& name) const {
    int n = 0;
    for (auto& o : engine::world().objects())
      if (o->name == name + "(Clone)" && !o->destroying()) ++n;
    return n;
  }
  engine::Object* instance(const std::string& name) const { return engine::world().find(name + "(Clone)"); }

  FakePolice* police = nullptr;
  game::GlobalObjects* hub = nullptr;
};
