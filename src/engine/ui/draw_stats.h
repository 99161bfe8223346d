#pragma once
// What the interface cost to draw in the last frame, for the benchmark tool and checks of batching.

namespace engine::ui {

struct DrawStats {
  int canvases = 0;
  int draw_calls = 0;
  int triangles = 0;
};

/// The counts of the last frame that drew (all zero without GL).
DrawStats last_draw_stats();

}  // namespace engine::ui
