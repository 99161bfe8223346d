#pragma once
// A town's gameplay core on flat ground, with the player at the origin and the scene's navigator.

#include "content/scenes/gameplay_core.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/city/navigator.h"
#include "game/game_fixture.h"
#include "game/shell/global_objects.h"
#include "game/shell/iniciar_personagens.h"

class TownCore : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    engine::BuildScope build;
    engine::Object& ground = engine::world().create("ground");
    ground.set_position({0, -0.5f, 0});
    ground.add<engine::BoxCollider>().size = {400, 1, 400};
    core_ = content::build_gameplay_core({0, 0, 0}, 0);
    navigator_ = &engine::world().create("GPS").add<game::Navigator>();
  }
  engine::Object& player() { return *core_.spawner->player; }

  content::GameplayCore core_;
  game::Navigator* navigator_ = nullptr;
};
