#pragma once
// The pump panel of a map's fuel stations.

namespace game {
class FuelStationUI;
}

namespace content::screens {

/// Builds the scene's pump panel, hidden, and the component that runs it, with this price per unit of fuel.
game::FuelStationUI& build_fuel_pump_panel(int fuel_price);

}  // namespace content::screens
