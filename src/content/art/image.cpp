/*
 * Reads and writes wrapped pixels and makes noise and cell patterns that tile. Every pattern comes
 * from hash01 on lattice coordinates wrapped to the period, so opposite edges of a tile see the
 * same values; no state is kept, and equal arguments give equal results.
 */
#include "content/art/image.h"

namespace content::art {

using engine::Vec2;
using engine::Vec4;

namespace {

// The remainder takes the sign of v in C++, so n is added back: wrap(-1, 8) is 7. n must not be 0.
int wrap(int v, int n) { return ((v % n) + n) % n; }

float smooth(float t) { return t * t * t * (t * (t * 6 - 15) + 10); }

}  // namespace

Vec4 Image::at(int x, int y) const {
  if (empty()) return Vec4(0);
  const uint8_t* p = &rgba[(size_t(wrap(y, height)) * width + wrap(x, width)) * 4];
  return Vec4(p[0], p[1], p[2], p[3]) / 255.0f;
}

void Image::set(int x, int y, const Vec4& v) {
  if (empty()) return;
  uint8_t* p = &rgba[(size_t(wrap(y, height)) * width + wrap(x, width)) * 4];
  for (int i = 0; i < 4; ++i) p[i] = static_cast<uint8_t>(std::lround(engine::clamp01(v[i]) * 255.0f));
}

float hash01(int x, int y, uint32_t seed) {
  uint32_t h = static_cast<uint32_t>(x) * 0x8da6b343u ^ static_cast<uint32_t>(y) * 0xd8163841u ^ seed * 0xcb1ab31fu;
  h ^= h >> 13;
  h *= 0x5bd1e995u;
  h ^= h >> 15;
  // Keeps 24 bits, which a float holds exactly, so the result stays below 1.
  return float(h & 0xffffff) / float(0x1000000);
}

float tiling_noise(Vec2 p, glm::ivec2 period, uint32_t seed) {
  period = glm::max(period, glm::ivec2(1));
  int x0 = static_cast<int>(std::floor(p.x)), y0 = static_cast<int>(std::floor(p.y));
  float fx = smooth(p.x - float(x0)), fy = smooth(p.y - float(y0));
  auto v = [&](int x, int y) { return hash01(wrap(x, period.x), wrap(y, period.y), seed); };
  float a = engine::lerp_unclamped(v(x0, y0), v(x0 + 1, y0), fx);
  float b = engine::lerp_unclamped(v(x0, y0 + 1), v(x0 + 1, y0 + 1), fx);
  return engine::lerp_unclamped(a, b, fy);
}

float tiling_fbm(Vec2 uv, int period, int octaves, uint32_t seed) {
  float sum = 0, weight = 0, amp = 1;
  for (int o = 0; o < octaves; ++o) {
    sum += amp * tiling_noise(uv * float(period), period, seed + 101u * uint32_t(o));
    weight += amp;
    amp *= 0.5f;
    // Doubling a whole period keeps each finer octave tiling. At least one octave is needed, or
    // the weight divided by is 0.
    period *= 2;
  }
  return sum / weight;
}

Cells tiling_cells(Vec2 uv, int period, uint32_t seed, float jitter) {
  Vec2 p = uv * float(period);
  int cx = static_cast<int>(std::floor(p.x)), cy = static_cast<int>(std::floor(p.y));
  Cells c;
  c.nearest = c.second = 1e9f;
  for (int dy = -1; dy <= 1; ++dy)
    for (int dx = -1; dx <= 1; ++dx) {
      int x = cx + dx, y = cy + dy;
      int wx = wrap(x, period), wy = wrap(y, period);
      // The hash uses the wrapped cell but the position the unwrapped one, so distances hold
      // across the tile's edge and the centre may lie outside 0..1.
      Vec2 feature =
          Vec2(x, y) + Vec2(0.5f) + jitter * (Vec2(hash01(wx, wy, seed), hash01(wx, wy, seed + 7)) - Vec2(0.5f));
      float d = glm::distance(p, feature);
      if (d < c.nearest) {
        c.second = c.nearest;
        c.nearest = d;
        c.centre = feature / float(period);
        c.id = static_cast<uint32_t>(wy * period + wx);
      } else if (d < c.second) {
        c.second = d;
      }
    }
  return c;
}

}  // namespace content::art
