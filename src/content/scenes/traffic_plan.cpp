#include "content/scenes/traffic_plan.h"

#include <cmath>
#include <map>

#include "content/art/traffic_lights.h"
#include "content/scenes/town_parts.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kStopBack = 4.6f;          // metres behind a crossing's asphalt where an arriving lane ends
constexpr float kDeadEndTurn = 5.0f;       // metres short of a dead end where a lane turns back
constexpr float kLaneSpacing = 10.0f;      // metres between a lane's points
constexpr float kTurnSpacing = 3.0f;       // metres between the points of a way through a crossing
constexpr float kSpawnLaneLength = 24.0f;  // metres: shorter lanes have no spawn point
constexpr float kParkedClearance = 0.6f;   // metres beyond half a lane within which a parked vehicle blocks it
constexpr float kAsphaltLift = 0.04f;      // metres: the roads lie this far above the terrain
constexpr float kStopDepth = 0.6f;         // metres along the road of a red light's volume
constexpr float kStopHeight = 2.0f;        // metres

/// One driving lane, trimmed to where it meets its crossings.
struct Run {
  int road = -1, from = -1, to = -1;
  int k = 0, count = 1;  // the lane's place in its way, 0 beside the middle of the road
  Vec2 a, b, dir;
  std::vector<int> points;
  std::vector<int> next;  // runs it leads to
  bool alive = true;
};

enum class Turn { straight, right, left, back };

Vec2 flat(const Vec3& p) { return {p.x, p.z}; }

float heading_of(Vec2 dir) { return glm::degrees(std::atan2(dir.x, dir.y)); }

int drivable_roads(const RoadGraph& g, int node) {
  int n = 0;
  for (int r : g.roads_at(node)) n += RoadGraph::drivable(g.roads()[r].kind) ? 1 : 0;
  return n;
}

float trim_at(const RoadGraph& g, int node, int road) {
  return drivable_roads(g, node) >= 2 ? town::junction_reach(g, node, road) + kStopBack : kDeadEndTurn;
}

float segment_distance(Vec2 p, Vec2 a, Vec2 b) {
  Vec2 ab = b - a;
  float t = glm::dot(ab, ab) > 0 ? engine::clamp01(glm::dot(p - a, ab) / glm::dot(ab, ab)) : 0.0f;
  return glm::distance(p, a + ab * t);
}

bool blocked_by_parking(const MapPlan& plan, const Run& run) {
  for (const Place& p : plan.places)
    if (p.kind == PlaceKind::ParkedVehicle || p.kind == PlaceKind::VehicleSpawn)
      if (segment_distance(flat(p.position), run.a, run.b) < RoadGraph::lane_width() / 2 + kParkedClearance)
        return true;
  return false;
}

std::vector<Run> make_runs(const MapPlan& plan) {
  const RoadGraph& g = plan.roads;
  std::vector<Run> runs;
  for (const Lane& lane : g.lanes()) {
    Run run;
    run.road = lane.road;
    run.from = lane.from;
    run.to = lane.to;
    const Vec2 p0 = flat(g.nodes()[lane.from].position), p1 = flat(g.nodes()[lane.to].position);
    run.dir = glm::normalize(p1 - p0);
    const Vec2 side = town::right_of(run.dir);
    const float lateral = glm::dot(flat(lane.points.front()) - p0, side);
    const RoadKind kind = g.roads()[lane.road].kind;
    const float median = kind == RoadKind::Avenue ? 1.0f : 0.0f;
    run.count = RoadGraph::lanes_each_way(kind);
    run.k = static_cast<int>(std::lround((lateral - median) / RoadGraph::lane_width() - 0.5f));
    run.a = p0 + run.dir * trim_at(g, lane.from, lane.road) + side * lateral;
    run.b = p1 - run.dir * trim_at(g, lane.to, lane.road) + side * lateral;
    if (glm::dot(run.b - run.a, run.dir) < 2.0f) continue;
    run.alive = !blocked_by_parking(plan, run);
    runs.push_back(run);
  }
  return runs;
}

Turn turn_between(Vec2 in, Vec2 out) {
  const float side = glm::dot(town::right_of(in), out);
  if (side > 0.5f) return Turn::right;
  if (side < -0.5f) return Turn::left;
  return glm::dot(in, out) > 0 ? Turn::straight : Turn::back;
}

/// The lane a turn keeps to: right turns from and into the kerb lane, left turns and turning back from and into the
/// lane beside the middle, straight on in the same lane.
int exit_lane(Turn turn, int k, int count) {
  switch (turn) {
    case Turn::right: return count - 1;
    case Turn::left:
    case Turn::back: return 0;
    case Turn::straight: return std::min(k, count - 1);
  }
  return 0;
}

bool entry_allowed(Turn turn, int k, int count) {
  switch (turn) {
    case Turn::right: return k == count - 1;
    case Turn::left:
    case Turn::back: return k == 0;
    case Turn::straight: return true;
  }
  return true;
}

void connect(const RoadGraph& g, std::vector<Run>& runs, bool lenient) {
  for (Run& in : runs) {
    if (!in.alive || (lenient && !in.next.empty())) continue;
    const bool dead_end = drivable_roads(g, in.to) == 1;
    for (size_t j = 0; j < runs.size(); ++j) {
      const Run& out = runs[j];
      if (!out.alive || out.from != in.to || (out.road == in.road && !dead_end)) continue;
      const Turn turn = turn_between(in.dir, out.dir);
      if (out.k != exit_lane(turn, in.k, out.count)) continue;
      if (!lenient && !entry_allowed(turn, in.k, in.count)) continue;
      in.next.push_back(static_cast<int>(j));
    }
  }
}

/// Lanes that lead nowhere are left out, and then the ways that led into them, until every lane goes on.
void prune(std::vector<Run>& runs) {
  for (bool changed = true; changed;) {
    changed = false;
    for (Run& run : runs) {
      if (!run.alive) continue;
      std::erase_if(run.next, [&](int j) { return !runs[j].alive; });
      if (run.next.empty()) {
        run.alive = false;
        changed = true;
      }
    }
  }
}

class Builder {
 public:
  explicit Builder(const MapPlan& plan) : plan_(plan) {}

  TrafficPlan build() {
    std::vector<Run> runs = make_runs(plan_);
    connect(plan_.roads, runs, false);
    connect(plan_.roads, runs, true);
    prune(runs);
    add_crossings();
    for (Run& run : runs)
      if (run.alive) add_lane_points(run);
    for (Run& run : runs)
      if (run.alive)
        for (int j : run.next) add_way_through(run, runs[j]);
    for (const Run& run : runs)
      if (run.alive) add_spawn(run);
    return std::move(out_);
  }

 private:
  Vec3 ground(Vec2 p) const { return {p.x, town::terrain_height(plan_, p.x, p.y) + kAsphaltLift, p.y}; }

  int add_point(Vec2 p) {
    out_.points.push_back({ground(p), {}});
    return static_cast<int>(out_.points.size()) - 1;
  }

  void link(int from, int to) { out_.points[from].next.push_back(to); }

  // The lane's end is where each way out of it begins, so that a car knows its way before it reaches the crossing.
  void add_lane_points(Run& run) {
    const float len = glm::distance(run.a, run.b);
    const int n = std::max(1, static_cast<int>(std::ceil(len / kLaneSpacing)));
    for (int i = 0; i < n; ++i) {
      run.points.push_back(add_point(run.a + (run.b - run.a) * (float(i) / float(n))));
      if (i > 0) link(run.points[i - 1], run.points[i]);
    }
  }

  // A curve from the end of one lane to the start of the next, bent through where the two lanes' lines meet.
  void add_way_through(const Run& in, const Run& out) {
    const Turn turn = turn_between(in.dir, out.dir);
    Vec2 c1 = (in.b + out.a) * 0.5f, c2 = c1;
    if (turn == Turn::back) {
      c1 = in.b + in.dir * kDeadEndTurn;
      c2 = out.a - out.dir * kDeadEndTurn;
    } else if (turn != Turn::straight) {
      // in.b + in.dir·s = out.a − out.dir·t, solved for s.
      const Vec2 d = out.a - in.b;
      const float det = in.dir.x * out.dir.y - in.dir.y * out.dir.x;
      const float s = std::abs(det) > 1e-4f ? (d.x * out.dir.y - d.y * out.dir.x) / det : 0.0f;
      c1 = c2 = in.b + in.dir * s;
    }
    auto at = [&](float t) {
      const float u = 1 - t;
      return in.b * (u * u * u) + c1 * (3 * u * u * t) + c2 * (3 * u * t * t) + out.a * (t * t * t);
    };
    const float len = glm::distance(in.b, c1) + glm::distance(c1, c2) + glm::distance(c2, out.a);
    const int n = std::max(2, static_cast<int>(std::ceil(len / kTurnSpacing)));
    const auto crossing = crossing_of_.find(in.to);
    const int junction = crossing == crossing_of_.end() ? -1 : crossing->second;
    int prev = in.points.back();
    for (int i = 0; i < n; ++i) {
      int p = add_point(at(float(i) / float(n)));
      out_.points[p].junction = junction;
      if (i == 0 && junction >= 0) gate(out_.points[p], in, out);
      link(prev, p);
      prev = p;
    }
    link(prev, out.points.front());
  }

  void gate(TrafficPoint& p, const Run& in, const Run& out) const {
    p.gate = true;
    p.approach = in.road;
    p.entry = lane_id(in);
    p.exit = lane_id(out);
  }

  static int lane_id(const Run& run) { return run.road * 8 + (run.from < run.to ? 0 : 4) + run.k; }

  void add_spawn(const Run& run) {
    if (glm::distance(run.a, run.b) < kSpawnLaneLength || run.points.size() < 3) return;
    const size_t mid = run.points.size() / 2;
    out_.spawns.push_back({out_.points[run.points[mid]].position, heading_of(run.dir), run.points[mid + 1]});
  }

  void add_crossings() {
    const RoadGraph& g = plan_.roads;
    for (int n = 0; n < static_cast<int>(g.nodes().size()); ++n) {
      if (drivable_roads(g, n) < 2) continue;
      TrafficCrossing crossing{n, g.nodes()[n].position, drivable_roads(g, n) >= 3, false, {}};
      for (int r : g.roads_at(n)) crossing.lit |= crossing.crossing && g.roads()[r].kind == RoadKind::Avenue;
      if (crossing.lit)
        for (int r : g.roads_at(n))
          if (RoadGraph::drivable(g.roads()[r].kind)) crossing.approaches.push_back(approach(n, r));
      crossing_of_[n] = static_cast<int>(out_.crossings.size());
      out_.crossings.push_back(std::move(crossing));
    }
  }

  // The light of the traffic that drives in on road `r`: its volume across the lanes behind the crossing, and its
  // pole on the kerb to the right, the arm reaching over the lanes.
  TrafficApproach approach(int node, int r) const {
    const RoadGraph& g = plan_.roads;
    const Vec2 centre = flat(g.nodes()[node].position);
    const Vec2 in = glm::normalize(centre - flat(g.nodes()[g.other_end(r, node)].position));
    const Vec2 side = town::right_of(in);
    const RoadKind kind = g.roads()[r].kind;
    const float half = RoadGraph::width(kind) / 2, reach = town::junction_reach(g, node, r);
    const float inner = (kind == RoadKind::Avenue ? 1.0f : 0.0f) + 0.3f, outer = half - 0.2f;
    TrafficApproach a;
    a.road = r;
    Vec2 stop = centre - in * (reach + 0.9f) + side * ((inner + outer) / 2);
    a.stop = ground(stop) + Vec3(0, kStopHeight / 2, 0);
    a.stop_size = {outer - inner, kStopHeight, kStopDepth};
    const float pole_out = half + 0.9f;
    a.pole = ground(centre - in * (reach + 1.2f) + side * pole_out);
    a.pole.y += 0.11f;  // on the kerb
    a.heading = heading_of(in);
    a.arm = (pole_out - (inner + outer) / 2) / art::kTrafficLightHeadOut;
    return a;
  }

  const MapPlan& plan_;
  TrafficPlan out_;
  std::map<int, int> crossing_of_;
};

}  // namespace

TrafficPlan traffic_plan(const MapPlan& plan) { return Builder(plan).build(); }

}  // namespace content
