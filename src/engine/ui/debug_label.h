#pragma once
// Text for developer overlays, drawn only in the frame that asks for it.

#include <string>

#include "engine/core/math.h"

namespace engine::ui {

/// Immediate-mode labels over everything else: call label() every frame it should show.
class DebugLabel {
 public:
  /// Text in a screen rectangle (pixels from the bottom left), upper-left aligned, size in pixels.
  static void label(const engine::Rect& screen_rect, std::string text, float size = 16,
                    Color color = {0.95f, 0.95f, 0.95f, 1});
};

}  // namespace engine::ui
