#pragma once
// The driving displays of the heads-up display: the car's and the motorbike's speedometers, and the fuel gauge with
// its warnings that both share.

#include <vector>

namespace engine {
class Object;
namespace ui {
class Text;
}
}  // namespace engine

namespace game {
class UIManager;
}

namespace content::screens {

/// What the heads-up display's bridge binds: the displays, hidden, under the display's canvas.
struct VehicleHud {
  engine::Object* CarUI = nullptr;   ///< Shown while a car is driven; its speedometer is `VelocimetroCarro`.
  engine::Object* MotoUI = nullptr;  ///< Shown while a motorbike is ridden.
  engine::ui::Text* VelocimetroCarro = nullptr;
  engine::ui::Text* VelocimetroMoto = nullptr;
  engine::Object* fuel = nullptr;            ///< The fuel gauge.
  std::vector<engine::Object*> fuelSprites;  ///< Its segments, from empty to full.
  engine::Object* noFuelWarning = nullptr;   ///< "Sem combustível".
  engine::Object* lowFuelWarning = nullptr;  ///< "Pouco combustível".
};

/// The number of segments of the fuel gauge: one for each tenth of a tank.
inline constexpr int kFuelSegments = 10;

VehicleHud build_vehicle_hud(engine::Object& canvas);
/// Builds the displays and hands them to the display's bridge.
void build_vehicle_hud(engine::Object& canvas, game::UIManager& bridge);

}  // namespace content::screens
