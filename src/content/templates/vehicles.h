#pragma once
// The player's vehicles: one table of motorbikes, cars, buses and trucks with their tuning, and the builder that
// makes each one's template (its model, wheels, colliders, controller).

#include <string>
#include <vector>

#include "content/art/vehicles.h"
#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace content::templates {

/// The four kinds of vehicle.
enum class VehicleCategory { motorbike, car, bus, truck };

/// One vehicle model and how it drives. Tuning goes here, never into the controllers' formulas.
struct VehicleSpec {
  std::string name;  ///< The template's name, also the workshop's key prefix.
  VehicleCategory category = VehicleCategory::car;
  // Body.
  content::art::VehicleKind model = content::art::VehicleKind::compact;  ///< What it wears.
  int variant = 0;                                                       ///< The model's body variant.
  float wheel_mass = 25;  ///< Kilograms: how hard the engine and the brakes turn a wheel.
  // Tuning.
  float mass = 1300;                         ///< Kilograms.
  float power = 45;                          ///< The controller's torque factor.
  float boost_power = 60;                    ///< Torque factor of the nitro or the wheelie boost.
  engine::Vec3 centre_of_mass{0, 0.45f, 0};  ///< Local to the root, which stands on the ground.
  float springs = 25000;                     ///< Newtons per metre.
  float dampers = 1500;                      ///< Newton seconds per metre.
  float suspension = 0.2f;                   ///< Metres of travel.
  float max_steer = 25;                      ///< Degrees.
  float brake_power = 8000;                  ///< Newton metres.
  float top_speed = 190;                     ///< Km/h at which the speed limiter cuts the engine.
  bool front_drive = false, rear_drive = true;
};

/// Every vehicle, motorbikes first, then cars, buses and trucks.
const std::vector<VehicleSpec>& vehicle_specs();
/// The vehicle of that template name, or null.
const VehicleSpec* find_vehicle(const std::string& name);
/// Builds a vehicle into `root` from its model, standing on its wheels at y = 0 and facing +z.
void build_vehicle(engine::Object& root, const VehicleSpec& spec);
/// The rigid body and the colliders of a car's, bus's or truck's body, from its model and its tuning.
void add_vehicle_body(engine::Object& root, const art::VehicleModel& model, const VehicleSpec& spec);
/// Registers every vehicle's template under its name, and the wheel dust's template.
void register_vehicle_templates();
/// The scene's skid marks: one object at the origin that draws every tyre mark.
void add_skidmarks();

}  // namespace content::templates
