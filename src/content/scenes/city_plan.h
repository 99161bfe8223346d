#pragma once
// The layout of each map: its ground, its road graph, the blocks between the roads and the places that matter to
// play (spawn, hospitals, stands, parkour spots, ladders, travel points). Scene builders dress this plan with models.

#include <functional>
#include <string>
#include <vector>

#include "content/scenes/road_graph.h"

namespace content {

enum class District { Seafront, Centre, Hillside, Village };

/// Ground between roads where buildings stand, as an axis-aligned rectangle on the ground.
struct Block {
  engine::Vec2 min, max;  ///< x and z, metres.
  District district = District::Centre;
};

enum class PlaceKind {
  Spawn,
  Hospital,
  FoodStand,
  DrinkStand,
  FuelStation,
  TravelPoint,
  StepUp,  ///< Parkour: a low ledge to step onto.
  Vault,   ///< Parkour: a waist-high wall to vault.
  Climb,   ///< Parkour: a high wall to climb.
  Jump,    ///< Parkour: a gap between roofs to jump.
  Ladder,  ///< Up to a roof.
  ParkedVehicle,
  Ramp,          ///< A kicker for jumps, rising towards its heading.
  BeachAccess,   ///< A driveway over the promenade onto the sand, heading towards the sea.
  VehicleSpawn,  ///< Where the chosen vehicle appears, beside the start point.
  FootballPitch,
  DenseVault,  ///< Parkour: a chest-high wall to climb over.
  GunShop,
  Room,    ///< A small room with a bed and a television.
  Toilet,  ///< A public toilet booth.
  Cash,    ///< Notes dropped in the street.
  Gun,     ///< A gun lying in the street; its name is the gun's template.

  Apartment,  ///< A building with an apartment for sale; its name is the apartment's.
};

struct Place {
  PlaceKind kind;
  engine::Vec3 position;
  float heading = 0;  ///< Degrees; 0 faces +z.
  std::string name;   ///< For travel points: the scene it leads to; for apartments, the apartment.
};

struct MapPlan {
  std::string scene;
  engine::Vec2 half_size;  ///< The playable area is -half_size..half_size on x and z.
  float sea_z = -1e9f;     ///< Water south of this line (z below it); -1e9 for none.
  RoadGraph roads;
  std::vector<Block> blocks;
  std::vector<Block> paved;  ///< Paved town ground outside the blocks: squares, the grid between the streets.
  std::vector<Place> places;
  std::function<float(float x, float z)> ground;  ///< Ground height, metres.

  std::vector<const Place*> places_of(PlaceKind kind) const;
  District district_at(float x, float z) const;
};

/// The big seaside town: seafront, centre and hillside, at least 500 × 500 m.
MapPlan cidade_plan();
/// The smaller village reached by the travel point.
MapPlan vila_plan();

}  // namespace content
