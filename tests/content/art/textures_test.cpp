// Generated textures: seeded, tiling, and not blank.

#include <gtest/gtest.h>

#include "content/art/textures.h"

namespace content::art {
namespace {

// Measures the pixels of generated textures instead of comparing them with stored images. The seam
// test shrinks a texture, then sets the colour step across its wrap against the steps inside it,
// each step being a mean of summed channel differences. Other tests compare raw pixel data between
// seeds, or sample and count single pixels. The blob shadow is left out of the loops over names
// and has its own test.
float difference(const Image& img, int x0, int y0, int x1, int y1) {
  engine::Vec4 d = glm::abs(img.at(x0, y0) - img.at(x1, y1));
  return d.x + d.y + d.z + d.w;
}

// Box-filtered by `factor`, so that single-pixel grain does not drown the shape of the pattern.
Image shrink(const Image& img, int factor) {
  // Integer division drops leftover columns and rows, so the factor must divide the size or the
  // wrap would be measured in the wrong place: 128 by 4 gives 32.
  Image s(img.width / factor, img.height / factor);
  for (int y = 0; y < s.height; ++y)
    for (int x = 0; x < s.width; ++x) {
      engine::Vec4 sum(0);
      for (int j = 0; j < factor; ++j)
        for (int i = 0; i < factor; ++i) sum += img.at(x * factor + i, y * factor + j);
      s.set(x, y, sum / float(factor * factor));
    }
  return s;
}

// Mean change across the wrap (last column to first) against the largest mean change between neighbouring columns
// inside: a pattern's own edges (rows of tiles, planks) may be sharp, but the wrap must be no sharper.
float seam_ratio(const Image& img, bool across_x) {
  const int n = across_x ? img.width : img.height, m = across_x ? img.height : img.width;
  auto step = [&](int a, int b) {
    float s = 0;
    for (int i = 0; i < m; ++i) s += across_x ? difference(img, a, i, b, i) : difference(img, i, a, i, b);
    return s / float(m);
  };
  float inside = 0;
  for (int k = 0; k + 1 < n; ++k) inside = std::max(inside, step(k, k + 1));
  // The floor keeps a flat image from dividing by zero: 0 / 1e-4 gives 0, which counts as
  // seamless.
  return step(n - 1, 0) / std::max(inside, 1e-4f);
}

TEST(GeneratedTextures, EveryTextureTilesWithoutASeam) {
  for (const std::string& name : texture_names()) {
    if (name == "blob_shadow") continue;
    SCOPED_TRACE(name);
    Image img = make_texture(name, 128, 7);
    ASSERT_EQ(img.width, 128);
    ASSERT_EQ(img.rgba.size(), 128u * 128 * 4);
    Image coarse = shrink(img, 4);
    EXPECT_LT(seam_ratio(coarse, true), 1.25f);
    EXPECT_LT(seam_ratio(coarse, false), 1.25f);
  }
}

TEST(GeneratedTextures, TheSameSeedGivesTheSamePixelsAndAnotherSeedOthers) {
  for (const std::string& name : texture_names()) {
    if (name == "blob_shadow") continue;
    SCOPED_TRACE(name);
    Image a = make_texture(name, 64, 3), b = make_texture(name, 64, 3), c = make_texture(name, 64, 4);
    EXPECT_EQ(a.rgba, b.rgba);
    EXPECT_NE(a.rgba, c.rgba);
    float lo = 1e9f, hi = -1e9f;
    for (int y = 0; y < a.height; ++y)
      for (int x = 0; x < a.width; ++x) {
        // Alpha is left out, so a change in opacity alone does not count as variation.
        float l = glm::dot(engine::Vec3(a.at(x, y)), engine::Vec3(1));
        lo = std::min(lo, l), hi = std::max(hi, l);
      }
    EXPECT_GT(hi - lo, 0.05f) << "a texture with no variation at all";
  }
}

TEST(GeneratedTextures, SizesRoundUpToPowersOfTwoAndUnknownNamesGiveNothing) {
  EXPECT_EQ(make_texture("sand", 100).width, 128);
  EXPECT_TRUE(make_texture("marble").empty());
}

TEST(GeneratedTextures, BlobShadowIsDarkestInTheMiddleAndClearAtTheRim) {
  Image blob = blob_shadow(64);
  EXPECT_GT(blob.at(32, 32).w, 0.5f);
  EXPECT_EQ(blob.at(32, 32).x, 0.0f);
  for (int i = 0; i < 64; ++i) {
    EXPECT_EQ(blob.at(i, 0).w, 0.0f);
    EXPECT_EQ(blob.at(0, i).w, 0.0f);
  }
  // Halfway up to the top row the alpha must already have dropped, not just at the border.
  EXPECT_GT(blob.at(32, 32).w, blob.at(32, 16).w);
}

TEST(GeneratedTextures, WavePavingIsHalfBlackHalfWhite) {
  Image img = wave_paving(256, 1);
  int dark = 0, light = 0;
  for (int y = 0; y < img.height; ++y)
    for (int x = 0; x < img.width; ++x) {
      float l = img.at(x, y).x;
      dark += l < 0.25f;
      light += l > 0.75f;
    }
  float total = float(img.width * img.height);
  EXPECT_NEAR(dark / total, light / total, 0.12f);
  // Fewer than 40% of the pixels may lie between the limits; without this, an all-grey image would
  // pass the check above as 0 against 0.
  EXPECT_GT((dark + light) / total, 0.6f);
}

}  // namespace
}  // namespace content::art
