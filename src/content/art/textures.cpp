/*
 * Paints square images pixel by pixel from seeded noise. Each maker hands paint a lambda, which
 * receives a pixel's centre in 0..1 and its whole-number position and returns the colour; most
 * build a base colour from tiling noise or cells and add fine grain last. make_texture and
 * texture_names both read the kMakers table, so a texture can be reached by name only through a
 * row there.
 */
#include "content/art/textures.h"

#include <functional>

namespace content::art {

using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

namespace {

constexpr float kTau = 2 * engine::kPi;

Vec3 rgb(unsigned hex) { return Vec3((hex >> 16) & 255, (hex >> 8) & 255, hex & 255) / 255.0f; }

// Eases from 0 at a to 1 at b and stays flat outside. The bounds may come in falling order, which
// reverses the slope, but they must differ, since their difference is the divisor.
float smoothstep(float a, float b, float x) {
  float t = engine::clamp01((x - a) / (b - a));
  return t * t * (3 - 2 * t);
}

// Gives 0..1 for negative input too: -0.25 becomes 0.75. Wood needs this where it subtracts a
// plank's offset from uv.x.
float fract(float v) { return v - std::floor(v); }

// Fills an image from a function of the pixel's centre in 0..1 texture space.
Image paint(int size, const std::function<Vec4(Vec2 uv, int x, int y)>& f) {
  Image img(size, size);
  // The half-pixel shift samples centres: at size 4 they fall at 0.125, 0.375, 0.625 and 0.875, so
  // no sample lies on the seam.
  for (int y = 0; y < size; ++y)
    for (int x = 0; x < size; ++x)
      img.set(x, y, f(Vec2((float(x) + 0.5f) / float(size), (float(y) + 0.5f) / float(size)), x, y));
  return img;
}

Vec4 opaque(const Vec3& c) { return Vec4(c, 1); }

// Grain that is one pixel fine but small, so that it averages out in the mip levels below.
float grain(int x, int y, uint32_t seed, float amount) { return (hash01(x, y, seed) - 0.5f) * 2 * amount; }

}  // namespace

Image wave_paving(int size, uint32_t seed) {
  constexpr int kStonesAcross = 32;
  constexpr int kBands = 2;  // Black and white pairs from bottom to top.
  constexpr float kWaveHeight = 0.32f;
  return paint(size, [&](Vec2 uv, int x, int y) {
    Cells c = tiling_cells(uv, kStonesAcross, seed, 0.7f);
    // Each stone takes the colour of the wave at its centre, so the waves' edges follow the stones.
    float w = c.centre.y * kBands + kWaveHeight * std::sin(kTau * c.centre.x);
    // From bottom to top w rises by kBands, and fract drops whole steps, so kBands must be whole
    // for the bands to meet at the seam. A stone centred at (0.25, 0.5) gets w = 1 + 0.32, fract
    // 0.32, and is dark.
    bool dark = fract(w) < 0.5f;
    float vary = 0.9f + 0.1f * hash01(int(c.id), 3, seed);
    Vec3 stone = dark ? rgb(0x1d1e21) * (0.85f + 0.3f * hash01(int(c.id), 5, seed)) : rgb(0xece8df) * vary;
    // The two distances are nearly equal midway between stones, so a small difference marks the
    // joint and shows grout; from 0.2 on it is all stone.
    float joint = smoothstep(0.04f, 0.2f, c.second - c.nearest);
    Vec3 grout = rgb(0x7a7267);
    return opaque(glm::mix(grout, stone, joint) + grain(x, y, seed, 0.02f));
  });
}

Image asphalt(int size, uint32_t seed) {
  return paint(size, [&](Vec2 uv, int x, int y) {
    float patches = tiling_fbm(uv, 4, 3, seed) - 0.5f;
    Cells grit = tiling_cells(uv, 48, seed + 1, 0.9f);
    // Subtracting 0.4 rather than 0.5 tips the grit towards light: the offset runs from -0.032 to
    // 0.048.
    float stone = grit.nearest < 0.28f ? (hash01(int(grit.id), 1, seed) - 0.4f) * 0.08f : 0;
    Vec3 c = rgb(0x4a4b4e) + Vec3(patches * 0.09f + stone) + grain(x, y, seed, 0.025f);
    return opaque(c);
  });
}

Image lane_paint(int size, uint32_t seed) {
  return paint(size, [&](Vec2 uv, int x, int y) {
    // The value runs opposite to its name: 1 is whole paint at 0.96, 0 is worn paint at 0.82.
    float wear = smoothstep(0.28f, 0.4f, tiling_fbm(uv, 8, 4, seed));
    return opaque(glm::mix(Vec3(0.82f), Vec3(0.96f), wear) + grain(x, y, seed, 0.02f));
  });
}

Image plaster(int size, uint32_t seed) {
  return paint(size, [&](Vec2 uv, int x, int y) {
    float mottle = tiling_fbm(uv, 4, 4, seed) - 0.5f;
    // Rain grime runs down in streaks: noise that changes fast across and slowly down.
    float streak = tiling_noise(Vec2(uv.x * 24, uv.y * 2), {24, 2}, seed + 3);
    float grime = smoothstep(0.6f, 0.95f, streak) * 0.07f;
    float v = 0.93f + mottle * 0.1f - grime;
    return opaque(Vec3(v, v * 0.99f, v * 0.97f) + grain(x, y, seed, 0.02f));
  });
}

namespace {

// Courses of bricks or tiles, every other one shifted by half: the row and column of the piece at uv, and where in
// it uv falls (0..1 each way).
struct Piece {
  int row, column;
  float x, y;
};
// The modulo gives both halves of a piece cut by the side seam one column, and so one hash. With 8
// rows and 8 columns, uv (0.97, 0.2) is in row 1, across is 7.76 + 0.5 = 8.26, and the result is
// column 0 at x 0.26. Rows must be even for the stagger to carry on over the top seam.
Piece staggered(Vec2 uv, int rows, int columns) {
  int row = static_cast<int>(std::floor(uv.y * float(rows)));
  float across = uv.x * float(columns) + (row % 2 ? 0.5f : 0.0f);
  return {row, static_cast<int>(std::floor(across)) % columns, fract(across), fract(uv.y * float(rows))};
}

}  // namespace

Image roof_tiles(int size, uint32_t seed) {
  constexpr int kRows = 8, kColumns = 8;
  return paint(size, [&](Vec2 uv, int x, int y) {
    auto [row, column, tx, ty] = staggered(uv, kRows, kColumns);
    // A half sine rounds the tile: 0.62 at its sides, 1 along its middle.
    float barrel = 0.62f + 0.38f * std::sin(engine::kPi * tx);
    // The row above overlaps each tile's top and shades it; the lower lip catches the light.
    float overlap = 1 - 0.45f * smoothstep(0.75f, 1.0f, ty);
    float lip = ty < 0.08f ? 1.08f : 1.0f;
    float vary = 0.85f + 0.25f * hash01(column, row, seed);
    float lichen = (tiling_fbm(uv, 4, 3, seed + 1) - 0.5f) * 0.12f;
    Vec3 c = rgb(0xb8613a) * (barrel * overlap * lip * vary) + Vec3(lichen * 0.5f, lichen * 0.6f, lichen * 0.3f);
    return opaque(c + grain(x, y, seed, 0.015f));
  });
}

Image bricks(int size, uint32_t seed) {
  // The mortar ramps below depend on these counts: 0.12 / 24 and 0.04 / 8 are both 0.005 of the
  // texture, which makes joints equally wide both ways.
  constexpr int kRows = 24, kColumns = 8;
  return paint(size, [&](Vec2 uv, int x, int y) {
    auto [row, column, tx, ty] = staggered(uv, kRows, kColumns);
    // Mortar about a pixel and a half wide at 256 pixels: soft edges keep the smaller mip levels calm.
    float mortar =
        std::min(smoothstep(0.0f, 0.12f, std::min(ty, 1 - ty)), smoothstep(0.0f, 0.04f, std::min(tx, 1 - tx)));
    Vec3 brick =
        rgb(0xb5603f) * (0.82f + 0.3f * hash01(column, row, seed)) * (1 + (tiling_fbm(uv, 8, 3, seed) - 0.5f) * 0.2f);
    return opaque(glm::mix(rgb(0x9a948a), brick, mortar) + grain(x, y, seed, 0.02f));
  });
}

Image window(int size, uint32_t seed) {
  constexpr float kFrame = 0.085f, kBar = 0.022f, kTransom = 0.64f;
  return paint(size, [&](Vec2 uv, int x, int y) {
    float edge = std::min({uv.x, 1 - uv.x, uv.y, 1 - uv.y});
    bool frame = edge < kFrame || std::abs(uv.x - 0.5f) < kBar || std::abs(uv.y - kTransom) < kBar;
    if (frame) {
      // A thin dark line where the frame meets the glass reads as depth.
      float inner = edge < kFrame ? smoothstep(kFrame - 0.02f, kFrame, edge) : 0;
      return opaque(rgb(0xf2f0ea) * (1 - 0.25f * inner) + grain(x, y, seed, 0.01f));
    }
    Vec3 glass = glm::mix(rgb(0x2a3a46), rgb(0x8fb4c8), smoothstep(0.1f, 1.0f, uv.y));
    float band = fract((uv.x + uv.y * 0.6f) * 1.0f);
    // Leaves one slanted bar of light. It is 0 at both ends of band, so the jump of fract from 1
    // to 0 draws no line.
    float shine = smoothstep(0.18f, 0.24f, band) * (1 - smoothstep(0.34f, 0.40f, band));
    // Holding y at 0.5 lets the noise vary only across, which gives vertical folds, and only below
    // the transom.
    float curtain = uv.y > kTransom ? 0 : 0.06f * tiling_noise(Vec2(uv.x * 16, 0.5f), 16, seed);
    return opaque(glass + Vec3(0.16f * shine) - Vec3(curtain));
  });
}

Image sand(int size, uint32_t seed) {
  return paint(size, [&](Vec2 uv, int x, int y) {
    float f = tiling_fbm(uv, 4, 4, seed);
    // Across the seams the phase gains whole turns, 10 upwards and 1 sideways, so the ripples
    // tile; the noise that bends them tiles as well.
    float ripple = std::sin(kTau * (uv.y * 10 + uv.x + f * 1.5f));
    Vec3 c = rgb(0xe6d2a4) * (0.95f + (f - 0.5f) * 0.12f + ripple * 0.025f);
    return opaque(c + grain(x, y, seed, 0.035f));
  });
}

Image water(int size, uint32_t seed) {
  return paint(size, [&](Vec2 uv, int x, int y) {
    float depth = tiling_fbm(uv, 3, 3, seed);
    float w = tiling_fbm(uv, 6, 3, seed + 1);
    float crest = std::sin(kTau * (uv.y * 6 + uv.x * 2 + w * 2));
    Vec3 c = glm::mix(rgb(0x15627e), rgb(0x2c94a6), depth);
    // Light appears only above 0.8. The second call has falling bounds, so it grows from 0 at 0.3
    // to 1 at -0.9 and darkens the troughs.
    c += Vec3(0.22f) * smoothstep(0.8f, 1.0f, crest) - Vec3(0.04f) * smoothstep(0.3f, -0.9f, crest);
    return Vec4(c + grain(x, y, seed, 0.01f), 0.85f);
  });
}

Image grass(int size, uint32_t seed) {
  return paint(size, [&](Vec2 uv, int x, int y) {
    float patches = tiling_fbm(uv, 4, 4, seed);
    // The period {96, 24} repeats the factors on uv; change both together or the seam shows.
    float blades = tiling_noise(Vec2(uv.x * 96, uv.y * 24), {96, 24}, seed + 2) - 0.5f;
    Vec3 c = glm::mix(rgb(0x4e8a32), rgb(0x8aa444), smoothstep(0.4f, 0.75f, patches));
    return opaque(c * (1 + blades * 0.22f) + grain(x, y, seed, 0.02f));
  });
}

Image dirt(int size, uint32_t seed) {
  return paint(size, [&](Vec2 uv, int x, int y) {
    float f = tiling_fbm(uv, 4, 4, seed) - 0.5f;
    Vec3 c = rgb(0xa26f47) * (1 + f * 0.22f);
    Cells p = tiling_cells(uv, 24, seed + 1);
    // The draw is made per cell, so a cell holds a whole pebble or none.
    if (p.nearest < 0.22f && hash01(int(p.id), 9, seed) > 0.55f)
      c = glm::mix(rgb(0xb9a894), rgb(0x8a7c6c), hash01(int(p.id), 4, seed)) *
          (1 - 0.3f * smoothstep(0.1f, 0.22f, p.nearest));
    return opaque(c + grain(x, y, seed, 0.03f));
  });
}

Image wood(int size, uint32_t seed) {
  constexpr int kPlanks = 4;
  return paint(size, [&](Vec2 uv, int x, int y) {
    int plank = static_cast<int>(std::floor(uv.y * kPlanks));
    float py = fract(uv.y * kPlanks);
    float joint = fract(uv.x - hash01(plank, 0, seed));
    // Each plank seeds its own noise, so the grain breaks off from board to board, and the dark
    // gap covers the jump.
    float rings = std::sin(kTau * (uv.y * kPlanks * 5 + tiling_fbm(uv, 4, 3, seed + uint32_t(plank)) * 3));
    Vec3 c = rgb(0xa8743f) * (0.9f + 0.2f * hash01(plank, 1, seed) + rings * 0.06f);
    float gap = smoothstep(0.0f, 0.035f, std::min(py, 1 - py)) * smoothstep(0.0f, 0.006f, std::min(joint, 1 - joint));
    return opaque(c * (0.45f + 0.55f * gap) + grain(x, y, seed, 0.015f));
  });
}

Image blob_shadow(int size) {
  return paint(size, [&](Vec2 uv, int, int) {
    // Reaches 1 at the middle of each side and about 1.41 in the corners, so the alpha has faded
    // out by the border and the quad shows no edge.
    float r = glm::length(uv - Vec2(0.5f)) * 2;
    return Vec4(0, 0, 0, 0.6f * (1 - smoothstep(0.15f, 1.0f, r)));
  });
}

namespace {

struct Maker {
  const char* name;
  // A plain function pointer, so a lambda fits only while it captures nothing, like the one that
  // drops the seed for blob_shadow.
  Image (*make)(int size, uint32_t seed);
};

// Each texture once, by the name that materials use.
const Maker kMakers[] = {
    {"wave_paving", wave_paving},
    {"asphalt", asphalt},
    {"lane_paint", lane_paint},
    {"plaster", plaster},
    {"roof_tiles", roof_tiles},
    {"bricks", bricks},
    {"window", window},
    {"sand", sand},
    {"water", water},
    {"grass", grass},
    {"dirt", dirt},
    {"wood", wood},
    {"blob_shadow", [](int size, uint32_t) { return blob_shadow(size); }},
};

}  // namespace

const std::vector<std::string>& texture_names() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> n;
    for (const Maker& m : kMakers) n.push_back(m.name);
    return n;
  }();
  return names;
}

// Size 100 becomes 128, zero or less becomes 1, and anything above 4096 becomes 4096. Makers
// called directly use their size unrounded.
Image make_texture(std::string_view name, int size, uint32_t seed) {
  int s = 1;
  while (s < size && s < 4096) s *= 2;
  for (const Maker& m : kMakers)
    if (name == m.name) return m.make(s, seed);
  return {};
}

}  // namespace content::art
