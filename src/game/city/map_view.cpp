/*
 * Draws the town as flat coloured polygons and sets icons over it. Ground points in metres pass
 * through MapFraming::to_view, which turns and scales them about the framing's centre; drawing and
 * icons share it, so they stay aligned at any heading or zoom. Painting goes from land and sea to
 * roads to route, each layer covering those before it.
 */
#include "game/city/map_view.h"

#include <array>
#include <cmath>

#include "engine/scene/object.h"
#include "engine/ui/rect.h"
#include "game/city/navigator.h"

namespace game {

namespace {

using engine::Vec2;
using engine::ui::MeshBuilder;

constexpr int kDiscSides = 10;

/// A filled polygon of already placed corners.
void polygon(MeshBuilder& mesh, const std::vector<Vec2>& corners, const engine::Color& color) {
  // Every corner takes the middle of the white sprite, so the polygon shows its plain colour.
  const engine::Rect uv = engine::ui::Sprite::white().uv();
  std::vector<Vec2> uvs(corners.size(), uv.center());
  mesh.fan(corners, uvs, color);
}

void disc(MeshBuilder& mesh, Vec2 centre, float radius, const engine::Color& color) {
  std::vector<Vec2> corners;
  corners.reserve(kDiscSides);
  for (int i = 0; i < kDiscSides; ++i) {
    // Steps of 36 degrees. The flat sides cut in by about 5% of the radius, under 0.2 units on a
    // route 7 wide.
    float a = 2 * glm::pi<float>() * float(i) / kDiscSides;
    corners.push_back(centre + Vec2(std::cos(a), std::sin(a)) * radius);
  }
  polygon(mesh, corners, color);
}

/// A band of this width from a to b, with round ends so that bands meet without gaps.
void band(MeshBuilder& mesh, Vec2 a, Vec2 b, float width, const engine::Color& color) {
  Vec2 along = b - a;
  float len = glm::length(along);
  // Guards the division below; a band this short draws nothing, not even its round ends.
  if (len < 1e-3f) return;
  // The unit normal times half the width: from (0, 0) to (10, 0) at width 4, side is (0, 2) and
  // the corners lie at y 2 and -2.
  Vec2 side = Vec2(-along.y, along.x) / len * (width * 0.5f);
  polygon(mesh, {a + side, a - side, b - side, b + side}, color);
  disc(mesh, a, width * 0.5f, color);
  disc(mesh, b, width * 0.5f, color);
}

}  // namespace

Vec2 MapFraming::to_view(Vec2 ground) const {
  // The view's up is the heading's forward on the ground, its right the heading's right.
  const float h = glm::radians(heading);
  // With heading 90, forward is +x: a point 10 m along +x from the centre, at 2 units per metre,
  // lands at (0, 20), straight up the view.
  const Vec2 forward{std::sin(h), std::cos(h)}, right{std::cos(h), -std::sin(h)};
  const Vec2 d = ground - centre;
  return Vec2(glm::dot(d, right), glm::dot(d, forward)) * units_per_metre;
}

void MapView::populate(MeshBuilder& mesh, const engine::Rect& rect) {
  mesh.set_texture(nullptr);
  const Vec2 middle = rect.center();
  draw_ground(mesh, middle);
  if (map) draw_roads(mesh, middle);
  draw_route(mesh, middle);
}

void MapView::draw_ground(MeshBuilder& mesh, Vec2 middle) const {
  if (!map) return;
  const Vec2 h = map->half_size;
  auto corner = [&](float x, float z) { return middle + framing.to_view({x, z}); };
  polygon(mesh, {corner(-h.x, -h.y), corner(h.x, -h.y), corner(h.x, h.y), corner(-h.x, h.y)}, land);
  // Land is a rectangle about the origin, and the sea covers it below sea_z. A sea_z at or beyond
  // the lower edge means no sea.
  if (map->sea_z > -h.y) {
    // The sea runs on past the map's edge, as far as the eye goes.
    const float far = 4 * std::max(h.x, h.y);
    polygon(mesh, {corner(-far, -far), corner(far, -far), corner(far, map->sea_z), corner(-far, map->sea_z)}, sea);
  }
}

void MapView::draw_roads(MeshBuilder& mesh, Vec2 middle) const {
  for (const MapRoad& r : map->roads) {
    // At 0.5 units per metre a 6 m road would be 3 units wide and is drawn at the default minimum
    // of 4.
    float width = std::max(min_road, r.width * framing.units_per_metre);
    band(mesh, middle + framing.to_view(r.a), middle + framing.to_view(r.b), width, r.drivable ? road : path);
  }
}

void MapView::draw_route(MeshBuilder& mesh, Vec2 middle) const {
  if (!navigator || !navigator->navigating()) return;
  const auto& line = navigator->route();
  std::vector<Vec2> points;
  points.reserve(line.size() + 1);
  // The route starts under the arrow, wherever the player has got to since it was found.
  if (show_player) points.push_back(player);
  // The player's place stands in for the route's first point. A route of a single point keeps it,
  // so there is still a band to draw.
  points.insert(points.end(), line.begin() + (show_player && line.size() > 1 ? 1 : 0), line.end());
  // Written as i + 1 because size() - 1 would wrap round on an empty list.
  for (size_t i = 0; i + 1 < points.size(); ++i)
    band(mesh, middle + framing.to_view(points[i]), middle + framing.to_view(points[i + 1]), route_width, route_color);
}

void MapView::draw_arrow(MeshBuilder& mesh, Vec2 middle) const {
  mesh.set_texture(nullptr);
  // An arrowhead pointing the way the player faces, relative to the view's up.
  const float a = glm::radians(player_yaw - framing.heading);
  const Vec2 forward{std::sin(a), std::cos(a)}, right{std::cos(a), -std::sin(a)};
  const Vec2 at = middle + framing.to_view(player);
  const float s = arrow_size;
  // Tip and tail are 0.6 and 0.4 of the size from the player: 15.6 and 10.4 units at 26.
  const Vec2 tip = at + forward * (s * 0.6f), back = at - forward * (s * 0.4f);
  const Vec2 notch = at - forward * (s * 0.15f);
  const engine::Color outline = engine::Color::rgb(0x101418);
  // The larger dark shape goes first and leaves a rim round the arrow. Both lists start at the
  // tip, from which a fan can cover a shape that is hollow at the notch.
  polygon(mesh,
          {tip + forward * 3.0f, back - right * (s * 0.5f + 3) - forward * 2.0f, notch - forward * 3.0f,
           back + right * (s * 0.5f + 3) - forward * 2.0f},
          outline);
  polygon(mesh, {tip, back - right * (s * 0.5f), notch, back + right * (s * 0.5f)}, arrow);
}

bool MapMarks::place(engine::ui::Icon& icon, Vec2 ground, bool pin) const {
  auto* own = view->object().get<engine::ui::Rect>();
  auto* rect = icon.object().get<engine::ui::Rect>();
  if (!own || !rect) return false;
  const Vec2 half = Vec2(own->rect().w, own->rect().h) * 0.5f;
  Vec2 at = view->framing.to_view(ground);
  const bool inside = std::abs(at.x) <= half.x && std::abs(at.y) <= half.y;
  if (!inside && pin) {
    // Along the way to the target, just inside the edge.
    const Vec2 room = glm::max(half - rect->size_delta * 0.5f, Vec2(1));
    // One factor for both axes keeps the direction. With room (90, 90), a target at (300, 50)
    // gives 0.3 and stands at (90, 15). The small floor avoids dividing by zero on an axis.
    const float shrink = std::min(room.x / std::max(std::abs(at.x), 1e-3f), room.y / std::max(std::abs(at.y), 1e-3f));
    at *= std::min(shrink, 1.0f);
  }
  rect->anchored_position = at;
  return inside || pin;
}

void MapMarks::after_frame() {
  if (!view) return;
  for (const Mark& m : places) {
    if (!m.icon) continue;
    if (!m.follows) {
      m.icon->object().set_active(place(*m.icon, m.ground, false));
      continue;
    }
    const bool live = m.follow && m.follow->active();
    // place runs only when live, so an empty follow is not dereferenced.
    m.icon->object().set_active(live && place(*m.icon, {m.follow->position().x, m.follow->position().z}, false));
  }
  if (!target) return;
  auto mark = view->navigator ? view->navigator->target_mark() : std::nullopt;
  // Without a mark the target is hidden and the empty optional is not read.
  target->object().set_active(mark && place(*target, *mark, pin_target));
}

}  // namespace game
