// The player-input object: schemes, their devices and binding groups, switching on use, and the current map.

#include <string>
#include <vector>

#include "engine/input/input_action_asset.h"
#include "engine/input/player_input.h"
#include "engine/scene/world.h"
#include "input_fixture.h"

using namespace engine;
using namespace engine::input;

namespace {
// A small set in the shape the game's own uses: three schemes, a map on foot and one at the wheel.
constexpr const char* kSet = R"json({
  "name": "Play",
  "maps": [
    {"name": "Character", "actions": [
       {"name": "Movement", "type": "Value", "expectedControlType": "Vector2"},
       {"name": "Camera Movement", "type": "Value", "expectedControlType": "Vector2"},
       {"name": "Fire", "type": "Button", "expectedControlType": "Button"}],
     "bindings": [
       {"action": "Movement", "path": "<Gamepad>/leftStick", "groups": "Gamepad"},
       {"action": "Movement", "name": "Keyboard", "path": "2DVector", "isComposite": true},
       {"action": "Movement", "name": "up", "path": "<Keyboard>/#(W)", "isPartOfComposite": true},
       {"action": "Movement", "name": "down", "path": "<Keyboard>/#(S)", "isPartOfComposite": true},
       {"action": "Movement", "name": "left", "path": "<Keyboard>/#(A)", "isPartOfComposite": true},
       {"action": "Movement", "name": "right", "path": "<Keyboard>/#(D)", "isPartOfComposite": true},
       {"action": "Camera Movement", "path": "<Gamepad>/rightStick", "groups": "Gamepad",
        "processors": "ScaleVector2(x=20,y=15)"},
       {"action": "Camera Movement", "path": "<WebGLGamepad>/rightStick", "groups": "Touch",
        "processors": "ScaleVector2(x=15,y=15)"},
       {"action": "Fire", "path": "<Gamepad>/rightTrigger", "groups": "Gamepad"},
       {"action": "Fire", "path": "<Mouse>/leftButton", "groups": "Keyboard"},
       {"action": "Fire", "path": "<WebGLGamepad>/buttonSouth", "groups": "Touch"}]},
    {"name": "Vehicle", "actions": [{"name": "Freio", "type": "Value", "expectedControlType": "Axis"}],
     "bindings": [{"action": "Freio", "path": "<Gamepad>/leftTrigger"}]}],
  "controlSchemes": [
    {"name": "Gamepad", "bindingGroup": "Gamepad", "devices": [{"devicePath": "<Gamepad>"}]},
    {"name": "Touch", "bindingGroup": "Touch", "devices": [{"devicePath": "<Touchscreen>"},
       {"devicePath": "<Keyboard>", "isOptional": true}, {"devicePath": "<Gamepad>", "isOptional": true}]},
    {"name": "Keyboard", "bindingGroup": "Keyboard", "devices": [{"devicePath": "<Keyboard>"},
       {"devicePath": "<Mouse>", "isOptional": true}]}]
})json";

// Adds to the engine a player with the set above and "Keyboard" as its starting scheme. Tests
// drive it through injected input and compare the schemes recorded in changes.
class PlayerInputTest : public InputTest {
 protected:
  void SetUp() override {
    // The engine has to be running before the world is asked for an object.
    InputTest::SetUp();
    std::string error;
    set = InputActionAsset::from_json(kSet, error);
    ASSERT_TRUE(set) << error;
    player = &world().create("Player").add<PlayerInput>();
    // The default scheme is named before the set is handed over, and the tests find it current
    // without stepping a frame.
    player->default_control_scheme = "Keyboard";
    player->set_actions(*set);
    // Added last, so changes holds the switches a test causes and not the choice made at start-up.
    player->on_controls_changed.add([this](PlayerInput& p) { changes.push_back(p.current_control_scheme()); });
  }
  // The action must exist, since the result of the lookup is used unchecked. A bare name is
  // enough; "Map/Action" also works in a lookup on the set.
  Vec2 read(const char* action) { return player->find_action(action)->read_value<Vec2>(); }

  // The set as loaded. The player works on a copy, which player->actions() returns.
  std::unique_ptr<InputActionAsset> set;
  // Not owned here: the object belongs to the world, so it must not be deleted by the test.
  PlayerInput* player = nullptr;
  std::vector<std::string> changes;
};
}  // namespace

// The same key press is read from both sets: the player's action gives (0, 1), while the one in
// the original set stays at zero because its map was not enabled. Several players can therefore
// start from one set without sharing state.
TEST_F(PlayerInputTest, StartsInItsDefaultSchemeAndMapWithItsOwnCopyOfTheSet) {
  EXPECT_EQ(player->current_control_scheme(), "Keyboard");
  ASSERT_NE(player->current_action_map(), nullptr);
  EXPECT_EQ(player->current_action_map()->name(), "Character");
  EXPECT_TRUE(player->current_action_map()->enabled());
  EXPECT_FALSE(set->find_map("Character")->enabled()) << "the set it was given stays as it was";
  key("w", true);
  frames();
  EXPECT_EQ(read("Movement"), Vec2(0, 1));
  EXPECT_EQ(set->find_action("Character/Movement")->read_value<Vec2>(), Vec2(0));
}

TEST_F(PlayerInputTest, UsingTheGamepadAfterTheKeyboardSwitchesSchemeAndTellsListeners) {
  // The mouse is an optional device of the "Keyboard" scheme, so using it is no reason to switch.
  inject_mouse_button("left", true);
  frames();
  EXPECT_TRUE(player->find_action("Fire")->is_pressed()) << "the mouse belongs to the keyboard scheme";
  EXPECT_TRUE(changes.empty());
  inject_mouse_button("left", false);

  ASSERT_TRUE(inject_gamepad("rightTrigger", 1));
  frames();
  EXPECT_EQ(player->current_control_scheme(), "Gamepad");
  EXPECT_EQ(changes, std::vector<std::string>{"Gamepad"});
  ASSERT_EQ(player->devices().size(), 1u);
  // The scheme asks for one gamepad, so the new device list holds that and no longer the keyboard
  // or mouse.
  EXPECT_EQ(player->devices()[0], Gamepad::current());
  // The first frame made the switch. The trigger stays pulled, and one more frame lets the
  // "Gamepad" bindings read it.
  frames();
  EXPECT_TRUE(player->find_action("Fire")->is_pressed()) << "the trigger binding serves the new scheme";

  inject_gamepad("rightTrigger", 0);
  // No binding in the set uses the space key, so switching depends on the device being used and
  // not on an action being triggered. The trigger is let go first so that the gamepad stops asking
  // for attention.
  key("space", true);
  frames();
  EXPECT_EQ(player->current_control_scheme(), "Keyboard");
  EXPECT_EQ(changes, (std::vector<std::string>{"Gamepad", "Keyboard"}));
}

// The same kind of press that would switch the scheme is made with the flag set. Explicit calls to
// change scheme are a separate path.
TEST_F(PlayerInputTest, NothingSwitchesWhenAutoSwitchingIsOff) {
  player->never_auto_switch_control_schemes = true;
  ASSERT_TRUE(inject_gamepad("buttonSouth", 1));
  frames();
  EXPECT_EQ(player->current_control_scheme(), "Keyboard");
  EXPECT_TRUE(changes.empty());
}

TEST_F(PlayerInputTest, TouchSchemeReadsTheVirtualGamepadThatOnScreenControlsWrite) {
  // Writing the stick first makes sure that the virtual gamepad exists before it is listed as a
  // device.
  ASSERT_TRUE(write_virtual_control("<WebGLGamepad>/rightStick", Vec2(0.5f, -0.2f)));
  std::vector<InputDevice*> touch{&touchscreen(), &virtual_gamepad("WebGLGamepad")};
  // The touchscreen fills the scheme's required entry, and the virtual pad its optional <Gamepad>
  // one. The "Touch" binding then scales the stick by 15: 0.5 becomes 7.5 and -0.2 becomes -3. The
  // "Gamepad" binding would have given x = 10.
  ASSERT_TRUE(player->switch_current_control_scheme("Touch", touch));
  frames();
  Vec2 look = read("Camera Movement");
  EXPECT_NEAR(look.x, 7.5f, 1e-4) << "scaled by 15";
  EXPECT_NEAR(look.y, -3.0f, 1e-4);
  // A button takes its value from the x of the vector.
  write_virtual_control("<WebGLGamepad>/buttonSouth", Vec2(1, 0));
  frames();
  EXPECT_TRUE(player->find_action("Fire")->triggered());
  EXPECT_FALSE(virtual_gamepad("WebGLGamepad").native());
}

// Three ways to be refused: a required device is missing, the device offered is of the wrong kind,
// or the scheme is unknown. Each returns false and leaves the current scheme alone, so listeners
// hear nothing.
TEST_F(PlayerInputTest, SwitchingSchemeRefusesDevicesItCannotUse) {
  EXPECT_FALSE(player->switch_current_control_scheme("Gamepad")) << "no gamepad is plugged in";
  EXPECT_FALSE(player->switch_current_control_scheme("Gamepad", {&keyboard()}));
  EXPECT_FALSE(player->switch_current_control_scheme("NoSuchScheme"));
  EXPECT_EQ(player->current_control_scheme(), "Keyboard");
  EXPECT_TRUE(changes.empty());
}

// One map is current at a time. An unknown name returns false and keeps "Vehicle" active instead
// of leaving the player with no map.
TEST_F(PlayerInputTest, SwitchingMapDisablesTheOldOneAndEnablesTheNew) {
  ASSERT_TRUE(player->switch_current_action_map("Vehicle"));
  EXPECT_EQ(player->current_action_map()->name(), "Vehicle");
  EXPECT_FALSE(player->actions()->find_map("Character")->enabled());
  EXPECT_TRUE(player->actions()->find_map("Vehicle")->enabled());
  EXPECT_FALSE(player->switch_current_action_map("Nowhere"));
  EXPECT_EQ(player->current_action_map()->name(), "Vehicle");
  EXPECT_EQ(player->find_action("Movement"), player->actions()->find_action("Character/Movement"))
      << "actions of other maps can still be found";
}

// W goes down while the actions are off and is not pressed again. After enabling, one frame is
// enough for the Value action to read the held key, unlike a button, which waits for a release.
TEST_F(PlayerInputTest, DisablingThePlayerInputDisablesItsActions) {
  player->set_enabled(false);
  key("w", true);
  frames();
  EXPECT_EQ(read("Movement"), Vec2(0));
  player->set_enabled(true);
  frames();
  EXPECT_EQ(read("Movement"), Vec2(0, 1));
}

// A plain TEST without the fixture: reading a set needs no running engine. A refusal is a null
// pointer with a reason in error.
TEST(ActionSetJson, MalformedTextIsRefusedWithAReason) {
  std::string error;
  EXPECT_EQ(InputActionAsset::from_json("{not json", error), nullptr);
  EXPECT_FALSE(error.empty());
  // Emptied so that the next check cannot be met by the first message.
  error.clear();
  // Valid JSON this time, but with an unknown action type. The message must contain the offending
  // word, so that whoever edits a set can find it.
  EXPECT_EQ(InputActionAsset::from_json(R"({"maps":[{"name":"M","actions":[{"name":"A","type":"Sideways"}]}]})", error),
            nullptr);
  EXPECT_NE(error.find("Sideways"), std::string::npos);
}
