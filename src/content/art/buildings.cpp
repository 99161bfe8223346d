// Blocks of flats and hillside houses: walls with real openings, panes set back in them, and the clutter of a lived-in
// facade (balconies, awnings, air conditioners, water tanks).

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/models.h"
#include "engine/core/random.h"

namespace content::art {

namespace {

Color hex(unsigned rgb) { return Color::rgb(rgb); }

constexpr float kWall = 0.25f;        ///< Metres thick.
constexpr float kFloorHeight = 3.0f;  ///< Metres, floor to floor.
constexpr float kShopFloorHeight = 3.6f;
constexpr float kParapet = 0.6f;  ///< Metres of wall above a flat roof.

/// A hole in a wall, measured along the wall from its start and up from its foot (metres).
struct Opening {
  enum Kind { window, door, shop } kind = window;
  float x = 0;  ///< Centre.
  float y = 0;  ///< Bottom.
  float width = 1.2f;
  float height = 1.4f;
};

/// The materials that walls draw with.
struct WallKit {
  MeshBuilder& b;
  int plaster, window, paint, concrete;
  Color wall;
  Color trim;  ///< Sills and bands.
};

// A wall running along +x from `at`, its outer face facing -z, with its openings glazed or closed by doors.
void add_wall(WallKit& k, const Mat4& at, float length, float height, const std::vector<Opening>& openings) {
  std::vector<engine::Rect> holes;
  for (const Opening& o : openings) holes.push_back({o.x - o.width * 0.5f, o.y, o.width, o.height});
  k.b.add(wall(length, height, kWall, holes).box_uv(0.5f), at, k.wall, k.plaster);
  for (const Opening& o : openings) {
    Vec3 centre(o.x, o.y + o.height * 0.5f, kWall * 0.55f);  // Set back into the wall.
    if (o.kind == Opening::door) {
      k.b.add(panel(o.width, o.height), at * place(centre), hex(0x6b4a32), k.paint);
      continue;
    }
    k.b.add(panel(o.width, o.height), at * place(centre), Color{}, k.window);
    if (o.kind == Opening::window)
      k.b.add(box({o.width + 0.16f, 0.06f, 0.14f}), at * place({o.x, o.y - 0.03f, -0.04f}), k.trim, k.concrete);
  }
}

WallKit wall_kit(MeshBuilder& b, const Material& wall_material, const Color& wall, const Color& trim) {
  return {b,
          b.material(wall_material),
          b.material(materials::window()),
          b.material(materials::paint()),
          b.material(materials::concrete()),
          wall,
          trim};
}

// Windows spaced evenly along a wall, one row per floor above the first `from_floor` floors.
std::vector<Opening> window_rows(float length, int floors, float first_floor, int from_floor, float spacing) {
  std::vector<Opening> out;
  int columns = std::max(1, static_cast<int>(length / spacing));
  for (int f = from_floor; f < floors; ++f)
    for (int c = 0; c < columns; ++c) {
      Opening o;
      o.x = length * (float(c) + 0.5f) / float(columns);
      o.y = first_floor + kFloorHeight * float(f - 1) + 0.9f;
      out.push_back(o);
    }
  return out;
}

void add_balcony(WallKit& k, const Vec3& at_floor, float width, const Color& rail) {
  k.b.add(box({width, 0.16f, 1.0f}), place(at_floor + Vec3(0, -0.07f, -0.5f)), k.trim, k.concrete);
  k.b.add(box({width, 0.85f, 0.06f}), place(at_floor + Vec3(0, 0.42f, -0.97f)), k.wall, k.plaster);
  for (float side : {-1.0f, 1.0f})
    k.b.add(box({0.06f, 0.85f, 0.94f}), place(at_floor + Vec3(side * (width - 0.06f) * 0.5f, 0.42f, -0.5f)), k.wall,
            k.plaster);
  k.b.add(box({width + 0.04f, 0.05f, 0.08f}), place(at_floor + Vec3(0, 0.87f, -0.97f)), rail, k.paint);
}

// A sloping shop awning in stripes of two colours, with a short flap at its edge.
void add_awning(MeshBuilder& b, int fabric, const Vec3& top_centre, float width, const Color& a, const Color& c) {
  int stripes = std::max(2, static_cast<int>(width / 0.4f));
  float w = width / float(stripes);
  for (int i = 0; i < stripes; ++i) {
    float x = top_centre.x - width * 0.5f + w * (float(i) + 0.5f);
    const Color& col = i % 2 ? c : a;
    b.add(box({w, 0.03f, 1.3f}), place({x, top_centre.y - 0.26f, top_centre.z - 0.6f}, {-24, 0, 0}), col, fabric);
    b.add(box({w, 0.22f, 0.03f}), place({x, top_centre.y - 0.64f, top_centre.z - 1.2f}), col, fabric);
  }
}

void add_air_conditioner(MeshBuilder& b, int paint, const Mat4& at) {
  b.add(box({0.75f, 0.5f, 0.3f}, 0.03f, 1), at, hex(0xe4e4e0), paint);
  b.add(cylinder(0.17f, 0.02f, 10), at * place({0.12f, 0, -0.15f}, {-90, 0, 0}), hex(0x55585a), paint);
}

// The four walls of a rectangular building, inside a footprint centred on x = 0 with its front at z = -depth/2.
// The side walls fit between the front and the back, so no two faces lie in one plane.
struct Walls {
  std::vector<Opening> front, right, back, left;
};
void add_walls(WallKit& k, float width, float depth, float height, const Walls& w) {
  const float hw = width * 0.5f, hd = depth * 0.5f, side = depth - 2 * kWall;
  add_wall(k, place({-hw, 0, -hd}), width, height, w.front);
  add_wall(k, place({hw, 0, -hd + kWall}, {0, -90, 0}), side, height, w.right);
  add_wall(k, place({hw, 0, hd}, {0, 180, 0}), width, height, w.back);
  add_wall(k, place({-hw, 0, hd - kWall}, {0, 90, 0}), side, height, w.left);
}

void add_flat_roof(WallKit& k, float width, float depth, float roof_height) {
  k.b.add(box({width - 2 * kWall, 0.2f, depth - 2 * kWall}), place({0, roof_height - 0.1f, 0}), hex(0x9d978c),
          k.concrete);
  // A coping along the top of the parapet.
  float top = roof_height + kParapet + 0.04f;
  for (float z : {-1.0f, 1.0f})
    k.b.add(box({width + 0.1f, 0.08f, kWall + 0.1f}), place({0, top, z * (depth - kWall) * 0.5f}), k.trim, k.concrete);
  for (float x : {-1.0f, 1.0f})
    k.b.add(box({kWall + 0.1f, 0.08f, depth - 2 * kWall - 0.1f}), place({x * (width - kWall) * 0.5f, top, 0}), k.trim,
            k.concrete);
}

const Occlusion kBuildingOcclusion{.rays = 16, .distance = 1.6f, .strength = 0.65f};

}  // namespace

Model apartment_block(const ApartmentBlock& p) {
  engine::Random rng(p.seed);
  const int floors = std::max(1, p.floors);
  const float width = std::max(5.0f, p.width), depth = std::max(5.0f, p.depth);
  unsigned wall_color = p.color ? p.color : colors::kPastels[rng.range(0, int(std::size(colors::kPastels)))];
  MeshBuilder b("apartment block");
  WallKit k = wall_kit(b, materials::plaster(), hex(wall_color), hex(colors::kWhitePlaster));
  int fabric = b.material(materials::fabric());
  const float ground = p.shop ? kShopFloorHeight : kFloorHeight;
  const float roof = ground + kFloorHeight * float(floors - 1);

  Walls w;
  w.front = window_rows(width, floors, ground, 1, 2.6f);
  w.back = window_rows(width, floors, ground, 1, 2.6f);
  w.right = window_rows(depth - 2 * kWall, floors, ground, 1, 3.2f);
  w.left = window_rows(depth - 2 * kWall, floors, ground, 1, 3.2f);
  // Balcony doors replace some front windows; the same columns on every floor, as builders do.
  const int columns = std::max(1, static_cast<int>(width / 2.6f));
  std::vector<bool> balcony(columns);
  for (int c = 0; c < columns; ++c) balcony[c] = rng.value() < 0.45f;
  for (size_t i = 0; i < w.front.size(); ++i)
    if (balcony[i % columns]) {
      w.front[i].y -= 0.9f;
      w.front[i].height = 2.2f;
      w.front[i].kind = Opening::shop;
    }
  // The ground floor: shop windows and a door, or a door and windows.
  const float step = width / float(columns);
  for (int c = 0; c < columns; ++c) {
    Opening o;
    o.x = step * (float(c) + 0.5f);
    bool door = c == columns / 2;
    if (p.shop) {
      o.kind = door ? Opening::door : Opening::shop;
      o.width = door ? 1.1f : step - 0.5f;
      o.height = door ? 2.3f : 2.5f;
      o.y = door ? 0 : 0.35f;
    } else {
      o.kind = door ? Opening::door : Opening::window;
      o.y = door ? 0 : 0.9f;
      o.height = door ? 2.2f : 1.4f;
      o.width = door ? 1.1f : 1.2f;
    }
    w.front.push_back(o);
  }
  add_walls(k, width, depth, roof + kParapet, w);
  add_flat_roof(k, width, depth, roof);

  // Bands between the floors, and balconies on them.
  for (int f = 1; f < floors; ++f) {
    float y = ground + kFloorHeight * float(f - 1);
    b.add(box({width + 0.08f, 0.14f, depth + 0.08f}), place({0, y - 0.07f, 0}), k.trim, k.concrete);
    for (int c = 0; c < columns; ++c)
      if (balcony[c]) add_balcony(k, {-width * 0.5f + step * (float(c) + 0.5f), y, -depth * 0.5f}, 1.9f, hex(0x3a3f42));
  }
  if (p.shop) {
    const unsigned awnings[] = {0xd8342c, 0x1f6fb5, 0x2d9a5a, 0xf08a24, 0x7a3f9a};
    Color awning = hex(awnings[rng.range(0, int(std::size(awnings)))]);
    b.add(box({width, 0.5f, 0.12f}, 0.03f, 1), place({0, 3.15f, -depth * 0.5f - 0.06f}), awning, k.paint);
    for (int c = 0; c < columns; ++c)
      if (c != columns / 2)
        add_awning(b, fabric, {-width * 0.5f + step * (float(c) + 0.5f), 2.95f, -depth * 0.5f}, step - 0.4f, awning,
                   hex(0xf4f1ea));
  }
  // Air conditioners under a few side windows.
  for (const Opening& o : w.right)
    if (rng.value() < 0.3f)
      add_air_conditioner(
          b, k.paint, place({width * 0.5f, 0, -depth * 0.5f + kWall}, {0, -90, 0}) * place({o.x, o.y - 0.45f, -0.15f}));
  b.add(box({1.6f, 1.1f, 1.2f}, 0.05f, 1), place({width * 0.25f, roof + 0.55f, depth * 0.2f}), hex(0xc8c4bb),
        k.concrete);
  return b.build(&kBuildingOcclusion);
}

Model hillside_house(uint32_t seed) {
  engine::Random rng(seed);
  const float width = rng.range(4.5f, 6.5f), depth = rng.range(4.5f, 6.0f);
  const int floors = rng.range(1, 3);
  const bool painted = rng.value() < 0.5f;
  MeshBuilder b("hillside house");
  // Half the houses are painted; the rest show their bare brick.
  WallKit k =
      painted ? wall_kit(b, materials::plaster(), hex(colors::kPastels[rng.range(0, int(std::size(colors::kPastels)))]),
                         hex(colors::kConcrete))
              : wall_kit(b, materials::bricks(), Color{}, hex(colors::kConcrete));
  const float roof = kFloorHeight * float(floors);
  Walls w;
  w.front = window_rows(width, floors + 1, 0, 1, 2.4f);
  w.left = window_rows(depth - 2 * kWall, floors + 1, 0, 1, 3.0f);
  w.right = window_rows(depth - 2 * kWall, floors + 1, 0, 2, 3.0f);
  for (auto* side : {&w.front, &w.left, &w.right})
    for (Opening& o : *side) o.width = o.height = 1.0f;
  // The door takes the place of the first ground-floor window.
  w.front.front() = {Opening::door, w.front.front().x, 0, 0.9f, 2.1f};
  const Vec3 door(-width * 0.5f + w.front.front().x, 2.25f, -depth * 0.5f);
  add_walls(k, width, depth, roof + kParapet * 0.5f, w);
  b.add(box({width - 2 * kWall, 0.2f, depth - 2 * kWall}), place({0, roof - 0.1f, 0}), hex(0x9d978c), k.concrete);
  for (int f = 1; f < floors; ++f)
    b.add(box({width + 0.06f, 0.2f, depth + 0.06f}), place({0, kFloorHeight * float(f), 0}), k.trim, k.concrete);

  // A concrete canopy over the door.
  b.add(box({1.4f, 0.1f, 0.6f}), place(door + Vec3(0, 0, -0.3f)), k.trim, k.concrete);

  // Steel left standing at the corners for the next storey, and the blue water tank.
  for (float x : {-1.0f, 1.0f})
    for (float z : {-1.0f, 1.0f})
      b.add(cylinder(0.012f, 0.6f, 4),
            place({x * (width * 0.5f - 0.12f), roof + kParapet * 0.5f, z * (depth * 0.5f - 0.12f)}), hex(0x6a4a3a),
            k.paint);
  const Vec3 tank(rng.range(-0.3f, 0.3f) * width, roof, rng.range(0.0f, 0.25f) * depth);
  b.add(cylinder(0.55f, 0.95f, 14, 0.08f, 2), place(tank), hex(colors::kTankBlue), k.paint);
  b.add(cylinder(0.6f, 0.08f, 14, 0.03f, 1), place(tank + Vec3(0, 0.95f, 0)), hex(colors::kTankBlue), k.paint);
  b.add(tube({tank + Vec3(0.5f, 0.3f, 0), tank + Vec3(0.9f, 0.3f, 0), tank + Vec3(0.9f, -0.05f, 0)}, 0.03f, 6), Mat4(1),
        hex(0xdedad0), k.paint);
  return b.build(&kBuildingOcclusion);
}

}  // namespace content::art
