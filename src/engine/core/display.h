#pragma once
// The display the game draws to: a window, an offscreen surface, or nothing at all.

#include <functional>

namespace engine {

struct Display {
  int width = 1280;  ///< Drawable pixels.
  int height = 720;
  float dpi = 96.0f;
  bool has_window = false;  ///< False for the dedicated server and for tests without a display.
  bool has_gl = false;
  bool focused = true;
  bool quit_requested = false;
  /// Draws a whole frame now, every module's layer, without presenting it (for screenshots); set by the engine.
  std::function<void()> redraw;
};

Display& display();

}  // namespace engine
