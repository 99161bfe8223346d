#include "content/templates/vehicle_extras.h"

#include "content/templates/wheel_pack.h"
#include "engine/scene/object.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/fuel.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/wheel_pack.h"

namespace content::templates {

void add_fuel_tank(engine::Object& root) {
  auto& tank = root.add<game::FuelManager>();
  tank.vehicleController = root.get<game::PDV::VehicleControl>();
  tank.bikeController = root.get<game::BikeControl>();
}

void add_wheel_loader(engine::Object& root, const std::vector<engine::Object*>& slots, const char* nome_carro,
                      float radius, float width) {
  auto& loader = root.add<game::LoadRodas>();
  for (engine::Object* slot : slots) loader.RodasParent.push_back(slot);
  loader.packRodas = wheel_pack(radius, width);
  loader.RodaPadrao = 0;
  loader.NomeCarro = nome_carro;
}

}  // namespace content::templates
