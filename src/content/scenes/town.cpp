/*
 * Turns a map plan into a scene and holds the geometry helpers that the town's parts share.
 * build_town only queues steps; they run later, in order, sharing the plan and a root object that
 * the first step creates. Models are prepared before the parts that place them, and the player's
 * core is built before driving, guidance and police. The helpers lay strips and kerbs over the
 * terrain, sort geometry into square cells and wall in the map.
 */
#include "content/scenes/town.h"

#include "content/scenes/gameplay_core.h"

#include <cmath>
#include <future>

#include "content/art/render_bridge.h"
#include "content/scenes/block_detail.h"
#include "content/scenes/seafront.h"
#include "content/scenes/town_details.h"
#include "content/scenes/town_missions.h"
#include "content/scenes/town_parts.h"
#include "content/scenes/town_people.h"
#include "content/scenes/town_police.h"
#include "content/screens/loading_screen.h"
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/scene/world.h"
#include "game/character/foot_step.h"

namespace content {

namespace town {

// Yaw 0 faces -z: (0, -1) gives 0 and (-1, 0) gives 90 degrees.
float yaw_facing(Vec2 facing) { return glm::degrees(std::atan2(-facing.x, -facing.y)); }

engine::Mat4 stand(const Vec3& at, float yaw) { return art::place(at, {0, yaw, 0}); }

art::MeshBuilder& CellMeshes::at(const Vec3& p) {
  // floor, not a plain cast, which rounds towards zero and would merge the cells on both sides of
  // 0 into one.
  std::pair<int, int> key{static_cast<int>(std::floor(p.x / kCell)), static_cast<int>(std::floor(p.z / kCell))};
  auto it = cells_.find(key);
  if (it == cells_.end()) it = cells_.emplace(key, art::MeshBuilder(name_)).first;
  return it->second;
}

// Cells without triangles make no object. Clearing the builders at the end means a second call
// spawns only what was added since.
void CellMeshes::spawn(engine::Object& parent) {
  for (auto& [key, builder] : cells_)
    if (builder.triangle_count() > 0) {
      art::Model m = builder.build();
      engine::Object& o = art::spawn(m, name_, &parent);
      if (collide_) {
        // The collider uses the same mesh that is drawn, so feet meet exactly what is seen.
        o.add<engine::MeshCollider>().mesh = m.mesh;
        o.set_layer(game::FootStep::kLevelLayer);  // walked on: the feet step on it
      }
      if (!tag_.empty()) o.set_tag(tag_);
      if (detail_to_ > 0) {
        // The switch lives beside the cell, which it hides.
        auto& detail = engine::world().create(name_, &parent).add<BlockDetail>();
        detail.near = &o;
        // The key times the cell size is the cell's lower corner: key (-1, 2) covers x from -kCell
        // to 0 and z from 2 to 3 kCell.
        detail.min = Vec2(float(key.first), float(key.second)) * kCell;
        detail.max = detail.min + Vec2(kCell);
        detail.detail_to = detail_to_;
      }
    }
  cells_.clear();
}

// Seen along +z, right is +x: (0, 1) gives (1, 0). A unit vector stays one, so offsets along it
// are in metres.
Vec2 right_of(Vec2 dir) { return {dir.y, -dir.x}; }

art::Shape ribbon(const MapPlan& plan, Vec2 a, Vec2 b, float left, float right, float lift, float step) {
  art::Shape s;
  const float len = glm::distance(a, b);
  // Ends that coincide give an empty shape, since the direction would divide by zero.
  if (len < 1e-3f) return s;
  const Vec2 dir = (b - a) / len, r = right_of(dir);
  // Cut finer than the terrain's own grid, along and across, so that the strip never sinks into it.
  const int n = std::max(1, static_cast<int>(std::ceil(len / std::min(step, 4.0f))));
  // A strip 10 m wide is cut into 3, none wider than 4 m.
  const int m = std::max(1, static_cast<int>(std::ceil((right - left) / 4.0f)));
  const uint32_t base = static_cast<uint32_t>(s.positions.size());
  for (int i = 0; i <= n; ++i)
    for (int j = 0; j <= m; ++j) {
      Vec2 p = a + dir * (len * float(i) / float(n)) + r * (left + (right - left) * float(j) / float(m));
      s.add_vertex({p.x, terrain_height(plan, p.x, p.y) + lift, p.y});
    }
  // Vertices lie row by row, m + 1 to a row: with m = 3, at(2, 1) is 9.
  auto at = [&](int i, int j) { return base + static_cast<uint32_t>(i * (m + 1) + j); };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < m; ++j) s.add_quad(at(i, j), at(i + 1, j), at(i + 1, j + 1), at(i, j + 1));
  return s;
}

art::Shape slab(const MapPlan& plan, Vec2 a, Vec2 b, float left, float right, float lift, float height, float step) {
  art::Shape s = ribbon(plan, a, b, left, right, lift + height, step);
  const float len = glm::distance(a, b);
  if (len < 1e-3f) return s;
  const Vec2 dir = (b - a) / len, r = right_of(dir);
  // The same count as in ribbon, so that the sides meet the top at the same points; change both
  // together or gaps open on uneven ground.
  const int n = std::max(1, static_cast<int>(std::ceil(len / std::min(step, 4.0f))));
  // Adds a fresh vertex on each call, so the sides share none with the top. The foot goes 0.3
  // below the lift, to stay buried where the ground dips.
  auto v = [&](int i, float across, bool top) {
    Vec2 p = a + dir * (len * float(i) / float(n)) + r * across;
    return s.add_vertex({p.x, terrain_height(plan, p.x, p.y) + (top ? lift + height : lift - 0.3f), p.y});
  };
  for (int i = 0; i < n; ++i) {
    s.add_quad(v(i, left, false), v(i + 1, left, false), v(i + 1, left, true), v(i, left, true));
    // Wound the opposite way to the left side, so that both face outwards.
    s.add_quad(v(i, right, false), v(i, right, true), v(i + 1, right, true), v(i + 1, right, false));
  }
  s.add_quad(v(0, left, false), v(0, left, true), v(0, right, true), v(0, right, false));
  s.add_quad(v(n, left, false), v(n, right, false), v(n, right, true), v(n, left, true));
  return s;
}

// Samples the centre and the four corners of the turned rectangle, yaw in degrees. A building set
// at this height has none of those points hanging in the air.
float lowest_ground(const MapPlan& plan, Vec2 centre, Vec2 half, float yaw) {
  const float c = std::cos(glm::radians(yaw)), s = std::sin(glm::radians(yaw));
  float low = plan.ground(centre.x, centre.y);
  for (float i : {-1.0f, 1.0f})
    for (float j : {-1.0f, 1.0f}) {
      Vec2 local{i * half.x, j * half.y};
      // Positive yaw turns +z towards +x.
      Vec2 p = centre + Vec2(local.x * c + local.y * s, -local.x * s + local.y * c);
      low = std::min(low, plan.ground(p.x, p.y));
    }
  return low;
}

void add_box_collider(engine::Object& object, const Vec3& size, const Vec3& center) {
  auto& box = object.add<engine::BoxCollider>();
  box.size = size;
  box.center = center;
}

void build_edge(const MapPlan& plan, engine::Object& root) {
  engine::Object& edge = engine::world().create("Limite", &root);
  constexpr float kHeight = 400, kThick = 4;
  const Vec2 h = plan.half_size;
  // Moved out by half the thickness, so that the inner face lies exactly on the map's edge. The
  // extra length of this pair closes the corners.
  add_box_collider(edge, {2 * h.x + 2 * kThick, kHeight, kThick}, {0, 0, h.y + kThick / 2});
  add_box_collider(edge, {2 * h.x + 2 * kThick, kHeight, kThick}, {0, 0, -h.y - kThick / 2});
  add_box_collider(edge, {kThick, kHeight, 2 * h.y}, {h.x + kThick / 2, 0, 0});
  add_box_collider(edge, {kThick, kHeight, 2 * h.y}, {-h.x - kThick / 2, 0, 0});
}

}  // namespace town

namespace {

using engine::Vec3;

}  // namespace

void build_town(engine::SceneBuild& build, std::shared_ptr<const MapPlan> plan) {
  // The steps run after this function has returned, so the root lives in a shared holder that they
  // capture by value. It is empty until the first step fills it, and later steps dereference it
  // unchecked.
  auto root = std::make_shared<engine::Ref<engine::Object>>();
  auto in_root = [plan, root](void (*part)(const MapPlan&, engine::Object&)) {
    return [plan, root, part] { part(*plan, **root); };
  };
  build.step(0.2f, [plan, root] {
    *root = &engine::world().create(plan->scene);
    engine::Object& sun = engine::world().create("Sol", root->get());
    set_afternoon_light(sun, 400.0f);
    // The sun may cast every kind of shadow; the graphics settings decide, and they are off unless the player turns
    // them on. Without them corners are darkened in the vertex colours, and people and cars have blob shadows.
    sun.get<engine::Light>()->shadows = engine::ShadowMode::Soft;
  });
  // The first visit models every distinct building and piece of furniture, side by side; later visits reuse them.
  build.step(3.0f, [] {
    // These two run on other threads while prepare_blocks runs on this one, so the three must not
    // change anything in common without a lock.
    auto places = std::async(std::launch::async, town::prepare_places);
    auto furniture = std::async(std::launch::async, town::prepare_furniture);
    town::prepare_blocks();
    // Waits for the thread and passes on any exception it threw; the building steps need the
    // finished models.
    places.get();
    furniture.get();
  });
  build.step(1.0f, in_root(town::build_ground));
  build.step(2.0f, in_root(town::build_roads));
  build.step(2.0f, in_root(town::build_blocks));
  build.step(1.0f, in_root(town::build_furniture));
  build.step(1.0f, in_root(town::build_places));
  build.step(0.3f, [plan, root] {
    town::build_edge(*plan, **root);
    // The hub, the display, the scene's input, the loading screen and the chosen character at the start point.
    const Place* spawn = plan->places_of(PlaceKind::Spawn).front();
    build_gameplay_core(spawn->position, spawn->heading);
    town::build_driving(*plan, **root);
  });
  build.step(0.2f, [plan, root] {
    // Takes the shared pointer, not a reference as the other parts do, so it can keep the plan
    // beyond the build.
    build_guidance(plan, **root);
    town::build_police(*plan, **root);
  });
  build.step(0.5f, in_root(town::build_traffic));
  build.step(1.5f, in_root(town::build_people));
  build.step(0.2f, [plan, root] {
    town::build_notices();
    town::build_scenery_motion(*plan, **root);
  });
}

void build_cidade(engine::SceneBuild& build) { build_town(build, std::make_shared<MapPlan>(cidade_plan())); }
void build_vila(engine::SceneBuild& build) { build_town(build, std::make_shared<MapPlan>(vila_plan())); }

}  // namespace content
