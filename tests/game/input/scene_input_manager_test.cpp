// A gameplay scene's input manager: map switches, their short block, live actions by key, the phone and the menu.

#include "engine/scene/scene_manager.h"
#include "game/input/mouse_aim_button.h"
#include "input_fixture.h"

using namespace engine;
using game::ActionMapType;
using game::SceneInputManager;

namespace {

using SceneInput = InputTest;

std::string current_map() { return SceneInputManager::getPlayerInput()->current_action_map()->name(); }

TEST_F(SceneInput, StartsOnFootAndSwitchesMaps) {
  wire_scene();
  EXPECT_EQ(current_map(), "Character");
  SceneInputManager::Switch_VEHICLE_MAP();
  EXPECT_EQ(current_map(), "Vehicle");
  seconds(0.25f);
  SceneInputManager::Switch_UI_MAP();
  EXPECT_EQ(current_map(), "UI");
  EXPECT_FALSE(SceneInputManager::getPlayerInput()->actions()->find_map("Character")->enabled());
  seconds(0.25f);
  SceneInputManager::Switch_CHARACTER_MAP();
  EXPECT_EQ(current_map(), "Character");
}

TEST_F(SceneInput, ASecondSwitchWithinAFifthOfASecondIsDropped) {
  wire_scene();
  SceneInputManager::Switch_UI_MAP();  // the weapon wheel opens
  seconds(0.1f);
  SceneInputManager::Switch_CHARACTER_MAP();  // and closes at once
  EXPECT_EQ(current_map(), "UI");
  seconds(0.15f);
  EXPECT_FALSE(SceneInputManager::block_switchmap);
  SceneInputManager::Switch_CHARACTER_MAP();
  EXPECT_EQ(current_map(), "Character");
  // Switching to the map already current blocks all the same.
  SceneInputManager::Switch_CHARACTER_MAP();
  seconds(0.25f);
  SceneInputManager::Switch_CHARACTER_MAP();
  EXPECT_TRUE(SceneInputManager::block_switchmap);
  SceneInputManager::Switch_VEHICLE_MAP();
  EXPECT_EQ(current_map(), "Character");
}

TEST_F(SceneInput, ANewScenesManagerClearsABlockLeftByTheLastScene) {
  scenes().add("Primeira", [](SceneBuild& b) { b.step([] { content::add_scene_input_manager(); }); });
  scenes().add("Segunda", [](SceneBuild& b) { b.step([] { content::add_scene_input_manager(); }); });
  scenes().load("Primeira");
  frames(3);
  SceneInputManager::Switch_UI_MAP();
  scenes().load("Segunda");  // leaves within the block, so its routine never clears it
  frames(2);
  EXPECT_FALSE(SceneInputManager::block_switchmap);
  SceneInputManager::Switch_VEHICLE_MAP();
  EXPECT_EQ(current_map(), "Vehicle");
}

TEST_F(SceneInput, GetActionFindsTheLiveActionOfTheKeysName) {
  wire_scene();
  auto keys = SceneInputManager::CharacterActions();
  input::InputAction* movement = SceneInputManager::GetAction(ActionMapType::Character, keys.Movement());
  ASSERT_NE(movement, nullptr);
  EXPECT_NE(movement, &keys.Movement()) << "the key itself is never enabled";
  EXPECT_EQ(movement, SceneInputManager::getPlayerInput()->actions()->find_action("Character/Movement"));
  input::inject_key("w", true);
  frames(2);
  EXPECT_EQ(movement->read_value<Vec2>(), Vec2(0, 1));
  EXPECT_EQ(keys.Movement().read_value<Vec2>(), Vec2(0)) << "the key's own copy sees no device";
  input::inject_key("w", false);

  auto driving = SceneInputManager::VehicleActions();
  input::InputAction* zoom = SceneInputManager::GetAction(ActionMapType::Vehicle, driving.ZoomCamera());
  ASSERT_NE(zoom, nullptr);
  EXPECT_EQ(&zoom->map(), SceneInputManager::getPlayerInput()->actions()->find_map("Vehicle"));
  EXPECT_EQ(SceneInputManager::GetAction(ActionMapType::Character, driving.Acelerador()), nullptr)
      << "the character map has no throttle";
}

TEST_F(SceneInput, ThePhoneTakesItsOwnNavigationWhileOpenAndGivesItBack) {
  wire_scene();
  game::CelularInput& phone = *SceneInputManager::instance->celularInput;
  pad("buttonSouth", 1);
  pad("buttonSouth", 0);
  ASSERT_EQ(scheme(), "Gamepad");
  for (int round = 0; round < 2; ++round) {
    phone.EnablePhone(true);
    pad("dpad/down", 1);
    EXPECT_EQ(phone.MoveUI->read_value<Vec2>(), Vec2(0, -1));
    pad("dpad/down", 0);
    phone.EnablePhone(false);
    EXPECT_FALSE(phone.MoveUI->enabled());
    EXPECT_FALSE(phone.Submit->enabled());
    EXPECT_FALSE(phone.Cancel->enabled());
  }
  EXPECT_EQ(current_map(), "Character") << "the phone's map is never the current one";
}

TEST_F(SceneInput, TheMenusCancelRaisesTheSceneEvent) {
  wire_scene();
  auto* on_cancel = world().find_first<game::EventOnCancel>();
  ASSERT_NE(on_cancel, nullptr);
  int raised = 0;
  on_cancel->TurnOnCancel.add([&] { ++raised; });
  press_key("escape");
  EXPECT_EQ(raised, 0) << "on foot, the menu map is off";
  SceneInputManager::Switch_UI_MAP();
  press_key("escape");
  EXPECT_EQ(raised, 1);
}

TEST_F(SceneInput, TheRightMouseButtonPressesTheAimButtonOnFootUnderKeyboard) {
  wire_scene();
  auto* aim = world().find_first<game::MouseAimButton>();
  ASSERT_NE(aim, nullptr);
  std::vector<bool> presses;
  aim->OnAim.add([&](bool down) { presses.push_back(down); });
  input::inject_mouse_button("right", true);
  frames(2);
  input::inject_mouse_button("right", false);
  frames(2);
  EXPECT_EQ(presses, (std::vector<bool>{true, false}));

  input::inject_mouse_button("right", true);
  frames(2);
  SceneInputManager::Switch_VEHICLE_MAP();  // getting into a car lets go of the aim
  frames(1);
  EXPECT_EQ(presses, (std::vector<bool>{true, false, true, false}));
  input::inject_mouse_button("right", false);
}

}  // namespace
