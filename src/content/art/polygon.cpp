#include "content/art/polygon.h"

#include <algorithm>
#include <numeric>

namespace content::art {

using engine::Vec2;

namespace {

using DVec2 = glm::dvec2;

double cross2(const DVec2& o, const DVec2& a, const DVec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

bool inside_triangle(const DVec2& p, const DVec2& a, const DVec2& b, const DVec2& c) {
  return cross2(a, b, p) >= 0 && cross2(b, c, p) >= 0 && cross2(c, a, p) >= 0;
}

// Whether direction d from v points into the ring's inside, between the edges to `prev` and to `next`.
bool in_wedge(const DVec2& prev, const DVec2& v, const DVec2& next, const DVec2& d) {
  const DVec2 to_next = next - v, to_prev = prev - v;
  auto cr = [](const DVec2& a, const DVec2& b) { return a.x * b.y - a.y * b.x; };
  bool convex = cross2(prev, v, next) >= 0;
  bool after_next = cr(to_next, d) >= 0, before_prev = cr(d, to_prev) >= 0;
  return convex ? after_next && before_prev : after_next || before_prev;
}

// The ring point that the hole point `hm` can be joined to without crossing an edge: first the nearest edge to the
// right, then any point inside the triangle that hides that edge's end.
size_t visible_point(const std::vector<uint32_t>& ring, const DVec2& hm, const std::vector<DVec2>& pts) {
  double best_x = 1e300;
  size_t bridge = 0;
  for (size_t i = 0; i < ring.size(); ++i) {
    const DVec2 a = pts[ring[i]], b = pts[ring[(i + 1) % ring.size()]];
    if (std::min(a.y, b.y) > hm.y || std::max(a.y, b.y) < hm.y || a.y == b.y) continue;
    double x = a.x + (hm.y - a.y) / (b.y - a.y) * (b.x - a.x);
    if (x < hm.x || x >= best_x) continue;
    best_x = x;
    if (a.y == hm.y)
      bridge = i;
    else if (b.y == hm.y)
      bridge = (i + 1) % ring.size();
    else
      bridge = a.x > b.x ? i : (i + 1) % ring.size();
  }
  const DVec2 hit(best_x, hm.y), end = pts[ring[bridge]];
  if (hit == end) return bridge;
  double best_angle = 1e300, best_dist = 1e300;
  for (size_t i = 0; i < ring.size(); ++i) {
    const DVec2 p = pts[ring[i]];
    if (p == end || p.x < hm.x) continue;
    bool blocks = cross2(hm, hit, end) >= 0 ? inside_triangle(p, hm, hit, end) : inside_triangle(p, hm, end, hit);
    if (!blocks) continue;
    double angle = std::abs(std::atan2(p.y - hm.y, p.x - hm.x)), dist = glm::length(p - hm);
    if (angle < best_angle - 1e-12 || (angle < best_angle + 1e-12 && dist < best_dist)) {
      best_angle = angle;
      best_dist = dist;
      bridge = i;
    }
  }
  return bridge;
}

// A hole joined to the outline by a pair of coincident edges, so that one ring covers both.
void bridge_hole(std::vector<uint32_t>& ring, const std::vector<uint32_t>& hole, const std::vector<DVec2>& pts) {
  size_t m = 0;
  for (size_t i = 1; i < hole.size(); ++i)
    if (pts[hole[i]].x > pts[hole[m]].x) m = i;
  const DVec2 hm = pts[hole[m]];
  size_t bridge = visible_point(ring, hm, pts);
  // A point that earlier bridges made twice over: join the copy whose corner opens towards the hole.
  const size_t n = ring.size();
  for (size_t i = 0; i < n; ++i) {
    if (pts[ring[i]] != pts[ring[bridge]]) continue;
    if (in_wedge(pts[ring[(i + n - 1) % n]], pts[ring[i]], pts[ring[(i + 1) % n]], hm - pts[ring[i]])) {
      bridge = i;
      break;
    }
  }
  std::vector<uint32_t> joined(ring.begin(), ring.begin() + static_cast<long>(bridge) + 1);
  for (size_t k = 0; k <= hole.size(); ++k) joined.push_back(hole[(m + k) % hole.size()]);
  joined.insert(joined.end(), ring.begin() + static_cast<long>(bridge), ring.end());
  ring = std::move(joined);
}

bool is_ear(const std::vector<uint32_t>& ring, size_t i, const std::vector<DVec2>& pts) {
  size_t n = ring.size();
  const DVec2 a = pts[ring[(i + n - 1) % n]], b = pts[ring[i]], c = pts[ring[(i + 1) % n]];
  if (cross2(a, b, c) <= 0) return false;
  for (size_t k = 0; k < n; ++k) {
    const DVec2 p = pts[ring[k]];
    if (p == a || p == b || p == c) continue;
    if (inside_triangle(p, a, b, c)) return false;
  }
  return true;
}

std::vector<uint32_t> clip_ears(std::vector<uint32_t> ring, const std::vector<DVec2>& pts) {
  std::vector<uint32_t> out;
  size_t i = 0, misses = 0;
  while (ring.size() > 3) {
    size_t n = ring.size();
    i %= n;
    // After a full lap without an ear the ring is degenerate (collinear or touching points): cut anyway.
    if (is_ear(ring, i, pts) || misses > n) {
      uint32_t a = ring[(i + n - 1) % n], b = ring[i], c = ring[(i + 1) % n];
      if (cross2(pts[a], pts[b], pts[c]) > 0) out.insert(out.end(), {a, b, c});
      ring.erase(ring.begin() + static_cast<long>(i));
      misses = 0;
    } else {
      ++i;
      ++misses;
    }
  }
  if (ring.size() == 3 && cross2(pts[ring[0]], pts[ring[1]], pts[ring[2]]) > 0)
    out.insert(out.end(), {ring[0], ring[1], ring[2]});
  return out;
}

}  // namespace

float signed_area(const std::vector<Vec2>& polygon) {
  double a = 0;
  for (size_t i = 0; i < polygon.size(); ++i) {
    const Vec2& p = polygon[i];
    const Vec2& q = polygon[(i + 1) % polygon.size()];
    a += double(p.x) * q.y - double(q.x) * p.y;
  }
  return static_cast<float>(a * 0.5);
}

std::vector<uint32_t> triangulate(const std::vector<Vec2>& outline, const std::vector<std::vector<Vec2>>& holes) {
  if (outline.size() < 3) return {};
  std::vector<DVec2> pts(outline.begin(), outline.end());
  std::vector<uint32_t> ring(outline.size());
  std::iota(ring.begin(), ring.end(), 0u);
  if (signed_area(outline) < 0) std::reverse(ring.begin(), ring.end());

  std::vector<std::vector<uint32_t>> hole_rings;
  for (const auto& hole : holes) {
    if (hole.size() < 3) {
      pts.insert(pts.end(), hole.begin(), hole.end());
      continue;
    }
    std::vector<uint32_t> h(hole.size());
    std::iota(h.begin(), h.end(), static_cast<uint32_t>(pts.size()));
    pts.insert(pts.end(), hole.begin(), hole.end());
    if (signed_area(hole) > 0) std::reverse(h.begin(), h.end());
    hole_rings.push_back(std::move(h));
  }
  // Rightmost holes first, so that later bridges never cross earlier ones.
  auto max_x = [&](const std::vector<uint32_t>& h) {
    double x = -1e300;
    for (uint32_t i : h) x = std::max(x, pts[i].x);
    return x;
  };
  std::sort(hole_rings.begin(), hole_rings.end(), [&](const auto& a, const auto& b) { return max_x(a) > max_x(b); });
  for (const auto& h : hole_rings) bridge_hole(ring, h, pts);
  return clip_ears(std::move(ring), pts);
}

}  // namespace content::art
