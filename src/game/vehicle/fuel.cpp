/*
 * Burns a vehicle's fuel while its tank is enabled and runs the pump panel that refills it for
 * coins. A collider entering the pump's trigger leads to its tank, which OpenInterface takes over
 * with the engine cut; on_frame then adds fuel and refreshes the price until Close hands control
 * back. currentVehicle marks the visit in progress, and the cost of a hold gathers in priceTemp
 * until end_hold charges it.
 */
#include "game/vehicle/fuel.h"

#include <string>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "engine/ui/text.h"
#include "game/shell/global_objects.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/vehicle_control.h"

namespace game {

namespace {
std::string price_text(int coins) { return "-R$ " + std::to_string(coins); }
}  // namespace

// ---- The tank ----

void FuelManager::on_start() {
  // The tank starts disabled, so on_frame burns nothing until something enables the component.
  set_enabled(false);
  currentFuel = static_cast<float>(capacity);
}

void FuelManager::on_frame() {
  // At 0.1 units a second a full tank of 100 lasts 1000 seconds of enabled time.
  currentFuel -= consumption * engine::time().delta;
  if (currentFuel <= 0) {
    set_no_fuel(true);
    currentFuel = 0;
  }
}

void FuelManager::set_no_fuel(bool empty) {
  if (vehicleController) vehicleController->noFuel = empty;
  if (bikeController) bikeController->noFuel = empty;
}

void FuelManager::SetControll(bool on) {
  if (on) {
    // A dry tank keeps the engine cut even when control is handed back.
    set_no_fuel(currentFuel <= 0);
    return;
  }
  set_no_fuel(true);
  clear_inputs();
}

void FuelManager::clear_inputs() {
  // What the display last wrote would otherwise drive the car off the moment the pump hands it back.
  for (Drivetrain* d :
       {static_cast<Drivetrain*>(vehicleController.get()), static_cast<Drivetrain*>(bikeController.get())})
    if (d) d->accelFwd = d->accelBack = d->steerAmount = 0;
}

// ---- The pump's panel ----

void FuelStationUI::on_start() {
  if (txt1L) txt1L->set(price_text(fuelPrice));
}

void FuelStationUI::OpenInterface(FuelManager* tank) {
  // Settles any open hold first, because priceTemp is reset below and its coins would be lost.
  end_hold();
  currentVehicle = tank;
  if (tank) tank->SetControll(false);
  if (fuelStationCanvas) fuelStationCanvas->set_active(true);
  priceTemp = 0;
}

void FuelStationUI::Fill(bool status) {
  if (status) {
    filling = true;
    holding_ = true;
    priceTemp = 0;
  } else {
    end_hold();
  }
}

void FuelStationUI::FillFull() {
  if (!currentVehicle) return;
  // The hold is charged on its own; fullPrice, last computed in on_frame, then covers only what
  // was still lacking.
  end_hold();
  currentVehicle->currentFuel = static_cast<float>(currentVehicle->capacity);
  charge(fullPrice);
  show_buttons(false);
  filling = false;
}

void FuelStationUI::Close() {
  end_hold();
  if (fuelStationCanvas) fuelStationCanvas->set_active(false);
  if (currentVehicle) currentVehicle->SetControll(true);
  currentVehicle = nullptr;
}

void FuelStationUI::on_frame() {
  if (!currentVehicle) return;
  FuelManager& tank = *currentVehicle;
  if (filling) {
    tank.currentFuel += kFillPerFrame;
    // At 8 coins a unit each frame adds 2 coins for its quarter unit, so four frames cost the full
    // 8.
    priceTemp += fuelPrice / 4;
  }
  // Counts as full from one unit below capacity: a tank of 100 closes the panel at 99.
  const bool full = tank.currentFuel >= static_cast<float>(tank.capacity - 1);
  if (full) end_hold();
  show_buttons(!full);
  // The cast drops the fraction, so a part unit is priced as a whole one: 40.75 of 100 at 8 coins
  // gives 8 * 60 = 480.
  fullPrice = fuelPrice * (tank.capacity - static_cast<int>(tank.currentFuel));
  if (txtFull) txtFull->set(price_text(fullPrice));
  if (full) Close();
}

void FuelStationUI::end_hold() {
  filling = false;
  // Without this test a button release after the panel had already ended the hold would charge a
  // second time.
  if (!holding_) return;
  holding_ = false;
  charge(priceTemp);
  priceTemp = 0;
}

void FuelStationUI::show_buttons(bool show) {
  if (btn1L) btn1L->set_active(show);
  if (btnFull) btnFull->set_active(show);
}

void FuelStationUI::charge(int coins) {
  if (GlobalObjects::instance) GlobalObjects::instance->Purchase(coins);
}

// ---- The pump ----

void FuelStation::on_start() {
  if (!fuelUi) fuelUi = engine::world().find_first<FuelStationUI>();
}

void FuelStation::on_trigger_enter(engine::Collider& other) {
  // A vehicle's tank sits on the object of its body's collider, or on the body that the collider joins.
  FuelManager* tank = other.object().get<FuelManager>();
  if (!tank)
    if (engine::Rigidbody* body = other.attached_rigidbody()) tank = body->object().get<FuelManager>();
  if (!tank || !fuelUi) return;
  // The other colliders of a vehicle already at the pump must not start its visit again.
  if (fuelUi->currentVehicle == tank) return;
  fuelUi->OpenInterface(tank);
}

}  // namespace game
