#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/module.h"

namespace engine {
/// The render module's place in the frame.
std::unique_ptr<Module> make_render_module();

/// What the last frame drew, for the benchmark and the drive tool.
struct RenderStats {
  int draw_calls = 0;
  int64_t triangles = 0;
  int visible_renderers = 0;  ///< Renderers seen by at least one camera.
  int cameras = 0;
};
const RenderStats& render_stats();

/// Draws a frame now and saves what the screen shows as a PNG. False with a reason when there is no GL or the
/// file cannot be written.
bool capture_screenshot(const std::string& path, std::string* error = nullptr);
}  // namespace engine
