#pragma once
// The radar on the heads-up display, and the icons that every map of the town wears.

#include <memory>
#include <string>
#include <vector>

#include "game/city/map_view.h"
#include "game/city/road_map.h"

namespace engine {
class Object;
}

namespace game {
class GlobalObjects;
class Navigator;
}  // namespace game

namespace content::screens {

/// A mark on the maps for an object that comes and goes, such as a mission's point: shown while it is active.
struct LiveMark {
  engine::Object* object = nullptr;
  std::string icon;
  engine::Color color;
};

/// The radar below the need bars: the map turning under the player, the route, the places and the wanted flag.
/// Becomes the hub's RadarUI, which the hub hides behind full-screen menus.
engine::Object& build_minimap(game::GlobalObjects& hub, std::shared_ptr<const game::RoadMap> map,
                              game::Navigator& navigator, const std::vector<LiveMark>& live = {});

/// A map view stretched over `parent`, with an icon for each place of its map and the target's mark.
game::MapView& add_map(engine::Object& parent, std::shared_ptr<const game::RoadMap> map, game::Navigator& navigator,
                       float icon_size, bool pin_target, const std::vector<LiveMark>& live = {});

}  // namespace content::screens
