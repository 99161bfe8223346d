// The persistent input object: the device type follows the device the player used last, and survives scene loads.

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "input_fixture.h"

using namespace engine;
using game::deviceType;
using game::InputHandler;
using game::SwitchScheme;

namespace {

using SchemeSwitch = InputTest;

TEST_F(SchemeSwitch, StartsOnKeyboardAndFollowsTheLastUsedDevice) {
  wire_scene();
  ASSERT_TRUE(InputHandler::instance);
  EXPECT_EQ(InputHandler::currentType(), deviceType::KeyboardAndMouse);
  EXPECT_EQ(scheme(), "Keyboard");
  auto& announced = listen();

  pad("buttonSouth", 1);
  pad("buttonSouth", 0);
  EXPECT_EQ(InputHandler::currentType(), deviceType::Gamepad);
  EXPECT_EQ(scheme(), "Gamepad");

  press_key("w");
  EXPECT_EQ(InputHandler::currentType(), deviceType::KeyboardAndMouse);
  EXPECT_EQ(scheme(), "Keyboard");

  input::inject_touch(0, input::TouchPhase::Began, 300, 300);
  frames(2);
  input::inject_touch(0, input::TouchPhase::Ended, 300, 300);
  frames(2);
  EXPECT_EQ(InputHandler::currentType(), deviceType::Touchscreen);
  EXPECT_EQ(scheme(), "Touch");

  input::inject_mouse_motion(15, 0);
  frames(2);
  EXPECT_EQ(scheme(), "Keyboard") << "moving the mouse goes back to keyboard and mouse";

  EXPECT_EQ(announced, (std::vector<deviceType>{deviceType::Gamepad, deviceType::KeyboardAndMouse,
                                                deviceType::Touchscreen, deviceType::KeyboardAndMouse}));
}

TEST_F(SchemeSwitch, TheMouseAsAFingerSwitchesOnlyWhereItStandsForATouchscreen) {
  wire_scene();
  for (bool desktop : {true, false}) {
    input::set_mouse_as_touch(true, desktop);
    input::inject_mouse_position(300, 300);
    input::inject_mouse_button("left", true);
    frames(2);
    input::inject_mouse_button("left", false);
    frames(2);
    EXPECT_EQ(scheme(), desktop ? "Keyboard" : "Touch") << "on a desktop: " << desktop;
  }
  input::set_mouse_as_touch(false);
}

TEST_F(SchemeSwitch, SticksAloneDoNotSwitchButTriggersAndTheDpadDo) {
  wire_scene();
  pad("leftStick/x", 1);
  pad("rightStick/y", -1);
  EXPECT_EQ(scheme(), "Keyboard") << "stick directions are not buttons a person pressed";
  pad("leftStick/x", 0);
  pad("rightStick/y", 0);
  for (const char* control : {"rightTrigger", "dpad/up"}) {
    press_key("w");
    ASSERT_EQ(scheme(), "Keyboard");
    pad(control, 1);
    pad(control, 0);
    EXPECT_EQ(scheme(), "Gamepad") << control;
  }
}

TEST_F(SchemeSwitch, ATouchDoesNotTakeOverFromAPluggedGamepad) {
  wire_scene();
  pad("buttonWest", 1);
  pad("buttonWest", 0);
  ASSERT_EQ(scheme(), "Gamepad");
  input::inject_touch(0, input::TouchPhase::Began, 100, 100);
  frames(2);
  input::inject_touch(0, input::TouchPhase::Ended, 100, 100);
  frames(2);
  EXPECT_EQ(scheme(), "Gamepad");
  EXPECT_EQ(InputHandler::currentType(), deviceType::Gamepad);
}

TEST_F(SchemeSwitch, UnpluggingTheGamepadReturnsToKeyboardAndForgetsIt) {
  wire_scene();
  pad("buttonSouth", 1);
  pad("buttonSouth", 0);
  ASSERT_EQ(scheme(), "Gamepad");
  SwitchScheme& switcher = *game::SceneInputManager::instance->SwitchScheme;
  ASSERT_EQ(switcher.GamepadDevices.size(), 1u);
  input::detach_injected_gamepad();
  frames(2);
  EXPECT_EQ(scheme(), "Keyboard");
  EXPECT_EQ(InputHandler::currentType(), deviceType::KeyboardAndMouse);
  EXPECT_TRUE(switcher.GamepadDevices.empty());
}

TEST_F(SchemeSwitch, WithAutomaticSwitchingOffOnlyTheScreenHooksSwitch) {
  wire_scene();
  SwitchScheme& switcher = *game::SceneInputManager::instance->SwitchScheme;
  switcher.autoSwitch = false;
  pad("buttonSouth", 1);
  pad("buttonSouth", 0);
  EXPECT_EQ(scheme(), "Keyboard");
  switcher.Switch(deviceType::Gamepad);
  EXPECT_EQ(scheme(), "Gamepad");
  EXPECT_EQ(InputHandler::currentType(), deviceType::Gamepad);
}

TEST_F(SchemeSwitch, AskingForADeviceThatIsNotThereFallsBackToTheDefault) {
  wire_scene();
  SwitchScheme& switcher = *game::SceneInputManager::instance->SwitchScheme;
  auto& announced = listen();
  switcher.Switch(deviceType::Gamepad);  // no gamepad plugged in
  EXPECT_EQ(scheme(), "Keyboard");
  EXPECT_TRUE(announced.empty()) << "a gamepad that is not there is not announced";

  // When the missing device is the default, it is announced while the scheme stays.
  switcher.defaultDevice = deviceType::Gamepad;
  switcher.Switch(deviceType::Gamepad);
  EXPECT_EQ(scheme(), "Keyboard");
  EXPECT_EQ(announced, (std::vector<deviceType>{deviceType::Gamepad}));
}

TEST_F(SchemeSwitch, TheInputObjectOutlivesSceneLoadsAndFollowsEachScenesInput) {
  scenes().add("Primeira", [](SceneBuild& b) { b.step([] { content::add_scene_input_manager(); }); });
  scenes().add("Segunda", [](SceneBuild& b) { b.step([] { content::add_scene_input_manager(); }); });
  scenes().load("Primeira");
  frames(3);
  InputHandler* handler = InputHandler::instance.get();
  ASSERT_NE(handler, nullptr);
  pad("buttonSouth", 1);
  pad("buttonSouth", 0);
  ASSERT_EQ(scheme(), "Gamepad");

  scenes().load("Segunda");
  frames(3);
  EXPECT_EQ(InputHandler::instance.get(), handler);
  EXPECT_EQ(world().find_all<InputHandler>().size(), 1u);
  SwitchScheme& switcher = *game::SceneInputManager::instance->SwitchScheme;
  EXPECT_EQ(switcher.playerInput.get(), game::SceneInputManager::getPlayerInput()) << "points at the new scene";
  EXPECT_EQ(scheme(), "Keyboard") << "each scene starts on the default";
  pad("buttonSouth", 1);
  pad("buttonSouth", 0);
  EXPECT_EQ(scheme(), "Gamepad");
}

TEST_F(SchemeSwitch, ASecondInputObjectDestroysItself) {
  content::make_input_handler();
  frames(1);
  InputHandler* first = InputHandler::instance.get();
  ASSERT_NE(first, nullptr);
  content::make_input_handler();  // a later scene asking again makes nothing
  Object* second = templates().instantiate("InputHandler");
  ASSERT_NE(second, nullptr);
  frames(2);
  EXPECT_EQ(InputHandler::instance.get(), first);
  EXPECT_EQ(world().find_all<InputHandler>().size(), 1u);
  EXPECT_EQ(world().find_all<SwitchScheme>().size(), 1u);
}

}  // namespace
