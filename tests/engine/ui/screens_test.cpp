// Whole screens: drawing on a real GL surface in few batches, labels that fit in every language, overlays.

#include <cmath>

#include "engine/ui/builders.h"
#include "engine/ui/debug_label.h"
#include "engine/ui/draw_stats.h"
#include "engine/ui/layout.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

// "Fill the tank" in the game's nine languages.
const char* const kFillUp[] = {
    "Encher o tanque",
    "Fill up the tank",
    "\xe5\x8a\xa0\xe6\xbb\xa1\xe6\xb2\xb9\xe7\xae\xb1",
    "\xe0\xa4\x9f\xe0\xa5\x88\xe0\xa4\x82\xe0\xa4\x95 \xe0\xa4\xad\xe0\xa4\xb0\xe0\xa5\x87\xe0\xa4\x82",
    "Llenar el tanque por completo",
    "Faire le plein du r\xc3\xa9servoir",
    "\xd8\xa7\xd9\x85\xd9\x84\xd8\xa3 \xd8\xa7\xd9\x84\xd8\xae\xd8\xb2\xd8\xa7\xd9\x86",
    "\xe0\xa6\x9f\xe0\xa7\x8d\xe0\xa6\xaf\xe0\xa6\xbe\xe0\xa6\x99\xe0\xa7\x8d\xe0\xa6\x95 "
    "\xe0\xa6\xad\xe0\xa6\xb0\xe0\xa7\x81\xe0\xa6\xa8",
    "\xd0\x97\xd0\xb0\xd0\xbf\xd1\x80\xd0\xb0\xd0\xb2\xd0\xb8\xd1\x82\xd1\x8c "
    "\xd0\xbf\xd0\xbe\xd0\xbb\xd0\xbd\xd1\x8b\xd0\xb9 \xd0\xb1\xd0\xb0\xd0\xba",
};

TEST_F(UiTest, ButtonLabelsFitInEveryLanguageFrom720pTo4K) {
  ui::Theme theme;
  Object& themed = ui::make_canvas(theme, "Themed");
  std::vector<ui::Button*> buttons;
  for (const char* label : kFillUp) buttons.push_back(&ui::make_button(themed, theme, label, "local_gas_station"));
  struct Device {
    int w, h;
    float diagonal_inches;  // 0: a monitor, used with a mouse
  };
  for (Device d : {Device{1280, 720, 6.1f}, {1024, 768, 9.7f}, {2560, 1080, 6.5f}, {3840, 2160, 0}}) {
    auto [w, h, diagonal] = d;
    screen(w, h);
    frames();
    // The screen's height in millimetres is its diagonal times the height's share of the diagonal
    // in pixels. For 1280 × 720 at 6.1 inches that is 154.94 · 720 / 1468.6, about 76 mm, so a
    // target of 7 mm needs about 66 pixels. A diagonal of 0 gives 0 and the touch check is
    // skipped.
    float height_mm = diagonal * 25.4f * h / std::hypot(float(w), float(h));
    for (ui::Button* b : buttons) {
      ui::Text* label = b->object().find("Label")->get<ui::Text>();
      engine::Rect box = label->object().get<ui::Rect>()->rect();
      const auto& l = label->layout();
      EXPECT_LE(l.extent.x, box.w + 0.5f) << label->text << " at " << w << "x" << h;
      EXPECT_LE(l.extent.y, box.h + 0.5f) << label->text << " at " << w << "x" << h;
      // Text may shrink to fit its box, but not below 70% of the theme's small size. Without this
      // floor a label could pass the two checks above by becoming too small to read.
      EXPECT_GE(label->rendered_size(), theme.small_size * 0.7f);
      // A target a thumb hits: at least 7 mm tall on the phone or tablet of that shape.
      if (diagonal > 0) {
        // The button's height in pixels is divided by h to give its share of the screen, then
        // scaled to millimetres.
        EXPECT_GE(b->object().get<ui::Rect>()->screen_rect().h / h * height_mm, 7.0f) << w << "x" << h;
      }
    }
  }
}

TEST_F(UiTest, ExpandedCanvasKeepsTheReferenceRectangleOnEveryScreen) {
  ui::Theme theme;
  Object& themed = ui::make_canvas(theme, "Themed");
  ui::Image& panel = ui::make_panel(themed, theme);
  panel.object().get<ui::Rect>()->stretch();
  // Bringing both anchors to the centre makes size_delta the panel's full size, so the panel
  // becomes exactly the reference rectangle, centred on the canvas.
  panel.object().get<ui::Rect>()->anchor_min = panel.object().get<ui::Rect>()->anchor_max = {0.5f, 0.5f};
  panel.object().get<ui::Rect>()->size_delta = theme.reference_resolution;
  for (auto [w, h] : {std::pair{1280, 720}, {1024, 768}, {2560, 1080}, {3840, 2160}}) {
    screen(w, h);
    frames();
    engine::Rect r = panel.object().get<ui::Rect>()->screen_rect();
    EXPECT_GE(r.x, -0.5f) << w << "x" << h;
    EXPECT_GE(r.y, -0.5f) << w << "x" << h;
    EXPECT_LE(r.x + r.w, w + 0.5f) << w << "x" << h;
    EXPECT_LE(r.y + r.h, h + 0.5f) << w << "x" << h;
    // The four checks above would also pass for a panel that is far too small. Requiring it to
    // fill the width or the height means the scale is the largest one that still fits; the other
    // side may leave a margin.
    EXPECT_TRUE(std::abs(r.w - w) < 0.5f || std::abs(r.h - h) < 0.5f) << "one side fills the screen";
  }
}

class DrawnScreen : public ::testing::Test {
 protected:
  void SetUp() override {
    EngineConfig c;
    c.width = 1280;
    c.height = 720;
    c.audio = false;
    std::string error;
    ASSERT_TRUE(engine.start(c, error)) << error;
    // The count is reset after the start, so TearDown judges only the faults raised by the test
    // itself.
    reset_fault_count();
  }
  void TearDown() override { EXPECT_EQ(fault_count(), 0); }
  Engine engine;
};

TEST_F(DrawnScreen, AMenuDrawsInAFewBatchesOverTheSceneAndOverlaysLastOneFrame) {
  ui::Theme theme;
  Object& menu = ui::make_canvas(theme, "Menu");
  ui::Image& panel = ui::make_panel(menu, theme);
  auto& g = panel.object().add<ui::LayoutGroup>(ui::LayoutKind::Vertical);
  g.padding = {30, 30, 30, 30};
  g.spacing = 12;
  ui::make_text(panel.object(), theme, "Posto", theme.title_size);
  for (const char* label : kFillUp) ui::make_button(panel.object(), theme, label, "two_wheeler");
  ui::make_slider(panel.object(), theme, 0, 1, 0.5f);
  ui::make_toggle(panel.object(), theme, "Som", true);
  // The statistics describe the last frame drawn, so a step must come before each reading.
  engine.step(1 / 60.0f);
  ui::DrawStats s = ui::last_draw_stats();
  EXPECT_EQ(s.canvases, 1);
  EXPECT_GT(s.triangles, 200) << "panels, buttons and many glyphs were drawn";
  EXPECT_LE(s.draw_calls, 2) << "pictures and glyphs share one batch";

  // Clipping interrupts the shared batch: what comes before the list, the list itself and what
  // follows are drawn separately. The limit therefore rises from 2 to 4, however many buttons the
  // list holds.
  ui::ScrollRect& list = ui::make_scroll_list(panel.object(), theme, {400, 200});
  for (int i = 0; i < 4; ++i) ui::make_button(list.content->object(), theme, "Moto");
  engine.step(1 / 60.0f);
  EXPECT_LE(ui::last_draw_stats().draw_calls, 4) << "a clipped list adds one batch, and the rest resumes";

  // Taken once the list is already on screen, so the label is the only difference between this
  // frame and the next. The count must then return to exactly this number.
  int before = ui::last_draw_stats().triangles;
  ui::DebugLabel::label({0, 700, 1280, 20}, "60FPS", 21);
  engine.step(1 / 60.0f);
  EXPECT_GT(ui::last_draw_stats().triangles, before) << "the label is drawn in the frame that asked";
  engine.step(1 / 60.0f);
  EXPECT_EQ(ui::last_draw_stats().triangles, before) << "and gone in the next";
}

TEST_F(DrawnScreen, WorldCanvasDrawsThroughTheCameraAndTakesNoPointers) {
  Object& tag = ui::make_world_canvas("NameTag", {300, 80});
  tag.set_position({0, 2, 5});
  ui::Theme theme;
  ui::Image& bg = ui::make_panel(tag, theme);
  bg.object().get<ui::Rect>()->stretch();
  ui::make_text(tag, theme, "Jogador").object().get<ui::Rect>()->stretch();
  // The test creates no camera, so it supplies the matrix itself. What is checked is that
  // triangles were submitted, not where they land on the screen.
  ui::Canvas::set_world_view_projection(Mat4(1));
  engine.step(1 / 60.0f);
  EXPECT_GT(ui::last_draw_stats().triangles, 0);
  // The pointer hovers at the middle of the 1280 × 720 screen, and no other canvas is made in this
  // test. Any hit reported as UI would therefore have to come from the world canvas.
  ui::EventSystem::current().feed_pointer(ui::kMousePointer, {640, 360}, false);
  engine.step(1 / 60.0f);
  EXPECT_FALSE(ui::EventSystem::pointer_over_ui(ui::kMousePointer));
}

}  // namespace
