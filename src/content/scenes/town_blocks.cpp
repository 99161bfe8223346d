// The blocks between the roads: pastel flats with shop fronts in the centre and on the seafront, small stacked houses
// with water tanks on the hill. Each distinct building is modelled once and placed many times; each block is merged
// into a few meshes and swaps to plain shapes in the distance.

#include <cmath>
#include <future>

#include "content/art/materials.h"
#include "content/art/models.h"
#include "content/art/render_bridge.h"
#include "content/scenes/block_detail.h"
#include "content/scenes/town_parts.h"
#include "engine/core/random.h"
#include "engine/render/static_batch.h"
#include "engine/scene/world.h"
#include "game/weapons/surface.h"

namespace content::town {

using engine::Color;

namespace {

constexpr float kFlatDepth = 14.0f;
constexpr float kFloor = 3.0f, kShopFloor = 3.6f;  // storey heights, metres, as the kit builds them

struct Building {
  art::Model model;
  art::Model far;  ///< A plain shape of the same size, for the distance.
  Vec3 size;       ///< Metres: along the street, up, back from the street.
};

/// A window strip on one face: the pane texture repeated once per column.
art::Shape window_strip(float width, float height, int columns) {
  art::Shape s = art::panel(width, height);
  for (Vec2& uv : s.uvs) uv.x *= float(columns);
  return s;
}

/// The far shape of a building: its walls, a row of windows on each storey of each face and the roof's edge.
art::Model plain(const Vec3& size, Color wall, float first_floor, float storey, bool tank = false) {
  art::MeshBuilder b("predio distante");
  const float body = size.y - 0.6f;
  b.add(art::box({size.x, body, size.z}).box_uv(0.25f), art::place({0, body / 2, 0}), wall,
        b.material(art::materials::plaster()));
  b.add(art::box({size.x + 0.1f, 0.6f, size.z + 0.1f}), art::place({0, size.y - 0.3f, 0}), Color::rgb(0xe8e4da),
        b.material(art::materials::concrete()));
  const int window = b.material(art::materials::window());
  for (float y = first_floor + 0.8f; y + 1.4f < body; y += storey)
    for (int face = 0; face < 4; ++face) {
      bool across = face % 2 == 0;
      float w = (across ? size.x : size.z) - 1.0f, out = (across ? size.z : size.x) / 2 + 0.02f;
      engine::Mat4 turn = art::place({0, 0, 0}, {0, 90.0f * float(face), 0});
      b.add(window_strip(w, 1.4f, std::max(1, static_cast<int>(w / 2.6f))), turn * art::place({0, y + 0.7f, -out}),
            Color::rgb(0xffffff), window);
    }
  if (tank)
    b.add(art::cylinder(0.6f, 1.0f, 8), art::place({0, size.y - 0.3f, 0}), Color::rgb(art::colors::kTankBlue),
          b.material(art::materials::paint()));
  return b.build();
}

/// The town's flats: a few widths and heights, each in its own colour.
const std::vector<Building>& flats() {
  static const std::vector<Building> all = [] {
    const float widths[] = {12, 16, 20, 14, 18};
    const int floors[] = {3, 5, 8, 4, 10, 6, 11, 7, 4, 9};
    std::vector<std::future<Building>> jobs;
    for (int i = 0; i < 10; ++i)
      jobs.push_back(std::async(std::launch::async, [&, i] {
        art::ApartmentBlock p;
        p.width = widths[i % 5];
        p.depth = kFlatDepth;
        p.floors = floors[i];
        p.color = art::colors::kPastels[i % std::size(art::colors::kPastels)];
        p.seed = static_cast<uint32_t>(i + 3);
        Vec3 size{p.width, kShopFloor + kFloor * float(p.floors - 1) + 0.6f, p.depth};
        return Building{art::apartment_block(p), plain(size, Color::rgb(p.color), kShopFloor, kFloor), size};
      }));
    std::vector<Building> out;
    for (auto& j : jobs) out.push_back(j.get());
    return out;
  }();
  return all;
}

const std::vector<Building>& houses() {
  static const std::vector<Building> all = [] {
    std::vector<std::future<Building>> jobs;
    for (uint32_t seed = 1; seed <= 8; ++seed)
      jobs.push_back(std::async(std::launch::async, [seed] {
        art::Model m = art::hillside_house(seed);
        Vec3 size = m.mesh->bounds.size();
        return Building{m, plain(size, Color::rgb(0xc08a6a), 0, kFloor, true), size};
      }));
    std::vector<Building> out;
    for (auto& j : jobs) out.push_back(j.get());
    return out;
  }();
  return all;
}

/// Room that a place needs kept free of buildings, metres around it.
float room_for(PlaceKind kind) {
  switch (kind) {
    case PlaceKind::FuelStation: return 16;
    case PlaceKind::FootballPitch: return 40;
    case PlaceKind::Hospital: return 14;
    case PlaceKind::Jump: return 14;
    case PlaceKind::Apartment: return 12;
    case PlaceKind::ParkedVehicle:
    case PlaceKind::Spawn:
    case PlaceKind::Ramp:
    case PlaceKind::Cash:
    case PlaceKind::Gun: return 0;
    default: return 9;
  }
}

bool reserved(const MapPlan& plan, Vec2 centre, float half) {
  for (const Place& p : plan.places) {
    float room = room_for(p.kind);
    if (room > 0 && glm::distance(Vec2(p.position.x, p.position.z), centre) < room + half) return true;
  }
  return false;
}

/// One block as it is filled: detailed buildings, their plain shapes and their colliders.
struct BlockParts {
  engine::Object* near;
  engine::Object* far;
  engine::Object* solid;
  int count = 0;
};

void place(const MapPlan& plan, BlockParts& parts, const Building& b, Vec2 centre, float yaw, float stretch = 1) {
  float y = plan.ground(centre.x, centre.y);
  const Vec3 at{centre.x, y, centre.y};
  const Vec3 scale{stretch, 1, 1};
  const float low = lowest_ground(plan, centre, {b.size.x * stretch / 2, b.size.z / 2}, yaw);
  art::spawn(b.model, "Predio", parts.near, art::place(at, {0, yaw, 0}, scale));
  art::spawn(b.far, "Predio", parts.far, art::place(at, {0, yaw, 0}, scale));
  if (low < y - 0.05f) {
    // On a slope the downhill side stands on a plinth.
    art::MeshBuilder plinth("base");
    plinth.add(art::box({b.size.x * stretch, y - low + 0.3f, b.size.z}).box_uv(0.5f), engine::Mat4(1),
               Color::rgb(0xb0a898), plinth.material(art::materials::concrete()));
    art::spawn(plinth.build(), "Base", parts.near, art::place({at.x, (y + low) / 2 - 0.15f, at.z}, {0, yaw, 0}));
  }
  engine::Object& solid = engine::world().create("Predio", parts.solid);
  solid.set_position({at.x, (low + y + b.size.y) / 2 - 0.3f, at.z});
  solid.set_euler({0, yaw, 0});
  add_box_collider(solid, {b.size.x * stretch, b.size.y + (y - low) + 0.6f, b.size.z});
  solid.set_tag(game::surface_tags::kBrick);  // what a bullet chips from the walls
  ++parts.count;
}

/// A row of flats along one side of a block, fronts facing out, from `from` to `to` along the side.
/// How tall the flats of a district stand, metres.
struct Heights {
  float low, high;
};
Heights heights_of(District d) {
  switch (d) {
    case District::Seafront: return {18, 40};
    case District::Village: return {0, 14};
    default: return {0, 26};
  }
}

void row(const MapPlan& plan, BlockParts& parts, Vec2 from, Vec2 to, Vec2 out, Heights h, engine::Random& rng) {
  const float length = glm::distance(from, to);
  const Vec2 dir = (to - from) / length;
  std::vector<int> picks;
  float used = 0;
  std::vector<int> fit;
  for (int i = 0; i < static_cast<int>(flats().size()); ++i)
    if (flats()[i].size.y >= h.low && flats()[i].size.y <= h.high) fit.push_back(i);
  while (!fit.empty()) {
    int i = fit[rng.range(0, static_cast<int>(fit.size()))];
    if (used + flats()[i].size.x > length + 4) break;
    picks.push_back(i);
    used += flats()[i].size.x;
  }
  if (picks.empty()) return;
  // The row is stretched a little to close the gaps at its ends.
  const float stretch = length / used;
  float t = 0;
  for (int i : picks) {
    const Building& b = flats()[i];
    float w = b.size.x * stretch;
    Vec2 centre = from + dir * (t + w / 2) - out * (kFlatDepth / 2);
    if (!reserved(plan, centre, w / 2)) place(plan, parts, b, centre, yaw_facing(out), stretch);
    t += w;
  }
}

/// A part of a block that is merged, and swapped for its plain shapes, on its own.
BlockParts begin_part(engine::Object& block, const char* name) {
  engine::Object& part = engine::world().create(name, &block);
  return {&engine::world().create("Perto", &part), &engine::world().create("Longe", &part),
          &engine::world().create("Colisores", &part)};
}

void finish_part(BlockParts& parts, Vec2 min, Vec2 max, float detail_to) {
  engine::StaticBatch::combine(*parts.near);
  engine::StaticBatch::combine(*parts.far);
  auto& detail = parts.near->parent()->add<BlockDetail>();
  detail.near = parts.near;
  detail.far = parts.far;
  detail.min = min;
  detail.max = max;
  detail.detail_to = detail_to;
  parts.far->set_active(false);
}

/// Four rows of flats round the block, fronts facing the streets. Each row has its own detail, so that the rows
/// across the block from the camera, hidden behind the near ones, draw as plain shapes.
void fill_flats(const MapPlan& plan, const Block& k, engine::Object& block, engine::Random& rng) {
  const Heights h = heights_of(k.district);
  const float d = kFlatDepth;
  struct Side {
    Vec2 from, to, out;
  };
  const Side sides[] = {{{k.min.x, k.min.y}, {k.max.x, k.min.y}, {0, -1}},
                        {{k.max.x, k.max.y}, {k.min.x, k.max.y}, {0, 1}},
                        {{k.min.x, k.max.y - d}, {k.min.x, k.min.y + d}, {-1, 0}},
                        {{k.max.x, k.min.y + d}, {k.max.x, k.max.y - d}, {1, 0}}};
  for (const Side& side : sides) {
    BlockParts parts = begin_part(block, "Fileira");
    row(plan, parts, side.from, side.to, side.out, h, rng);
    Vec2 back = -side.out * d;
    finish_part(parts, glm::min(side.from, side.to + back), glm::max(side.from, side.to + back), 32.0f);
  }
}

/// Houses stacked up the hill on a loose grid, fronts facing down the slope, with alleys between them.
void fill_houses(const MapPlan& plan, const Block& k, BlockParts& parts, engine::Random& rng) {
  constexpr float kPitch = 8.0f;
  for (float z = k.min.y + kPitch / 2; z < k.max.y - 3; z += kPitch)
    for (float x = k.min.x + kPitch / 2; x < k.max.x - 3; x += kPitch) {
      if (rng.value() < 0.18f) continue;
      Vec2 centre{x + rng.range(-1.2f, 1.2f), z + rng.range(-1.2f, 1.2f)};
      if (reserved(plan, centre, 4)) continue;
      // Keep off the roads and stairs that climb through the hill.
      int road = -1;
      Vec3 near = plan.roads.nearest_point({centre.x, 0, centre.y}, &road);
      if (road >= 0 &&
          glm::distance(Vec2(near.x, near.z), centre) < RoadGraph::width(plan.roads.roads()[road].kind) / 2 + 6)
        continue;
      const Building& b = houses()[rng.range(0, static_cast<int>(houses().size()))];
      place(plan, parts, b, centre, (rng.value() < 0.8f ? 0.0f : 180.0f) + rng.range(-6.0f, 6.0f));
    }
}

}  // namespace

void prepare_blocks() {
  flats();
  houses();
}

void build_blocks(const MapPlan& plan, engine::Object& root) {
  engine::Object& all = engine::world().create("Quadras", &root);
  engine::Random rng(17);
  for (const Block& k : plan.blocks) {
    engine::Object& block = engine::world().create("Quadra", &all);
    if (k.district != District::Hillside) {
      fill_flats(plan, k, block, rng);
      continue;
    }
    // The hill's houses are many and small: their detail is only worth drawing close by.
    BlockParts parts = begin_part(block, "Casas");
    fill_houses(plan, k, parts, rng);
    finish_part(parts, k.min, k.max, 35.0f);
  }
}

}  // namespace content::town
