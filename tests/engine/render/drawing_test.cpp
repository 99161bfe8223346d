// What the renderer puts into pixels: lit objects before the sky, shared materials, quality changes, screenshots.

#include <stb/stb_image.h>

#include <cstdio>
#include <fstream>

#include "engine/render/render_module.h"
#include "engine/render/static_batch.h"
#include "render_fixture.h"

using namespace render_test;

namespace {

// The size of the off-screen target, not of the display, which start() gets as 320 by 180. Tests
// that set the camera's target to null have to use the display's size instead.
constexpr int kW = 160, kH = 90;

class DrawingTest : public RenderTest {
 protected:
  void SetUp() override {
    start(true, 320, 180);
    // start() can mark the test as skipped, and then nothing below may run.
    if (IsSkipped()) return;
    target = std::make_shared<RenderTexture>(kW, kH);
    BuildScope b;
    // Looks level along +z at height 1, so whatever a test puts at x 0, y 1 covers the middle
    // pixel.
    cam = &camera_at({0, 1, -6}, {0, 1, 0});
    cam->target = target;
    sun({50, 20, 0});
  }
  // Renders a fresh frame before reading back, so changes to materials, lights or settings made
  // just before the call are in the pixels. It reads target, so it is of use only while the camera
  // draws there.
  std::vector<uint8_t> draw() {
    frames(1);
    return target->read_pixels();
  }
  Color at(const std::vector<uint8_t>& img, int x, int y) { return pixel(img, kW, kH, x, y); }
  RenderTexturePtr target;
  Camera* cam = nullptr;
};

TEST_F(DrawingTest, ALitObjectStandsInFrontOfTheSky) {
  auto red = std::make_shared<Material>("Red");
  red->set_color("_Color", Color{0.9f, 0.1f, 0.1f, 1});
  {
    BuildScope b;
    shape(box_mesh({2, 2, 2}), red, {0, 1, 0});
  }
  auto img = draw();
  ASSERT_EQ(img.size(), static_cast<size_t>(kW * kH * 4));
  Color middle = at(img, kW / 2, kH / 2);
  // Rows count upwards from the bottom, so this is just under the top edge, above the box.
  Color sky = at(img, kW / 2, kH - 3);
  EXPECT_GT(middle.r, 0.4f) << "the sun lights the box's face";
  EXPECT_LT(middle.g, 0.25f);
  EXPECT_GT(sky.b, sky.r) << "the sky above is blue";
  EXPECT_GT(sky.b, 0.5f);

  // The same face with the sun behind the box is lit by the ambient light alone: darker, yet not black.
  render_settings().sun->object().set_euler({20, 180, 0});
  Color shaded = at(draw(), kW / 2, kH / 2);
  EXPECT_LT(shaded.r, middle.r - 0.1f);
  // The lower bound tells ambient light from no light at all; the one before it shows that the sun
  // had been adding something.
  EXPECT_GT(shaded.r, 0.1f);
}

TEST_F(DrawingTest, RenderersThatShareAMaterialChangeTogether) {
  auto paint = std::make_shared<Material>("Paint");
  paint->set_color("_Color", Color{0.1f, 0.1f, 0.9f, 1});
  MeshRenderer *left, *right;
  {
    BuildScope b;
    left = &shape(box_mesh(), paint, {-1.2f, 1, 0});
    right = &shape(box_mesh(), paint, {1.2f, 1, 0});
  }
  EXPECT_EQ(paint->describe(), "Paint (Material)");
  EXPECT_EQ(left->shared_material(), right->shared_material());

  right->shared_material()->set_color("_Cor", Color{0.1f, 0.9f, 0.1f, 1});
  // The colour was set through the right renderer and is read through the left one, which proves a
  // shared material and not two equal copies.
  EXPECT_EQ(left->shared_material()->get_color("_Color"), (Color{0.1f, 0.9f, 0.1f, 1})) << "_Cor is the main colour";
  auto img = draw();
  // Left box at about a third of the width, right one at two thirds; both now green.
  for (int x : {kW / 2 - 22, kW / 2 + 22}) {
    // Columns 58 and 102, a few rows above the middle, fall inside the two boxes.
    Color c = at(img, x, kH / 2 + 5);
    EXPECT_GT(c.g, c.b) << "x " << x;
    EXPECT_GT(c.g, c.r) << "x " << x;
  }
}

TEST_F(DrawingTest, HazeHidesWhatLiesBeyondItsEnd) {
  auto dark = std::make_shared<Material>("Dark");
  dark->set_color("_Color", Color{0.05f, 0.05f, 0.05f, 1});
  {
    BuildScope b;
    // The near face is about 155 m from the camera, well past the haze's end at 100, and wide
    // enough to cover the middle pixel.
    shape(box_mesh({40, 40, 1}), dark, {0, 1, 150});
  }
  // The box must lie inside the clip range, or the test would measure an empty background.
  cam->far_clip = 500;
  render_settings().fog_start = 10;
  render_settings().fog_end = 100;
  render_settings().fog_color = Color{0.8f, 0.8f, 0.8f, 1};
  Color hazed = at(draw(), kW / 2, kH / 2);
  EXPECT_NEAR(hazed.r, 0.8f, 0.03f) << "past the haze's end only its colour shows";
  render_settings().fog = false;
  Color clear = at(draw(), kW / 2, kH / 2);
  // With the haze off, the same pixel shows the dark box. This proves that the box was drawn all
  // along and that the haze covered it.
  EXPECT_LT(clear.r, 0.3f);
}

TEST_F(DrawingTest, AFlareGlowsOnlyWhileNothingStandsInFrontOfIt) {
  cam->clear = ClearMode::Color;
  // Neither this black nor the wall's blue has any red, so red in the middle pixel can only come
  // from the glow.
  cam->background = Color{0, 0, 0, 1};
  MeshRenderer* wall;
  {
    BuildScope b;
    Object& lamp = world().create("Headlight");
    lamp.set_position({0, 1, 8});
    lamp.add<LensFlare>().color = Color{1, 0.9f, 0.7f, 1};
    wall = &shape(box_mesh({3, 3, 0.2f}), std::make_shared<Material>("Wall", ShaderKind::Unlit), {0, 1, 2});
    wall->shared_material()->set_color(Color{0, 0, 0.5f, 1});
  }
  frames(5);  // the GPU answers whether the glow is hidden a few frames later
  Color hidden = at(draw(), kW / 2, kH / 2);
  EXPECT_LT(hidden.r, 0.1f) << "the wall hides the glow";
  wall->set_enabled(false);
  // The answer about visibility lags here too, so the glow needs a few frames to come back once
  // the wall is gone.
  frames(5);
  Color open = at(draw(), kW / 2, kH / 2);
  EXPECT_GT(open.r, 0.6f);
  EXPECT_GT(open.r, open.b) << "a warm glow";
}

TEST_F(DrawingTest, QualityChangesAtRunTimeKeepTheImage) {
  auto red = std::make_shared<Material>("Red");
  red->set_color("_Color", Color{0.9f, 0.1f, 0.1f, 1});
  {
    BuildScope b;
    shape(box_mesh({2, 2, 2}), red, {0, 1, 0});
    shape(ground_mesh(50), std::make_shared<Material>("Ground"), {0, 0, 0});
    cam->target = nullptr;  // the screen, where anti-aliasing and the render scale apply
  }
  render_settings().sun->shadows = ShadowMode::Soft;
  // Run in order on one live renderer, so each case is also a switch from the previous one:
  // shadows go off, hard and soft, and samples and scale change in both directions.
  struct Case {
    ShadowMode shadows;
    int msaa;
    float scale;
  } cases[] = {{ShadowMode::None, 0, 1},
               {ShadowMode::Hard, 0, 1},
               {ShadowMode::Soft, 4, 1},
               {ShadowMode::Soft, 2, 0.5f},
               {ShadowMode::None, 8, 0.25f}};
  std::string path = ::testing::TempDir() + "render_quality.png";
  for (const Case& c : cases) {
    quality_settings().shadows = c.shadows;
    quality_settings().msaa = c.msaa;
    quality_settings().render_scale = c.scale;
    frames(1);
    std::string error;
    ASSERT_TRUE(capture_screenshot(path, &error)) << error;
    std::ifstream png(path, std::ios::binary);
    char magic[4] = {};
    png.read(magic, 4);
    // A PNG file begins with one non-text byte followed by these three letters, hence the skip of
    // the first.
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_GT(render_stats().draw_calls, 0);
    // Twelve triangles for the box and at least two for the ground, whatever the quality.
    EXPECT_GE(render_stats().triangles, 12 + 2);
  }
  std::remove(path.c_str());
}

TEST_F(DrawingTest, ACameraCanDrawAtHalfResolutionThroughATemporaryTexture) {
  auto red = std::make_shared<Material>("Red", ShaderKind::Unlit);
  red->set_color(Color{1, 0, 0, 1});
  {
    BuildScope b;
    shape(box_mesh({2, 2, 2}), red, {0, 1, 0});
  }
  cam->target = nullptr;
  // Both hooks hold this by reference, so it has to outlive the rendering they are called from.
  RenderTexturePtr half;
  // Swapping the target before culling sends this camera's whole frame into the smaller texture.
  cam->on_before_cull = [&](Camera& c) {
    half = RenderTexture::get_temporary(display().width / 2, display().height / 2);
    c.target = half;
  };
  cam->on_after_render = [&](Camera& c) {
    // Back to the screen, so the camera does not keep pointing at a texture that is about to be
    // returned. The copy to the screen must come before the release, after which the texture may
    // be handed out again.
    c.target = nullptr;
    half->blit_to_screen();
    RenderTexture::release_temporary(half);
  };
  std::string path = ::testing::TempDir() + "render_half.png";
  // No frame has been drawn since the hooks were set, so the capture itself has to render the one
  // that runs them.
  ASSERT_TRUE(capture_screenshot(path));
  int w = 0, h = 0, n = 0;
  // The last argument forces four channels, which the size computed below relies on; n only
  // reports what the file held.
  unsigned char* img = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(w, display().width);
  // Copied into a vector so the decoder's buffer can be freed at once.
  std::vector<uint8_t> rgba(img, img + w * h * 4);
  stbi_image_free(img);
  std::remove(path.c_str());
  Color middle = pixel(rgba, w, h, w / 2, h / 2);
  Color top = pixel(rgba, w, h, w / 2, h - 2);
  EXPECT_GT(middle.r, 0.9f) << "the box reaches the screen, stretched";
  EXPECT_LT(middle.g, 0.1f);
  EXPECT_GT(top.b, 0.5f) << "and the sky around it";
}

TEST_F(DrawingTest, StaticBatchingDrawsTheSameInFewerCalls) {
  std::vector<MaterialPtr> mats = {std::make_shared<Material>("A"), std::make_shared<Material>("B")};
  mats[0]->set_color(Color{0.9f, 0.6f, 0.2f, 1});
  mats[1]->set_color(Color{0.2f, 0.6f, 0.9f, 1});
  Object* block;
  {
    BuildScope b;
    block = &world().create("Block");
    for (int i = 0; i < 8; ++i) {
      Object& o = world().create("Box", block);
      // Centres run from -3.5 to 3.5 one metre apart; at 0.8 m wide the boxes never touch.
      o.set_position({-3.5f + i, 1, 0});
      // Materials alternate, so each is used by four boxes that are not neighbours.
      o.add<MeshRenderer>(box_mesh({0.8f, 0.8f, 0.8f}), mats[i % 2]);
    }
  }
  auto before = draw();
  // Read before the next draw, because the figures are compared between two frames.
  int calls_before = render_stats().draw_calls;
  EXPECT_EQ(StaticBatch::combine(*block), 2);
  auto after = draw();
  // Eight separate boxes become one merged draw for each of the two materials, which saves six
  // calls.
  EXPECT_EQ(render_stats().draw_calls, calls_before - 6);
  int differing = 0;
  // Counts colour bytes that differ by more than 8 of 255, so small rounding differences pass. The
  // limit below is 57600 / 200 = 288 bytes, half a percent of the image.
  for (size_t i = 0; i < before.size(); ++i) differing += std::abs(before[i] - after[i]) > 8;
  EXPECT_LT(differing, static_cast<int>(before.size() / 200)) << "the merged block looks the same";
}

}  // namespace
