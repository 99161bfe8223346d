/*
 * Brings up the window and the modules, runs frames, and takes everything down again. run()
 * measures time and paces calls to step(), which advances the clock, runs physics in fixed steps,
 * then frame logic, animation and drawing, and leaves destruction and scene updates to the end.
 * The modules are called in the order in which start() adds them and shut down in reverse. State
 * shared with the rest of the engine sits in display() and time(), and run() ends once display's
 * quit flag is set.
 */
#include "engine/app/engine.h"

#include <SDL2/SDL.h>

#include <algorithm>
#include <chrono>
#include <thread>

#include "engine/animation/animation_module.h"
#include "engine/audio/audio_module.h"
#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/core/scheduler.h"
#include "engine/core/time.h"
#include "engine/input/input_module.h"
#include "engine/navigation/navigation_module.h"
#include "engine/net/net_module.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_module.h"
#include "engine/render/camera.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_module.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/storage_module.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_module.h"
#include "engine/web/web_module.h"

namespace engine {

namespace {
Engine* g_current = nullptr;
}

Engine* Engine::current() { return g_current; }

Engine::Engine() { g_current = this; }

Engine::~Engine() {
  shutdown();
  // A newer engine may have taken over the pointer; then it is left alone.
  if (g_current == this) g_current = nullptr;
}

bool Engine::open_window(std::string& error) {
  if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
    error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  // SDL falls back to a surface nobody sees; that is only wanted when asked for (tests, the drive tool).
  const char* driver = SDL_GetCurrentVideoDriver();
  const char* asked = SDL_getenv("SDL_VIDEODRIVER");
  std::string chosen = driver ? driver : "";
  if ((chosen == "offscreen" || chosen == "dummy") && !(asked && chosen == asked)) {
    error = "no display: set DISPLAY or WAYLAND_DISPLAY, or SDL_VIDEODRIVER=offscreen to draw off screen";
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  // SDL reads these attributes when it creates the window and the context, so they have to be set
  // before both.
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_SetHint(SDL_HINT_OPENGL_ES_DRIVER, "1");
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  if (config_.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
  SDL_Window* window = SDL_CreateWindow(config_.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                        config_.width, config_.height, flags);
  if (!window) {
    error = std::string("cannot open a window: ") + SDL_GetError();
    return false;
  }
  SDL_GLContext context = SDL_GL_CreateContext(window);
  if (!context) {
    error = std::string("no OpenGL ES 3.0: ") + SDL_GetError();
    SDL_DestroyWindow(window);
    return false;
  }
  SDL_GL_SetSwapInterval(config_.vsync ? 1 : 0);
  window_ = window;
  gl_context_ = context;
  int w = config_.width, h = config_.height;
  // With high DPI the drawable can have more pixels than the window size asked for, and display()
  // holds the drawable's pixels.
  SDL_GL_GetDrawableSize(window, &w, &h);
  display().width = w;
  display().height = h;
  display().has_window = true;
  display().has_gl = true;
  return true;
}

bool Engine::start(const EngineConfig& config, std::string& error) {
  config_ = config;
  display().width = config.width;
  display().height = config.height;
  if (!config.headless && !open_window(error)) return false;

  // This order is the order of every per-module loop below, so moving a line changes who goes
  // first in each phase of the frame.
  modules_.push_back(make_storage_module());
  modules_.push_back(make_input_module());
  modules_.push_back(make_net_module());
  modules_.push_back(make_physics_module());
  modules_.push_back(make_navigation_module());
  modules_.push_back(make_animation_module());
  modules_.push_back(make_audio_module());
  modules_.push_back(make_render_module());
  modules_.push_back(make_ui_module());
  modules_.push_back(make_web_module());
  for (auto& m : modules_) {
    std::string why;
    if (!m->start(config_, why)) {
      error = why.empty() ? std::string(m->name()) + " could not start" : why;
      return false;
    }
  }
  // Particles collide with the physics world without the renderer knowing of it.
  set_particle_collision_query([](Vec3 from, Vec3 to, Vec3& hit, Vec3& normal) {
    Vec3 d = to - from;
    float len = glm::length(d);
    RaycastHit h;
    // A move of almost no length has no direction to normalise. Otherwise the ray gets a unit
    // direction and the move's length as its limit, and hit and normal are written only when
    // something was struck.
    if (len < 1e-6f || !Physics::raycast(from, d / len, h, len, kDefaultRaycastLayers, QueryTriggers::Ignore))
      return false;
    hit = h.point;
    normal = h.normal;
    return true;
  });
  // The lambda captures this engine, so shutdown() has to clear it again.
  display().redraw = [this] {
    for (auto& m : modules_) m->draw();
  };
  started_ = true;
  return true;
}

void Engine::shutdown() {
  // The destructor calls this again after an explicit shutdown, and then there is nothing left to
  // do. The window is tested too because start() can fail after opening it, before started_ is
  // set.
  if (!started_ && !window_) return;
  scenes().abandon_loads();  // a load still building would otherwise finish in the next run
  // The world is emptied while the modules are still up, since components may call into them as
  // they go; an AudioSource, for one, untracks itself from the mixer.
  world().clear();
  scheduler().clear();
  // Modules shut down before the GL context is deleted, so they can still release what they hold
  // in it.
  for (auto it = modules_.rbegin(); it != modules_.rend(); ++it) (*it)->shutdown();
  modules_.clear();
  if (gl_context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(gl_context_));
  if (window_) SDL_DestroyWindow(static_cast<SDL_Window*>(window_));
  gl_context_ = window_ = nullptr;
  display().has_window = display().has_gl = false;
  display().redraw = nullptr;
  started_ = false;
}

Module* Engine::module(std::string_view name) const {
  for (auto& m : modules_)
    if (name == m->name()) return m.get();
  return nullptr;
}

// Spends the accumulated game time in whole fixed steps and carries the rest over to the next
// frame. With a fixed step of 0.02 and 0.05 accumulated, two steps run, 0.01 remains and
// frame_alpha becomes 0.5.
void Engine::physics_steps() {
  Time& t = time();
  physics_accumulator_ += t.delta;
  // Never more than a quarter second of catching up in one frame.
  physics_accumulator_ = std::min(physics_accumulator_, 0.25 + t.fixed_delta);
  float frame_delta = t.delta;
  // The small tolerance lets a step run when rounding leaves the accumulator a hair short of it.
  while (physics_accumulator_ >= t.fixed_delta - 1e-7) {
    physics_accumulator_ -= t.fixed_delta;
    t.in_physics_step = true;
    // Code running inside the step reads the fixed step as its delta; the frame's own delta is put
    // back after the loop.
    t.delta = t.fixed_delta;
    for (auto& m : modules_) m->before_physics_step(t.fixed_delta);
    world().run_physics_step();
    // Separate loops, so that all modules finish one stage before the first enters the next.
    for (auto& m : modules_) m->simulate(t.fixed_delta);
    for (auto& m : modules_) m->after_physics_step(t.fixed_delta);
    scheduler().run_physics_phase();
    t.fixed_now += t.fixed_delta;
    t.in_physics_step = false;
  }
  t.delta = frame_delta;
  t.frame_alpha = static_cast<float>(physics_accumulator_ / t.fixed_delta);
}

void Engine::step(float dt) {
  Time& t = time();
  ++t.frame;
  t.unscaled_delta = dt;
  // Only the scaled clock follows t.scale. At scale 0 the delta is 0 and physics is skipped, while
  // frame logic and drawing go on.
  t.delta = dt * t.scale;
  t.now += t.delta;
  t.unscaled_now += dt;

  if (window_) {
    int w = 0, h = 0;
    SDL_GL_GetDrawableSize(static_cast<SDL_Window*>(window_), &w, &h);
    // A drawable without area keeps the last usable size in display().
    if (w > 0 && h > 0) {
      display().width = w;
      display().height = h;
    }
  }
  for (auto& m : modules_) m->begin_frame();
  if (t.delta > 0) physics_steps();
  world().run_frame();
  scheduler().run_frame_phase();
  // Runs between the world's two frame passes, so the after-frame pass sees bones already animated
  // and can still adjust them before drawing.
  for (auto& m : modules_) m->animate(t.delta);
  world().run_after_frame();
  for (auto& m : modules_) m->before_draw();
  // World-space canvases (name tags, signs) are drawn through the main camera.
  if (Camera* main = Camera::main()) ui::Canvas::set_world_view_projection(main->view_projection());
  if (drawing && display().has_gl) {
    for (auto& m : modules_) m->draw();
    if (window_) SDL_GL_SwapWindow(static_cast<SDL_Window*>(window_));
  }
  scheduler().run_end_of_frame_phase();
  // Comes after drawing and the end-of-frame phase, so objects removed here were still present for
  // both.
  world().run_destruction();
  scenes().update();
  for (auto& m : modules_) m->end_frame();
}

void Engine::quit() { display().quit_requested = true; }

int Engine::run() {
  using Clock = std::chrono::steady_clock;
  // next is the deadline that the sleep aims for; last is when the previous frame began.
  auto next = Clock::now();
  auto last = next;
  while (!display().quit_requested) {
    float dt = 1.0f / static_cast<float>(std::max(1, time().target_frame_rate));
    // A frame that took longer than the target (a high target on a slow machine) advances by the time it took, up
    // to a tenth of a second, so that the game does not fall into slow motion.
    auto start = Clock::now();
    // At a target of 60 a quick frame counts as 1/60 s, one that began 30 ms after the last as
    // 0.03, and one after 300 ms as 0.1.
    dt = std::clamp(std::chrono::duration<float>(start - last).count(), dt, 0.1f);
    last = start;
    step(dt);
    // The deadline moves on from the previous deadline, not from now, so small oversleeps don't
    // add up.
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(dt));
    auto now = Clock::now();
    if (next > now)
      std::this_thread::sleep_until(next);
    else if (now - next > std::chrono::milliseconds(250))
      next = now;  // fell far behind: don't race to catch up
  }
  return 0;
}

}  // namespace engine
