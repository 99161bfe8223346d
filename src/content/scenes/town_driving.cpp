// What driving needs in a map beyond its streets: the pump panel, the spawner of the player's chosen vehicle and
// the vehicles parked along the streets.

#include "content/art/render_bridge.h"
#include "content/scenes/town_parts.h"
#include "content/screens/fuel_pump_panel.h"
#include "content/templates/vehicles.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/vehicle/vehicle_spawner.h"
#include "game/vehicle/veiculo_utils.h"

namespace content::town {

namespace {

/// Coins a unit of fuel. A multiple of 4: the pump adds a quarter unit a frame and charges a quarter of the price.
constexpr int kFuelPrice = 8;
static_assert(kFuelPrice % 4 == 0, "a quarter unit of fuel must cost whole coins");

using templates::VehicleCategory;

/// The spawn list of a category: every vehicle of that kind, in the table's order, which every list shares.
std::vector<game::InstanteCar::Veiculo> spawn_list(VehicleCategory category) {
  std::vector<game::InstanteCar::Veiculo> out;
  for (const templates::VehicleSpec& spec : templates::vehicle_specs())
    if (spec.category == category)
      out.push_back({spec.name, art::shared_material(art::vehicle_model(spec.model, spec.variant).paint), nullptr});
  return out;
}

void vehicle_spawner(const MapPlan& plan, engine::Object& root) {
  auto places = plan.places_of(PlaceKind::VehicleSpawn);
  if (places.empty()) return;
  engine::Object& o = engine::world().create("InstanteCar", &root);
  o.set_position(places.front()->position + Vec3(0, 0.1f, 0));
  o.set_euler({0, places.front()->heading, 0});
  auto& spawner = o.add<game::InstanteCar>();
  spawner.Carros = spawn_list(VehicleCategory::car);
  spawner.Motos = spawn_list(VehicleCategory::motorbike);
  spawner.Onibus = spawn_list(VehicleCategory::bus);
  spawner.Caminhoes = spawn_list(VehicleCategory::truck);
}

void ensure_vehicle_templates() {
  for (const templates::VehicleSpec& spec : templates::vehicle_specs())
    if (!engine::templates().has(spec.name)) {
      templates::register_vehicle_templates();
      return;
    }
}

}  // namespace

void build_driving(const MapPlan& plan, engine::Object& root) {
  ensure_vehicle_templates();
  screens::build_fuel_pump_panel(kFuelPrice);
  vehicle_spawner(plan, root);
}

}  // namespace content::town
