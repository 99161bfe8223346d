#pragma once
// The stage that the showroom and the workshop share: a lit turntable podium on the promenade, with the camera that
// orbits the vehicle on it.

#include "engine/scene/object.h"

namespace content {

/// The seafront, the podium and the orbiting camera; returns the turntable that the shown vehicles stand on.
engine::Object& build_showroom_stage();

}  // namespace content

#include <string>
#include <vector>

#include "engine/render/material.h"
#include "game/vehicle/vehicle_keys.h"

namespace content {

/// A player vehicle as the shops list it: its template, its number in its category and its shared main paint.
struct ShopVehicle {
  std::string name;
  int id = 0;
  engine::MaterialPtr paint;
};

/// Every vehicle of a category, in the spawn lists' order (index = number).
std::vector<ShopVehicle> shop_vehicles(game::vehicle_keys::Category category);

}  // namespace content

namespace content::screens {
class Kit;
}
namespace engine::ui {
class Slider;
class Text;
}  // namespace engine::ui

namespace content {

/// The saved money in a corner of the screen (0..1), by the coin icon.
engine::ui::Text& shop_cash_badge(screens::Kit& kit, engine::Vec2 corner);
/// The turntable's speed, under the back button.
engine::ui::Slider& shop_turn_slider(screens::Kit& kit, float start);
/// Keeps the pad's and the keyboard's place on the shops' panels: whenever `shown` comes up while nothing is selected
/// (the pressed button went away with its panel), `first` is selected. A pad that is browsing keeps its place.
void keep_pad_focus(engine::Object& shown, engine::Object& first);
/// Back to the main menu through the loading screen.
void shop_back_to_menu();

}  // namespace content
