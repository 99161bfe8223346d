// On foot: the clips carry the body, the controller only chooses the gait, and gravity takes over off the edge.

#include <algorithm>

#include "avatar_rig.h"
#include "engine/input/input.h"
#include "engine/input/input_action.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/input_action_map.h"
#include "engine/input/virtual_controls.h"

using namespace engine;

namespace {

// Each test gets flat ground and one avatar on it. Speed is checked here as a gait number: 0
// standing, 1 walking, 3 sprinting.
class Locomotion : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    rig::ground();
    avatar = rig::build_avatar();
  }
  rig::Avatar avatar;
};

TEST_F(Locomotion, WalkingCarriesTheBodyByTheClipAlone) {
  avatar.controller->input.value = {0, 1};
  seconds(3);
  EXPECT_EQ(avatar.controller->Speed, 1) << "walk gait";
  float walked = avatar.root->position().z;
  // Both bounds come from the clip's pace: at 1.2 m/s three seconds make 3.6 m at most, plus 0.05
  // m of tolerance, while the lower bound leaves time to get going.
  EXPECT_GT(walked, 2.0f) << "three seconds at up to 1.2 m/s";
  EXPECT_LT(walked, 3 * rig::kWalkSpeed + 0.05f);
  EXPECT_NEAR(avatar.root->position().y, 0, 0.05f) << "stays on the ground";

  // The stick is still held forward, so with root motion off any movement left over would have to
  // come from the controller itself.
  avatar.animator->apply_root_motion = false;
  Vec3 before = avatar.root->position();
  seconds(1);
  EXPECT_NEAR(avatar.root->position().z, before.z, 0.02f) << "without root motion the controller moves nothing";
}

TEST_F(Locomotion, TheStickIsTheCharacterMapsMovementOrTheTouchJoystick) {
  input::InputActionAsset actions("Gameplay");
  input::InputActionMap& map = actions.add_map("Character");
  map.add_action("Movement", input::InputActionType::Value, "Vector2");
  map.add_composite(
      "Movement", "2DVector", "WASD",
      {{"up", "<Keyboard>/w"}, {"down", "<Keyboard>/s"}, {"left", "<Keyboard>/a"}, {"right", "<Keyboard>/d"}});
  actions.enable();
  game::Controller& c = *avatar.controller;
  c.input.actions = &actions;
  ASSERT_TRUE(input::inject_key("w", true));
  frames(2);
  EXPECT_EQ(c.movement, Vec2(0, 1));
  EXPECT_EQ(c.Speed, 1);
  // The key is let go before the scheme changes, and the joystick is then pushed the opposite way,
  // so a value still coming from the keyboard could not pass for it.
  ASSERT_TRUE(input::inject_key("w", false));

  input::VirtualAxis& vertical = input::virtual_axis("Vertical");
  vertical.hold();
  vertical.set_axis(-1);
  c.input.touch = true;
  frames(2);
  EXPECT_EQ(c.movement, Vec2(0, -1)) << "the touch scheme reads the on-screen joystick";
  // The axis is fetched by name and is not the test's own object, so it is released rather than
  // left held at -1.
  vertical.let_go();
}

TEST_F(Locomotion, StickToTheRightTurnsTheBodyBeforeItWalks) {
  frames(2);  // the angle is measured after the parameters are written
  // Both expected angles fit the diagonal's signed angle plus 45: 45 to the right gives 90 here,
  // and 45 to the left gives 0 once the body has turned.
  EXPECT_NEAR(avatar.animator->get_float("AngleDir"), 90, 0.5f) << "camera along the body: its diagonal is 45 right";
  avatar.controller->input.value = {1, 0};
  seconds(2);
  EXPECT_NEAR(avatar.animator->get_float("AngleDir"), 0, 3) << "facing the camera's right: the diagonal is 45 left";
  Vec3 f = avatar.root->forward();
  EXPECT_GT(f.x, 0.95f) << "the body faces the camera's right";
  EXPECT_GT(avatar.root->position().x, 0.5f);
  EXPECT_NEAR(avatar.root->position().z, 0, 0.3f);
}

TEST_F(Locomotion, SprintAndCrouchReachTheAnimatorAndSprintIsFaster) {
  game::Controller& c = *avatar.controller;
  c.input.value = {0, 1};
  c.T_Sprint();
  c.T_Crouch();
  frames(2);
  EXPECT_TRUE(avatar.animator->get_bool("Sprint"));
  EXPECT_TRUE(avatar.animator->get_bool("Crouch"));
  EXPECT_EQ(c.Speed, 3) << "sprint gait";
  seconds(3);
  EXPECT_GT(avatar.animator->get_float("SPD"), 2.5f);
  EXPECT_GT(avatar.root->position().z, 3 * rig::kWalkSpeed) << "faster than any walk";

  // Both calls are toggles: the first pair set the flags, this pair clears them.
  c.T_Sprint();
  c.T_Crouch();
  frames(1);
  EXPECT_FALSE(avatar.animator->get_bool("Sprint"));
  EXPECT_FALSE(avatar.animator->get_bool("Crouch"));
  c.input.value = {0, 0};
  frames(1);
  EXPECT_EQ(c.Speed, 0);
  EXPECT_EQ(c.allDir, 0);
}

TEST_F(Locomotion, ClosedInputLeavesTheStickUnreadButGravityAndTheAnimatorRun) {
  game::Controller& c = *avatar.controller;
  c.GetInput = false;
  c.input.value = {0, 1};
  // Written to the field directly, so the check on the animator does not depend on T_Crouch acting
  // while input is closed.
  c.Crouch = true;
  seconds(2);
  EXPECT_EQ(c.Speed, 0);
  EXPECT_NEAR(avatar.root->position().z, 0, 0.02f);
  EXPECT_TRUE(avatar.animator->get_bool("Crouch")) << "parameters are still written";
  EXPECT_LT(c.VerticalVelocity, 0) << "gravity still applies";
}

TEST_F(Locomotion, AJumpLeavesTheGroundAndLands) {
  seconds(1);  // settled: standing must not store up a fall
  float highest = 0;
  avatar.controller->T_Jump();
  // The height is sampled each frame because the final position shows only the landing, not the
  // jump.
  for (int i = 0; i < 120; ++i) {
    frames(1);
    highest = std::max(highest, avatar.root->position().y);
  }
  EXPECT_GT(highest, 0.3f);
  EXPECT_NEAR(avatar.root->position().y, 0, 0.05f) << "landed";
  EXPECT_FALSE(avatar.controller->Falling);
  EXPECT_FALSE(avatar.controller->Parkour) << "the jump request lasts half a second";
  EXPECT_TRUE(avatar.animator->get_current_state_info(0).is_name("Movement"));
}

class Falling : public GameTest {};

TEST_F(Falling, WalkingOffARoofFallsFasterAndFasterUntilTheGround) {
  rig::ground();
  rig::block("roof", {0, 0, -4}, {4, 6, 8});  // top at 6, edge at z = 0
  rig::Avatar a = rig::build_avatar({0, 6, -0.5f});
  a.controller->input.value = {0, 1};
  std::vector<float> heights;
  bool falling_seen = false;
  for (int i = 0; i < 240; ++i) {
    frames(1);
    heights.push_back(a.root->position().y);
    falling_seen = falling_seen || a.controller->Falling;
  }
  EXPECT_TRUE(falling_seen);
  auto left_roof = std::find_if(heights.begin(), heights.end(), [](float y) { return y < 5.8f; });
  auto landed = std::find_if(heights.begin(), heights.end(), [](float y) { return y < 0.5f; });
  // The speeds below use ten frames after leaving and ten before landing; more than twenty between
  // them keeps the windows apart. A body that stays on the roof gives end for both, a difference
  // of 0, and stops here.
  ASSERT_GT(landed - left_roof, 20);
  // Ten frames at sixty a second last a sixth of a second, hence the factor 6: a drop of 0.5 m
  // over them is 3 m/s.
  float early = (left_roof[0] - left_roof[10]) * 6, late = (landed[-10] - landed[0]) * 6;  // metres a second
  EXPECT_LT(early, 3.0f) << "the fall starts slowly: nothing was stored up while standing on the roof";
  EXPECT_GT(late, 2 * early) << "the body's gravity speeds the fall up";
  EXPECT_GT(late, 5.0f) << "far beyond what the controller's own downward term gives";
  EXPECT_NEAR(heights.back(), 0, 0.05f) << "on the ground at last";
  EXPECT_FALSE(a.controller->Falling);
}

}  // namespace
