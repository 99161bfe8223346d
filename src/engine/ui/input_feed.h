#pragma once
// The interface's own input bindings: every screen works by mouse, keyboard, gamepad and touch under any control
// scheme, whatever the game's action maps say.

namespace engine::ui {

class InputFeed {
 public:
  /// Reads this frame's devices and feeds the event system: pointers, wheel, navigation, submit, cancel and text.
  static void update();
  /// Forgets held directions and pointers (between tests).
  static void reset();
};

}  // namespace engine::ui
