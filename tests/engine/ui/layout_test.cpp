// Anchors, the canvas scaler and layout groups on displays of different shapes.

#include "engine/ui/layout.h"
#include "engine/ui/text.h"
#include "ui_fixture.h"

using namespace uitest;

namespace {

struct ScreenCase {
  int width, height;
  float scale;  // expected pixels per canvas unit for a 1280 × 720 reference matched half by width, half by height
};

class ScreenShapes : public UiTest, public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(ScreenShapes, AnchoredCornersStayInTheirCornersAndKeepTheirScaledSize) {
  auto [w, h, scale] = GetParam();
  screen(w, h);
  Object& top_right = world().create("money", &root());
  auto& r = top_right.add<ui::Rect>();
  // Anchors and pivot all sit at the top right, so the offset of -20 is measured inwards from that
  // corner. On the 1024 × 768 display the right edge must land at 1024 - 20 · 0.92376 = 1005.52
  // pixels.
  r.anchor_min = r.anchor_max = {1, 1};
  r.pivot = {1, 1};
  r.anchored_position = {-20, -20};
  r.size_delta = {200, 60};
  Object& bar = world().create("bar", &root());
  auto& b = bar.add<ui::Rect>();
  // The stretch fits the bar to its parent with margins of 10 at the sides. Dropping the upper
  // anchor to 0 afterwards pins it to the bottom edge, where size_delta.y is the full height and
  // no longer a difference from the parent's. The stretch has to come first, as it sets the
  // anchors itself.
  b.stretch({10, 0, 10, 0});
  b.anchor_max.y = 0;
  b.size_delta.y = 40;
  // A pivot at the bottom makes the bar grow upwards from the edge, so its y stays 0 at every
  // scale.
  b.pivot = {0.5f, 0};
  frames();

  EXPECT_NEAR(canvas->scale_factor(), scale, 1e-3f);
  engine::Rect s = r.screen_rect();
  EXPECT_NEAR(s.x + s.w, w - 20 * scale, 0.01f);
  EXPECT_NEAR(s.y + s.h, h - 20 * scale, 0.01f);
  EXPECT_NEAR(s.w, 200 * scale, 0.01f);
  EXPECT_NEAR(s.h, 60 * scale, 0.01f);
  engine::Rect sb = b.screen_rect();
  EXPECT_NEAR(sb.x, 10 * scale, 0.01f);
  EXPECT_NEAR(sb.w, w - 20 * scale, 0.01f) << "a stretched bar spans the whole width whatever the aspect";
  EXPECT_NEAR(sb.y, 0, 0.01f);
}

// scale = 2^((log2(w/1280) + log2(h/720)) / 2) = sqrt(w/1280 · h/720)
INSTANTIATE_TEST_SUITE_P(Displays, ScreenShapes,
                         ::testing::Values(ScreenCase{1280, 720, 1.0f},
                                           ScreenCase{1024, 768, 0.92376f},   // sqrt(0.8 · 1.06667)
                                           ScreenCase{2560, 1080, 1.73205f},  // sqrt(2 · 1.5)
                                           ScreenCase{3840, 2160, 3.0f}));

TEST_F(UiTest, ScalerMatchingWidthOrHeightFollowsThatSide) {
  // Against the 1280 × 720 reference the width ratio is 2 and the height ratio 1.5. A match of 0
  // must give the first and 1 the second, with no blending.
  screen(2560, 1080);
  auto* scaler = root().get<ui::CanvasScaler>();
  scaler->match = 0;
  frames();
  EXPECT_NEAR(canvas->scale_factor(), 2.0f, 1e-4f);
  scaler->match = 1;
  frames();
  EXPECT_NEAR(canvas->scale_factor(), 1.5f, 1e-4f);
}

TEST_F(UiTest, VerticalGroupStacksRowsFromTheTopWithSpacingAndPadding) {
  screen(1280, 720);
  Object& list = element("list", root(), {100, 100, 300, 400});
  auto& g = list.add<ui::LayoutGroup>(ui::LayoutKind::Vertical);
  // The order is left, right, top, bottom. The rows therefore start at x 100 + 10 = 110 and are
  // 300 - 10 - 10 = 280 wide.
  g.padding = {10, 10, 20, 0};
  g.spacing = 5;
  std::vector<ui::Rect*> rows;
  for (int i = 0; i < 3; ++i) {
    Object& row = element("row", list, {0, 0, 50, 50});
    auto& le = row.add<ui::LayoutElement>();
    // The rows are made 50 high, so a height of 40 in the result shows that the preferred height
    // was used.
    le.preferred_height = 40;
    rows.push_back(row.get<ui::Rect>());
  }
  frames();
  // Top of the list at 500; padding 20; rows of 40 with 5 between.
  for (int i = 0; i < 3; ++i) {
    engine::Rect r = rows[i]->rect();
    // Since y grows upwards, the top edges step down by 40 + 5: 480, 435 and 390.
    EXPECT_FLOAT_EQ(r.y + r.h, 480 - i * 45.0f) << "row " << i;
    EXPECT_FLOAT_EQ(r.h, 40);
    EXPECT_FLOAT_EQ(r.x, 110);
    EXPECT_FLOAT_EQ(r.w, 280) << "rows take the width inside the padding";
  }
}

TEST_F(UiTest, ContentSizeFitterGrowsAListWithItsRowsAndGridWrapsCells) {
  Object& content = element("content", root(), {0, 0, 400, 10});
  auto& g = content.add<ui::LayoutGroup>(ui::LayoutKind::Grid);
  g.cell_size = {100, 50};
  g.spacing = 10;
  content.add<ui::ContentSizeFitter>();
  std::vector<ui::Rect*> cells;
  for (int i = 0; i < 7; ++i) cells.push_back(element("cell", content, {0, 0, 1, 1}).get<ui::Rect>());
  // The fitter changes the height that the cells' positions depend on, so a second frame is run
  // before either is checked.
  frames(2);
  // 400 wide holds 3 columns of 100 with 10 between (320 ≤ 400 < 430); 7 cells make 3 rows: 3·50 + 2·10.
  EXPECT_FLOAT_EQ(content.get<ui::Rect>()->rect().h, 170);
  // Cell 3 opens the second row and cell 4 stands one step of 100 + 10 further on. Cell 6 is alone
  // in the third row, whose lower edge is the bottom of the content: 170 - 3 · 50 - 2 · 10 = 0.
  EXPECT_FLOAT_EQ(cells[3]->rect().x, 0);
  EXPECT_FLOAT_EQ(cells[4]->rect().x, 110);
  EXPECT_FLOAT_EQ(cells[6]->rect().y, 0);
}

// For a right-to-left language a row runs from the right, padding and spacing mirrored, and its arrows turn round;
// columns keep their order.
TEST_F(UiTest, RowsAndGridsRunFromTheRightForARightToLeftLanguage) {
  screen(1280, 720);
  Object& row = element("row", root(), {100, 100, 400, 60});
  auto& g = row.add<ui::LayoutGroup>(ui::LayoutKind::Horizontal);
  g.padding = {10, 30, 0, 0};
  g.spacing = 20;
  // Forced expansion would share the spare width out among the children, and the 100 and 50
  // checked by position below would no longer hold.
  g.force_expand_width = false;
  std::vector<ui::Rect*> kids;
  for (float w : {100.0f, 50.0f}) {
    Object& kid = element("kid", row, {0, 0, 1, 1});
    kid.add<ui::LayoutElement>().preferred_width = w;
    kids.push_back(kid.get<ui::Rect>());
  }
  Object& grid = element("grid", root(), {600, 100, 340, 200});
  auto& cells = grid.add<ui::LayoutGroup>(ui::LayoutKind::Grid);
  cells.cell_size = {100, 50};
  cells.spacing = 10;
  std::vector<ui::Rect*> cell;
  for (int i = 0; i < 4; ++i) cell.push_back(element("cell", grid, {0, 0, 1, 1}).get<ui::Rect>());
  Object& column = element("column", root(), {100, 300, 200, 200});
  column.add<ui::LayoutGroup>(ui::LayoutKind::Vertical);
  ui::Rect* top = element("top", column, {0, 0, 1, 40}).get<ui::Rect>();

  bool rtl = false;
  // The callback reads rtl by reference, so flipping the variable later changes the direction
  // without registering again.
  ui::set_rows_right_to_left([&rtl] { return rtl; });
  frames();
  // Left to right first: the row starts at 100 + 10, and the second child follows at 110 + 100 +
  // 20. The grid is 340 wide and holds three cells, 3 · 100 + 2 · 10 = 320, so the fourth wraps to
  // the left edge at 600.
  EXPECT_FLOAT_EQ(kids[0]->rect().x, 110);
  EXPECT_FLOAT_EQ(kids[1]->rect().x, 230);
  EXPECT_FLOAT_EQ(cell[3]->rect().x, 600);
  const float top_y = top->rect().y;
  ui::Icon back, star;
  back.text = "arrow_back";
  star.text = "star";
  EXPECT_EQ(back.shown_text(), "arrow_back");
  // No frame runs between the flip and the next two checks, so shown_text must work out the
  // direction when it is called.
  rtl = true;
  EXPECT_EQ(back.shown_text(), "arrow_forward") << "an arrow along the row turns round with it";
  EXPECT_EQ(star.shown_text(), "star");
  frames();
  // The row's right edge is 500; the right padding of 30 now stands on the left of the first child's mirror.
  EXPECT_FLOAT_EQ(kids[0]->rect().x, 500 - 10 - 100);
  EXPECT_FLOAT_EQ(kids[1]->rect().x, 500 - 10 - 100 - 20 - 50);
  EXPECT_FLOAT_EQ(cell[0]->rect().x, 940 - 100) << "three cells fit a row; the first stands at the right";
  // The fourth cell still wraps, but its row now begins at the right as well, at 840 where it was
  // 600 before.
  EXPECT_FLOAT_EQ(cell[3]->rect().x, 840);
  EXPECT_FLOAT_EQ(top->rect().x, 100);
  EXPECT_FLOAT_EQ(top->rect().y, top_y);
  // The callback refers to a local variable and is kept outside the test, so it must be cleared
  // before rtl goes out of scope.
  ui::set_rows_right_to_left(nullptr);
}

}  // namespace
