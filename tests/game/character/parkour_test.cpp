// Parkour: each move is offered by its own shape of tagged obstacle, and an untagged one offers none.

#include <algorithm>

#include "avatar_rig.h"

using namespace engine;

namespace {

struct Case {
  const char* name;
  float height;  // metres of the obstacle right in front
  const char* tag;
  float move;      // the chosen ParkourID
  bool by_itself;  // starts without a jump press
  float target_y;  // the chosen move's target height
};

// The avatar's probes: step 0.15 m, low 0.5 m, dense 1.2 m, top 1.7 m above its feet, each reaching 0.4 m ahead.
const Case kCases[] = {
    {"step up", 0.3f, "Parkour", 1, true, 0.3f},      {"vault", 1.0f, "Parkour", 2, false, 1.0f},
    {"dense vault", 1.4f, "Parkour", 3, false, 1.4f}, {"climb", 2.5f, "Parkour", 4, false, 2.5f + 1.2f},
    {"untagged wall", 1.0f, nullptr, 0, false, 0},
};

class Parkour : public GameTest, public ::testing::WithParamInterface<Case> {
 protected:
  bool in_move() const { return avatar.animator->get_current_state_info(0).is_name("Jump_Action"); }
  rig::Avatar avatar;
};

TEST_P(Parkour, EachObstacleOffersItsOwnMove) {
  const Case& c = GetParam();
  rig::ground();
  rig::block("obstacle", {0, 0, 1.0f}, {2, c.height, 1}, c.tag);  // its face 0.5 m ahead
  avatar = rig::build_avatar();
  frames(3);
  game::Controller& ctl = *avatar.controller;
  EXPECT_EQ(ctl.ParkourID, c.move);
  EXPECT_TRUE(ctl.DisableSprint == (c.height >= 0.5f)) << "the low probe hits anything in front";
  if (c.move != 0) {
    EXPECT_NEAR(ctl.m_Target.y, c.target_y, 0.01f);
  }
  EXPECT_EQ(in_move(), c.by_itself) << "only the step starts without a jump press";
  if (c.move == 0) {
    ctl.T_Sprint();
    EXPECT_FALSE(ctl.Sprint) << "a wall in front refuses sprint";
    return;
  }
  if (!c.by_itself) {
    seconds(0.5f);
    EXPECT_FALSE(in_move());
    ctl.T_Jump();
    frames(2);
    EXPECT_TRUE(in_move());
    EXPECT_EQ(avatar.animator->get_float("JumpID"), c.move) << "the animator is told which move";
  }
  frames(1);
  EXPECT_TRUE(avatar.animator->is_matching_target()) << "a hand or foot is carried to the obstacle";
  EXPECT_EQ(ctl.ParkourID, c.move) << "kept while the move plays";
}

INSTANTIATE_TEST_SUITE_P(Obstacles, Parkour, ::testing::ValuesIn(kCases), [](const auto& info) {
  std::string n = info.param.name;
  std::replace(n.begin(), n.end(), ' ', '_');
  return n;
});

class Climb : public GameTest {};

TEST_F(Climb, TheClimbSetsTheBodysHeightFromItsCurveOneKeyAFrame) {
  rig::ground();
  rig::Avatar scripted = rig::build_avatar({0, 0, 0});
  rig::Avatar flat = rig::build_avatar({6, 0, 0});
  for (float x : {0.0f, 6.0f}) rig::block("wall", {x, 0, 1.0f}, {2, 2.5f, 1}, "Parkour");
  scripted.controller->Parkour4Y.keys = {{0, 0}, {30, 3.0f}};  // 0.1 m a frame
  frames(3);
  scripted.controller->T_Jump();
  flat.controller->T_Jump();
  for (int i = 0; i < 10 && !scripted.animator->get_current_state_info(0).is_name("Jump_Action"); ++i) frames(1);
  frames(6);  // before the hand is matched to the wall's top
  float lift = scripted.root->position().y - flat.root->position().y;
  EXPECT_NEAR(lift, 0.6f, 0.15f) << "six frames along the curve";
}

}  // namespace

namespace {

class Choice : public GameTest {};

TEST_F(Choice, LowAndTopWithTheStepFreeKeepTheLastChoice) {
  rig::ground();
  Object& vault = rig::block("low wall", {0, 0, 1.0f}, {2, 1.0f, 1}, "Parkour");
  rig::Avatar a = rig::build_avatar();
  frames(3);
  ASSERT_EQ(a.controller->ParkourID, 2);
  world().destroy_now(vault);
  rig::block("overhang", {0, 0.3f, 1.0f}, {2, 2.2f, 1}, "Parkour");  // clear of the step probe
  frames(3);
  EXPECT_TRUE(a.controller->PLow && a.controller->PHigh && !a.controller->PStep);
  EXPECT_EQ(a.controller->ParkourID, 2) << "neither a vault nor a climb: the vault stays chosen";
}

}  // namespace
