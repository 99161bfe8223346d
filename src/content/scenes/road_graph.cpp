/*
 * Stores a town's crossings and road stretches in two arrays and derives lanes, walking routes,
 * nearest-point lookups and shortest paths from them. Nodes and roads are known by their array
 * index, and as nothing is ever removed, an index stays valid for the life of the graph. Nodes
 * have to be added before the derived queries run, because roads hold bare node indices that are
 * not checked. Results are computed afresh on each call, so they reflect the graph at that moment.
 */
#include "content/scenes/road_graph.h"

#include <limits>
#include <queue>

namespace content {

using engine::Vec3;

int RoadGraph::add_node(Vec3 position) {
  nodes_.push_back({position});
  return static_cast<int>(nodes_.size()) - 1;
}

int RoadGraph::add_road(int a, int b, RoadKind kind, std::string name) {
  roads_.push_back({a, b, kind, std::move(name)});
  return static_cast<int>(roads_.size()) - 1;
}

// Scans every road, so the cost grows with the whole graph. A road that starts and ends at the
// node is listed once.
std::vector<int> RoadGraph::roads_at(int node) const {
  std::vector<int> out;
  for (size_t i = 0; i < roads_.size(); ++i)
    if (roads_[i].a == node || roads_[i].b == node) out.push_back(static_cast<int>(i));
  return out;
}

// Expects a node that lies on the road; for any other node it simply returns the road's `a` end.
int RoadGraph::other_end(int road, int node) const { return roads_[road].a == node ? roads_[road].b : roads_[road].a; }

float RoadGraph::width(RoadKind kind) {
  switch (kind) {
    // Four lanes of 3.5 m and a 2 m median give 16 m; a street comes to 7 m.
    case RoadKind::Avenue: return 4 * lane_width() + 2.0f;
    case RoadKind::Street: return 2 * lane_width();
    case RoadKind::Promenade: return 10.0f;
    case RoadKind::Dirt: return 2 * lane_width();
    case RoadKind::Stairs: return 3.0f;
  }
  return lane_width();
}

int RoadGraph::lanes_each_way(RoadKind kind) {
  switch (kind) {
    case RoadKind::Avenue: return 2;
    case RoadKind::Street:
    case RoadKind::Dirt: return 1;
    default: return 0;
  }
}

float RoadGraph::length(int road) const {
  return engine::distance(nodes_[roads_[road].a].position, nodes_[roads_[road].b].position);
}

namespace {
// The right-hand side of a direction on the ground, in this left-handed space (x right, z forward).
Vec3 right_of(const Vec3& dir) { return engine::normalized(Vec3(dir.z, 0, -dir.x)); }
}  // namespace

std::vector<Lane> RoadGraph::lanes() const {
  std::vector<Lane> out;
  for (size_t i = 0; i < roads_.size(); ++i) {
    const Road& r = roads_[i];
    int count = lanes_each_way(r.kind);
    if (count == 0) continue;
    float median = r.kind == RoadKind::Avenue ? 1.0f : 0.0f;
    for (int way = 0; way < 2; ++way) {
      int from = way == 0 ? r.a : r.b, to = way == 0 ? r.b : r.a;
      Vec3 p0 = nodes_[from].position, p1 = nodes_[to].position;
      // Taken from the direction of travel, so swapping the ends for the second way flips the side
      // and both ways keep to the right.
      Vec3 side = right_of(p1 - p0);
      // Lanes stop short of the crossings so that turning paths can join them.
      Vec3 along = engine::normalized(p1 - p0);
      // Half the road's width, but at most a quarter of its length, so at least half of a short
      // road remains. An avenue 100 m long is inset by 8 m at each end, one 20 m long by 5 m.
      float inset = std::min(width(r.kind) * 0.5f, engine::distance(p0, p1) * 0.25f);
      for (int k = 0; k < count; ++k) {
        // `median` is half the strip's width. On an avenue the lane centres lie 2.75 m and 6.25 m
        // from the centre line, so the outer lane ends at 8 m, the kerb.
        float offset = median + lane_width() * (k + 0.5f);
        Lane lane{static_cast<int>(i), from, to, {}};
        lane.points.push_back(p0 + along * inset + side * offset);
        lane.points.push_back(p1 - along * inset + side * offset);
        out.push_back(std::move(lane));
      }
    }
  }
  return out;
}

std::vector<std::vector<Vec3>> RoadGraph::pavements() const {
  std::vector<std::vector<Vec3>> out;
  for (const Road& r : roads_) {
    Vec3 p0 = nodes_[r.a].position, p1 = nodes_[r.b].position;
    if (!drivable(r.kind)) {
      out.push_back({p0, p1});
      continue;
    }
    // Half the road plus half the pavement: 5 m from the centre of a street, 9.5 m on an avenue.
    // The second route is listed backwards, so both keep the road on their left.
    Vec3 side = right_of(p1 - p0) * (width(r.kind) * 0.5f + pavement_width() * 0.5f);
    out.push_back({p0 + side, p1 + side});
    out.push_back({p1 - side, p0 - side});
  }
  return out;
}

int RoadGraph::nearest_node(const Vec3& p, bool drivable_only) const {
  int best = -1;
  float best_d = std::numeric_limits<float>::max();
  for (size_t i = 0; i < nodes_.size(); ++i) {
    if (drivable_only) {
      bool any = false;
      for (int r : roads_at(static_cast<int>(i))) any = any || drivable(roads_[r].kind);
      if (!any) continue;
    }
    float d = engine::distance(p, nodes_[i].position);
    // The strict comparison keeps the lowest index on a tie. With drivable_only, the result is
    // also -1 when no node touches a drivable road.
    if (d < best_d) {
      best_d = d;
      best = static_cast<int>(i);
    }
  }
  return best;
}

Vec3 RoadGraph::nearest_point(const Vec3& p, int* road) const {
  Vec3 best = p;
  float best_d = std::numeric_limits<float>::max();
  for (size_t i = 0; i < roads_.size(); ++i) {
    Vec3 a = nodes_[roads_[i].a].position, b = nodes_[roads_[i].b].position;
    Vec3 ab = b - a;
    // Projects p on the stretch and clamps to its ends: for a stretch from x 0 to 10 and p at x
    // 12, t is 1.2 and becomes 1. A stretch of zero length uses its start, avoiding a division by
    // zero. With no roads, p itself comes back and `road` is left unwritten.
    float t = glm::dot(ab, ab) > 0 ? engine::clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab)) : 0.0f;
    Vec3 q = a + ab * t;
    float d = engine::distance(p, q);
    if (d < best_d) {
      best_d = d;
      best = q;
      if (road) *road = static_cast<int>(i);
    }
  }
  return best;
}

std::vector<int> RoadGraph::route(int from, int to, bool drivable_only) const {
  int n = static_cast<int>(nodes_.size());
  if (from < 0 || to < 0 || from >= n || to >= n) return {};
  std::vector<float> dist(n, std::numeric_limits<float>::max());
  std::vector<int> prev(n, -1);
  using Item = std::pair<float, int>;
  std::priority_queue<Item, std::vector<Item>, std::greater<>> open;
  dist[from] = 0;
  open.push({0, from});
  while (!open.empty()) {
    auto [d, u] = open.top();
    open.pop();
    // Entries in the queue are not updated when a shorter way is found; a second one is pushed,
    // and the older one is dropped here.
    if (d > dist[u]) continue;
    // The nearest open node is taken first and lengths are not negative, so the distance to the
    // target is final once it is popped.
    if (u == to) break;
    for (int r : roads_at(u)) {
      if (drivable_only && !drivable(roads_[r].kind)) continue;
      int v = other_end(r, u);
      float nd = d + length(r);
      if (nd < dist[v]) {
        dist[v] = nd;
        prev[v] = u;
        open.push({nd, v});
      }
    }
  }
  // An unreached target has no predecessor. The start has none either, so it is excluded, and a
  // route from a node to itself is that single node.
  if (from != to && prev[to] < 0) return {};
  std::vector<int> path;
  for (int v = to; v >= 0; v = prev[v]) {
    path.insert(path.begin(), v);
    if (v == from) break;
  }
  return path;
}

}  // namespace content
