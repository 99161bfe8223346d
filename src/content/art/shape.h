#pragma once
// The parts that models are made of: indexed triangles in a part's own space, with how they should be shaded and
// textured. A MeshBuilder places them, paints them and merges them into one mesh.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace content::art {

using engine::Vec2;
using engine::Vec3;

/// How a part's texture coordinates are made.
enum class Uv {
  box,    ///< Projected along the axis each face looks down, in the builder's space: textures keep their size.
  shape,  ///< The part's own coordinates (around and along a lathe or a loft, across an extrusion's caps).
};

/// A piece of geometry. Triangles wind clockwise as seen from outside.
struct Shape {
  std::vector<Vec3> positions;
  std::vector<Vec2> uvs;  ///< One per position when `uv` is Uv::shape.
  std::vector<uint32_t> indices;
  /// Faces meeting at a sharper angle than this are shaded apart; 0 shades every face flat. Degrees.
  float crease = 40;
  Uv uv = Uv::box;
  float uv_scale = 1;  ///< Texture repeats per metre under Uv::box, and a factor on Uv::shape coordinates.

  uint32_t add_vertex(const Vec3& p, const Vec2& uv = Vec2(0));
  void add_triangle(uint32_t a, uint32_t b, uint32_t c);
  /// A quad a-b-c-d, clockwise as seen from outside.
  void add_quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d);
  /// Appends another shape's triangles, keeping this shape's shading.
  void append(const Shape& other);
  int vertex_count() const { return static_cast<int>(positions.size()); }
  int triangle_count() const { return static_cast<int>(indices.size() / 3); }

  Shape& smooth(float crease_degrees = 180) {
    crease = crease_degrees;
    return *this;
  }
  Shape& flat() {
    crease = 0;
    return *this;
  }
  Shape& box_uv(float repeats_per_metre = 1) {
    uv = Uv::box;
    uv_scale = repeats_per_metre;
    return *this;
  }
};

/// A box centred on the origin; `bevel` rounds every edge with that radius in `segments` steps per quarter turn.
Shape box(const Vec3& size, float bevel = 0, int segments = 1);
/// A profile of (radius, height) points, bottom to top, turned about the y axis by `sweep` degrees in `sides` steps.
/// Points on the axis close the shape there. u runs around, v along the profile.
Shape lathe(const std::vector<Vec2>& profile, int sides, float sweep = 360);
/// An upright cylinder standing on the origin, its rims rounded by `bevel`.
Shape cylinder(float radius, float height, int sides = 12, float bevel = 0, int bevel_segments = 2);
/// A sphere about the origin; scale it for an ellipsoid.
Shape sphere(float radius, int sides = 12, int rings = 8);
/// A cone or truncated cone standing on the origin.
Shape cone(float bottom_radius, float top_radius, float height, int sides = 12);

/// A one-sided rectangle centred on the origin in the xy plane, facing -z, its texture spanning it once.
Shape panel(float width, float height);

/// A polygon in the xy plane, with holes, pushed `depth` along z (from -depth/2 to +depth/2). Outlines may wind
/// either way. Returns an empty shape when the outline has fewer than three points.
Shape extrude(const std::vector<Vec2>& outline, float depth, const std::vector<std::vector<Vec2>>& holes = {});

/// A wall running along +x from the origin, `height` tall, its outer face at z = 0 facing -z and its thickness behind
/// along +z, with rectangular openings (x, y of the lower left corner; an opening at y = 0 is a doorway). It is cut on
/// the grid of the openings' edges, so that occlusion baked into it stays level and even.
Shape wall(float length, float height, float thickness, const std::vector<engine::Rect>& openings = {});

/// A point of a loft's path: where the profile passes, how much it grows there and how far it turns (degrees).
struct PathPoint {
  Vec3 position;
  float scale = 1;
  float twist = 0;
};

/// A 2D profile (x right, y up of the path) swept along a path. A closed profile makes a tube, capped at both ends
/// when `caps` is set; an open one a strip such as a kerb's face. `up` orients the first frame; later frames follow
/// the path without twisting on their own. u runs along the profile, v along the path in metres.
Shape loft(const std::vector<Vec2>& profile, const std::vector<PathPoint>& path, bool closed_profile = true,
           bool caps = true, const Vec3& up = engine::kUp);
/// A round tube along a path: railings, handlebars, pipes.
Shape tube(const std::vector<Vec3>& path, float radius, int sides = 8, bool caps = true);

/// Points on a circle of `radius` about the origin, clockwise from the top as seen from +z looking back.
std::vector<Vec2> circle_profile(float radius, int sides);
/// A rectangle's outline with corners rounded by `radius` in `segments` steps each.
std::vector<Vec2> rounded_rect(float width, float height, float radius, int segments = 3);

}  // namespace content::art
