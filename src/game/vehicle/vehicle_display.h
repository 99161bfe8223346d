#pragma once
// The driving part of the display's frame: the speed of the vehicle shown, its tank switched on only while it is
// shown, and the fuel gauge with its low and empty warnings.

namespace game {

class UIManager;

/// The fuel gauge's level: the tank in tenths, rounded down.
int fuel_gauge_level(float current_fuel, int capacity);
/// The low-fuel warning shows from a fifth of the tank (in whole units) down to just above empty.
bool low_fuel(float current_fuel, int capacity);

/// Runs once a frame, after the seat hand-over has shown the car's or the motorbike's display.
void show_driven_vehicle(UIManager& ui);

}  // namespace game
