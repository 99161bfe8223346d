/*
 * Builds the radar from nested parts: a rounded frame, a masked window inside it, and a map view
 * with its icons and the player's arrow. add_map makes the view and its marks under whatever
 * parent it is given, so it does not depend on the radar. build_minimap then adds the frame, the
 * wanted flag and the Radar component that holds them together, and registers the frame with the
 * hub.
 */
#include "content/screens/minimap.h"

#include "content/screens/kit.h"
#include "engine/ui/layout.h"
#include "game/city/navigator.h"
#include "game/city/radar.h"
#include "game/shell/global_objects.h"

namespace content::screens {

namespace {

constexpr float kMargin = 36;  ///< Canvas units between the display and the screen's edge, as the HUD keeps.
constexpr Vec2 kRadarSize{400, 400};
constexpr float kRadarTop = 300;  ///< Canvas units from the top of the screen: under the need bars.
constexpr float kBorder = 6;
constexpr float kPlaceIcon = 40;
const engine::Color kTargetColor = engine::Color::rgb(0xff4a3d);

/// The animator whose bool "Procurado" the wanted level sets.
std::shared_ptr<const engine::AnimatorController> wanted_controller() {
  // Built once on first use and then shared by every radar's animator.
  static std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->add_bool("Procurado");
    // The clip gets no curves, so the one state moves nothing; the controller is there to hold the
    // bool.
    auto idle = std::make_shared<engine::AnimationClip>();
    idle->name = "Radar";
    idle->loop = true;
    c->add_layer("Base").machine.add_state("Radar", std::shared_ptr<const engine::AnimationClip>(idle));
    return c;
  }();
  return shared;
}

ui::Icon& map_icon(engine::Object& parent, const std::string& name, engine::Color color, float size) {
  ui::Icon& icon = ui::make_icon(parent, theme(), name, size);
  icon.color = color;
  icon.shadow = true;
  icon.raycast_target = false;
  // Anchored at the parent's centre, so a position of zero is the middle of the map.
  rect_of(icon.object()).set_anchor({0.5f, 0.5f}, {size, size});
  return icon;
}

/// "PROCURADO" over the radar's top edge, with the police's badge.
engine::Object& wanted_flag(engine::Object& radar) {
  ui::Image& flag = ui::make_image(radar, theme().danger, "Procurado");
  flag.set_rounded(14);
  flag.raycast_target = false;
  ui::Rect& r = rect_of(flag.object());
  r.set_anchor({0.5f, 1}, {300, 56}, {0, 8});
  ui::Icon& badge = ui::make_icon(flag.object(), theme(), "local_police", 40);
  badge.color = theme().text;
  rect_of(badge.object()).set_anchor({0, 0.5f}, {48, 48}, {34, 0});
  ui::Text& label =
      ui::make_text(flag.object(), theme(), "PROCURADO", theme().small_size, ui::TextAnchor::MiddleCenter);
  label.style.font = ui::FontStyle::Bold;
  label.color = theme().text;
  // The left inset leaves room for the badge.
  rect_of(label.object()).stretch({56, 0, 8, 0});
  flag.object().set_active(false);
  return flag.object();
}

}  // namespace

game::MapView& add_map(engine::Object& parent, std::shared_ptr<const game::RoadMap> map, game::Navigator& navigator,
                       float icon_size, bool pin_target, const std::vector<LiveMark>& live) {
  engine::Object& holder = ui::make_element(&parent, "Mapa");
  rect_of(holder).stretch();
  auto& view = holder.add<game::MapView>();
  view.raycast_target = false;
  view.map = map;
  view.navigator = &navigator;
  auto& marks = holder.add<game::MapMarks>();
  marks.view = &view;
  marks.pin_target = pin_target;
  // Places of the map have a fixed position, so `map` must not be null here. The live marks below
  // pass an empty position and the object to follow instead.
  for (const game::MapPlace& place : map->places)
    marks.places.push_back({&map_icon(holder, place.icon, place.color, icon_size), place.position});
  for (const LiveMark& m : live)
    marks.places.push_back({&map_icon(holder, m.icon, m.color, icon_size), {}, m.object, true});
  // Made after the other marks so that it lies over them, and 1.3 times their size: 52 units
  // beside the radar's icons of 40.
  marks.target = &map_icon(holder, "place", kTargetColor, icon_size * 1.3f);
  // The arrow has a full-size element of its own, made last, so that no icon covers the player.
  engine::Object& over = ui::make_element(&holder, "Jogador");
  rect_of(over).stretch();
  auto& arrow = over.add<game::MapArrow>();
  arrow.raycast_target = false;
  arrow.view = &view;
  return view;
}

engine::Object& build_minimap(game::GlobalObjects& hub, std::shared_ptr<const game::RoadMap> map,
                              game::Navigator& navigator, const std::vector<LiveMark>& live) {
  // Order 9 keeps the radar under the mission panels (20), the message box (60) and the loading
  // screen (100).
  Kit kit("Radar", 9);
  ui::Image& frame = ui::make_image(kit.canvas(), theme().panel_raised, "RadarUI");
  frame.set_rounded(18);
  frame.raycast_target = false;
  ui::Rect& r = rect_of(frame.object());
  // Heights run upwards, so the offset from the top left corner is negative: the frame covers 36
  // to 436 units from the left and 300 to 700 from the top.
  r.set_anchor({0, 1}, kRadarSize, {kMargin, -kRadarTop});
  r.pivot = {0, 1};
  engine::Object& window = ui::make_element(&frame.object(), "Janela");
  // The inset leaves 6 units of the frame visible as a border, so the map shows through 388 by 388
  // units.
  rect_of(window).stretch({kBorder, kBorder, kBorder, kBorder});
  // Cuts off whatever part of the map and its icons reaches past the window.
  window.add<ui::RectMask>();
  game::MapView& view = add_map(window, map, navigator, kPlaceIcon, true, live);
  // Set after add_map, which leaves the scale of the view to its caller.
  view.framing.units_per_metre = game::Radar::kFootUnitsPerMetre;
  auto& animator = frame.object().add<engine::Animator>();
  animator.set_controller(wanted_controller());
  auto& radar = frame.object().add<game::Radar>();
  radar.view = &view;
  radar.MiniMapa = &animator;
  radar.frame = &frame;
  // The flag hangs on the frame and not on the masked window, otherwise the part above the top
  // edge would be cut off.
  radar.flag = &wanted_flag(frame.object());
  hub.RadarUI = &frame.object();
  return frame.object();
}

}  // namespace content::screens
