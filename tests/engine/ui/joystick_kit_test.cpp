// The on-screen stick and touch pad write the kit's named axes, and hand them back to the keyboard when hidden.

#include "engine/ui/joystick_kit.h"
#include "engine/input/input.h"
#include "engine/input/virtual_controls.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

TEST_F(UiTest, StickGivesItsOffsetOverTheRadiusAndRestsWhenLetGo) {
  screen(1280, 720);
  Object& o = element("Stick", root(), {100, 100, 300, 300});
  o.add<ui::Image>();
  auto& stick = o.add<ui::Joystick>();
  stick.radius = 100;
  frames();
  auto& es = ui::EventSystem::current();
  // The square runs from 100 to 400 on both axes, so its centre is (250, 250). A finger 50 to the
  // right of it, over a radius of 100, gives 0.5.
  es.feed_pointer(3, {250, 250}, true);  // the centre
  frames();
  es.feed_pointer(3, {300, 250}, true);  // half the radius to the right
  frames();
  EXPECT_NEAR(stick.horizontal(), 0.5f, 1e-3);
  EXPECT_NEAR(input::virtual_axis("Horizontal").raw_value(), 0.5f, 1e-3);
  // The offset is (0, 350), or 3.5 radii. Clamping must keep the direction and cut the length to
  // 1, giving 1 upwards and 0 sideways.
  es.feed_pointer(3, {250, 600}, true);  // far beyond the top: clamped to the rim
  frames();
  EXPECT_NEAR(stick.vertical(), 1.0f, 1e-3);
  EXPECT_NEAR(stick.horizontal(), 0.0f, 1e-3);
  es.feed_pointer(3, {250, 600}, false);
  frames();
  EXPECT_EQ(input::virtual_axis("Vertical").raw_value(), 0.0f);
}

TEST_F(UiTest, HiddenStickHandsTheAxisBackToTheKeyboard) {
  screen(1280, 720);
  Object& o = element("Stick", root(), {100, 100, 300, 300});
  o.add<ui::Image>();
  o.add<ui::Joystick>();
  frames();
  EXPECT_TRUE(input::virtual_axis("Horizontal").held());
  // No frame runs before the next check, so switching the object off must itself release the axis.
  o.set_active(false);
  EXPECT_FALSE(input::virtual_axis("Horizontal").held());
  input::inject_key("d", true);
  frames(30);
  EXPECT_GT(input::virtual_axis("Horizontal").value(), 0.5f) << "the keyboard's axis shows through";
  input::inject_key("d", false);
  frames();
}

TEST_F(UiTest, TouchPadTurnsAFrameOfMovementIntoLookAxes) {
  screen(1280, 720);
  Object& o = element("Pad", root(), {640, 0, 640, 720});
  o.add<ui::Image>();
  auto& pad = o.add<ui::TouchPad>();
  pad.sensitivity = 0.1f;
  frames();
  auto& es = ui::EventSystem::current();
  es.feed_pointer(2, {900, 300}, true);
  frames();
  es.feed_pointer(2, {950, 300}, true);  // past the drag threshold
  frames();
  es.feed_pointer(2, {990, 300}, true);
  frames();
  // Only the last frame's movement counts: 990 - 950 = 40, and not the 90 units since the press.
  EXPECT_NEAR(input::virtual_axis("Mouse X").raw_value(), 4.0f, 0.01f) << "40 units of movement times 0.1";
  // This frame brings no new pointer position. The pad has to write 0 for it, or the 4 from the
  // frame before would stay and the view would keep turning.
  frames();
  EXPECT_EQ(input::virtual_axis("Mouse X").raw_value(), 0.0f) << "a still finger looks nowhere";
  es.feed_pointer(2, {990, 300}, false);
  frames();
}

TEST_F(UiTest, AnIdlePadLeavesTheAxesToThePadUnderTheFinger) {
  screen(1280, 720);
  // The attack pad and the look pad write the same axes; whichever is touched drives them.
  Object& look = element("Look", root(), {640, 0, 640, 360});
  look.add<ui::Image>();
  look.add<ui::TouchPad>();
  Object& attack = element("Attack", root(), {640, 360, 640, 360});
  attack.add<ui::Image>();
  attack.add<ui::TouchPad>();
  frames();
  auto& es = ui::EventSystem::current();
  // At y 100 the finger is on the look pad, which ends at 360 where the attack pad begins.
  // Sensitivity is not set here, so the expected 4 for the last 40 units also depends on the
  // default being 0.1.
  for (Vec2 p : {Vec2(900, 100), Vec2(950, 100), Vec2(990, 100)}) {
    es.feed_pointer(1, p, true);
    frames();
  }
  EXPECT_NEAR(input::virtual_axis("Mouse X").raw_value(), 4.0f, 0.01f) << "the untouched pad wrote nothing over it";
  es.feed_pointer(1, {990, 100}, false);
  // With the finger lifted neither pad is touched, and the axis must still come to rest instead of
  // keeping the last 4.
  frames(2);
  EXPECT_EQ(input::virtual_axis("Mouse X").raw_value(), 0.0f);
}

}  // namespace
