#pragma once
// Flat polygons: their area, and cutting them (with holes) into triangles.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace content::art {

/// The signed area; positive when the points run anticlockwise (x right, y up).
float signed_area(const std::vector<engine::Vec2>& polygon);

/// Triangles that cover `outline` less its `holes`, as index triples into the outline's points followed by each
/// hole's in turn. Every triangle runs anticlockwise, whichever way the inputs wind. Holes must lie inside the
/// outline and apart from each other.
std::vector<uint32_t> triangulate(const std::vector<engine::Vec2>& outline,
                                  const std::vector<std::vector<engine::Vec2>>& holes = {});

}  // namespace content::art
