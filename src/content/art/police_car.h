#pragma once
// The police car: the four-door saloon in the police's white and blue, with a light bar on the roof and a push bar
// at the front.

#include "content/art/vehicles.h"

namespace content::art {

/// The light bar's lit lamps: parts drawn only while their side flashes.
namespace police_parts {
inline constexpr const char* kLightBar = "LightBar";
inline constexpr const char* kRedLamp = "LightBarRed";
inline constexpr const char* kBlueLamp = "LightBarBlue";
}  // namespace police_parts

/// The police car's model, modelled on first use and shared afterwards.
VehicleModel police_car_model();

}  // namespace content::art
