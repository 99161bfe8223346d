#include "content/scenes/town_navigation.h"

#include <limits>
#include <optional>

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;

Vec2 ground(const Vec3& p) { return {p.x, p.z}; }

struct OnRoad {
  int road = -1;
  Vec2 point;
};

/// The nearest point of a road to p, among the drivable ones when driving.
OnRoad project(const RoadGraph& graph, Vec3 p, bool driving) {
  OnRoad best;
  float best_d = std::numeric_limits<float>::max();
  for (size_t i = 0; i < graph.roads().size(); ++i) {
    const Road& r = graph.roads()[i];
    if (driving && !RoadGraph::drivable(r.kind)) continue;
    Vec2 a = ground(graph.nodes()[r.a].position), b = ground(graph.nodes()[r.b].position);
    Vec2 ab = b - a;
    float len2 = glm::dot(ab, ab);
    float t = len2 > 0 ? engine::clamp01(glm::dot(ground(p) - a, ab) / len2) : 0.0f;
    Vec2 q = a + ab * t;
    float d = glm::distance(ground(p), q);
    if (d < best_d) {
      best_d = d;
      best = {static_cast<int>(i), q};
    }
  }
  return best;
}

float path_length(const RoadGraph& graph, const std::vector<int>& nodes) {
  float sum = 0;
  for (size_t i = 0; i + 1 < nodes.size(); ++i)
    sum += glm::distance(ground(graph.nodes()[nodes[i]].position), ground(graph.nodes()[nodes[i + 1]].position));
  return sum;
}

std::vector<Vec2> route_once(const RoadGraph& graph, Vec3 from, Vec3 to, bool driving) {
  const OnRoad start = project(graph, from, driving), end = project(graph, to, driving);
  if (start.road < 0 || end.road < 0) return {};
  if (start.road == end.road) return {ground(from), start.point, end.point, ground(to)};
  const Road& ra = graph.roads()[start.road];
  const Road& rb = graph.roads()[end.road];
  std::optional<std::vector<int>> best;
  float best_cost = std::numeric_limits<float>::max();
  // Leave the first road by either end and join the last one by either end: the shortest of the four wins.
  for (int ea : {ra.a, ra.b})
    for (int eb : {rb.a, rb.b}) {
      std::vector<int> nodes = graph.route(ea, eb, driving);
      if (nodes.empty()) continue;
      float cost = glm::distance(start.point, ground(graph.nodes()[ea].position)) + path_length(graph, nodes) +
                   glm::distance(ground(graph.nodes()[eb].position), end.point);
      if (cost < best_cost) {
        best_cost = cost;
        best = std::move(nodes);
      }
    }
  if (!best) return {};
  std::vector<Vec2> points{ground(from), start.point};
  for (int n : *best) points.push_back(ground(graph.nodes()[n].position));
  points.push_back(end.point);
  points.push_back(ground(to));
  return points;
}

struct PlaceIcon {
  PlaceKind kind;
  const char* icon;
  unsigned color;
};

/// The places worth a mark on the maps, and how they are marked.
constexpr PlaceIcon kPlaceIcons[] = {
    {PlaceKind::Hospital, "local_hospital", 0xff5a5a},    {PlaceKind::FuelStation, "local_gas_station", 0xffb13b},
    {PlaceKind::GunShop, "gps_fixed", 0xff7a45},          {PlaceKind::FoodStand, "restaurant", 0x7bd88f},
    {PlaceKind::DrinkStand, "local_drink", 0x4bb4f2},     {PlaceKind::Room, "home", 0xf2e14b},
    {PlaceKind::TravelPoint, "directions_bus", 0xc58bff}, {PlaceKind::FootballPitch, "sports_soccer", 0xffffff},
};

}  // namespace

std::vector<Vec2> road_route(const RoadGraph& graph, Vec3 from, Vec3 to, bool driving) {
  std::vector<Vec2> points = route_once(graph, from, to, driving);
  // A place that no traffic way reaches is still reached on foot for the last stretch; a walker on a way that
  // joins no other, such as the seafront promenade, goes by the streets.
  if (points.empty()) points = route_once(graph, from, to, !driving);
  return points;
}

std::shared_ptr<const game::RoadMap> road_map(std::shared_ptr<const MapPlan> plan) {
  auto map = std::make_shared<game::RoadMap>();
  const RoadGraph& graph = plan->roads;
  for (const Road& r : graph.roads())
    map->roads.push_back({ground(graph.nodes()[r.a].position), ground(graph.nodes()[r.b].position),
                          RoadGraph::width(r.kind), RoadGraph::drivable(r.kind)});
  for (const PlaceIcon& mark : kPlaceIcons)
    for (const Place* p : plan->places_of(mark.kind))
      map->places.push_back({ground(p->position), mark.icon, engine::Color::rgb(mark.color)});
  map->half_size = plan->half_size;
  map->sea_z = plan->sea_z;
  map->planner = [plan](Vec3 from, Vec3 to, bool driving) { return road_route(plan->roads, from, to, driving); };
  return map;
}

}  // namespace content
