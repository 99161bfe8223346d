#pragma once
// What makes a built vehicle usable by a character: its facts, its camera set, and its driver's door or saddle.

#include "content/templates/vehicles.h"

namespace engine {
class Object;
}

namespace content::templates {

/// Adds the vehicle facts, the chase and interior cameras and the driver's seat to a vehicle built by
/// build_vehicle, from the model's first seat and its door: the driver's door for cars, buses and trucks, the
/// saddle for motorbikes.
void add_vehicle_seats(engine::Object& root, const art::VehicleModel& model);

}  // namespace content::templates
