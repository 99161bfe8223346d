/*
 * Fits a built vehicle with its fuel tank and, on a car, the loader of its wheels; both functions
 * look up the controller on the root, so they must run after it has been added and its wheels
 * assigned.
 */
#include "content/templates/vehicle_extras.h"

#include <vector>

#include "content/art/vehicles.h"
#include "content/templates/wheel_pack.h"
#include "engine/scene/object.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/fuel.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/wheel_pack.h"

namespace content::templates {

void add_fuel_tank(engine::Object& root) {
  auto& tank = root.add<game::FuelManager>();
  // A root carries one of the two controllers, and the lookup of the other gives null.
  tank.vehicleController = root.get<PDV::VehicleControl>();
  tank.bikeController = root.get<game::BikeControl>();
}

void add_wheel_loader(engine::Object& root, const char* nome_carro, float radius, float width) {
  auto* car = root.get<PDV::VehicleControl>();
  if (!car) return;
  const auto& w = car->carWheels.wheels;
  std::vector<engine::Object*> slots;
  for (const engine::Ref<engine::Object>& wheel : {w.frontRight, w.frontLeft, w.backRight, w.backLeft})
    if (engine::Object* slot = wheel ? wheel->find(art::vehicle_parts::kWheelModel) : nullptr) slots.push_back(slot);
  // All or nothing: unless all four slots are found no loader is added, so the car never gets pack
  // wheels on some corners only.
  if (slots.size() != 4) return;
  auto& loader = root.add<game::LoadRodas>();
  for (engine::Object* slot : slots) loader.RodasParent.push_back(slot);
  loader.packRodas = wheel_pack(radius, width);
  loader.RodaPadrao = 0;
  loader.NomeCarro = nome_carro;
}

}  // namespace content::templates
