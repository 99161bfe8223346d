#pragma once
// The generated textures. Each is seeded, so the same seed always gives the same pixels; each (but the blob shadow)
// tiles in both directions; sizes are powers of two, and no detail is finer than a couple of pixels, so that mip
// levels stay calm. Those meant to be tinted (plaster, lane paint) are near white, and take their colour from
// vertex colours.

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "content/art/image.h"

namespace content::art {

Image wave_paving(int size = 256, uint32_t seed = 1);  ///< Black and white stone mosaic in waves, for promenades.
Image asphalt(int size = 256, uint32_t seed = 1);      ///< Dark grey, fine grit and faint patches.
Image lane_paint(int size = 128, uint32_t seed = 1);   ///< Worn white road paint.
Image plaster(int size = 256, uint32_t seed = 1);      ///< Near-white render, mottled, with rain grime.
Image roof_tiles(int size = 256, uint32_t seed = 1);   ///< Rows of terracotta barrel tiles.
Image bricks(int size = 256, uint32_t seed = 1);       ///< Bare hollow clay bricks in grey mortar: hillside walls.
Image window(int size = 128, uint32_t seed = 1);       ///< A framed pane with a mullion and a sky reflection.
Image sand(int size = 256, uint32_t seed = 1);         ///< Warm beach sand with wind ripples.
Image water(int size = 256, uint32_t seed = 1);        ///< Sea blue-green with light on wave crests.
Image grass(int size = 256, uint32_t seed = 1);
Image dirt(int size = 256, uint32_t seed = 1);  ///< Packed earth with pebbles: the football pitch, hill paths.
Image wood(int size = 256, uint32_t seed = 1);  ///< Grained planks.
Image blob_shadow(int size = 64);               ///< Black, soft and round, clear at its edges; not tiling.

/// The names that materials use for textures.
const std::vector<std::string>& texture_names();
/// A texture by name, its size rounded up to a power of two; empty for an unknown name.
Image make_texture(std::string_view name, int size = 256, uint32_t seed = 1);

}  // namespace content::art
