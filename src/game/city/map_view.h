#pragma once
// A drawn map of the town: ground, sea, roads, the navigator's route and the player's arrow, turned and scrolled
// as its owner says, and the places' icons and the target's mark over it.

#include <memory>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text.h"
#include "game/city/road_map.h"

namespace game {

class Navigator;

/// How a map view looks at the town: which point is in the middle, which way is up and how near it is.
struct MapFraming {
  engine::Vec2 centre{0, 0};  ///< x and z, metres, drawn in the middle of the view.
  float heading = 0;          ///< Degrees: the yaw that points up the view (0 is north, +z).
  float units_per_metre = 1;  ///< Canvas units.

  /// Canvas units from the view's middle to a point of the ground (x, z).
  engine::Vec2 to_view(engine::Vec2 ground) const;
};

/// The ground, the sea, the roads, the route and the player's arrow, drawn under its rectangle's clip.
class MapView final : public engine::ui::Graphic {
 public:
  std::shared_ptr<const RoadMap> map;
  engine::Ref<Navigator> navigator;
  MapFraming framing;
  /// Where the player stands and faces; no arrow while none.
  bool show_player = false;
  engine::Vec2 player{0, 0};
  float player_yaw = 0;   ///< Degrees.
  float min_road = 4;     ///< Canvas units: the narrowest a road is drawn.
  float route_width = 7;  ///< Canvas units.
  float arrow_size = 26;  ///< Canvas units, tip to tail.

  engine::Color land = engine::Color::rgb(0x2c3a2f), sea = engine::Color::rgb(0x1d4e74),
                road = engine::Color::rgb(0xb9bcb5), path = engine::Color::rgb(0x8a8472),
                route_color = engine::Color::rgb(0x3ea6ff), arrow = engine::Color::rgb(0xffffff);

  void populate(engine::ui::MeshBuilder& mesh, const engine::Rect& rect) override;
  /// The player's arrow, for the MapArrow drawn over the icons.
  void draw_arrow(engine::ui::MeshBuilder& mesh, engine::Vec2 middle) const;

 private:
  void draw_ground(engine::ui::MeshBuilder& mesh, engine::Vec2 middle) const;
  void draw_roads(engine::ui::MeshBuilder& mesh, engine::Vec2 middle) const;
  void draw_route(engine::ui::MeshBuilder& mesh, engine::Vec2 middle) const;
};

/// The player's arrow of a map view, drawn over the view's icons: its rectangle covers the view's.
class MapArrow final : public engine::ui::Graphic {
 public:
  engine::Ref<MapView> view;

  void populate(engine::ui::MeshBuilder& mesh, const engine::Rect& rect) override {
    if (view && view->show_player) view->draw_arrow(mesh, rect.center());
  }
};

/// The icons over a map view, kept upright while the map turns: one for each place and the target's mark, shown
/// only while the navigator guides. With `pin_target`, a target beyond the view's edge stands at the edge in its
/// direction.
class MapMarks final : public engine::Component {
 public:
  struct Mark {
    engine::Ref<engine::ui::Icon> icon;
    engine::Vec2 ground;  ///< x and z, metres.
    /// A mark that follows this object while it is active and hides while it is not, such as a mission's point.
    engine::Ref<engine::Object> follow;
    bool follows = false;
  };

  engine::Ref<MapView> view;
  std::vector<Mark> places;
  engine::Ref<engine::ui::Icon> target;
  bool pin_target = false;

 private:
  void after_frame() override;
  /// Puts an icon over its point of the ground; false when the point lies outside the view.
  bool place(engine::ui::Icon& icon, engine::Vec2 ground, bool pin) const;
};

}  // namespace game
