#pragma once
// The town's streets, places and sea as its maps and its navigator see them.

#include <memory>
#include <vector>

#include "content/scenes/city_plan.h"
#include "game/city/road_map.h"

namespace content {

/// The way over the graph's roads from a point to another, x and z in metres: from the start to the nearest point
/// of a road, along the roads, and off the road at the point nearest the end. Driving keeps to the ways open to
/// traffic where they reach, and a walk that the footways alone do not connect goes by the streets; empty when no
/// road connects the two.
std::vector<engine::Vec2> road_route(const RoadGraph& graph, engine::Vec3 from, engine::Vec3 to, bool driving);

/// The map of a town's plan: its roads, the icons of its places, its sea, and a planner over its road graph.
std::shared_ptr<const game::RoadMap> road_map(std::shared_ptr<const MapPlan> plan);

}  // namespace content
