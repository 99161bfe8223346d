// Devices seen through injection: keys, mouse, fingers, tilt and a gamepad the platform takes for real.

#include <string>

#include "input_fixture.h"

using namespace engine;
using namespace engine::input;

// The pressed and released checks are true for one frame each, while is_pressed() follows the key.
// Asking for "W" after injecting "w" shows that key names ignore case.
TEST_F(InputTest, KeyIsPressedOnlyInTheFrameItWentDownAndReleasedInTheFrameItWentUp) {
  key("w", true);
  frames();
  EXPECT_TRUE(keyboard().is_pressed("w"));
  EXPECT_TRUE(keyboard().was_pressed_this_frame("W"));
  frames();
  EXPECT_TRUE(keyboard().is_pressed("w"));
  EXPECT_FALSE(keyboard().was_pressed_this_frame("w"));
  key("w", false);
  frames();
  EXPECT_FALSE(keyboard().is_pressed("w"));
  EXPECT_TRUE(keyboard().was_released_this_frame("w"));
}

// Both events arrive before a single step. The first frame shows just the press and the release is
// held back to the second; otherwise a tap shorter than a frame would never be seen by code that
// looks once a frame. The same holds for keys, mouse buttons and fingers.
TEST_F(InputTest, PressAndReleaseWithinOneFrameLastsOneWholeFrame) {
  key("space", true);
  key("space", false);
  inject_mouse_button("left", true);
  inject_mouse_button("left", false);
  inject_touch(1, TouchPhase::Began, 10, 10);
  inject_touch(1, TouchPhase::Ended, 10, 10);
  frames();
  EXPECT_TRUE(keyboard().was_pressed_this_frame("space"));
  EXPECT_TRUE(keyboard().is_pressed("space"));
  EXPECT_TRUE(mouse().was_pressed_this_frame(MouseButton::Left));
  // An ASSERT, because the next line indexes the list and would read past its end if no touch were
  // there.
  ASSERT_EQ(touchscreen().touch_count(), 1);
  EXPECT_EQ(touchscreen().touches()[0].phase, TouchPhase::Began);
  frames();
  EXPECT_TRUE(keyboard().was_released_this_frame("space"));
  EXPECT_FALSE(keyboard().is_pressed("space"));
  EXPECT_TRUE(mouse().was_released_this_frame(MouseButton::Left));
  EXPECT_EQ(touchscreen().touches()[0].phase, TouchPhase::Ended);
  // The finger was still listed in its Ended frame and is dropped one frame later.
  frames();
  EXPECT_EQ(touchscreen().touch_count(), 0);
}

// The name "shift" stands for two keys and is down while either is. "left shift" and "leftShift"
// name the same key, so pressing by one spelling and releasing by the other works.
TEST_F(InputTest, ShiftMeansEitherShiftKeyUntilBothAreUp) {
  key("left shift", true);
  key("rightShift", true);
  frames();
  EXPECT_TRUE(keyboard().is_pressed("shift"));
  key("leftShift", false);
  frames();
  EXPECT_TRUE(keyboard().is_pressed("shift")) << "the right one is still down";
  key("rightShift", false);
  frames();
  EXPECT_FALSE(keyboard().is_pressed("shift"));
  // Called directly because key() asserts success, and here the refusal of an unknown name is what
  // is wanted.
  EXPECT_FALSE(inject_key("noSuchKey", true));
}

// Movements within a frame add up: 5 + 5 = 10 across and -3 + 0 = -3 in y. They also move the
// pointer from (100, 50) to (110, 47). In the following frame the delta falls to zero while the
// button stays down.
TEST_F(InputTest, MouseReportsPositionFromTheBottomLeftAndMovementPerFrame) {
  inject_mouse_position(100, 50);
  frames();
  EXPECT_EQ(mouse().position(), Vec2(100, 50));
  inject_mouse_motion(5, -3);
  inject_mouse_motion(5, 0);
  ASSERT_TRUE(inject_mouse_button("right", true));
  frames();
  EXPECT_EQ(mouse().position(), Vec2(110, 47));
  EXPECT_EQ(mouse().delta(), Vec2(10, -3));
  EXPECT_TRUE(mouse().was_pressed_this_frame(MouseButton::Right));
  frames();
  EXPECT_EQ(mouse().delta(), Vec2(0)) << "movement is per frame";
  EXPECT_TRUE(mouse().is_pressed(MouseButton::Right));
}

// The injected ids 7 and 3 are not what users see: fingers get their own ids from 0 in order of
// arrival, so 7 becomes 0 and 3 becomes 1.
TEST_F(InputTest, FingersKeepTheirIdsAndGoThroughEveryPhase) {
  inject_touch(7, TouchPhase::Began, 100, 200);
  inject_touch(3, TouchPhase::Began, 300, 400);
  frames();
  auto touches = touchscreen().touches();
  ASSERT_EQ(touches.size(), 2u);
  EXPECT_EQ(touches[0].finger_id, 0);
  EXPECT_EQ(touches[0].phase, TouchPhase::Began);
  EXPECT_NEAR(touches[0].position.x, 100, 0.01);
  EXPECT_NEAR(touches[0].position.y, 200, 0.01);
  // Just the first finger moves, by 110 - 100 = 10. The other gets no event and becomes
  // Stationary.
  inject_touch(7, TouchPhase::Moved, 110, 200);
  frames();
  touches = touchscreen().touches();
  EXPECT_EQ(touches[0].phase, TouchPhase::Moved);
  EXPECT_NEAR(touches[0].delta.x, 10, 0.01);
  EXPECT_EQ(touches[1].phase, TouchPhase::Stationary);
  inject_touch(7, TouchPhase::Ended, 110, 200);
  frames();
  EXPECT_EQ(touchscreen().touches()[0].phase, TouchPhase::Ended);
  frames();
  // Index and finger id are different things: once finger 0 has gone, entry 0 of the list is
  // finger 1, which keeps its id.
  ASSERT_EQ(touchscreen().touch_count(), 1);
  EXPECT_EQ(touchscreen().touches()[0].finger_id, 1);
  // Finger 1 is still down, so the new one takes the freed id 0 and comes before it in the list.
  inject_touch(9, TouchPhase::Began, 0, 0);
  frames();
  EXPECT_EQ(touchscreen().touches()[0].finger_id, 0) << "a new finger takes the lowest free id";
}

// The switch must be on before the press for the button to become a finger. The finger then
// follows the mouse, from 40 + 10 to 50 across, and no press reaches the mouse's own button.
TEST_F(InputTest, MouseStandsInForOneFingerWhenAsked) {
  set_mouse_as_touch(true);
  inject_mouse_position(40, 60);
  inject_mouse_button("left", true);
  frames();
  ASSERT_EQ(touchscreen().touch_count(), 1);
  EXPECT_EQ(touchscreen().touches()[0].phase, TouchPhase::Began);
  EXPECT_FALSE(mouse().is_pressed(MouseButton::Left)) << "the button became the finger";
  inject_mouse_motion(10, 0);
  frames();
  EXPECT_EQ(touchscreen().touches()[0].position, Vec2(50, 60));
  inject_mouse_button("left", false);
  frames();
  EXPECT_EQ(touchscreen().touches()[0].phase, TouchPhase::Ended);
}

TEST_F(InputTest, InjectedGamepadArrivesAsANativeDeviceAndLeavesWhenUnplugged) {
  std::vector<std::string> changes;
  // Listening has to start before the first injection, since that is what plugs the device in.
  on_device_change().add([&](InputDevice& d, DeviceChange c) {
    changes.push_back(std::string(c == DeviceChange::Added ? "+" : "-") + d.device_class());
  });
  ASSERT_TRUE(inject_gamepad("leftStick/x", 0.5f));
  ASSERT_TRUE(inject_gamepad("leftStick/y", 1.0f));
  ASSERT_TRUE(inject_gamepad("buttonSouth", 1));
  ASSERT_TRUE(inject_gamepad("rightTrigger", 0.75f));
  // Four controls were set before this step, yet one device arrives, not four.
  frames();
  ASSERT_EQ(changes, std::vector<std::string>{"+Gamepad"});
  Gamepad* pad = Gamepad::current();
  ASSERT_NE(pad, nullptr);
  EXPECT_TRUE(pad->native());
  EXPECT_NEAR(pad->left_stick().x, 0.5f, 1e-3);
  EXPECT_NEAR(pad->left_stick().y, 1.0f, 1e-3) << "up is positive";
  EXPECT_NEAR(pad->right_trigger(), 0.75f, 1e-3);
  EXPECT_TRUE(pad->is_pressed(GamepadButton::South));
  // "leftStick/up" reads the upward half of the y axis as a value of its own, here the full 1.
  EXPECT_NEAR(pad->control("leftStick/up")->read_float(), 1.0f, 1e-3);
  EXPECT_FALSE(inject_gamepad("noSuchControl", 1));

  // The removal is seen after a step. The pointer obtained above must not be used from here on.
  detach_injected_gamepad();
  frames();
  EXPECT_EQ(changes, (std::vector<std::string>{"+Gamepad", "-Gamepad"}));
  EXPECT_EQ(Gamepad::current(), nullptr);
}

// Pieces injected before one step are joined in order, and characters outside ASCII come through
// whole. The next frame starts with no text, so a reader that skips a frame loses what was typed
// in it.
TEST_F(InputTest, TextTypedThisFrameIsKeptForOneFrame) {
  inject_text("olá, mundo! ");
  inject_text(std::string(40, 'x'));
  frames();
  EXPECT_EQ(text_this_frame(), "olá, mundo! " + std::string(40, 'x'));
  frames();
  EXPECT_EQ(text_this_frame(), "");
}

// The injected tilt arrives unscaled as the x of the acceleration.
TEST_F(InputTest, TiltSetsTheSidewaysAcceleration) {
  inject_tilt(0.5f);
  frames();
  EXPECT_FLOAT_EQ(accelerometer().acceleration().x, 0.5f);
}
