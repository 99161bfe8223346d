#pragma once
// Draws the cameras' views with GL: shadows, sky, opaque and blended queues, particles and flares.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/render/render_module.h"

namespace engine {

class Camera;
class Renderer;
class ParticleSystem;

/// One camera and what its culling left to draw.
struct CameraView {
  Camera* camera;
  std::vector<Renderer*> renderers;
  std::vector<ParticleSystem*> particles;
};

class FrameRenderer {
 public:
  FrameRenderer();
  ~FrameRenderer();
  /// Compiles the programs; false with the compiler's reason.
  bool start(std::string& error);
  void shutdown();
  /// Draws every view in order, then brings the screen up to date. `casters` are the shadow casters.
  void draw(const std::vector<CameraView>& views, const std::vector<Renderer*>& casters, RenderStats& stats);
  /// The screen's pixels as RGBA8 rows from the top.
  std::vector<uint8_t> read_screen(int& width, int& height) const;

 private:
  struct Impl;
  std::unique_ptr<Impl> impl_;
};

}  // namespace engine
