#pragma once
// A small town for the people on foot: flat ground with its walking surface, the hub with a wanted level that keeps
// what it is told, and bodies with a brain, an agent, hit points and a two-layer animator.

#include <memory>
#include <string>

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/health.h"
#include "game/city/ai_law.h"
#include "game/city/masai_brain.h"
#include "game/city/nav_builder.h"
#include "game/game_fixture.h"
#include "game/shell/global_objects.h"
#include "game/weapons/hitmark.h"
#include "game/weapons/weapon_fixture.h"
#include "game/weapons/weapon_info.h"

class CityTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::BuildScope build;
    engine::Object& ground = engine::world().create("Chao");
    ground.set_position({0, -0.5f, 0});
    ground.add<engine::BoxCollider>().size = {120, 1, 120};
    engine::Object& hub = engine::world().create("GlobalManager");
    hub.set_tag("GlobalManager");
    police = &hub.add<FakePolice>();
    this->hub = &hub.add<game::GlobalObjects>();
    engine::Object& nav = engine::world().create("NavBuilder");
    builder = &nav.add<game::NavBuilder>();
    builder->BoundsSize = {120, 20, 120};
    builder->NavMeshData =
        engine::NavMeshData::build(engine::NavMesh::default_settings(),
                                   game::collider_nav_sources(builder->build_box(), ~0u), builder->build_box());
  }

  /// Standing, walking and running on the base layer; a pistol's aim and shot on the upper body.
  static std::shared_ptr<engine::AnimatorController> controller() {
    using CM = engine::ConditionMode;
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* b : {"Walk", "Run", "Aim", "Fire", "hasRifle", "InJob", "Dead"}) c->add_bool(b);
    for (const char* f : {"Speed", "JobID", "Gender"}) c->add_float(f);
    c->add_trigger("Reload");
    auto& base = c->add_layer("Base").machine;
    int idle = base.add_state("Idle", {}), walk = base.add_state("Walk", {}), run = base.add_state("Run", {});
    base.add_any_state_transition(walk).when(CM::if_true, "Walk");
    base.add_any_state_transition(run).when(CM::if_true, "Run");
    base.add_any_state_transition(idle).when(CM::if_not, "Walk").when(CM::if_not, "Run");
    auto& arms = c->add_layer("Arms").machine;
    int empty = arms.add_state("Empty", {}), shoot = arms.add_state("Shoot Pistol", {});
    arms.add_any_state_transition(shoot).when(CM::if_true, "Fire");
    arms.add_any_state_transition(empty).when(CM::if_not, "Fire");
    return c;
  }

  /// A body on foot at `at`; armed bodies hold a pistol of 40 damage, loaded with `rounds`.
  game::MASAIBrain& make_body(engine::Vec3 at, bool armed = false, bool officer = false, int rounds = 12) {
    engine::BuildScope build;
    engine::Object& o = engine::world().create(officer ? "Policial" : "Pedestre");
    o.set_position(at);
    o.add<engine::Animator>().set_controller(controller());
    o.add<engine::NavMeshAgent>().radius = 0.3f;
    o.add<game::Health>().health = 100;
    auto& brain = o.add<game::MASAIBrain>();
    brain.anim = o.get<engine::Animator>();
    if (officer) {
      brain.AIType = game::MindState::Policial;
      o.add<game::AILaw>();
    }
    if (armed) {
      engine::Object& hand = engine::world().create("Mao", &o);
      hand.set_local_position({0, 1.4f, 0});
      brain.HandPosition = &hand;
      brain.Gun = &make_gun(rounds).object();
    }
    return brain;
  }

  game::WeaponInfo& make_gun(int rounds) {
    engine::Object& o = engine::world().create("Arma");
    auto& gun = o.add<game::WeaponInfo>();
    gun.SlotID = 1;
    gun.Damage = 40;
    gun.fireRate = 0.25f;
    gun.AmmoLeft = rounds;
    engine::Object& spawner = engine::world().create("BulletSpawner", &o);
    gun.BulletSpawner = &spawner;
    gun.bulletspawn = &engine::world().create("bulletspawn", &spawner);
    return gun;
  }

  /// Someone to aim at: hit points and a hit box at the chest.
  game::Health& make_target(engine::Vec3 at) {
    engine::BuildScope build;
    engine::Object& o = engine::world().create("Alvo");
    o.set_position(at);
    auto& health = o.add<game::Health>();
    health.health = 100;
    health.PersonagemPrincipal = true;  // hurting the player raises no alarm of its own
    engine::Object& box = engine::world().create("HitBox", &o);
    box.set_local_position({0, 1.1f, 0});
    box.set_layer(game::kHitBoxLayer);
    auto& c = box.add<engine::SphereCollider>();
    c.is_trigger = true;
    c.radius = 0.4f;
    box.add<game::Hitmark>().HealthScript = &health;
    return health;
  }

  FakePolice* police = nullptr;
  game::GlobalObjects* hub = nullptr;
  game::NavBuilder* builder = nullptr;
};
