#pragma once
// The traffic's network: waypoints that hand each car a next one, spawn points that make cars from a weighted
// table while the player is at a middle distance, the controller that keeps count, the triggers that switch groups
// of objects near the player, and the saved switch that turns the whole traffic on or off.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/city/traffic_junction.h"

namespace engine {
class BoxCollider;
class Collider;
class Object;
}  // namespace engine

namespace game {

class AIVehicle;

/// The tag of every traffic car.
inline constexpr const char* kTrafficTag = "AI";

/// One row of the spawn table: a template and its weight.
struct Vehicles {
  std::string vehiclePrefab;    ///< The car's template.
  float chanceInstantiate = 1;  ///< The row's weight; from start on, its upper bound.
  float minChance = 0;          ///< From start on, the row's lower bound.
};

/// Turns the rows' weights into consecutive bounds, in order, and returns the total.
float weights_to_bounds(std::vector<Vehicles>& rows);
/// The row whose bounds hold `r` strictly, or null (a draw on a bound makes nothing).
const Vehicles* row_for(const std::vector<Vehicles>& rows, float r);
/// Whether a spawn point this far from the player (metres) may make a car.
bool spawn_distance_allowed(float distance, int min_distance, int destroy_distance);

/// A point of the traffic's way with a trigger volume. A car heading here takes one of the next points on arrival.
class AIWaypoint final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> nextWaypoint;
  engine::Ref<TrafficJunction> junction;  ///< The crossing this point lies in, on a way through it.
  /// The way's first point, at the stop line: a car waits here until the crossing lets it through on `path`.
  bool gate = false;
  JunctionPath path;

  /// A car heading here has arrived: it is given one of the next points, drawn uniformly.
  void Reach(AIVehicle& car);

 private:
  void on_trigger_enter(engine::Collider& other) override;
};

/// The controller of one traffic network, parent of its spawn points: the table, the distances and the count.
class AIController final : public engine::Component {
 public:
  std::vector<Vehicles> vehiclesToInstantiate;
  int minDistanceToInstantiate = 60;  ///< Metres.
  int distanceToDestroy = 160;        ///< Metres.
  int timeToIntantiate = 6;           ///< Seconds between a spawn point's tries.
  int timeToCheck = 2;                ///< Seconds between counts.
  bool canInstantiate = true;         ///< Fewer cars than maxVehicles at the last count.
  int maxVehicles = 30;
  float maxRandon = 0;  ///< The total of the weights.
  engine::Ref<engine::Object> player;

  /// A spawn point made a car: the count between two checks must not pass maxVehicles either.
  void Made();

 private:
  void on_start() override;
  engine::Routine CheckVehicles();

  int counted_ = 0;  // cars at the last count, and those made since
};

/// A spawn point on a lane, with a trigger volume that must be clear for a car to be made.
class AIInstantiate final : public engine::Component {
 public:
  engine::Ref<AIController> controller;
  engine::Ref<engine::Object> nextWaypoint;  ///< The first point of cars made here.
  int currentColliders = 0;                  ///< Bodies and people inside the volume at the last try.

  /// Makes a car here when the rules allow it; the car, or null.
  engine::Object* InstantiateVehicle();

 private:
  void on_start() override;
  engine::Routine Spawn();
  int count_inside() const;
  bool seen() const;
};

/// A volume that switches its objects on while the player is inside it and off when he leaves.
class AIOtimization final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> objects;

 private:
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
  void show(bool on);
};

/// Switches the traffic networks and lights on or off by the saved choice, when its object wakes.
class LoadTrafego final : public engine::Component {
 public:
  std::vector<engine::Ref<engine::Object>> ItensDoTrafego;

 private:
  void on_load() override;
};

/// Whether any camera sees a box, or has it in plain sight nearer than its far plane. Things appear and vanish
/// only where nobody looks.
bool in_view(const engine::Bounds& box);

}  // namespace game
