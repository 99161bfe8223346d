#pragma once
// The town as its maps show it and its navigator routes over it: the roads, the places worth a mark, the sea, and
// the planner that finds the way through the streets.

#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace game {

/// A straight stretch of road on the ground, x and z in metres.
struct MapRoad {
  engine::Vec2 a, b;
  float width = 7;  ///< Metres, kerb to kerb.
  bool drivable = true;
};

/// A place that the maps mark with an icon of the icon font.
struct MapPlace {
  engine::Vec2 position;  ///< x and z, metres.
  std::string icon;       ///< Ligature name, such as "local_gas_station".
  engine::Color color;
};

/// Finds the way over the roads from a point to another: the points of the route, in metres on the ground (x, z),
/// from `from` to `to`. `driving` keeps to the ways open to traffic. Empty when the roads do not connect them.
using RoutePlanner = std::function<std::vector<engine::Vec2>(engine::Vec3 from, engine::Vec3 to, bool driving)>;

/// Everything the minimap, the GPS map and the navigator know of a town.
struct RoadMap {
  std::vector<MapRoad> roads;
  std::vector<MapPlace> places;
  engine::Vec2 half_size{260, 260};  ///< The map covers -half_size..half_size on x and z, metres.
  float sea_z = -1e9f;               ///< The sea lies south of this line (z below it); -1e9 for none.
  RoutePlanner planner;
};

}  // namespace game
