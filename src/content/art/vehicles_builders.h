#pragma once
// The builders behind vehicle_model(), one family to a file.

#include "content/art/vehicles.h"

namespace content::art {

VehicleModel build_compact(int variant);
VehicleModel build_coupe();
VehicleModel build_pickup();

VehicleModel build_scooter();
VehicleModel build_street_bike();
VehicleModel build_dirt_bike();

VehicleModel build_city_bus();
VehicleModel build_minibus();
VehicleModel build_box_truck();
VehicleModel build_tipper();

/// A vehicle's paint: its own material, so that each keeps its own colour.
Material vehicle_paint(const std::string& vehicle_name, unsigned color);

}  // namespace content::art
