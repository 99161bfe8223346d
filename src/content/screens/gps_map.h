#pragma once
// The GPS screen that the phone opens: a column of destinations beside the town's map.

#include <memory>
#include <string>
#include <vector>

#include "content/screens/minimap.h"
#include "game/city/road_map.h"

namespace engine {
class Object;
}

namespace game {
class Navigator;
class MapaGps;
}  // namespace game

namespace content::screens {

/// One button of the GPS: a fixed destination, or the nearest of several; neither stops the guidance.
struct GpsDestination {
  std::string label;
  std::string icon;
  engine::Object* fixed = nullptr;
  std::vector<engine::Object*> nearest_of;
};

/// The GPS screen, hidden until the phone opens it.
game::MapaGps& build_gps_map(std::shared_ptr<const game::RoadMap> map, game::Navigator& navigator,
                             const std::vector<GpsDestination>& destinations, const std::vector<LiveMark>& live);

}  // namespace content::screens
