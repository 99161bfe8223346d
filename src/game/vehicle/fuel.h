#pragma once
// Fuel: a vehicle's tank that empties while it is driven and cuts the engine when dry, and the pumps that fill it
// for money.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
namespace ui {
class Text;
}
}  // namespace engine

namespace PDV {
class VehicleControl;
}

namespace game {

class BikeControl;

/// A vehicle's fuel tank. It burns only while enabled, which the heads-up display does while the vehicle is the
/// one shown; when dry it cuts the engine of whichever controller it has.
class FuelManager final : public engine::Component {
 public:
  engine::Ref<PDV::VehicleControl> vehicleController;  ///< May be none.
  engine::Ref<BikeControl> bikeController;             ///< May be none.
  int capacity = 100;                                  ///< Units of fuel.
  float consumption = 0.1f;                            ///< Units a second.
  float currentFuel = 100;                             ///< Units; full when the tank starts.

  /// Off: the engine is cut and the driving inputs that the display wrote are cleared. On: the engine runs unless the
  /// tank is dry.
  void SetControll(bool on);

 private:
  void on_start() override;
  void on_frame() override;
  void set_no_fuel(bool empty);
  void clear_inputs();
};

/// A pump's panel: fill while the button is held, fill to full, the prices, and the charge through the hub.
class FuelStationUI final : public engine::Component {
 public:
  static constexpr float kFillPerFrame = 0.25f;  ///< Units a frame while the fill button is held.

  engine::Ref<engine::Object> fuelStationCanvas;  ///< The panel.
  engine::Ref<FuelManager> currentVehicle;        ///< The tank being filled; none while the panel is closed.
  bool filling = false;                           ///< The fill button is held.
  int fuelPrice = 0;                           ///< Coins a unit; a multiple of 4, so a quarter unit costs whole coins.
  engine::Ref<engine::Object> btn1L, btnFull;  ///< The hold-to-fill and fill-to-full buttons.
  engine::Ref<engine::ui::Text> txt1L, txtFull;  ///< The price of a unit and of a full tank.
  int fullPrice = 0;                             ///< Coins to fill the tank up.
  int priceTemp = 0;                             ///< Coins of the fuel taken by the current hold.

  /// A tank drove in: cut its engine, show the panel.
  void OpenInterface(FuelManager* tank);
  /// The fill button's press (true) and release (false).
  void Fill(bool status);
  void FillFull();
  void Close();

 private:
  void on_start() override;
  void on_frame() override;
  /// Ends a hold: the fuel it took is charged here, once, whether the button was released or the panel stopped it.
  void end_hold();
  void show_buttons(bool show);
  void charge(int coins);

  bool holding_ = false;  // a press whose fuel is not charged yet
};

/// A pump's trigger volume: a vehicle with a tank that drives in opens the scene's pump panel.
class FuelStation final : public engine::Component {
 public:
  engine::Ref<FuelStationUI> fuelUi;  ///< Found by type when it starts.

 private:
  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace game
