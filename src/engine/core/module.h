#pragma once
// An engine module (physics, drawing, sound…) plugs into the frame at fixed places. The engine loop calls every
// module's hook in the order the modules were made:
//
//   begin_frame → [physics steps: before_step, world hooks, simulate, after_step] → world on_frame → routines →
//   animate → world after_frame → draw → end-of-frame routines → destruction → end_frame

#include <string>

namespace engine {

struct EngineConfig {
  std::string title = "Orla";
  int width = 1280;  ///< Pixels; the window, or the offscreen surface.
  int height = 720;
  bool fullscreen = false;
  bool headless = false;  ///< No display, GL or sound device at all (the dedicated server).
  bool audio = true;
  bool vsync = false;
  std::string data_dir;  ///< Empty: the XDG data folder.
  std::string config_file;
};

class Module {
 public:
  virtual ~Module() = default;
  virtual const char* name() const = 0;
  /// Returns false with a one-line reason when the module cannot run.
  virtual bool start(const EngineConfig& config, std::string& error) { return true; }
  virtual void shutdown() {}

  virtual void begin_frame() {}
  virtual void before_physics_step(float dt) {}
  virtual void simulate(float dt) {}
  virtual void after_physics_step(float dt) {}
  virtual void animate(float dt) {}
  /// Before drawing even when nothing is drawn: visibility, listener placement.
  virtual void before_draw() {}
  virtual void draw() {}
  virtual void end_frame() {}
};

}  // namespace engine
