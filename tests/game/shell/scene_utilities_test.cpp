// The scene utilities: each moves, turns, scrolls, jitters, picks or brings in what its scene gives it.

#include <set>

#include "engine/core/time.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "game/game_fixture.h"
#include "game/shell/scene_utilities.h"

using namespace engine;

namespace {

class SceneUtilities : public GameTest {
 protected:
  void TearDown() override {
    // One test registers templates that capture its local counters by reference. They are dropped
    // here so that none can be called after those counters are gone.
    templates().clear();
    GameTest::TearDown();
  }
};

TEST_F(SceneUtilities, MovementRotatorAndUVAnimatorFollowTheirRatesPerSecond) {
  Object* mover;
  Object* turner;
  // The renderer is given this same shared material, so the offsets the animator writes can be
  // read back through the pointer kept here.
  MaterialPtr material = std::make_shared<Material>();
  {
    BuildScope build;
    mover = &world().create("Navio");
    mover->set_position({10, 0, 0});
    mover->add<game::Movement>().movementVector = {4, 0, -2};
    turner = &world().create("Farol");
    turner->add<game::Rotator>().rotationVector = {0, 90, 0};
    Object& sea = world().create("Mar");
    sea.add<MeshRenderer>(std::make_shared<Mesh>(), material);
    sea.add<game::UVAnimator>().animationSpeed = {0.5f, -0.25f};
  }
  seconds(1);
  // One second at 4 per second takes x from 10 to 14, and z goes from 0 to -2. The tolerance
  // allows for a frame more or less.
  EXPECT_NEAR(mover->position().x, 14, 0.1f);
  EXPECT_NEAR(mover->position().z, -2, 0.1f);
  EXPECT_NEAR(turner->euler_angles().y, 90, 1.5f);
  // The texture offset is the rate times the engine's clock, not a sum since the object was made.
  // The check therefore uses the clock's value instead of 1 and can be far tighter than those
  // above.
  const float now = static_cast<float>(engine::time().now);
  EXPECT_NEAR(material->texture_offset("_MainTex").x, 0.5f * now, 1e-4f);
  EXPECT_NEAR(material->texture_offset("_MainTex").y, -0.25f * now, 1e-4f);
}

TEST_F(SceneUtilities, GizmoCubeJumpsAboutTheBoxsMiddlePlaneAndSpawnExtraTurnsOnOneChild) {
  game::GizmoCube* fly;
  Object* spot;
  {
    BuildScope build;
    fly = &world().create("Mosca").add<game::GizmoCube>();
    fly->Centro = {1, 2, 3};
    // These are full edge lengths around Centro, so x may stray 0.25 either way and z 0.1. The
    // height of 9 has no effect, as y stays at 2.
    fly->Tamanho = {0.5f, 9, 0.2f};
    spot = &world().create("Areia");
    for (int i = 0; i < 3; ++i) world().create("Variante", spot).set_active(false);
    spot->add<game::SpawnExtra>();
  }
  std::set<float> xs;
  frames(2);  // past the first physics step
  for (int i = 0; i < 30; ++i) {
    frames(1);
    Vec3 p = fly->object().local_position();
    EXPECT_FLOAT_EQ(p.y, 2) << "it stays on the middle plane";
    EXPECT_LE(std::abs(p.x - 1), 0.25f);
    EXPECT_LE(std::abs(p.z - 3), 0.1f);
    xs.insert(p.x);
  }
  // A frame need not contain a physics step, so some positions repeat. Ten distinct values are
  // asked for, not thirty.
  EXPECT_GT(xs.size(), 10u) << "a new point every physics step";
  int on = 0;
  // Each active child adds one. All three started inactive, so a sum of 1 means that exactly one
  // was switched on.
  for (Object* child : spot->children()) on += child->active_self();
  EXPECT_EQ(on, 1);
}

TEST_F(SceneUtilities, OtimizationBringsInTheFirstPieceAtStartAndTheSecondOnceFiveSecondsLater) {
  int first = 0, second = 0;
  templates().add("Leblon", [&first](Object&) { ++first; });
  templates().add("Favela", [&second](Object&) { ++second; });
  {
    BuildScope build;
    auto& pieces = world().create("Pecas").add<game::Otimization>();
    pieces.leblon = "Leblon";
    pieces.favela = "Favela";
    pieces.favelaPosition = {0, 0, 300};
  }
  frames(1);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 0);
  // With the first frame this is still just under five seconds; the 0.3 that follows takes it to
  // about 5.1.
  seconds(4.8f);
  EXPECT_EQ(second, 0);
  seconds(0.3f);
  EXPECT_EQ(second, 1);
  ASSERT_NE(world().find("Favela(Clone)"), nullptr);
  EXPECT_FLOAT_EQ(world().find("Favela(Clone)")->position().z, 300);
  // Waiting longer than another five seconds shows that the timer doesn't repeat.
  seconds(6);
  EXPECT_EQ(second, 1) << "only once";
  EXPECT_EQ(first, 1);
}

}  // namespace
