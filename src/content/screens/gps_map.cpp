#include "content/screens/gps_map.h"

#include <algorithm>

#include "content/screens/kit.h"
#include "content/screens/minimap.h"
#include "content/screens/select_on_show.h"
#include "engine/ui/layout.h"
#include "game/city/gps.h"
#include "game/city/navigator.h"

namespace content::screens {

namespace {

constexpr float kMargin = 36;
constexpr float kListWidth = 700;
constexpr Vec2 kMapSize{980, 980};  ///< Canvas units at zoom 1: the map fills the screen's height.
constexpr float kGpsIcon = 44;

/// The list of destinations, with the close button at its foot.
Panel destination_list(Kit& kit, game::Navigator& navigator, const std::vector<GpsDestination>& destinations,
                       game::MapaGps& gps) {
  Panel list = kit.panel({0, 0.5f}, {kListWidth, 1080 - 2 * kMargin}, "Destinos");
  rect_of(list.object()).anchored_position = {kMargin, 0};
  list.title("GPS");
  engine::Object* first = nullptr;
  // Two to a row, so that every kind of place fits beside the map.
  for (size_t i = 0; i < destinations.size(); i += 2) {
    Panel row = list.row();
    for (size_t k = i; k < std::min(i + 2, destinations.size()); ++k) {
      const GpsDestination& d = destinations[k];
      // The destination's own component decides what the click does.
      ui::Button& b = row.button(
          d.label, [] {}, d.icon, d.fixed || !d.nearest_of.empty());
      auto& destination = b.object().add<game::BotaoDestino>();
      destination.navigator = &navigator;
      destination.destino = d.fixed;
      for (engine::Object* o : d.nearest_of) destination.possibilidades.emplace_back(o);
      if (!first) first = &b.object();
    }
  }
  list.gap(theme().spacing);
  list.button("Fechar", gps, &game::MapaGps::Fechar, "close");
  if (first) kit.canvas().add<SelectOnShow>().first = first;
  return list;
}

}  // namespace

game::MapaGps& build_gps_map(std::shared_ptr<const game::RoadMap> map, game::Navigator& navigator,
                             const std::vector<GpsDestination>& destinations, const std::vector<LiveMark>& live) {
  Kit kit("MapaGPS", 30);
  ui::Image& backdrop = ui::make_image(kit.canvas(), engine::Color::rgb(0x0b1016, 0.96f), "Fundo");
  rect_of(backdrop.object()).stretch();
  // The map's window, right of the list; the container in it is panned and scaled.
  engine::Object& window = ui::make_element(&kit.canvas(), "Janela");
  rect_of(window).stretch({kListWidth + 2 * kMargin, kMargin, kMargin, kMargin});
  window.add<ui::RectMask>();
  engine::Object& container = ui::make_element(&window, "Container", kMapSize);
  game::MapView& view = add_map(container, map, navigator, kGpsIcon, false, live);
  view.min_road = 5;
  view.route_width = 9;
  view.arrow_size = 34;
  auto& gps = kit.canvas().add<game::MapaGps>();
  gps.mapContainerTransform = container.get<ui::Rect>();
  gps.mapImageSize = kMapSize;
  gps.view = &view;
  Panel list = destination_list(kit, navigator, destinations, gps);
  gps.controls = list.object().get<ui::Rect>();
  kit.canvas().set_active(false);
  return gps;
}

}  // namespace content::screens
