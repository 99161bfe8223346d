#pragma once
// A headless engine with a screen canvas, for interface tests.

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/core/display.h"
#include "engine/core/fault.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "engine/ui/event_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect.h"
#include "engine/ui/selectable.h"

namespace uitest {

using namespace engine;

class UiTest : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineConfig c;
    c.headless = true;
    std::string error;
    ASSERT_TRUE(engine.start(c, error)) << error;
    reset_fault_count();
    Object& root = world().create("Canvas");
    canvas = &root.add<ui::Canvas>();
    auto& scaler = root.add<ui::CanvasScaler>();
    scaler.reference_resolution = {1280, 720};
  }
  void TearDown() override { EXPECT_EQ(fault_count(), 0); }

  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
  }
  void screen(int w, int h) {
    display().width = w;
    display().height = h;
  }

  /// An object with a rectangle at a point of its parent (canvas units, lower-left corner at pos).
  Object& element(const char* name, Object& parent, engine::Rect r) {
    Object& o = world().create(name, &parent);
    auto& rect = o.add<ui::Rect>();
    rect.anchor_min = rect.anchor_max = {0, 0};
    rect.pivot = {0, 0};
    rect.anchored_position = {r.x, r.y};
    rect.size_delta = {r.w, r.h};
    return o;
  }

  ui::Button& button(const char* name, Object& parent, engine::Rect r, int& clicks) {
    Object& o = element(name, parent, r);
    auto& img = o.add<ui::Image>();
    auto& b = o.add<ui::Button>();
    b.target_graphic = &img;
    b.on_click.add([&clicks] { ++clicks; });
    return b;
  }

  Object& root() { return canvas->object(); }

  /// A press and release at a point (screen pixels), delivered over two frames.
  void tap(Vec2 p, int id = ui::kMousePointer) {
    ui::EventSystem::current().feed_pointer(id, p, true);
    frames();
    ui::EventSystem::current().feed_pointer(id, p, false);
    frames();
  }

  Engine engine;
  ui::Canvas* canvas = nullptr;
};

}  // namespace uitest
