/*
 * Builds the one texture that plain interface shapes share and names its regions as sprites. The
 * first call to builtin_sheet paints a filled rounded square, its ring and a white block, and
 * later calls return the same pixels. The coordinates in white, rounded and ring must match where
 * the sheet is painted, since nothing else ties them together. A sprite without a texture takes
 * its texture coordinates from the sheet's size.
 */
#include "engine/ui/texture.h"

#include <algorithm>
#include <cmath>

namespace engine::ui {

namespace detail {
uint64_t next_texture_id() {
  static uint64_t next = 1;
  return next++;
}
}  // namespace detail

namespace {
constexpr float kShapeSize = 136;  // a flat span of 8 pixels between the two 64-pixel corners
}

// The region lies 6 pixels inside the painted block (316 to 332 by 4 to 20), so linear filtering
// cannot pull in the transparent pixels around it.
Sprite Sprite::white() { return {nullptr, {322, 10, 4, 4}, {0, 0, 0, 0}}; }

Sprite Sprite::rounded() {
  float r = kRoundedRadius;
  return {nullptr, {8, 8, kShapeSize, kShapeSize}, {r, r, r, r}};
}

Sprite Sprite::ring() {
  float r = kRoundedRadius;
  return {nullptr, {160, 8, kShapeSize, kShapeSize}, {r, r, r, r}};
}

Sprite Sprite::of(TexturePtr texture) {
  Sprite s;
  // The size is read before the pointer is moved away below. A null texture gives an empty region,
  // for which valid() is false.
  s.region = {0, 0, static_cast<float>(texture ? texture->width : 0),
              static_cast<float>(texture ? texture->height : 0)};
  s.texture = std::move(texture);
  return s;
}

engine::Rect Sprite::uv() const {
  float tw = texture ? static_cast<float>(texture->width) : kSheetWidth;
  float th = texture ? static_cast<float>(texture->height) : kSheetHeight;
  if (tw <= 0 || th <= 0) return {0, 0, 1, 1};
  return {region.x / tw, region.y / th, region.w / tw, region.h / th};
}

}  // namespace engine::ui

namespace engine::ui {

namespace {
// Coverage of a pixel by a rounded box: the signed distance turned into a one-pixel soft edge.
float rounded_coverage(float px, float py, float size, float radius, float inset) {
  // With size 136, radius 64 and no inset, the pixel centre (0.5, 68.5) gives qx = 63.5 and d =
  // -0.5, so coverage 1; at the corner (0.5, 0.5) d is about 25.8, so coverage 0.
  float half = size * 0.5f - inset;
  float r = radius - inset;
  float qx = std::abs(px - size * 0.5f) - (half - r), qy = std::abs(py - size * 0.5f) - (half - r);
  float outside = std::sqrt(std::max(qx, 0.0f) * std::max(qx, 0.0f) + std::max(qy, 0.0f) * std::max(qy, 0.0f));
  float d = outside + std::min(std::max(qx, qy), 0.0f) - r;
  return clamp01(0.5f - d);
}

void paint(Texture& t, int ox, int oy, int size, bool ring) {
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x) {
      float px = x + 0.5f, py = y + 0.5f;
      float a = rounded_coverage(px, py, size, Sprite::kRoundedRadius, 0);
      // Subtracting the same shape shrunk by kRingWidth leaves only the rim. Size and radius
      // shrink together, so both corners keep one centre and the rim has an even width.
      if (ring) a = std::max(0.0f, a - rounded_coverage(px, py, size, Sprite::kRoundedRadius, Sprite::kRingWidth));
      uint8_t* p = &t.rgba[(static_cast<size_t>(oy + y) * t.width + ox + x) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = static_cast<uint8_t>(std::lround(a * 255));
    }
}
}  // namespace

const Texture& builtin_sheet() {
  static Texture sheet = [] {
    Texture t;
    t.width = kSheetWidth;
    t.height = kSheetHeight;
    t.rgba.assign(static_cast<size_t>(t.width) * t.height * 4, 0);
    int shape = static_cast<int>(kShapeSize);
    paint(t, 8, 8, shape, false);
    paint(t, 160, 8, shape, true);
    for (int y = 4; y < 20; ++y)
      for (int x = 316; x < 332; ++x) std::fill_n(&t.rgba[(static_cast<size_t>(y) * t.width + x) * 4], 4, 255);
    return t;
  }();
  return sheet;
}

}  // namespace engine::ui
