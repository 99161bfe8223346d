/*
 * Ties the interface to the engine's frame. Input is handled against a fresh layout in
 * begin_frame, layout runs again in before_draw, and draw hands the resulting canvas frames and
 * the debug labels to the renderer. The renderer exists only when there is GL to draw with; the
 * other steps do not depend on it.
 */
#include "engine/ui/ui_module.h"

#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/debug_labels.h"
#include "engine/ui/draw_stats.h"
#include "engine/ui/event_system.h"
#include "engine/ui/input_feed.h"
#include "engine/ui/ui_renderer.h"

namespace engine {
namespace {

// Kept outside the module so that last_draw_stats can answer without an instance. It holds the
// figures of the last draw that had a renderer.
ui::DrawStats g_stats;

Vec2 screen_size() { return {static_cast<float>(display().width), static_cast<float>(display().height)}; }

/// Lays out every canvas, delivers the interface's input at the start of the frame and draws the canvases after the
/// 3D view. Without GL it still lays out and delivers events.
class UiModule final : public Module {
 public:
  const char* name() const override { return "ui"; }

  bool start(const EngineConfig& config, std::string& error) override {
    ui::EventSystem::current().reset();
    ui::InputFeed::reset();
    // Success without a renderer: draw then returns at once.
    if (config.headless || !display().has_gl) return true;
    renderer_ = std::make_unique<ui::UiRenderer>();
    if (!renderer_->start(error)) {
      renderer_.reset();
      return false;
    }
    return true;
  }

  void shutdown() override {
    // The renderer's destructor frees no GL objects, so shutdown has to run before the pointer is
    // dropped.
    if (renderer_) renderer_->shutdown();
    renderer_.reset();
    ui::EventSystem::current().reset();
    ui::clear_debug_labels();
  }

  void begin_frame() override {
    // Layout comes first so that events are processed against this frame's rectangles.
    ui::LayoutPass::run(screen_size());
    ui::InputFeed::update();
    ui::EventSystem::current().process();
  }

  // Events and other work since begin_frame may have changed the canvases, so they are laid out
  // again before drawing.
  void before_draw() override { ui::LayoutPass::run(screen_size()); }

  void draw() override {
    if (!renderer_) return;
    ui::MeshBuilder overlay;
    ui::build_debug_labels(overlay);
    labels_drawn_ = true;
    renderer_->draw(ui::LayoutPass::frames(), overlay, screen_size());
    g_stats.canvases = static_cast<int>(ui::LayoutPass::frames().size());
    g_stats.draw_calls = renderer_->stats().draw_calls;
    g_stats.triangles = renderer_->stats().triangles;
  }

  void end_frame() override {
    // Tells the labels whether this frame drew them, then clears the flag so that a frame without
    // a draw reports false.
    ui::end_debug_label_frame(labels_drawn_);
    labels_drawn_ = false;
  }

 private:
  std::unique_ptr<ui::UiRenderer> renderer_;
  bool labels_drawn_ = false;
};
}  // namespace

namespace ui {
DrawStats last_draw_stats() { return g_stats; }
}  // namespace ui

std::unique_ptr<Module> make_ui_module() { return std::make_unique<UiModule>(); }
}  // namespace engine
