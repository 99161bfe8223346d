// With a window, injected input goes through the platform's event queue like real input.

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/core/display.h"
#include "engine/core/fault.h"
#include "engine/input/input.h"

using namespace engine;
using namespace engine::input;

// Queues a key, a mouse move, a button, text and a touch on an engine that has a window, runs one
// frame and reads each of them back from its device, with no fault counted.
TEST(InputWindow, InjectedInputTakesTheSameRouteAsRealInput) {
  Engine engine;
  EngineConfig c;
  c.width = 320;
  c.height = 200;
  c.audio = false;
  std::string error;
  // A machine without a display skips the test instead of failing it.
  if (!engine.start(c, error)) GTEST_SKIP() << "no display: " << error;
  ASSERT_TRUE(display().has_window);
  engine.drawing = false;
  reset_fault_count();

  inject_key("f", true);
  inject_mouse_position(20, 150);
  inject_mouse_button("left", true);
  inject_text("ok");
  inject_touch(5, TouchPhase::Began, 160, 100);
  // The events must be injected before this step, because the key and text queries below speak of
  // the current frame alone.
  engine.step(1.0f / 60);
  EXPECT_TRUE(keyboard().was_pressed_this_frame("f"));
  EXPECT_NEAR(mouse().position().x, 20, 1);
  EXPECT_NEAR(mouse().position().y, 150, 1) << "from the bottom of the window";
  EXPECT_TRUE(mouse().is_pressed(MouseButton::Left));
  EXPECT_EQ(text_this_frame(), "ok");
  ASSERT_EQ(touchscreen().touch_count(), 1);
  EXPECT_NEAR(touchscreen().touches()[0].position.x, 160, 0.5);
  EXPECT_NEAR(touchscreen().touches()[0].position.y, 100, 0.5);
  EXPECT_EQ(fault_count(), 0);
}
