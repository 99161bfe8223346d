// What the renderer puts into pixels: lit objects before the sky, shared materials, quality changes, screenshots.

#include <stb/stb_image.h>

#include <cstdio>
#include <fstream>

#include "engine/render/render_module.h"
#include "engine/render/static_batch.h"
#include "render_fixture.h"

using namespace render_test;

namespace {

constexpr int kW = 160, kH = 90;

class DrawingTest : public RenderTest {
 protected:
  void SetUp() override {
    start(true, 320, 180);
    if (IsSkipped()) return;
    target = std::make_shared<RenderTexture>(kW, kH);
    BuildScope b;
    cam = &camera_at({0, 1, -6}, {0, 1, 0});
    cam->target = target;
    sun({50, 20, 0});
  }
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
  Color sky = at(img, kW / 2, kH - 3);
  EXPECT_GT(middle.r, 0.4f) << "the sun lights the box's face";
  EXPECT_LT(middle.g, 0.25f);
  EXPECT_GT(sky.b, sky.r) << "the sky above is blue";
  EXPECT_GT(sky.b, 0.5f);

  // The same face with the sun behind the box is lit by the ambient light alone: darker, yet not black.
  render_settings().sun->object().set_euler({20, 180, 0});
  Color shaded = at(draw(), kW / 2, kH / 2);
  EXPECT_LT(shaded.r, middle.r - 0.1f);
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
  EXPECT_EQ(left->shared_material()->get_color("_Color"), (Color{0.1f, 0.9f, 0.1f, 1})) << "_Cor is the main colour";
  auto img = draw();
  // Left box at about a third of the width, right one at two thirds; both now green.
  for (int x : {kW / 2 - 22, kW / 2 + 22}) {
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
    shape(box_mesh({40, 40, 1}), dark, {0, 1, 150});
  }
  cam->far_clip = 500;
  render_settings().fog_start = 10;
  render_settings().fog_end = 100;
  render_settings().fog_color = Color{0.8f, 0.8f, 0.8f, 1};
  Color hazed = at(draw(), kW / 2, kH / 2);
  EXPECT_NEAR(hazed.r, 0.8f, 0.03f) << "past the haze's end only its colour shows";
  render_settings().fog = false;
  Color clear = at(draw(), kW / 2, kH / 2);
  EXPECT_LT(clear.r, 0.3f);
}

TEST_F(DrawingTest, AFlareGlowsOnlyWhileNothingStandsInFrontOfIt) {
  cam->clear = ClearMode::Color;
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
  wall->set_enabled(false);
  // The GPU tells whether the glow is hidden a few frames later; wait for the answer, within reason.
  auto glow_at_middle = [&] { return at(draw(), kW / 2, kH / 2); };
  Color open = glow_at_middle();
  for (int i = 0; i < 60 && open.r < 0.6f; ++i) open = glow_at_middle();
  EXPECT_GT(open.r, 0.6f);
  EXPECT_GT(open.r, open.b) << "a warm glow";

  wall->set_enabled(true);
  Color hidden = glow_at_middle();
  for (int i = 0; i < 60 && hidden.r > 0.1f; ++i) hidden = glow_at_middle();
  EXPECT_LT(hidden.r, 0.1f) << "the wall hides the glow";
}

TEST_F(DrawingTest, HigherCamerasDrawLaterIntoTheirOwnRectangle) {
  Camera* corner;
  {
    BuildScope b;
    corner = &camera_at({0, 50, 0}, {0, 0, 0}, "Minimap");
  }
  corner->target = target;
  corner->viewport = {0.75f, 0.75f, 0.25f, 0.25f};
  corner->clear = ClearMode::Color;
  corner->background = Color{0, 1, 0, 1};
  corner->depth = 1;
  cam->depth = 0;
  auto img = draw();
  Color top_right = at(img, kW - 3, kH - 3), top_left = at(img, 3, kH - 3);
  EXPECT_GT(top_right.g, 0.9f) << "the minimap's corner";
  EXPECT_LT(top_right.r, 0.1f);
  EXPECT_GT(top_left.b, top_left.g) << "the main view's sky elsewhere";
  corner->depth = -1;  // now drawn first, and the main view covers it
  EXPECT_LT(at(draw(), kW - 3, kH - 3).g, 0.9f);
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
    EXPECT_EQ(std::string(magic + 1, 3), "PNG");
    EXPECT_GT(render_stats().draw_calls, 0);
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
  RenderTexturePtr half;
  cam->on_before_cull = [&](Camera& c) {
    half = RenderTexture::get_temporary(display().width / 2, display().height / 2);
    c.target = half;
  };
  cam->on_after_render = [&](Camera& c) {
    c.target = nullptr;
    half->blit_to_screen();
    RenderTexture::release_temporary(half);
  };
  std::string path = ::testing::TempDir() + "render_half.png";
  ASSERT_TRUE(capture_screenshot(path));
  int w = 0, h = 0, n = 0;
  unsigned char* img = stbi_load(path.c_str(), &w, &h, &n, 4);
  ASSERT_NE(img, nullptr);
  EXPECT_EQ(w, display().width);
  std::vector<uint8_t> rgba(img, img + w * h * 4);
  stbi_image_free(img);
  std::remove(path.c_str());
  Color middle = pixel(rgba, w, h, w / 2, h / 2);
  Color top = pixel(rgba, w, h, w / 2, h - 2);
  EXPECT_GT(middle.r, 0.9f) << "the box reaches the screen, stretched";
  EXPECT_LT(middle.g, 0.1f);
  EXPECT_GT(top.b, 0.5f) << "and the sky around it";
}

/// A square facing the camera (towards -z), uvs from the bottom left.
MeshPtr quad_mesh(float size) {
  auto m = std::make_shared<Mesh>();
  float h = size * 0.5f;
  m->positions = {{-h, -h, 0}, {-h, h, 0}, {h, h, 0}, {h, -h, 0}};
  m->normals.assign(4, Vec3(0, 0, -1));
  m->uvs = {{0, 1}, {0, 0}, {1, 0}, {1, 1}};
  m->submeshes = {{0, 1, 2, 0, 2, 3}};
  m->recalculate_bounds();
  return m;
}

TEST_F(DrawingTest, TexturesAndBlendedMaterialsShowWhatTheyShould) {
  // Left half red, right half green; the image's top row comes first.
  std::vector<uint8_t> px;
  for (int y = 0; y < 2; ++y)
    for (int x = 0; x < 2; ++x) px.insert(px.end(), {uint8_t(x ? 0 : 255), uint8_t(x ? 255 : 0), 0, 255});
  auto tex = std::make_shared<Texture>(2, 2, px);
  tex->filter = FilterMode::Point;
  tex->wrap = WrapMode::Clamp;
  auto textured = std::make_shared<Material>("Sign", ShaderKind::Unlit);
  textured->set_main_texture(tex);
  auto glass = std::make_shared<Material>("Glass", ShaderKind::Transparent);
  glass->set_color(Color{0, 0, 1, 0.5f});
  {
    BuildScope b;
    shape(quad_mesh(4), textured, {0, 1, 0});
    shape(quad_mesh(1), glass, {0, 1, -1});  // in front of the sign's middle
  }
  render_settings().fog = false;
  auto img = draw();
  Color left = at(img, kW / 2 - 20, kH / 2 + 15), right = at(img, kW / 2 + 20, kH / 2 + 15);
  EXPECT_GT(left.r, 0.9f);
  EXPECT_LT(left.g, 0.1f);
  EXPECT_GT(right.g, 0.9f);
  EXPECT_LT(right.r, 0.1f);
  Color through = at(img, kW / 2 - 3, kH / 2);
  EXPECT_GT(through.b, 0.3f) << "the glass tints what lies behind it";
  EXPECT_GT(through.r, 0.3f) << "and lets it show through";

  textured->set_texture_offset("_MainTex", {0.5f, 0});  // the picture slides left by half
  left = at(draw(), kW / 2 - 20, kH / 2 + 15);
  EXPECT_GT(left.g, 0.9f) << "point filtering keeps texels apart";

  tex->set_pixels(std::vector<uint8_t>(16, 255));
  left = at(draw(), kW / 2 - 20, kH / 2 + 15);
  EXPECT_GT(left.b, 0.9f) << "new pixels reach the GPU";
}

TEST_F(DrawingTest, SkinnedMeshesBendWithTheirBonesOnTheGpu) {
  auto red = std::make_shared<Material>("Red", ShaderKind::Unlit);
  red->set_color(Color{1, 0, 0, 1});
  red->double_sided = true;
  Object* tip;
  {
    BuildScope b;
    Object& root = world().create("Arm");
    Object& base = world().create("Base", &root);
    tip = &world().create("Tip", &base);
    tip->set_local_position({0, 1, 0});
    auto& skin = root.add<SkinnedMeshRenderer>();
    auto m = std::make_shared<Mesh>();
    // A thin vertical bar in two halves: the lower follows the base bone, the upper the tip bone.
    for (float y : {0.0f, 1.0f, 2.0f})
      for (float x : {-0.2f, 0.2f}) {
        m->positions.push_back({x, y, 0});
        m->normals.push_back({0, 0, -1});
        m->bone_indices.push_back({y > 1.5f ? 1 : 0, 0, 0, 0});
        m->bone_weights.push_back({1, 0, 0, 0});
      }
    m->submeshes = {{0, 2, 3, 0, 3, 1, 2, 4, 5, 2, 5, 3}};
    m->bind_poses = {Mat4(1), glm::inverse(trs({0, 1, 0}, Quat(1, 0, 0, 0), Vec3(1)))};
    m->recalculate_bounds();
    skin.mesh = m;
    skin.bones = {Ref<Object>(base), Ref<Object>(tip)};
    skin.materials = {red};
  }
  cam->clear = ClearMode::Color;
  cam->background = Color{0, 0, 0, 1};
  // The camera at (0, 1, -6) looks at (0, 1, 0): the bar's top end at y 1.8 is above the middle.
  Vec3 top = cam->world_to_screen_point({0, 1.8f, 0});
  // Only the top row of vertices follows the tip, so near the top the bar now leans almost all the way over.
  Vec3 moved = cam->world_to_screen_point({1.45f, 1.95f, 0});
  auto img = draw();
  EXPECT_GT(at(img, int(top.x), int(top.y)).r, 0.9f);
  tip->set_local_position({1.5f, 1, 0});  // the tip bone carries the upper half sideways
  img = draw();
  EXPECT_LT(at(img, int(top.x), int(top.y)).r, 0.1f);
  EXPECT_GT(at(img, int(moved.x), int(moved.y)).r, 0.9f);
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
      o.set_position({-3.5f + i, 1, 0});
      o.add<MeshRenderer>(box_mesh({0.8f, 0.8f, 0.8f}), mats[i % 2]);
    }
  }
  auto before = draw();
  int calls_before = render_stats().draw_calls;
  EXPECT_EQ(StaticBatch::combine(*block), 2);
  auto after = draw();
  EXPECT_EQ(render_stats().draw_calls, calls_before - 6);
  int differing = 0;
  for (size_t i = 0; i < before.size(); ++i) differing += std::abs(before[i] - after[i]) > 8;
  EXPECT_LT(differing, static_cast<int>(before.size() / 200)) << "the merged block looks the same";
}

}  // namespace
