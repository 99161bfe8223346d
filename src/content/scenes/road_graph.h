#pragma once
// A town's roads as one graph: crossings are nodes, road stretches are edges. Everything that follows the streets
// is derived from it: the traffic lanes, the pedestrians' pavement routes, the minimap and the GPS.

#include <optional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace content {

enum class RoadKind {
  Avenue,     ///< Two lanes each way with a median.
  Street,     ///< One lane each way.
  Promenade,  ///< The seafront walk: pedestrians only.
  Dirt,       ///< Unpaved, one lane each way.
  Stairs,     ///< Hillside steps and alleys: pedestrians only.
};

struct RoadNode {
  engine::Vec3 position;  ///< Metres; y is the ground height.
};

struct Road {
  int a = 0, b = 0;
  RoadKind kind = RoadKind::Street;
  std::string name;
};

/// A directed driving lane: a polyline that traffic follows from a crossing to the next.
struct Lane {
  int road = 0;
  int from = 0, to = 0;  ///< Nodes.
  std::vector<engine::Vec3> points;
};

class RoadGraph {
 public:
  int add_node(engine::Vec3 position);
  int add_road(int a, int b, RoadKind kind, std::string name = {});

  const std::vector<RoadNode>& nodes() const { return nodes_; }
  const std::vector<Road>& roads() const { return roads_; }
  /// Roads that meet at a node.
  std::vector<int> roads_at(int node) const;
  int other_end(int road, int node) const;

  static float width(RoadKind kind);         ///< Metres, kerb to kerb.
  static int lanes_each_way(RoadKind kind);  ///< 0 for the ways closed to traffic.
  static bool drivable(RoadKind kind) { return lanes_each_way(kind) > 0; }
  static float lane_width() { return 3.5f; }      ///< Metres.
  static float pavement_width() { return 3.0f; }  ///< Metres, each side.

  float length(int road) const;
  /// The driving lanes of every drivable road, keeping to the right.
  std::vector<Lane> lanes() const;
  /// Walking routes: the pavements on both sides of every road, and the middle of pedestrian ways.
  std::vector<std::vector<engine::Vec3>> pavements() const;
  /// The node nearest to a point, or -1 for an empty graph.
  int nearest_node(const engine::Vec3& p, bool drivable_only = false) const;
  /// The nearest point on any road's centre line.
  engine::Vec3 nearest_point(const engine::Vec3& p, int* road = nullptr) const;
  /// The shortest route over the roads between two nodes (for the GPS); empty when there is none.
  std::vector<int> route(int from, int to, bool drivable_only = true) const;

 private:
  std::vector<RoadNode> nodes_;
  std::vector<Road> roads_;
};

}  // namespace content
