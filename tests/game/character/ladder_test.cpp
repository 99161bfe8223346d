// Ladders: the player mounts at one end's volume, climbs on the ladder's line and steps off at the other end.

#include <algorithm>

#include "avatar_rig.h"
#include "game/character/ladder_volume.h"

using namespace engine;

namespace {

class LadderTest : public GameTest {
 protected:
  game::LaddeTriggers& ladder_end(const char* name, Vec3 centre, bool from_top) {
    BuildScope build;
    Object& volume = world().create(name);
    volume.set_position(centre);
    auto& box = volume.add<BoxCollider>();
    box.is_trigger = true;
    auto& end = volume.add<game::LaddeTriggers>();
    end.FromTop = from_top;
    end.LadderPos = line;
    end.HandPos = &world().create("hand", &volume);
    end.FootPos = &world().create("foot", &volume);
    return end;
  }
  void build_wall_with_ladder() {
    rig::ground();
    // Roof at 4 m, its wall 0.4 m ahead of the ladder's foot: the body steps off 0.2 m onto the roof, as in the towns.
    rig::block("house", {0, 0, 2.4f}, {4, 4, 4});
    line = &world().create("ladder line");
    bottom = &ladder_end("ladder bottom", {0, 0.5f, 0}, false);
    top = &ladder_end("ladder top", {0, 6.0f, 0}, true);
  }
  Object* line = nullptr;
  game::LaddeTriggers* bottom = nullptr;
  game::LaddeTriggers* top = nullptr;
};

TEST_F(LadderTest, TheLadderTakesThePlayerUpAndOffOntoTheRoof) {
  build_wall_with_ladder();
  rig::Avatar a = rig::build_avatar();
  game::Controller& c = *a.controller;
  frames(2);
  ASSERT_TRUE(c.Ladder) << "mounted at the bottom volume";
  EXPECT_EQ(c.LadderStart, 0);
  EXPECT_EQ(c.LadderPos.get(), line);

  float highest_on_ladder = 0;
  bool climbed = false;
  for (int i = 0; i < 600 && c.Ladder; ++i) {
    frames(1);
    if (a.animator->get_current_state_info(0).is_name("Ladder Climb")) climbed = true;
    if (c.Ladder) highest_on_ladder = std::max(highest_on_ladder, a.root->position().y);
    if (c.Ladder) {
      EXPECT_EQ(c.VerticalVelocity, 0) << "no gravity on the ladder";
    }
  }
  EXPECT_TRUE(climbed);
  EXPECT_FALSE(c.Ladder) << "the top volume takes the player off";
  EXPECT_GT(highest_on_ladder, 3.0f);
  seconds(2);
  EXPECT_NEAR(a.root->position().y, 4.0f, 0.05f) << "standing on the roof";
  EXPECT_GT(a.root->position().z, 0.3f);
  EXPECT_TRUE(a.animator->get_current_state_info(0).is_name("Movement"));
}

TEST_F(LadderTest, ASpeedBroughtOntoTheLadderDoesNotCarryTheBodyAlongTheRungs) {
  build_wall_with_ladder();
  rig::Avatar a = rig::build_avatar();
  for (int i = 0; i < 120 && !a.animator->get_current_state_info(0).is_name("Ladder Climb"); ++i) frames(1);
  ASSERT_TRUE(a.animator->get_current_state_info(0).is_name("Ladder Climb"));
  // Stepping on from a roof's edge, or pushed by a wall, the body may come with a speed of its own.
  a.body->set_velocity({0, 2, 0});
  const float from = a.root->position().y;
  seconds(0.5f);
  ASSERT_TRUE(a.controller->Ladder);
  EXPECT_NEAR(a.root->position().y - from, rig::kClimbRate * 0.5f, 0.05f) << "only the climb moves the body";
}

TEST_F(LadderTest, AVolumeFirstEnteredBySomethingElseIgnoresThePlayerUntilTheyLeave) {
  build_wall_with_ladder();
  {
    BuildScope build;
    Object& crate = world().create("crate");
    crate.set_position({0, 0.5f, 0});
    crate.add<SphereCollider>().radius = 0.2f;
    crate.add<Rigidbody>().is_kinematic = true;
  }
  frames(2);
  ASSERT_TRUE(bottom->JogadorAqui);
  rig::Avatar a = rig::build_avatar();
  frames(3);
  EXPECT_FALSE(a.controller->Ladder);
}

TEST_F(LadderTest, MountingIsRefusedWhileTheHandsAreBusy) {
  build_wall_with_ladder();
  rig::Avatar a = rig::build_avatar({0, 0, -3});
  frames(2);
  a.animator->play("LadderStart");  // its clip holds "BZWep" at 1
  frames(1);
  a.root->set_position({0, 0, 0});
  frames(2);
  EXPECT_FALSE(a.controller->Ladder);
}

}  // namespace
