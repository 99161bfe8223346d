#pragma once
// The map's streets as the police drivers find their way along them: the shortest drive over the road graph, on the
// right-hand lane of each street.

#include <map>
#include <utility>

#include "content/scenes/road_graph.h"
#include "engine/scene/component.h"
#include "game/city/street_navigator.h"

namespace content {

/// One per map, holding its road graph.
class StreetRoutes final : public engine::Component, public game::StreetMap {
 public:
  void set_roads(const RoadGraph& roads);
  std::vector<engine::Vec3> drive_route(const engine::Vec3& from, const engine::Vec3& to) const override;

 private:
  /// Where a point meets the nearest drivable road.
  struct OnRoad {
    int road = -1;
    engine::Vec3 point{0};
  };
  OnRoad nearest_road(const engine::Vec3& p) const;
  /// The inner lane of a road leaving a node; null for a node that is not the road's end.
  const Lane* lane(int road, int from) const;
  /// The cost of the drive through these nodes, entering at the first and leaving at the last.
  float cost(const engine::Vec3& from, const std::vector<int>& nodes, const engine::Vec3& to) const;

  RoadGraph roads_;
  std::vector<Lane> lanes_;
  std::map<std::pair<int, int>, size_t> lane_of_;  ///< (road, from node) to its inner lane.
};

}  // namespace content
