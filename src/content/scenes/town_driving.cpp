// What driving needs in a map beyond its streets: the pump panel, and the spawner of the player's chosen vehicle.

#include "content/scenes/town_parts.h"
#include "content/screens/fuel_pump_panel.h"
#include "engine/scene/world.h"
#include "game/vehicle/vehicle_spawner.h"

namespace content::town {

namespace {

/// Coins a unit of fuel. A multiple of 4: the pump adds a quarter unit a frame and charges a quarter of the price.
constexpr int kFuelPrice = 8;
static_assert(kFuelPrice % 4 == 0, "a quarter unit of fuel must cost whole coins");

void vehicle_spawner(const MapPlan& plan, engine::Object& root) {
  auto places = plan.places_of(PlaceKind::VehicleSpawn);
  if (places.empty()) return;
  engine::Object& o = engine::world().create("InstanteCar", &root);
  o.set_position(places.front()->position + Vec3(0, 0.1f, 0));
  o.set_euler({0, places.front()->heading, 0});
  o.add<game::InstanteCar>();
}

}  // namespace

void build_driving(const MapPlan& plan, engine::Object& root) {
  screens::build_fuel_pump_panel(kFuelPrice);
  vehicle_spawner(plan, root);
}

}  // namespace content::town
