/*
 * Each frame, writes the speed and fuel of the vehicle whose panel is up to the display.
 * show_driven_vehicle picks the car or the motorbike; show_speed notices a change of vehicle by
 * comparing ui.utils and has take_vehicle look up its tank, and let_go undoes that once neither
 * panel is shown. What lasts between frames lives in UIManager: utils, currentFuelManager and
 * lastFuel. The gauge comes last, since the steps before it decide which tank is current.
 */
#include "game/vehicle/vehicle_display.h"

#include <string>

#include "engine/scene/object.h"
#include "engine/ui/text.h"
#include "game/shell/ui_manager.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/fuel.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/veiculo_utils.h"

namespace game {

int fuel_gauge_level(float current_fuel, int capacity) {
  // The capacity check keeps the division from running on zero. With 27 of 50 units, 0.54 * 10 is
  // cut down to 5.
  return capacity > 0 ? static_cast<int>(current_fuel / static_cast<float>(capacity) * 10) : 0;
}

bool low_fuel(float current_fuel, int capacity) {
  // The fifth is an integer division: a capacity of 48 gives 9, so 9.5 units is not low yet, and a
  // capacity below 5 never warns.
  return current_fuel > 0 && current_fuel <= static_cast<float>(capacity / 5);
}

namespace {

bool shown(const engine::Ref<engine::Object>& o) { return o && o->active(); }

void set_active(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->set_active(on);
}

/// A newly shown vehicle: its facts, and its tank switched on.
void take_vehicle(UIManager& ui, engine::Object& vehicle) {
  ui.utils = vehicle.get<VeiculoUtils>();
  ui.currentFuelManager = vehicle.get_in_children<FuelManager>(true);
  if (ui.currentFuelManager) ui.currentFuelManager->set_enabled(true);
  set_active(ui.fuel, ui.currentFuelManager != nullptr);
}

void show_speed(UIManager& ui, engine::Component* vehicle, const engine::Ref<engine::ui::Text>& speedometer) {
  if (!vehicle) return;
  if (ui.utils.get() != vehicle->get<VeiculoUtils>()) take_vehicle(ui, vehicle->object());
  if (ui.utils && speedometer) speedometer->set(std::to_string(static_cast<int>(ui.utils->Velocidade)));
}

/// Nobody drives: the speedometers empty and the last tank stops burning.
void let_go(UIManager& ui) {
  // utils doubles as the sign that a vehicle was on display, so the texts are emptied once and not
  // on each frame on foot.
  if (ui.utils) {
    ui.utils = nullptr;
    if (ui.VelocimetroCarro) ui.VelocimetroCarro->set("");
    if (ui.VelocimetroMoto) ui.VelocimetroMoto->set("");
  }
  if (!ui.currentFuelManager) return;
  ui.currentFuelManager->set_enabled(false);
  set_active(ui.noFuelWarning, false);
  // Not left over the on-foot display either.
  set_active(ui.lowFuelWarning, false);
  ui.currentFuelManager = nullptr;
  set_active(ui.fuel, false);
}

void draw_gauge(UIManager& ui) {
  const FuelManager& tank = *ui.currentFuelManager;
  const int n = fuel_gauge_level(tank.currentFuel, tank.capacity);
  // Redrawn only when the level changes.
  if (n < 1) {
    if (!ui.fuelSprites.empty() && shown(ui.fuelSprites.front()))
      for (auto& segment : ui.fuelSprites) set_active(segment, false);
  } else if (static_cast<float>(n) != ui.lastFuel) {
    // Segment 0 counts as well: level 3 lights segments 0 to 3.
    for (int i = 0; i < static_cast<int>(ui.fuelSprites.size()); ++i) set_active(ui.fuelSprites[i], i <= n);
  }
  ui.lastFuel = static_cast<float>(n);
  set_active(ui.noFuelWarning, tank.currentFuel <= 0);
  set_active(ui.lowFuelWarning, low_fuel(tank.currentFuel, tank.capacity));
}

}  // namespace

void show_driven_vehicle(UIManager& ui) {
  if (shown(ui.CarUI))
    show_speed(ui, ui.carTarget.get(), ui.VelocimetroCarro);
  else if (shown(ui.MotoUI))
    show_speed(ui, ui.bike.get(), ui.VelocimetroMoto);
  else
    let_go(ui);
  if (ui.currentFuelManager) draw_gauge(ui);
}

}  // namespace game
