#pragma once
// The interface as laid out this frame: every canvas in sort order with its graphics in drawing order.

#include <vector>

#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"

namespace engine::ui {

struct DrawItem {
  Ref<Graphic> graphic;
  engine::Rect rect;  ///< Canvas units.
  engine::Rect clip;
  bool clipped = false;
  float alpha = 1;
  bool blocks_raycasts = true;
  bool visible = true;  ///< False for a mask's hidden graphic, which still takes hits.
};

struct CanvasFrame {
  Ref<Canvas> canvas;
  RenderMode mode = RenderMode::ScreenOverlay;
  int sort_order = 0;
  float scale = 1;
  std::vector<DrawItem> items;
};

/// Places every rectangle of every active canvas for a screen of this many pixels, and lists what to draw.
class LayoutPass {
 public:
  static void run(Vec2 screen);
  /// Canvases in drawing order (lowest sort order first).
  static const std::vector<CanvasFrame>& frames();
};

}  // namespace engine::ui
