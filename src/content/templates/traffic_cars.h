#pragma once
// The street traffic's cars: the player's cars and vans, each in a paint and on wheels drawn when it is made, with
// a driver at the wheel, driven along the lanes until someone takes the car from him.

#include <vector>

#include "game/city/traffic_network.h"

namespace content::templates {

/// The traffic's spawn table: a template for each kind of car, weighted by how common it is in the street.
std::vector<game::Vehicles> traffic_car_table();
/// Registers every traffic car's template.
void register_traffic_car_templates();

}  // namespace content::templates
