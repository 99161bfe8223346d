/*
 * Connects rendering to the engine's frame. animate() advances the particles, before_draw() sorts
 * what each camera sees into views_, and draw() hands those lists to the frame renderer. Without
 * GL the module still starts, simulates and culls, so visibility events keep working while drawing
 * does nothing. The free functions reach the running module and its statistics through file-level
 * globals.
 */
#include "engine/render/render_module.h"

#include <GLES3/gl3.h>

#define STB_IMAGE_WRITE_IMPLEMENTATION
#include <stb/stb_image_write.h>

#include <algorithm>
#include <cstring>

#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/render/camera.h"
#include "engine/render/frame_renderer.h"
#include "engine/render/frustum.h"
#include "engine/render/gpu_state.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_settings.h"
#include "engine/render/renderer.h"
#include "engine/render/texture.h"
#include "engine/scene/world.h"

namespace engine {

/// Lets the module set what renderers report about their visibility.
class RenderModuleAccess {
 public:
  static bool& visible(Renderer& r) { return r.visible_; }
};

namespace {

// cull() writes visible_renderers and draw() resets the other counters, so without GL only the
// visibility count moves.
RenderStats g_stats;

class RenderModule;
// Set by start() and cleared by shutdown(); capture_screenshot() fails with a reason while it is
// null.
RenderModule* g_module = nullptr;

class RenderModule final : public Module {
 public:
  const char* name() const override { return "render"; }

  bool start(const EngineConfig&, std::string& error) override {
    g_module = this;
    // A started engine draws at the default quality until the game applies its saved settings.
    quality_settings() = QualitySettings();
    // Having no GL is not an error: gl_ stays false and draw() returns early.
    if (!display().has_gl) return true;
    if (!frame_.start(error)) return false;
    gpu::set_alive(true);
    const char* ext = reinterpret_cast<const char*>(glGetString(GL_EXTENSIONS));
    if (ext && std::strstr(ext, "GL_EXT_texture_filter_anisotropic")) {
      float most = 1;
      glGetFloatv(0x84FF, &most);  // the driver's maximum anisotropy
      gpu::set_max_anisotropy(most);
    }
    gl_ = true;
    return true;
  }

  void shutdown() override {
    // GL objects are released first, while the GPU state is still marked alive.
    RenderTexture::clear_temporaries();
    if (gl_) {
      gpu::empty_trash();
      frame_.shutdown();
      gpu::set_alive(false);
    }
    gl_ = false;
    // Another module may have started since, and its pointer must survive.
    if (g_module == this) g_module = nullptr;
  }

  void animate(float dt) override {
    for (ParticleSystem* ps : world().find_all<ParticleSystem>()) ps->simulate(dt);
  }

  void before_draw() override { cull(); }

  void draw() override {
    if (!gl_) return;
    g_stats.draw_calls = 0;
    g_stats.triangles = 0;
    g_stats.cameras = 0;
    frame_.draw(views_, renderers_, g_stats);
  }

  bool screenshot(const std::string& path, std::string* error) {
    if (!gl_) {
      if (error) *error = "no GL to draw with";
      return false;
    }
    // Visibility is refreshed first because draw() only reads the lists that cull() left.
    cull();
    if (display().redraw)
      display().redraw();
    else
      draw();
    int w = 0, h = 0;
    std::vector<uint8_t> rows = frame_.read_screen(w, h);
    // Every fourth byte, from index 3, is alpha; forcing it to 255 keeps blending results from
    // making the PNG see-through.
    for (size_t i = 3; i < rows.size(); i += 4) rows[i] = 255;
    if (!stbi_write_png(path.c_str(), w, h, 4, rows.data(), w * 4)) {
      if (error) *error = "cannot write " + path;
      return false;
    }
    return true;
  }

 private:
  /// Every renderer against every camera; tells objects when they come into view and leave it.
  void cull() {
    views_.clear();
    std::vector<Camera*> cameras = world().find_all<Camera>();
    // Lower depth comes first, and a stable sort keeps cameras of equal depth in the order they
    // were found.
    std::stable_sort(cameras.begin(), cameras.end(), [](Camera* a, Camera* b) { return a->depth < b->depth; });
    std::vector<Frustum> frusta;
    for (Camera* c : cameras) {
      // views_, frusta and cameras are filled in step, so index i means the same camera in all
      // three.
      views_.push_back({c, {}, {}});
      frusta.emplace_back(c->view_projection());
    }
    renderers_ = world().find_all<Renderer>();
    int seen_count = 0;
    // Held as Ref because a handler run for one renderer may destroy another before its turn.
    std::vector<Ref<Renderer>> changed;
    for (Renderer* r : renderers_) {
      Bounds b = r->world_bounds();
      int layer = r->object().layer();
      bool seen = false;
      for (size_t i = 0; i < cameras.size(); ++i) {
        if (!cameras[i]->sees_layer(layer) || !frusta[i].overlaps(b)) continue;
        views_[i].renderers.push_back(r);
        seen = true;
      }
      seen_count += seen;
      if (seen != r->is_visible()) changed.emplace_back(r);
    }
    for (ParticleSystem* ps : world().find_all<ParticleSystem>()) {
      // An empty system's box is still a point at its object, so without this check it could be
      // queued with nothing to draw.
      if (ps->particles().empty()) continue;
      Bounds b = ps->world_bounds();
      for (size_t i = 0; i < cameras.size(); ++i)
        if (cameras[i]->sees_layer(ps->object().layer()) && frusta[i].overlaps(b)) views_[i].particles.push_back(ps);
    }
    g_stats.visible_renderers = seen_count;
    // Events after the pass, so that a handler that moves or hides things does not disturb it.
    for (Ref<Renderer>& ref : changed) {
      Renderer* r = ref.get();
      if (!r) continue;
      bool now = !r->is_visible();
      RenderModuleAccess::visible(*r) = now;
      // The component list is copied into weak references first, since a handler may add or remove
      // components; each is checked again before its call.
      std::vector<Ref<Component>> targets;
      for (auto& c : r->object().components()) targets.emplace_back(c.get());
      for (auto& t : targets) {
        if (!t) continue;
        if (now)
          Hooks::became_visible(*t);
        else
          Hooks::became_invisible(*t);
      }
    }
  }

  FrameRenderer frame_;
  std::vector<CameraView> views_;
  std::vector<Renderer*> renderers_;
  bool gl_ = false;
};

}  // namespace

std::unique_ptr<Module> make_render_module() { return std::make_unique<RenderModule>(); }

const RenderStats& render_stats() { return g_stats; }

bool capture_screenshot(const std::string& path, std::string* error) {
  if (!g_module) {
    if (error) *error = "the engine is not running";
    return false;
  }
  return g_module->screenshot(path, error);
}

}  // namespace engine
