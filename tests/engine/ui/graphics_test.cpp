// The shapes that images add to a canvas: fills for bars and gauges, and nine-slice panels.

#include "ui_fixture.h"

using namespace engine;

namespace {

struct Extent {
  // The box starts inside out, so the first vertex replaces both corners. A mesh without vertices
  // leaves it that way.
  Vec2 min{1e9f}, max{-1e9f};
};

Extent extent_of(const ui::MeshBuilder& mesh) {
  Extent e;
  for (const auto& v : mesh.vertices()) {
    e.min = glm::min(e.min, v.position);
    e.max = glm::max(e.max, v.position);
  }
  return e;
}

// Each index triple adds half the absolute cross product of two of its sides, so winding does not
// matter. Overlapping triangles are counted twice, which is what lets a total equal to the
// rectangle's area rule out overlap when all vertices lie inside it.
float area_of(const ui::MeshBuilder& mesh) {
  float total = 0;
  const auto& v = mesh.vertices();
  const auto& ix = mesh.indices();
  for (size_t i = 0; i + 2 < ix.size(); i += 3) {
    Vec2 a = v[ix[i]].position, b = v[ix[i + 1]].position, c = v[ix[i + 2]].position;
    total += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) * 0.5f;
  }
  return total;
}

class ImageShapes : public uitest::UiTest {
 protected:
  void SetUp() override {
    UiTest::SetUp();
    image = &world().create("bar").add<ui::Image>();
  }
  ui::MeshBuilder build(engine::Rect r) {
    ui::MeshBuilder mesh;
    // The image is asked for its mesh directly, so the shapes are checked without layout or
    // drawing.
    image->populate(mesh, r);
    return mesh;
  }
  ui::Image* image = nullptr;
};

TEST_F(ImageShapes, FillsCoverTheirShareOfTheRectangleFromTheRightSide) {
  struct Case {
    const char* name;
    ui::FillMethod method;
    bool reversed;
    float amount;
    Vec2 min, max;  // of a 200 × 100 rectangle at the origin
  };
  const Case cases[] = {
      {"health bar", ui::FillMethod::Horizontal, false, 0.3f, {0, 0}, {60, 100}},
      {"bar from the right", ui::FillMethod::Horizontal, true, 0.25f, {150, 0}, {200, 100}},
      {"vertical gauge", ui::FillMethod::Vertical, false, 0.5f, {0, 0}, {200, 50}},
      {"radial quarter from the top, clockwise", ui::FillMethod::Radial, false, 0.25f, {100, 50}, {200, 100}},
      {"radial half", ui::FillMethod::Radial, false, 0.5f, {100, 0}, {200, 100}},
      {"radial quarter anticlockwise", ui::FillMethod::Radial, true, 0.25f, {0, 50}, {100, 100}},
  };
  image->type = ui::ImageType::Filled;
  for (const auto& c : cases) {
    image->fill_method = c.method;
    image->fill_reversed = c.reversed;
    image->fill_amount = c.amount;
    auto mesh = build({0, 0, 200, 100});
    Extent e = extent_of(mesh);
    // Bounds and area are checked together, since either alone could hold for a wrong shape. The
    // clockwise quarter from the top must span x 100 to 200 and y 50 to 100, and its area of 100 ·
    // 50 = 5000 is 0.25 of 20,000.
    EXPECT_NEAR(e.min.x, c.min.x, 0.01f) << c.name;
    EXPECT_NEAR(e.min.y, c.min.y, 0.01f) << c.name;
    EXPECT_NEAR(e.max.x, c.max.x, 0.01f) << c.name;
    EXPECT_NEAR(e.max.y, c.max.y, 0.01f) << c.name;
    EXPECT_NEAR(area_of(mesh), 200 * 100 * c.amount, 1.0f) << c.name;
  }
  // The fill method is still the radial one left by the last case, so this checks that a sweep of
  // nothing leaves no triangles.
  image->fill_amount = 0;
  EXPECT_TRUE(build({0, 0, 200, 100}).indices().empty()) << "an empty gauge draws nothing";
}

TEST_F(ImageShapes, RoundedPanelSmallerThanItsCornersBecomesAPillInsideItsRectangle) {
  // Two corners of 40 would need 80 units along a side, but the rectangle is 50 × 30. The corners
  // have to shrink, or their vertices would cross its edges.
  image->set_rounded(40);
  auto mesh = build({10, 10, 50, 30});
  Extent e = extent_of(mesh);
  EXPECT_FLOAT_EQ(e.min.x, 10);
  EXPECT_FLOAT_EQ(e.max.x, 60);
  EXPECT_FLOAT_EQ(e.max.y, 40);
  EXPECT_NEAR(area_of(mesh), 50 * 30, 0.01f) << "the nine quads tile the rectangle without overlap";
  for (const auto& v : mesh.vertices()) {
    EXPECT_GE(v.position.x, 10);
    EXPECT_LE(v.position.x, 60);
  }
}

}  // namespace
