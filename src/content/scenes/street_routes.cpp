/*
 * Finds the way for drivers over a copy of the map's road graph. set_roads must come first: it
 * stores the graph and indexes its lanes by road and starting node. drive_route then snaps both
 * ends to their nearest drivable roads, compares the node routes between them by length and turns
 * the cheapest into lane points, ending at the target itself.
 */
#include "content/scenes/street_routes.h"

#include <limits>

namespace content {

using engine::Vec3;

void StreetRoutes::set_roads(const RoadGraph& roads) {
  roads_ = roads;
  lanes_ = roads_.lanes();
  // The indices point into the old lanes, and try_emplace would keep them.
  lane_of_.clear();
  // The first lane of each way is the one beside the centre line.
  for (size_t i = 0; i < lanes_.size(); ++i) lane_of_.try_emplace({lanes_[i].road, lanes_[i].from}, i);
}

// The pointer goes into lanes_, so it holds only until the next set_roads.
const Lane* StreetRoutes::lane(int road, int from) const {
  auto it = lane_of_.find({road, from});
  return it == lane_of_.end() ? nullptr : &lanes_[it->second];
}

StreetRoutes::OnRoad StreetRoutes::nearest_road(const Vec3& p) const {
  OnRoad best;
  float best_d = std::numeric_limits<float>::max();
  const auto& nodes = roads_.nodes();
  for (size_t i = 0; i < roads_.roads().size(); ++i) {
    const Road& r = roads_.roads()[i];
    if (!RoadGraph::drivable(r.kind)) continue;
    Vec3 a = nodes[r.a].position, ab = nodes[r.b].position - a;
    // The nearest point is clamped to the road's ends: for a road from x = 0 to 10 and a point at
    // x = 12, t is 1.2 and becomes 1. A road of no length uses its first node, avoiding a division
    // by zero.
    float t = glm::dot(ab, ab) > 0 ? engine::clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab)) : 0.0f;
    Vec3 q = a + ab * t;
    float d = engine::distance(p, q);
    if (d < best_d) {
      best_d = d;
      best = {static_cast<int>(i), q};
    }
  }
  return best;
}

// The list must hold at least one node; a single node adds no length between crossings.
float StreetRoutes::cost(const Vec3& from, const std::vector<int>& nodes, const Vec3& to) const {
  const auto& at = roads_.nodes();
  float total = engine::distance(from, at[nodes.front()].position) + engine::distance(at[nodes.back()].position, to);
  for (size_t i = 0; i + 1 < nodes.size(); ++i)
    total += engine::distance(at[nodes[i]].position, at[nodes[i + 1]].position);
  return total;
}

std::vector<Vec3> StreetRoutes::drive_route(const Vec3& from, const Vec3& to) const {
  const OnRoad start = nearest_road(from), end = nearest_road(to);
  if (start.road < 0 || end.road < 0) return {};
  // On the same road no crossing is needed, so the target is the only corner.
  if (start.road == end.road) return {to};
  // Leave the car's road by either end and reach the target's road by either end: the cheapest of the four drives.
  const Road &a = roads_.roads()[start.road], &b = roads_.roads()[end.road];
  std::vector<int> best;
  float best_cost = std::numeric_limits<float>::max();
  for (int out : {a.a, a.b})
    for (int in : {b.a, b.b}) {
      std::vector<int> nodes = roads_.route(out, in);
      if (nodes.empty()) continue;
      float c = cost(from, nodes, to);
      if (c < best_cost) {
        best_cost = c;
        best = std::move(nodes);
      }
    }
  if (best.empty()) return {};
  std::vector<Vec3> corners;
  // Along the car's road to the first crossing, keeping right.
  if (const Lane* in = lane(start.road, roads_.other_end(start.road, best.front())))
    corners.push_back(in->points.back());
  for (size_t i = 0; i + 1 < best.size(); ++i) {
    // Several roads may join the same two crossings; the first drivable one with a lane is taken,
    // and the break keeps a second from being added.
    for (int r : roads_.roads_at(best[i]))
      if (roads_.other_end(r, best[i]) == best[i + 1] && RoadGraph::drivable(roads_.roads()[r].kind))
        if (const Lane* l = lane(r, best[i])) {
          corners.insert(corners.end(), l->points.begin(), l->points.end());
          break;
        }
  }
  // Onto the target's road, and up to the target.
  if (const Lane* out = lane(end.road, best.back())) corners.push_back(out->points.front());
  corners.push_back(to);
  return corners;
}

}  // namespace content
