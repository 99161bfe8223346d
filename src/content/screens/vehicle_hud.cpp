/*
 * Builds the driving displays in the bottom right corner: one speedometer each for the car and the
 * motorbike, and a fuel gauge with two warnings that serve both. One entry point creates the
 * elements under the canvas and returns pointers to them; the other calls it and copies those
 * pointers to the bridge. Every display, gauge and warning starts hidden, and nothing here updates
 * them, so showing them, writing the speed and lighting the segments fall to whoever holds the
 * pointers.
 */
#include "content/screens/vehicle_hud.h"

#include <string>

#include "content/lang/texts.h"
#include "content/screens/kit.h"
#include "engine/scene/object.h"
#include "game/shell/ui_manager.h"

namespace content::screens {

namespace {

constexpr float kMargin = 36;  ///< Canvas units between the display and the screen's bottom edge.
// The heights also set how the panels stack, and the equal widths keep their edges in line. With a
// theme spacing of 16, the gauge sits 150 + 8 above the margin and ends at 228, and the warnings
// start at 150 + 70 + 16 = 236.
constexpr Vec2 kSpeedSize{360, 150};
constexpr Vec2 kGaugeSize{360, 70};
constexpr Vec2 kWarningSize{360, 64};
constexpr float kSegmentGap = 6;

const engine::Color kLowColor = engine::Color::rgb(0xF2B84B);
const engine::Color kFullColor = engine::Color::rgb(0x7BD88F);

/// The bottom right corner, `up` canvas units above the margin, clear of the vehicle that the chase view centres.
void bottom_corner(engine::Object& o, Vec2 size, float up) {
  ui::Rect& r = rect_of(o);
  // The anchor and the pivot are both the bottom right corner, so the offset is the gap to the
  // screen's edges and a panel grows up and to the left.
  r.set_anchor({1, 0}, size, {-kMargin, kMargin + up});
  r.pivot = {1, 0};
}

/// The speed in large figures over "km/h", with the vehicle's icon beside it.
ui::Text& speedometer(engine::Object& display, const std::string& icon) {
  ui::Image& panel = ui::make_panel(display, theme(), "Velocimetro");
  panel.raycast_target = false;
  bottom_corner(panel.object(), kSpeedSize, 0);
  ui::Icon& i = ui::make_icon(panel.object(), theme(), icon, theme().icon_size * 1.2f);
  i.color = theme().accent;
  ui::Rect& ir = rect_of(i.object());
  ir.set_anchor({0, 0.5f}, {kSpeedSize.y * 0.6f, kSpeedSize.y * 0.6f}, {theme().padding, 0});
  ir.pivot = {0, 0.5f};
  ui::Text& speed = ui::make_text(panel.object(), theme(), "0", theme().title_size * 1.5f, ui::TextAnchor::MiddleRight);
  speed.style.font = ui::FontStyle::Bold;
  // The left inset, 0.7 of the height, keeps the figures off the icon, and the one based on the
  // small text size leaves a line for the unit below them.
  rect_of(speed.object()).stretch({kSpeedSize.y * 0.7f, theme().small_size * 1.2f, theme().padding, 0});
  ui::Text& unit = ui::make_text(panel.object(), theme(), "km/h", theme().small_size, ui::TextAnchor::LowerRight);
  unit.color = theme().text_dim;
  rect_of(unit.object()).stretch({kSpeedSize.y * 0.7f, theme().spacing * 0.5f, theme().padding, 0});
  return speed;
}

// Makes a full-screen root that starts inactive. Its children stay active themselves, so switching
// the root alone shows or hides the whole display.
engine::Object& display(engine::Object& canvas, const char* name) {
  engine::Object& d = ui::make_element(&canvas, name);
  rect_of(d).stretch();
  d.set_active(false);
  return d;
}

/// The gauge: a pump icon, then a row of segments that light from the left, red at the bottom of the tank.
void gauge(engine::Object& canvas, VehicleHud& hud) {
  ui::Image& panel = ui::make_panel(canvas, theme(), "Combustivel");
  panel.raycast_target = false;
  bottom_corner(panel.object(), kGaugeSize, kSpeedSize.y + theme().spacing * 0.5f);
  ui::Icon& i = ui::make_icon(panel.object(), theme(), "local_gas_station", kGaugeSize.y * 0.6f);
  i.color = theme().text_dim;
  ui::Rect& ir = rect_of(i.object());
  ir.set_anchor({0, 0.5f}, {kGaugeSize.y * 0.6f, kGaugeSize.y * 0.6f}, {theme().spacing, 0});
  ir.pivot = {0, 0.5f};
  const float left = theme().spacing * 1.5f + kGaugeSize.y * 0.6f, right = theme().spacing;
  // Ten segments have nine gaps between them, hence the minus one. With a spacing of 16, left is
  // 24 + 42 = 66 and right is 16, so each segment is (360 - 66 - 16 - 54) / 10 = 22.4 wide.
  const float width = (kGaugeSize.x - left - right - kSegmentGap * (kFuelSegments - 1)) / kFuelSegments;
  const float height = kGaugeSize.y * 0.45f;
  for (int s = 0; s < kFuelSegments; ++s) {
    // An empty slot under each segment, so that the level reads as a share of the tank.
    ui::Image& slot = ui::make_image(panel.object(), theme().track, "Vazio " + std::to_string(s));
    slot.raycast_target = false;
    ui::Rect& sr = rect_of(slot.object());
    sr.set_anchor({0, 0.5f}, {width, height}, {left + s * (width + kSegmentGap), 0});
    sr.pivot = {0, 0.5f};
    // Segments 0 and 1 are red, 2 and 3 amber, and 4 to 9 green. The colour belongs to the
    // position and does not change with the level.
    engine::Color c = s < 2 ? theme().danger : s < 4 ? kLowColor : kFullColor;
    ui::Image& seg = ui::make_image(slot.object(), c, "Segmento " + std::to_string(s));
    seg.raycast_target = false;
    rect_of(seg.object()).stretch();
    // The lit segment goes into the list, not its slot, so hiding one uncovers the empty slot
    // behind it. The order must stay left to right, because an index stands for a tenth of the
    // tank.
    hud.fuelSprites.push_back(&seg.object());
  }
  panel.object().set_active(false);
  hud.fuel = &panel.object();
}

// Both warnings are placed at the same spot above the gauge, so they are meant to be shown one at
// a time.
engine::Object& warning(engine::Object& canvas, const char* name, const std::string& text, engine::Color color,
                        const std::string& icon) {
  ui::Image& panel = ui::make_panel(canvas, theme(), name);
  panel.raycast_target = false;
  bottom_corner(panel.object(), kWarningSize, kSpeedSize.y + kGaugeSize.y + theme().spacing);
  ui::Icon& i = ui::make_icon(panel.object(), theme(), icon, kWarningSize.y * 0.6f);
  i.color = color;
  ui::Rect& ir = rect_of(i.object());
  ir.set_anchor({0, 0.5f}, {kWarningSize.y * 0.6f, kWarningSize.y * 0.6f}, {theme().spacing, 0});
  ir.pivot = {0, 0.5f};
  ui::Text& t = ui::make_text(panel.object(), theme(), text, theme().small_size, ui::TextAnchor::MiddleCenter);
  t.style.font = ui::FontStyle::Bold;
  t.color = color;
  lang::translate(t);
  rect_of(t.object()).stretch({kWarningSize.y * 0.6f + theme().spacing, 0, theme().spacing, 0});
  panel.object().set_active(false);
  return panel.object();
}

}  // namespace

VehicleHud build_vehicle_hud(engine::Object& canvas) {
  VehicleHud hud;
  hud.CarUI = &display(canvas, "CarUI");
  hud.VelocimetroCarro = &speedometer(*hud.CarUI, "directions_car");
  hud.MotoUI = &display(canvas, "MotoUI");
  hud.VelocimetroMoto = &speedometer(*hud.MotoUI, "two_wheeler");
  gauge(canvas, hud);
  hud.noFuelWarning = &warning(canvas, "SemCombustivel", "Sem combustível!", theme().danger, "block");
  hud.lowFuelWarning = &warning(canvas, "PoucoCombustivel", "Pouco combustível", kLowColor, "local_gas_station");
  return hud;
}

void build_vehicle_hud(engine::Object& canvas, game::UIManager& bridge) {
  VehicleHud hud = build_vehicle_hud(canvas);
  bridge.CarUI = hud.CarUI;
  bridge.MotoUI = hud.MotoUI;
  bridge.VelocimetroCarro = hud.VelocimetroCarro;
  bridge.VelocimetroMoto = hud.VelocimetroMoto;
  bridge.fuel = hud.fuel;
  // Replaces the bridge's list instead of adding to it, so it holds just the segments of this
  // build.
  bridge.fuelSprites.assign(hud.fuelSprites.begin(), hud.fuelSprites.end());
  bridge.noFuelWarning = hud.noFuelWarning;
  bridge.lowFuelWarning = hud.lowFuelWarning;
}

}  // namespace content::screens
