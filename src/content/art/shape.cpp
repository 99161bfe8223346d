/*
 * Builds indexed triangle meshes for simple solids, each function filling a Shape of its own and
 * returning it by value. Vertices go in first through add_vertex, then add_triangle and add_quad
 * name them by index and drop whatever has no area. Cylinders, spheres and cones only draw a
 * profile and hand it to lathe, tubes hand a circle to loft, and extrusions and loft caps get
 * their triangles from triangulate. With the winding used here, the cross product of a triangle's
 * first two edges points outward, which add_side relies on to choose its order.
 */
#include "content/art/shape.h"

#include <algorithm>

#include "content/art/polygon.h"

namespace content::art {

using engine::kDeg2Rad;
using engine::kPi;

namespace {

constexpr float kMinArea = 1e-10f;  ///< Square metres (twice the area): smaller triangles are dropped.

// Very short vectors have no usable direction, and dividing by a zero length would spread NaN. The
// fallback is returned as it is, so it must already have unit length.
Vec3 safe_normalize(const Vec3& v, const Vec3& fallback) {
  float l = glm::length(v);
  return l > 1e-12f ? v / l : fallback;
}

}  // namespace

// Fills both arrays together so that a position and its coordinates share an index.
uint32_t Shape::add_vertex(const Vec3& p, const Vec2& t) {
  positions.push_back(p);
  uvs.push_back(t);
  return static_cast<uint32_t>(positions.size() - 1);
}

void Shape::add_triangle(uint32_t a, uint32_t b, uint32_t c) {
  const Vec3 n = glm::cross(positions[b] - positions[a], positions[c] - positions[a]);
  // The length of n is twice the area, and squaring both sides saves a root. Other builders count
  // on this test: where a lathe profile touches the axis, two corners of a quad coincide and only
  // the half with an area is kept. The vertices stay in place either way.
  if (glm::dot(n, n) <= kMinArea * kMinArea) return;
  indices.insert(indices.end(), {a, b, c});
}

// Split along a-c, and each half is tested alone, so a quad with two coinciding neighbours still
// gives one triangle.
void Shape::add_quad(uint32_t a, uint32_t b, uint32_t c, uint32_t d) {
  add_triangle(a, b, c);
  add_triangle(a, c, d);
}

void Shape::append(const Shape& other) {
  // Must be read before the insert, as it is the offset of the new indices: with 4 vertices
  // already here, index 2 of the other shape becomes 6.
  uint32_t base = static_cast<uint32_t>(positions.size());
  positions.insert(positions.end(), other.positions.begin(), other.positions.end());
  // Pads missing coordinates first, so that the appended ones line up with their own vertices.
  uvs.resize(base);
  for (size_t i = 0; i < other.positions.size(); ++i) uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0));
  for (uint32_t i : other.indices) indices.push_back(base + i);
}

// --- Box -------------------------------------------------------------------------------------------------------

namespace {

// Grid lines along one axis of a face: the outer edge, the bevel's steps, the flat middle, and back out.
std::vector<float> bevel_grid(float half, float radius, int steps) {
  if (radius <= 0) return {-half, half};
  float inner = half - radius;
  std::vector<float> g;
  // The tangent spaces the lines so that they lie at equal angles once onto_bevel pulls them onto
  // the arc. A half size of 0.5 with radius 0.1 and one step gives -0.5, -0.4, 0.4, 0.5.
  for (int k = steps; k >= 0; --k) g.push_back(-inner - radius * std::tan(kPi / 4 * float(k) / float(steps)));
  for (int k = 0; k <= steps; ++k) {
    float v = inner + radius * std::tan(kPi / 4 * float(k) / float(steps));
    // When the bevel uses up the whole side, inner is 0 and the two middle lines coincide; the
    // second is skipped.
    if (v > g.back() + 1e-6f) g.push_back(v);
  }
  return g;
}

// A point of the unbevelled box's surface moved onto the bevelled one. One segment makes a flat chamfer.
Vec3 onto_bevel(const Vec3& p, const Vec3& inner, float radius, bool chamfer) {
  if (radius <= 0) return p;
  // c is the nearest point of the inner box, so d is zero on each axis where p lies over the flat
  // part, and points in the flat middle of a face do not move.
  Vec3 c = glm::clamp(p, -inner, inner);
  Vec3 d = p - c;
  // Dividing by the true length puts the point on a round of the given radius. Dividing by the sum
  // of the components puts it on a flat plane instead: an offset of (r, r, 0) becomes (r/2, r/2,
  // 0), the middle of the chamfer.
  float len = chamfer ? std::abs(d.x) + std::abs(d.y) + std::abs(d.z) : glm::length(d);
  return c + d * (radius / std::max(len, 1e-9f));
}

}  // namespace

Shape box(const Vec3& size, float bevel, int segments) {
  Shape s;
  s.crease = 40;
  const Vec3 half = size * 0.5f;
  // Sizes below zero count as zero, so that no bound ever crosses another.
  float r = std::clamp(bevel, 0.0f, std::max(0.0f, std::min({half.x, half.y, half.z})));
  segments = std::max(1, segments);
  // Two faces meet at each edge and each covers half the quarter turn, so the count is halved and
  // rounded up: 3 segments give the same grid as 4.
  int steps = std::max(1, (segments + 1) / 2);
  const Vec3 inner = half - Vec3(r);
  for (int axis = 0; axis < 3; ++axis) {
    // Taking the axes in cyclic order makes u cross v point along +axis for all three, which the
    // winding below depends on.
    int ua = (axis + 1) % 3, va = (axis + 2) % 3;
    std::vector<float> gu = bevel_grid(half[ua], r, steps), gv = bevel_grid(half[va], r, steps);
    for (float sign : {1.0f, -1.0f}) {
      // Each of the six faces has its own vertices, even along the borders where their positions
      // coincide.
      uint32_t base = static_cast<uint32_t>(s.positions.size());
      for (float u : gu)
        for (float v : gv) {
          Vec3 p;
          p[axis] = sign * half[axis];
          p[ua] = u;
          p[va] = v;
          s.add_vertex(onto_bevel(p, inner, r, segments == 1));
        }
      auto at = [&](size_t i, size_t j) { return base + static_cast<uint32_t>(i * gv.size() + j); };
      for (size_t i = 0; i + 1 < gu.size(); ++i)
        for (size_t j = 0; j + 1 < gv.size(); ++j) {
          // u cross v is this face's axis, so u-then-v runs clockwise seen from the positive side.
          if (sign > 0)
            s.add_quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
          else
            s.add_quad(at(i, j), at(i, j + 1), at(i + 1, j + 1), at(i + 1, j));
        }
    }
  }
  return s;
}

// --- Lathe and its kin -------------------------------------------------------------------------------------------

Shape lathe(const std::vector<Vec2>& profile, int sides, float sweep) {
  Shape s;
  // The sides of an upright wall meet at 360 / sides degrees: 8 sides give 45 and shade round, 6
  // give 60 and show their facets.
  s.crease = 50;
  s.uv = Uv::shape;
  if (profile.size() < 2) return s;
  sides = std::max(3, sides);
  std::vector<float> along(profile.size(), 0);
  // Distance along the profile, used as v, so that the texture is not squeezed where points lie
  // close together.
  for (size_t k = 1; k < profile.size(); ++k) along[k] = along[k - 1] + glm::length(profile[k] - profile[k - 1]);
  // One column more than there are sides: after a full turn the last lies on the first but has u =
  // 1, so the texture does not run backwards across the seam.
  for (int j = 0; j <= sides; ++j) {
    float t = float(j) / float(sides);
    float a = sweep * kDeg2Rad * t;
    for (size_t k = 0; k < profile.size(); ++k) {
      const Vec2& p = profile[k];
      s.add_vertex({p.x * std::cos(a), p.y, p.x * std::sin(a)}, {t, along[k]});
    }
  }
  uint32_t rows = static_cast<uint32_t>(profile.size());
  for (uint32_t j = 0; j < static_cast<uint32_t>(sides); ++j)
    for (uint32_t k = 0; k + 1 < rows; ++k) {
      // Vertices are stored column by column, so +1 climbs the profile and +rows steps to the next
      // column.
      uint32_t a = j * rows + k, b = a + 1, c = b + rows, d = a + rows;
      // Turning by +angle moves to the right as seen from outside, and k climbs the profile.
      s.add_quad(a, b, c, d);
    }
  return s;
}

Shape cylinder(float radius, float height, int sides, float bevel, int bevel_segments) {
  // The bevel can take at most the whole radius or half the height; beyond that the two arcs would
  // cross.
  float b = std::clamp(bevel, 0.0f, std::max(0.0f, std::min(radius, height * 0.5f)));
  std::vector<Vec2> profile{{0, 0}};
  // Adds a quarter circle of radius b, both ends included. With radius 0.5 and b = 0.1 the lower
  // one runs from (0.4, 0) to (0.5, 0.1). Points that repeat an earlier one only make quads
  // without area, which are dropped.
  auto arc = [&](Vec2 centre, float from_deg, float to_deg) {
    int n = std::max(1, bevel_segments);
    for (int i = 0; i <= n; ++i) {
      float a = (from_deg + (to_deg - from_deg) * float(i) / float(n)) * kDeg2Rad;
      profile.push_back(centre + b * Vec2(std::cos(a), std::sin(a)));
    }
  };
  if (b > 0) {
    arc({radius - b, b}, -90, 0);
    arc({radius - b, height - b}, 0, 90);
  } else {
    profile.push_back({radius, 0});
    profile.push_back({radius, height});
  }
  profile.push_back({0, height});
  return lathe(profile, sides);
}

Shape sphere(float radius, int sides, int rings) {
  // With a single ring the profile would be just the two poles, on the axis, with no surface
  // between them.
  rings = std::max(2, rings);
  std::vector<Vec2> profile;
  for (int i = 0; i <= rings; ++i) {
    // Runs from the bottom pole to the top one, the direction in which lathe faces outward.
    float a = kPi * float(i) / float(rings);
    profile.push_back({radius * std::sin(a), -radius * std::cos(a)});
  }
  // The sine of kPi is not exactly zero in floating point; pinning both ends to the axis closes
  // the poles without a pinhole.
  profile.front().x = profile.back().x = 0;
  Shape s = lathe(profile, sides);
  s.crease = 180;
  return s;
}

Shape cone(float bottom_radius, float top_radius, float height, int sides) {
  std::vector<Vec2> profile{{0, 0}, {bottom_radius, 0}, {top_radius, height}};
  // With a top radius of 0 the profile already ends on the axis; otherwise this point adds the
  // flat top.
  if (top_radius > 0) profile.push_back({0, height});
  return lathe(profile, sides);
}

Shape panel(float width, float height) {
  Shape s;
  s.crease = 0;
  s.uv = Uv::shape;
  float w = width * 0.5f, h = height * 0.5f;
  // Up the left edge, across the top and down the right one, which makes the face look towards -z.
  uint32_t a = s.add_vertex({-w, -h, 0}, {0, 0}), b = s.add_vertex({-w, h, 0}, {0, 1});
  uint32_t c = s.add_vertex({w, h, 0}, {1, 1}), d = s.add_vertex({w, -h, 0}, {1, 0});
  s.add_quad(a, b, c, d);
  return s;
}

// --- Extrusion --------------------------------------------------------------------------------------------------

namespace {

// A quad from the edge p-q at depth z0 to the same edge at z1, facing `outward`.
void add_side(Shape& s, Vec2 p, Vec2 q, float z0, float z1, const Vec3& outward) {
  uint32_t a = s.add_vertex({p, z0}), b = s.add_vertex({q, z0}), c = s.add_vertex({q, z1}), d = s.add_vertex({p, z1});
  // Two points and two depths do not tell which way the quad faces, so the normal of one order is
  // compared with `outward`. Only the sign counts, so `outward` need not have unit length.
  Vec3 n = glm::cross(s.positions[b] - s.positions[a], s.positions[c] - s.positions[a]);
  if (glm::dot(n, outward) >= 0)
    s.add_quad(a, b, c, d);
  else
    s.add_quad(a, d, c, b);
}

// One ring's side walls between the two caps; `outward` says which side of each edge faces out.
void extrude_walls(Shape& s, const std::vector<Vec2>& ring, float z0, float z1, bool anticlockwise) {
  for (size_t i = 0; i < ring.size(); ++i) {
    const Vec2 p = ring[i], q = ring[(i + 1) % ring.size()];
    Vec2 edge = q - p;
    // The outside lies to the right of an anticlockwise ring: the bottom edge of a square, running
    // (1, 0), gives (0, -1).
    Vec3 outward = anticlockwise ? Vec3(edge.y, -edge.x, 0) : Vec3(-edge.y, edge.x, 0);
    add_side(s, p, q, z0, z1, outward);
  }
}

}  // namespace

Shape extrude(const std::vector<Vec2>& outline, float depth, const std::vector<std::vector<Vec2>>& holes) {
  Shape s;
  s.crease = 40;
  if (outline.size() < 3) return s;
  // The triangles from triangulate index this list, so it must hold the outline first and then the
  // holes in the order they were passed.
  std::vector<Vec2> all(outline);
  for (const auto& h : holes) all.insert(all.end(), h.begin(), h.end());
  std::vector<uint32_t> tris = triangulate(outline, holes);
  const float z0 = -depth * 0.5f, z1 = depth * 0.5f;
  uint32_t front = static_cast<uint32_t>(s.positions.size());
  for (const Vec2& p : all) s.add_vertex({p, z0});
  uint32_t back = static_cast<uint32_t>(s.positions.size());
  for (const Vec2& p : all) s.add_vertex({p, z1});
  // Anticlockwise in xy is clockwise seen from behind (+z), so the back cap keeps that order and the front flips.
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    s.add_triangle(front + tris[i], front + tris[i + 2], front + tris[i + 1]);
    s.add_triangle(back + tris[i], back + tris[i + 1], back + tris[i + 2]);
  }
  // Around a hole, outward means into the hole, so the test on the winding is reversed for the
  // holes below.
  extrude_walls(s, outline, z0, z1, signed_area(outline) > 0);
  for (const auto& h : holes)
    if (h.size() >= 3) extrude_walls(s, h, z0, z1, signed_area(h) < 0);
  return s;
}

// --- Walls ------------------------------------------------------------------------------------------------------

namespace {

std::vector<float> grid_lines(float from, float to, std::vector<float> cuts) {
  cuts.push_back(from);
  cuts.push_back(to);
  // Openings that reach past the wall are cut off at its border, so no grid line falls outside it.
  for (float& c : cuts) c = std::clamp(c, from, to);
  std::sort(cuts.begin(), cuts.end());
  // Lines closer than 0.1 mm become one, which avoids sliver cells. When `from` equals `to` a
  // single line is left, so the wall has no cells and no triangles.
  cuts.erase(std::unique(cuts.begin(), cuts.end(), [](float a, float b) { return b - a < 1e-4f; }), cuts.end());
  return cuts;
}

}  // namespace

Shape wall(float length, float height, float thickness, const std::vector<engine::Rect>& openings) {
  Shape s;
  // Has to come before grid_lines, because std::clamp requires its lower bound not to exceed the
  // upper one.
  length = std::max(0.0f, length);
  height = std::max(0.0f, height);
  s.crease = 40;
  std::vector<float> cx, cy;
  for (const engine::Rect& o : openings) {
    cx.insert(cx.end(), {o.x, o.x + o.w});
    cy.insert(cy.end(), {o.y, o.y + o.h});
  }
  const std::vector<float> xs = grid_lines(0, length, cx), ys = grid_lines(0, height, cy);
  const int nx = static_cast<int>(xs.size()) - 1, ny = static_cast<int>(ys.size()) - 1;
  // Cells beyond the grid count as empty, so the outer border gets its edge faces by the same test
  // as an opening.
  auto solid = [&](int i, int j) {
    if (i < 0 || j < 0 || i >= nx || j >= ny) return false;
    // The grid is cut along every opening's edges, so a cell is wholly in or out and its centre
    // decides. In a wall 4 long and 3 high with an opening at (1, 0) of 1 by 2, xs is 0, 1, 2, 4
    // and ys is 0, 2, 3; the cell centred on (1.5, 1) is open, the one above it solid.
    Vec2 c((xs[i] + xs[i + 1]) * 0.5f, (ys[j] + ys[j + 1]) * 0.5f);
    for (const engine::Rect& o : openings)
      if (c.x > o.x && c.x < o.x + o.w && c.y > o.y && c.y < o.y + o.h) return false;
    return true;
  };
  const uint32_t stride = static_cast<uint32_t>(ys.size());
  const uint32_t front = static_cast<uint32_t>(s.positions.size());
  for (float x : xs)
    for (float y : ys) s.add_vertex({x, y, 0});
  const uint32_t back = static_cast<uint32_t>(s.positions.size());
  for (float x : xs)
    for (float y : ys) s.add_vertex({x, y, thickness});
  auto at = [&](uint32_t base, int i, int j) { return base + uint32_t(i) * stride + uint32_t(j); };
  for (int i = 0; i < nx; ++i)
    for (int j = 0; j < ny; ++j) {
      if (!solid(i, j)) continue;
      s.add_quad(at(front, i, j), at(front, i, j + 1), at(front, i + 1, j + 1), at(front, i + 1, j));
      s.add_quad(at(back, i, j), at(back, i + 1, j), at(back, i + 1, j + 1), at(back, i, j + 1));
      // Edges where the wall ends, at its outline or an opening, get a face across its thickness.
      if (!solid(i - 1, j)) add_side(s, {xs[i], ys[j]}, {xs[i], ys[j + 1]}, 0, thickness, {-1, 0, 0});
      if (!solid(i + 1, j)) add_side(s, {xs[i + 1], ys[j]}, {xs[i + 1], ys[j + 1]}, 0, thickness, {1, 0, 0});
      if (!solid(i, j - 1)) add_side(s, {xs[i], ys[j]}, {xs[i + 1], ys[j]}, 0, thickness, {0, -1, 0});
      if (!solid(i, j + 1)) add_side(s, {xs[i], ys[j + 1]}, {xs[i + 1], ys[j + 1]}, 0, thickness, {0, 1, 0});
    }
  return s;
}

// --- Loft -------------------------------------------------------------------------------------------------------

namespace {

struct Frame {
  Vec3 right, up, forward;
};

// Frames that follow the path by turning each one as little as the path turns.
std::vector<Frame> transport_frames(const std::vector<PathPoint>& path, const Vec3& up) {
  std::vector<Frame> frames(path.size());
  for (size_t i = 0; i < path.size(); ++i) {
    // The direction is taken from both neighbours, so a bend is shared between its two sides; the
    // end points use their one neighbour. The path must not be empty.
    const Vec3& prev = path[i == 0 ? 0 : i - 1].position;
    const Vec3& next = path[std::min(i + 1, path.size() - 1)].position;
    frames[i].forward = safe_normalize(next - prev, engine::kForward);
  }
  Vec3 right = glm::cross(up, frames[0].forward);
  // A path that starts along `up` leaves no sideways direction, so other axes are tried in turn.
  if (glm::length(right) < 1e-4f) right = glm::cross(engine::kForward, frames[0].forward);
  if (glm::length(right) < 1e-4f) right = engine::kRight;
  right = glm::normalize(right);
  for (size_t i = 0; i < frames.size(); ++i) {
    if (i > 0) {
      // The shortest turn from the old direction to the new one carries `right` along without
      // adding any roll.
      engine::Quat turn = glm::rotation(frames[i - 1].forward, frames[i].forward);
      right = glm::normalize(turn * frames[i - 1].right);
    }
    // Takes out the part along the path that rounding leaves behind, so the three axes stay at
    // right angles on long paths.
    right = safe_normalize(right - frames[i].forward * glm::dot(right, frames[i].forward), engine::kRight);
    frames[i].right = right;
    frames[i].up = glm::cross(frames[i].forward, right);
  }
  return frames;
}

void loft_cap(Shape& s, const std::vector<Vec2>& profile, const PathPoint& at, const Frame& f, bool start) {
  std::vector<uint32_t> tris = triangulate(profile);
  engine::Quat twist = glm::angleAxis(at.twist * kDeg2Rad, f.forward);
  uint32_t base = static_cast<uint32_t>(s.positions.size());
  // Places points by the same formula as loft, so the cap meets the end ring, but with vertices
  // and coordinates of its own.
  for (const Vec2& p : profile) s.add_vertex(at.position + twist * (f.right * p.x + f.up * p.y) * at.scale, p);
  for (size_t i = 0; i + 2 < tris.size(); i += 3) {
    if (start)
      s.add_triangle(base + tris[i], base + tris[i + 2], base + tris[i + 1]);
    else
      s.add_triangle(base + tris[i], base + tris[i + 1], base + tris[i + 2]);
  }
}

}  // namespace

Shape loft(const std::vector<Vec2>& profile_in, const std::vector<PathPoint>& path, bool closed_profile, bool caps,
           const Vec3& up) {
  Shape s;
  s.crease = 50;
  s.uv = Uv::shape;
  if (profile_in.size() < 2 || path.size() < 2) return s;
  std::vector<Vec2> profile = profile_in;
  // Closed profiles run clockwise, so that walking them keeps the outside on the left, as open ones face.
  if (closed_profile && signed_area(profile) > 0) std::reverse(profile.begin(), profile.end());
  // Repeats the first point so the last side has a vertex to end on, with u at the full perimeter
  // instead of 0.
  if (closed_profile) profile.push_back(profile.front());
  std::vector<Frame> frames = transport_frames(path, up);
  float along = 0;
  for (size_t i = 0; i < path.size(); ++i) {
    if (i > 0) along += glm::length(path[i].position - path[i - 1].position);
    engine::Quat twist = glm::angleAxis(path[i].twist * kDeg2Rad, frames[i].forward);
    float across = 0;
    for (size_t k = 0; k < profile.size(); ++k) {
      // Measured on the profile before scaling, so the texture widens and narrows with the shape.
      if (k > 0) across += glm::length(profile[k] - profile[k - 1]);
      Vec3 offset = twist * (frames[i].right * profile[k].x + frames[i].up * profile[k].y) * path[i].scale;
      s.add_vertex(path[i].position + offset, {across, along});
    }
  }
  uint32_t cols = static_cast<uint32_t>(profile.size());
  for (uint32_t i = 0; i + 1 < path.size(); ++i)
    for (uint32_t k = 0; k + 1 < cols; ++k) {
      uint32_t a = i * cols + k, b = a + cols, c = b + 1, d = a + 1;
      s.add_quad(a, b, c, d);
    }
  if (closed_profile && caps) {
    // Removes the repeated point again, since triangulate should get each corner once.
    profile.pop_back();
    loft_cap(s, profile, path.front(), frames.front(), true);
    loft_cap(s, profile, path.back(), frames.back(), false);
  }
  return s;
}

Shape tube(const std::vector<Vec3>& path, float radius, int sides, bool caps) {
  std::vector<PathPoint> points;
  for (const Vec3& p : path) points.push_back({p});
  Shape s = loft(circle_profile(radius, sides), points, true, caps);
  // Eight sides meet at 45 degrees and shade round, while the caps meet a straight tube at 90 and
  // keep a hard rim.
  s.crease = 60;
  return s;
}

std::vector<Vec2> circle_profile(float radius, int sides) {
  std::vector<Vec2> c;
  sides = std::max(3, sides);
  for (int i = 0; i < sides; ++i) {
    // Angle 0 is the top and x grows first, so 4 sides give top, right, bottom, left. The first
    // point is not repeated; loft and extrude close the ring themselves.
    float a = 2 * kPi * float(i) / float(sides);
    c.push_back({radius * std::sin(a), radius * std::cos(a)});
  }
  return c;
}

std::vector<Vec2> rounded_rect(float width, float height, float radius, int segments) {
  float r = std::clamp(radius, 0.0f, std::max(0.0f, std::min(width, height) * 0.5f));
  Vec2 h(width * 0.5f, height * 0.5f);
  std::vector<Vec2> out;
  // Anticlockwise from the upper right, so that corner c owns the angles from 90c to 90c + 90
  // degrees.
  const Vec2 centres[4] = {{h.x - r, h.y - r}, {-h.x + r, h.y - r}, {-h.x + r, -h.y + r}, {h.x - r, -h.y + r}};
  for (int c = 0; c < 4; ++c) {
    if (r <= 0) {
      out.push_back(centres[c]);
      continue;
    }
    for (int i = 0; i <= segments; ++i) {
      // For a width and height of 0.7 and a radius of 0.05, the first corner runs from (0.35, 0.3)
      // to (0.3, 0.35). The guard against 0 segments leaves one point per corner instead of
      // dividing by zero.
      float a = (90.0f * float(c) + 90.0f * float(i) / float(std::max(1, segments))) * kDeg2Rad;
      out.push_back(centres[c] + r * Vec2(std::cos(a), std::sin(a)));
    }
  }
  return out;
}

}  // namespace content::art
