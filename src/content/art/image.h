#pragma once
// Pixels made on the CPU, for textures: RGBA with 8 bits a channel. Row 0 is sampled at v = 0, which box-projected
// walls put at their foot; the engine's textures take the rows in this order as they are.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace content::art {

/// An RGBA8 picture.
struct Image {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;  ///< width * height * 4 bytes, sRGB colour and linear alpha.

  Image() = default;
  Image(int w, int h) : width(w), height(h), rgba(size_t(w) * h * 4, 0) {}
  bool empty() const { return width <= 0 || height <= 0; }
  /// A pixel as 0..1 values; x and y wrap, as a tiling texture does.
  engine::Vec4 at(int x, int y) const;
  void set(int x, int y, const engine::Vec4& value);
};

// Noise that repeats every `period` lattice cells, so that textures made from it tile.

/// Smooth value noise in 0..1 at p (in lattice cells); it repeats every `period` cells along x and along y.
float tiling_noise(engine::Vec2 p, glm::ivec2 period, uint32_t seed);
inline float tiling_noise(engine::Vec2 p, int period, uint32_t seed) { return tiling_noise(p, {period, period}, seed); }
/// Octaves of tiling noise, each twice as fine and half as strong: 0..1, mostly near 0.5. `uv` spans one tile.
float tiling_fbm(engine::Vec2 uv, int period, int octaves, uint32_t seed);

/// The nearest and second-nearest feature points of a tiling cell pattern, and the nearest one's cell.
struct Cells {
  float nearest = 0;  ///< Distances in cells.
  float second = 0;
  engine::Vec2 centre;  ///< The nearest feature point, in the same units as `uv`.
  uint32_t id = 0;      ///< A hash of the nearest cell, the same wherever the tile repeats.
};
Cells tiling_cells(engine::Vec2 uv, int period, uint32_t seed, float jitter = 0.8f);

/// A hash of integers, 0..1.
float hash01(int x, int y, uint32_t seed);

}  // namespace content::art
