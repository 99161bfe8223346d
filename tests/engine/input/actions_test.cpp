// Actions on the running engine: composites, interactions, processors, phases and callbacks, enabling.

#include <algorithm>
#include <string>
#include <vector>

#include "engine/input/input_action_asset.h"
#include "input_fixture.h"

using namespace engine;
using namespace engine::input;

namespace {
// Records every phase an action goes through, as "started", "performed" and "canceled".
struct PhaseLog {
  // Phases in the order they fired since the last take().
  std::vector<std::string> seen;
  // The callbacks keep a pointer to this log, so it must not move or go away while the action can
  // still fire. Watch an action once: a second call would record each phase twice.
  void watch(InputAction& a) {
    a.started.add([this](const InputActionContext&) { seen.push_back("started"); });
    a.performed.add([this](const InputActionContext&) { seen.push_back("performed"); });
    a.canceled.add([this](const InputActionContext&) { seen.push_back("canceled"); });
  }
  // Hands over the list and leaves an empty one behind, so each check sees just the phases since
  // the check before it. A test can also call it and drop the result to forget phases it doesn't
  // care about.
  std::vector<std::string> take() { return std::exchange(seen, {}); }
};

using Phases = std::vector<std::string>;

// GoogleTest builds a new fixture for each test, so maps, actions and logged phases do not leak
// from one test to the next. The members are built before SetUp() runs, which means the asset and
// its map exist before the engine starts.
class ActionTest : public InputTest {
 protected:
  InputActionAsset asset{"Test"};
  // Refers into asset, so asset has to stay declared above it: members are initialised in the
  // order of their declaration.
  InputActionMap& map = asset.add_map("Character");
  PhaseLog log;

  // Adds "Movement" and returns it still disabled, so that a test can attach its log before
  // enabling. The composite string may carry parameters, as in "2DVector(mode=1)". Both W and the
  // up arrow feed the "up" part.
  InputAction& wasd(InputActionType type = InputActionType::Value, std::string composite = "2DVector") {
    InputAction& a = map.add_action("Movement", type, "Vector2");
    map.add_composite("Movement", std::move(composite), "WASD",
                      {{"up", "<Keyboard>/#(W)"},
                       {"down", "<Keyboard>/#(S)"},
                       {"left", "<Keyboard>/#(A)"},
                       {"right", "<Keyboard>/#(D)"},
                       {"up", "<Keyboard>/upArrow"}});
    return a;
  }
  // Builds a one-binding action ready for use. The log is attached before enable(), so a phase
  // fired by enabling itself would be recorded too. The interaction string decides which phases a
  // press goes through and when.
  InputAction& button(const char* path, std::string interactions, InputActionType type = InputActionType::Button) {
    InputAction& a = map.add_action("Act", type, "Button");
    map.add_binding("Act", path, "", std::move(interactions));
    log.watch(a);
    a.enable();
    return a;
  }
};
}  // namespace

// Keys stay down until a test releases them, so each step adds to the last. W and D give (1, 1),
// which divided by its length 1.414 is (0.7071, 0.7071). With S down as well, y is 1 - 1 = 0 and x
// alone remains, giving (1, 0).
TEST_F(ActionTest, WasdCompositeGivesTheDirectionOfTheHeldKeys) {
  InputAction& move = wasd();
  move.enable();
  key("w", true);
  frames();
  EXPECT_EQ(move.read_value<Vec2>(), Vec2(0, 1));
  key("d", true);
  frames();
  Vec2 diagonal = move.read_value<Vec2>();
  EXPECT_NEAR(diagonal.x, 0.7071f, 1e-3) << "normalised on the diagonal";
  EXPECT_NEAR(diagonal.y, 0.7071f, 1e-3);
  key("s", true);
  frames();
  EXPECT_EQ(move.read_value<Vec2>(), Vec2(1, 0)) << "up and down cancel";
  key("w", false);
  key("s", false);
  key("d", false);
  // W is up by now, so the upward direction can come from the arrow key alone.
  key("upArrow", true);
  frames();
  EXPECT_EQ(move.read_value<Vec2>(), Vec2(0, 1)) << "a second binding of the same part";
}

// Three actions in one map share the W key, and each composite works out its own value from it: a
// vector, an axis and a button.
TEST_F(ActionTest, CompositeModesAndOneDimensionalAxes) {
  // With mode=1 the parts are put together without scaling to unit length, so W and D give (1, 1)
  // where the default gives 0.7071 for each.
  InputAction& digital = wasd(InputActionType::Value, "2DVector(mode=1)");
  digital.enable();
  InputAction& throttle = map.add_action("Throttle", InputActionType::Value, "Axis");
  map.add_composite("Throttle", "1DAxis", "", {{"negative", "<Keyboard>/s"}, {"positive", "<Keyboard>/w"}});
  throttle.enable();
  InputAction& sprint = map.add_action("Sprint", InputActionType::Button, "Button");
  map.add_composite("Sprint", "ButtonWithOneModifier", "",
                    {{"modifier", "<Keyboard>/shift"}, {"button", "<Keyboard>/w"}});
  sprint.enable();

  key("w", true);
  key("d", true);
  frames();
  EXPECT_EQ(digital.read_value<Vec2>(), Vec2(1, 1)) << "not normalised";
  EXPECT_FLOAT_EQ(throttle.read_value<float>(), 1);
  EXPECT_FALSE(sprint.is_pressed()) << "no modifier";
  // W stays down from before. The throttle becomes 1 - 1 = 0, and the left shift key satisfies the
  // "shift" modifier. The modifier arrives after the button here, so sprint does not insist on
  // shift being pressed first.
  key("s", true);
  key("leftShift", true);
  frames();
  EXPECT_FLOAT_EQ(throttle.read_value<float>(), 0) << "both sides cancel";
  EXPECT_TRUE(sprint.is_pressed());
}

// A alone makes the vector (-1, 0). Asking for a float takes its x, so the result is a signed -1
// and not the vector's length of 1.
TEST_F(ActionTest, TwoDimensionalCompositeReadAsAFloatGivesItsX) {
  InputAction& steer = wasd(InputActionType::Value);
  steer.enable();
  key("a", true);
  frames();
  EXPECT_FLOAT_EQ(steer.read_value<float>(), -1);
}

// Without a timed interaction, started and performed arrive in the same frame, in that order. The
// second frames() has no new input: triggered() has gone back to false while is_pressed() lasts as
// long as the key is down.
TEST_F(ActionTest, ButtonStartsAndPerformsOnPressAndCancelsOnRelease) {
  InputAction& jump = button("<Keyboard>/space", "");
  key("space", true);
  frames();
  EXPECT_EQ(log.take(), (Phases{"started", "performed"}));
  EXPECT_TRUE(jump.triggered());
  EXPECT_TRUE(jump.was_pressed_this_frame());
  frames();
  EXPECT_FALSE(jump.triggered());
  EXPECT_TRUE(jump.is_pressed());
  key("space", false);
  frames();
  EXPECT_EQ(log.take(), (Phases{"canceled"}));
  EXPECT_TRUE(jump.was_released_this_frame());
}

// Time moves only through frames(), at 1/60 s a step, so the durations here are exact counts of
// frames and do not depend on how fast the test runs.
TEST_F(ActionTest, HoldPerformsOnlyAfterItsDuration) {
  button("<Keyboard>/e", "Hold(duration=0.5)");
  key("e", true);
  frames();
  EXPECT_EQ(log.take(), (Phases{"started"}));
  frames(28);  // 29 frames: 0.483 s
  EXPECT_EQ(log.take(), Phases{}) << "not before the half second";
  // Counted the same way, this makes 31 frames, or 0.517 s, which is past the 0.5 s limit.
  frames(2);
  EXPECT_EQ(log.take(), (Phases{"performed"}));
  key("e", false);
  frames();
  EXPECT_EQ(log.take(), (Phases{"canceled"}));

  // Ten frames are 0.167 s, short of 0.5 s, so the release cancels the hold with no performed in
  // between. The earlier, completed hold must not shorten this one.
  key("e", true);
  frames(10);
  key("e", false);
  frames();
  EXPECT_EQ(log.take(), (Phases{"started", "canceled"})) << "let go too soon";
}

// The opposite of a hold: the release is what performs, and it has to come early. Five frames are
// 0.083 s, well within the limit.
TEST_F(ActionTest, TapPerformsOnAQuickReleaseAndCancelsWhenHeld) {
  InputAction& tap = button("<Keyboard>/e", "Tap");
  key("e", true);
  frames(5);
  key("e", false);
  frames();
  EXPECT_EQ(log.take(), (Phases{"started", "performed"}));
  EXPECT_TRUE(tap.triggered());
  // A performed tap is back in Waiting within the same frame, and no canceled follows it.
  EXPECT_EQ(tap.phase(), InputActionPhase::Waiting);

  key("e", true);
  // The cancel comes from time running out while the key is still down. It is checked before the
  // release, which shows that it does not wait for the key to go up.
  frames(20);  // a third of a second: longer than a tap
  EXPECT_EQ(log.take(), (Phases{"started", "canceled"}));
  key("e", false);
  frames();
  EXPECT_EQ(log.take(), Phases{}) << "the late release does nothing";
}

// Each action gets its own log, because a shared one would mix their phases. Enabling the map
// enables both actions at once.
TEST_F(ActionTest, SlowTapAndMultiTap) {
  InputAction& slow = map.add_action("Slow", InputActionType::Button);
  map.add_binding("Slow", "<Keyboard>/q", "", "SlowTap(duration=0.5)");
  InputAction& twice = map.add_action("Twice", InputActionType::Button);
  map.add_binding("Twice", "<Keyboard>/r", "", "MultiTap");
  PhaseLog slow_log, twice_log;
  slow_log.watch(slow);
  twice_log.watch(twice);
  map.enable();

  key("q", true);
  frames(10);
  key("q", false);
  frames();
  EXPECT_EQ(slow_log.take(), (Phases{"started", "canceled"})) << "released before half a second";
  key("q", true);
  // Forty frames are 0.667 s, past the 0.5 s that SlowTap asks for. The first try, with 10 frames
  // or 0.167 s, was canceled at its release.
  frames(40);
  key("q", false);
  frames();
  EXPECT_EQ(slow_log.take(), (Phases{"started", "performed"}));

  // Two taps of 3 frames down and 3 up take 12 frames, or 0.2 s in all. They count as one gesture:
  // the second press adds no second started, and performed comes once.
  for (int tap = 0; tap < 2; ++tap) {
    key("r", true);
    frames(3);
    key("r", false);
    frames(3);
  }
  EXPECT_EQ(twice_log.take(), (Phases{"started", "performed"}));
  key("r", true);
  frames(3);
  key("r", false);
  // With the key already up, a second passes in which nothing is pressed. The wait for the second
  // tap runs out and cancels the gesture, so a cancel needs no input event.
  frames(60);
  EXPECT_EQ(twice_log.take(), (Phases{"started", "canceled"})) << "no second tap in time";
}

// The press point is compared with the trigger's analog value: 0.05 is below 0.1 and gives no
// phase at all, not even started, while 0.15 gives both. The interaction applies to a PassThrough
// action as well.
TEST_F(ActionTest, PressPointDecidesWhenAnAnalogTriggerCounts) {
  button("<Gamepad>/rightTrigger", "Press(pressPoint=0.1)", InputActionType::PassThrough);
  ASSERT_TRUE(inject_gamepad("rightTrigger", 0.05f));
  frames();
  EXPECT_EQ(log.take(), Phases{});
  inject_gamepad("rightTrigger", 0.15f);
  frames();
  EXPECT_EQ(log.take(), (Phases{"started", "performed"}));
}

// Performed follows changes of value, not frames: W held for 3 frames gives it once. Adding D
// turns (0, 1) into (0.7071, 0.7071), which is one more performed without a new started.
TEST_F(ActionTest, ValueActionPerformsOnEveryChangeAndCancelsAtRest) {
  InputAction& move = wasd();
  log.watch(move);
  move.enable();
  key("w", true);
  frames(3);
  EXPECT_EQ(log.take(), (Phases{"started", "performed"}));
  key("d", true);
  frames();
  EXPECT_EQ(log.take(), (Phases{"performed"}));
  // Both keys go up before the next step, so the action sees one change straight to (0, 0) and
  // cancels. Releasing them in separate frames would pass through another non-zero value first.
  key("w", false);
  key("d", false);
  frames();
  EXPECT_EQ(log.take(), (Phases{"canceled"}));
}

// W stays down to the end, so the zero value comes from the map being disabled and not from a
// release.
TEST_F(ActionTest, DisabledMapGivesNothingAndCancelsWhatWasInProgress) {
  InputAction& move = wasd();
  log.watch(move);
  map.enable();
  key("w", true);
  frames();
  log.take();
  // The cancel fires inside disable() itself. The log is read before the next step, so code that
  // stops a map can count on its callbacks having run when the call returns.
  map.disable();
  EXPECT_EQ(log.take(), (Phases{"canceled"}));
  frames();
  EXPECT_FALSE(map.enabled());
  EXPECT_EQ(move.read_value<Vec2>(), Vec2(0));
  EXPECT_EQ(log.take(), Phases{});
}

// The key goes down and is stepped once before the action exists. A button does not take a key
// that is already down as a press; a release must be seen first. A Value action differs: it picks
// up held keys when enabled, as the player-input tests show.
TEST_F(ActionTest, ButtonHeldWhenEnabledMustBeLetGoFirst) {
  key("space", true);
  frames();
  InputAction& jump = button("<Keyboard>/space", "");
  frames(3);
  EXPECT_EQ(log.take(), Phases{});
  EXPECT_FALSE(jump.was_pressed_this_frame());
  key("space", false);
  // Gives the release a frame of its own, so that the next press is a new one.
  frames();
  key("space", true);
  frames();
  EXPECT_EQ(log.take(), (Phases{"started", "performed"}));
}

// The log was attached first, so it notes started before this callback disables the action. The
// disable cancels at once and the performed that would normally follow is dropped. Two frames with
// the key still down confirm that nothing more arrives.
TEST_F(ActionTest, CallbackMayDisableItsOwnAction) {
  InputAction& jump = button("<Keyboard>/space", "");
  jump.started.add([&](const InputActionContext&) { jump.disable(); });
  key("space", true);
  frames(2);
  EXPECT_EQ(log.take(), (Phases{"started", "canceled"}));
  EXPECT_FALSE(jump.enabled());
}

TEST_F(ActionTest, ProcessorsShapeTheValue) {
  struct Case {
    const char* processors;
    float stick_x;
    float expected;
  };
  // The deadzone with limits rescales what lies between them: (0.5 - 0.2) / (0.8 - 0.2) = 0.5. The
  // normalize case maps -1..1 onto 0..1: (0.5 + 1) / 2 = 0.75. The scale case gives 1.5, so a
  // processed axis is not held to the stick's own range.
  const Case cases[] = {
      {"invert", 0.5f, -0.5f},
      {"scale(factor=3)", 0.5f, 1.5f},
      {"clamp(min=0,max=0.25)", 0.5f, 0.25f},
      {"axisDeadzone", 0.1f, 0},
      {"axisDeadzone(min=0.2,max=0.8)", 0.5f, 0.5f},
      {"axisDeadzone", 1.0f, 1},
      {"normalize(min=-1,max=1)", 0.5f, 0.75f},
  };
  for (const auto& c : cases) {
    // A new asset for each case keeps one processor from acting on the next case's value. The
    // gamepad itself stays plugged in across the loop.
    InputActionAsset a;
    InputActionMap& m = a.add_map("M");
    InputAction& axis = m.add_action("X", InputActionType::Value, "Axis");
    m.add_binding("X", "<Gamepad>/leftStick/x", "", "", c.processors);
    axis.enable();
    ASSERT_TRUE(inject_gamepad("leftStick/x", c.stick_x));
    frames();
    EXPECT_NEAR(axis.read_value<float>(), c.expected, 2e-3) << c.processors;
  }
}

// The deadzone works on the processed stick: 0.15 lies below min and reads as exactly zero, so the
// action stays in Waiting. At 0.55 the result is (0.55 - 0.2) / (0.9 - 0.2) = 0.5.
TEST_F(ActionTest, StickDeadzoneOnAVirtualJoystickOfThePlatform) {
  InputAction& move = map.add_action("Movement", InputActionType::Value, "Vector2");
  map.add_binding("Movement", "<Gamepad>/leftStick", "", "", "stickDeadzone(min=0.2,max=0.9)");
  move.enable();
  ASSERT_TRUE(inject_gamepad("leftStick/x", 0.15f));
  frames();
  EXPECT_EQ(move.read_value<Vec2>(), Vec2(0)) << "inside the deadzone";
  EXPECT_EQ(move.phase(), InputActionPhase::Waiting);
  inject_gamepad("leftStick/x", 0.55f);
  frames();
  EXPECT_NEAR(move.read_value<Vec2>().x, 0.5f, 2e-3) << "rescaled from the deadzone's edge";
  // The same formula would give 0.8 / 0.7 = 1.14 for a full push, so the result is limited to 1.
  // The x axis is put back to 0 to leave y as the stick's whole length.
  inject_gamepad("leftStick/y", 1);
  inject_gamepad("leftStick/x", 0);
  frames();
  EXPECT_NEAR(move.read_value<Vec2>().y, 1.0f, 2e-3) << "full travel past the outer edge";
}

// A binding's groups are a list separated by semicolons, and the stray ones around "Touch" do no
// harm. The mask is set after enable(), so it also has to take effect on an action already
// running.
TEST_F(ActionTest, BindingMaskKeepsOnlyTheSchemesBindings) {
  InputAction& fire = map.add_action("Fire", InputActionType::Button);
  map.add_binding("Fire", "<Mouse>/leftButton", "Keyboard");
  map.add_binding("Fire", "<Keyboard>/e", ";Touch;");
  map.add_binding("Fire", "<Keyboard>/x", "");
  fire.enable();
  asset.set_binding_mask("Touch");
  inject_mouse_button("left", true);
  frames();
  EXPECT_FALSE(fire.is_pressed()) << "the mouse binding is in another group";
  key("e", true);
  frames();
  EXPECT_TRUE(fire.is_pressed());
  key("e", false);
  // The mouse button is still down, but its binding is in neither mask's group. With E released,
  // the press seen below can come from X alone.
  asset.set_binding_mask("Gamepad");
  key("x", true);
  frames();
  EXPECT_TRUE(fire.is_pressed()) << "a binding without groups serves every scheme";
}

// The composite names "Movemento", which the map does not have. Adding it is accepted without a
// fault, since the fixture checks at the end that none was counted, and "Volante" is left with no
// controls and the value 0.
TEST_F(ActionTest, BindingsToAnActionTheMapLacksFeedNothing) {
  InputAction& steer = map.add_action("Volante", InputActionType::Value, "Axis");
  map.add_composite("Movemento", "2DVector", "Keyboard", {{"left", "<Keyboard>/a"}, {"right", "<Keyboard>/d"}});
  steer.enable();
  key("a", true);
  frames();
  EXPECT_FLOAT_EQ(steer.read_value<float>(), 0);
  EXPECT_TRUE(steer.controls().empty());
}

TEST_F(ActionTest, WildcardsAndUsagesReachEveryMatchingControl) {
  InputAction& submit = map.add_action("Submit", InputActionType::Button);
  map.add_binding("Submit", "*/{Submit}");
  InputAction& click = map.add_action("Click", InputActionType::PassThrough, "Button");
  map.add_binding("Click", "<Touchscreen>/touch*/press");
  map.enable();
  // The star covers the numbered touches, one control for each slot. The touchscreen's
  // "primaryTouch" does not match "touch*", or the count would be one higher.
  EXPECT_EQ(click.controls().size(), static_cast<size_t>(TouchscreenState::kMaxTouches));
  key("enter", true);
  inject_touch(1, TouchPhase::Began, 10, 10);
  inject_touch(2, TouchPhase::Began, 20, 10);
  frames();
  EXPECT_TRUE(submit.triggered());
  EXPECT_TRUE(click.triggered());
}

// Removing the device works as a release: the action cancels in the next frame and drops its
// active control, so it keeps no pointer to a control of a device that has gone.
TEST_F(ActionTest, UnpluggingTheGamepadMidPressCancelsTheAction) {
  InputAction& fire = button("<Gamepad>/buttonSouth", "");
  ASSERT_TRUE(inject_gamepad("buttonSouth", 1));
  frames();
  EXPECT_EQ(log.take(), (Phases{"started", "performed"}));
  detach_injected_gamepad();
  frames();
  EXPECT_EQ(log.take(), (Phases{"canceled"}));
  EXPECT_FALSE(fire.is_pressed());
  EXPECT_EQ(fire.active_control(), nullptr);
}

TEST_F(ActionTest, ControlPathsReachTheControlsTheyName) {
  // Both gamepads have to exist before the paths are resolved. An injected value of 0 is enough to
  // plug in the first, and writing the stick brings the second into being.
  ASSERT_TRUE(inject_gamepad("buttonSouth", 0));
  write_virtual_control("<WebGLGamepad>/leftStick/y", Vec2(0));
  frames();
  struct Case {
    const char* path;
    std::vector<std::string> expected;  // layout/control of each control reached, in any order
  };
  // A layout in angle brackets also takes in the layouts built on it: <Gamepad> reaches both pads
  // and <Pointer> both mouse and touchscreen, while <WebGLGamepad> reaches just its own. A device
  // that is absent, or text that is no path, yields an empty list and no fault.
  const Case cases[] = {
      {"<Keyboard>/#(W)", {"Keyboard/w"}},
      {"<Keyboard>/downArrow", {"Keyboard/downArrow"}},
      {"<Gamepad>/leftStick/down", {"Gamepad/leftStick/down", "WebGLGamepad/leftStick/down"}},
      {"<Gamepad>/dpad/y", {"Gamepad/dpad/y", "WebGLGamepad/dpad/y"}},
      {"<WebGLGamepad>/leftStick/y", {"WebGLGamepad/leftStick/y"}},
      {"<Pointer>/position", {"Mouse/position", "Touchscreen/position"}},
      {"*/{Cancel}", {"Keyboard/escape", "Gamepad/buttonEast", "WebGLGamepad/buttonEast"}},
      {"<Touchscreen>/primaryTouch/position", {"Touchscreen/primaryTouch/position"}},
      {"<Mouse>/scroll", {"Mouse/scroll"}},
      {"<Pen>/tip", {}},
      {"<Joystick>/stick", {}},
      {"no path at all", {}},
  };
  for (const auto& c : cases) {
    InputActionAsset a;
    InputActionMap& m = a.add_map("M");
    InputAction& action = m.add_action("A", InputActionType::PassThrough);
    m.add_binding("A", c.path);
    action.enable();
    std::vector<std::string> reached;
    for (InputControl* control : action.controls())
      reached.push_back(control->device().layout() + "/" + control->path());
    // A copy, because the table is const and both lists are sorted: the order in which controls
    // are found is not part of the contract.
    auto expected = c.expected;
    std::sort(reached.begin(), reached.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(reached, expected) << c.path;
  }
}

// A mask is compared with the groups of the parts, not with the composite's name: the first
// composite is named "Keyboard" and is still left out. "Keyboard&Mouse" is one whole group name,
// so a mask of "Keyboard" does not match part of it.
TEST_F(ActionTest, InACompositeThePartsGroupsDecide) {
  InputAction& navigate = map.add_action("Navigate", InputActionType::Value, "Vector2");
  map.add_composite("Navigate", "2DVector", "Keyboard", {{"up", "<Keyboard>/w"}, {"right", "<Keyboard>/d"}},
                    "Keyboard&Mouse");
  map.add_composite("Navigate", "2DVector", "Arrows", {{"up", "<Keyboard>/upArrow"}}, ";Keyboard");
  navigate.enable();
  asset.set_binding_mask("Keyboard");
  key("w", true);
  frames();
  EXPECT_EQ(navigate.read_value<Vec2>(), Vec2(0)) << "parts in a group that names no scheme of the mask";
  // W is still down and still masked out, so the up arrow of the second composite alone gives (0,
  // 1).
  key("upArrow", true);
  frames();
  EXPECT_EQ(navigate.read_value<Vec2>(), Vec2(0, 1));
  asset.set_binding_mask("");
  key("upArrow", false);
  // W has been down all along, so D joins it and the diagonal has equal parts.
  key("d", true);
  frames();
  EXPECT_EQ(navigate.read_value<Vec2>().x, navigate.read_value<Vec2>().y) << "without a mask every part counts";
}
