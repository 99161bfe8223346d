#pragma once
// The street traffic's layout, worked out from a map's road graph: the waypoints along every driving lane and
// through every crossing, where cars may be made, which crossings cars take by turns and where the traffic lights
// stand. Plain data, so that the scene builder only dresses it.

#include <vector>

#include "content/scenes/city_plan.h"

namespace content {

/// A point that traffic drives to.
struct TrafficPoint {
  engine::Vec3 position;
  std::vector<int> next;  ///< Points a car may drive to from here.
  int junction = -1;      ///< The crossing this point lies in, on a way through it.
  /// The way's first point, at the stop line, where a car waits for the crossing: its road and lanes.
  bool gate = false;
  int approach = -1, entry = -1, exit = -1;
};

/// Where cars are made: on a lane, facing along it.
struct TrafficSpawn {
  engine::Vec3 position;
  float heading = 0;  ///< Degrees; 0 faces +z.
  int next = -1;      ///< The first point its cars drive to.
};

/// One road's way into a lit crossing.
struct TrafficApproach {
  int road = -1;
  engine::Vec3 stop;       ///< The middle of the volume that holds its lanes on red.
  engine::Vec3 stop_size;  ///< Metres: across the lanes, up, and along the road.
  engine::Vec3 pole;       ///< Where its light stands on the kerb.
  float heading = 0;       ///< Degrees: the way its traffic drives in.
  float arm = 5;           ///< Metres: the light's arm, over its lanes.
};

/// Where two or more roads meet.
struct TrafficCrossing {
  int node = -1;
  engine::Vec3 centre;
  bool crossing = false;  ///< Three roads or more, whose ways cross; two roads make a bend.
  bool lit = false;       ///< Traffic lights, one approach green at a time.
  std::vector<TrafficApproach> approaches;
};

struct TrafficPlan {
  std::vector<TrafficPoint> points;
  std::vector<TrafficSpawn> spawns;
  std::vector<TrafficCrossing> crossings;
};

/// The traffic of a map: lanes that a parked vehicle or the player's vehicle stands in are left out, and so are the
/// ways that lead only into them.
TrafficPlan traffic_plan(const MapPlan& plan);

}  // namespace content
