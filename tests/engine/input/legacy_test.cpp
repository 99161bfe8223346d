// The table of named axes and buttons, and the joystick kit's virtual axes over it.

#include "engine/core/time.h"
#include "engine/input/legacy_input.h"
#include "engine/input/virtual_controls.h"
#include "input_fixture.h"

using namespace engine;
using namespace engine::input;

// Ten frames at 3 units a second make 10 / 60 * 3 = 0.5. Twenty more would reach 1.5, so the value
// is stopped at 1. After the release it falls by the same 0.5 in ten frames, while the raw value
// drops to 0 at once.
TEST_F(InputTest, HorizontalAxisRisesTowardOneAndFallsBackAtItsRates) {
  key("d", true);
  frames();
  EXPECT_FLOAT_EQ(get_axis_raw("Horizontal"), 1);
  frames(9);
  EXPECT_NEAR(get_axis("Horizontal"), 0.5f, 1e-4) << "3 units a second: half way after a sixth of a second";
  frames(20);
  EXPECT_FLOAT_EQ(get_axis("Horizontal"), 1);
  key("d", false);
  frames(10);
  EXPECT_NEAR(get_axis("Horizontal"), 0.5f, 1e-4) << "gravity brings it back as fast";
  EXPECT_FLOAT_EQ(get_axis_raw("Horizontal"), 0);
  frames(10);
  EXPECT_FLOAT_EQ(get_axis("Horizontal"), 0);
}

// Thirty frames bring the axis to 1. On the change of direction it jumps to 0 and then moves one
// step: 0 - 3 / 60 = -0.05. Without the jump it would still be at 0.95.
TEST_F(InputTest, PressingTheOtherWaySnapsThroughZero) {
  key("right", true);
  frames(30);
  key("right", false);
  key("left", true);
  frames();
  EXPECT_NEAR(get_axis("Horizontal"), -0.05f, 1e-4);
}

// The stick is not eased in like a key: it gives the full -1 after a single frame, where a key
// would have moved 0.05.
TEST_F(InputTest, GamepadStickFeedsTheSameAxisPastItsDeadzone) {
  ASSERT_TRUE(inject_gamepad("leftStick/y", 0.1f));
  frames();
  EXPECT_FLOAT_EQ(get_axis("Vertical"), 0);
  inject_gamepad("leftStick/y", -1);
  frames();
  EXPECT_NEAR(get_axis("Vertical"), -1, 1e-3);
}

TEST_F(InputTest, NamedButtonsKeysAndContentAddedEntries) {
  key("g", true);
  frames();
  EXPECT_TRUE(get_button("ThrowInt"));
  EXPECT_TRUE(get_button_down("ThrowInt"));
  EXPECT_FALSE(get_button("PhoneCamSwitch"));
  EXPECT_TRUE(get_key("g"));
  EXPECT_TRUE(get_key_down("g"));
  frames();
  EXPECT_FALSE(get_button_down("ThrowInt"));
  key("g", false);
  frames();
  EXPECT_TRUE(get_button_up("ThrowInt"));

  // Fields left alone keep their defaults. The entry can be read by name as soon as it is added.
  AxisSetting lean;
  lean.name = "Lean";
  lean.negative = "q";
  lean.positive = "e";
  add_axis(lean);
  key("q", true);
  frames();
  EXPECT_FLOAT_EQ(get_axis_raw("Lean"), -1);
  // Goes back to the built-in table, so entries added at run time are gone.
  reset_axes();
  EXPECT_FALSE(has_axis("Lean"));
}

// Movement is scaled by 0.1: 30 gives 3 and -10 gives -1. Asking for a touch beyond the count
// returns one whose phase is None, so callers can test the phase.
TEST_F(InputTest, MouseAxesFollowMovementAndTouchesAreCounted) {
  inject_mouse_motion(30, -10);
  inject_touch(4, TouchPhase::Began, 50, 60);
  frames();
  EXPECT_FLOAT_EQ(get_axis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(get_axis("Mouse Y"), -1);
  EXPECT_EQ(touch_count(), 1);
  EXPECT_EQ(get_touch(0).phase, TouchPhase::Began);
  EXPECT_EQ(get_touch(1).phase, TouchPhase::None);
  frames();
  EXPECT_FLOAT_EQ(get_axis("Mouse X"), 0);
}

// W stays down throughout, so the keyboard's axis is still at 1 when let_go() hands control back,
// and the change shows without another frame. Looking a name up again in other letter case returns
// the same object.
TEST_F(InputTest, VirtualAxisReadsTheKeyboardUntilAnOnScreenControlHoldsIt) {
  VirtualAxis& vertical = virtual_axis("Vertical");
  key("w", true);
  frames(60);
  EXPECT_FLOAT_EQ(vertical.value(), 1) << "the keyboard's axis while nothing holds it";
  vertical.hold();
  vertical.set_axis(-0.25f);
  frames();
  EXPECT_FLOAT_EQ(vertical.value(), -0.25f) << "the on-screen stick's value";
  vertical.let_go();
  EXPECT_FLOAT_EQ(vertical.value(), 1);
  EXPECT_EQ(&virtual_axis("vertical"), &vertical);
}

TEST_F(InputTest, VirtualButtonReportsThePressInItsFrame) {
  VirtualButton& jump = virtual_button("Jump");
  key("space", true);
  frames();
  EXPECT_TRUE(jump.get_button_down()) << "the keyboard's Jump while nothing holds it";
  // Space is still down, but holding the button cuts off the keyboard at once.
  jump.hold();
  EXPECT_FALSE(jump.get_button());
  frames();
  // A press through the control shows immediately, with no step between. It counts as new for this
  // frame alone, and the later release() works the same way.
  jump.press();
  EXPECT_TRUE(jump.get_button_down());
  frames();
  EXPECT_TRUE(jump.get_button());
  EXPECT_FALSE(jump.get_button_down());
  jump.release();
  EXPECT_TRUE(jump.get_button_up());
  jump.let_go();
}
