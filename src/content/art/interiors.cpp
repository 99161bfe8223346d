/*
 * Builds the meshes of a furnished room: a shell made from a RoomPlan, and separate pieces of
 * furniture, lamps and decoration. Each public function fills its own MeshBuilder with coloured
 * shapes and returns the built model, so calls share nothing but constants. For the shell,
 * run_of() gives each wall a frame with x along it and -z into the room, and add_walls() cuts the
 * holes and places doors, windows and skirting in that frame. Sofa, kitchen and wardrobe likewise
 * have their backs towards +z and their fronts towards -z.
 */
#include "content/art/interiors.h"

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/shape.h"

namespace content::art {

namespace {

using engine::Color;
using engine::Vec3;
Color hex(unsigned rgb) { return Color::rgb(rgb); }

const Occlusion kRoomOcclusion{.rays = 16, .distance = 1.4f, .strength = 0.55f};
const Occlusion kFurnitureOcclusion{.rays = 12, .distance = 0.5f, .strength = 0.45f};

constexpr float kSkirting = 0.09f;  ///< Metres high.
constexpr float kFrame = 0.06f;     ///< Metres: the width of a window's frame.

/// Where a wall starts, turned so that the kit's outer face looks into the room, and how long it is.
struct WallRun {
  Mat4 at;
  float length;
  float inset;  ///< From the wall's start to the inner corner at the left, metres.
};

// The back and front walls are longer by a wall's thickness at each end and so fill the corners,
// while the side walls fit between them. That is why the first two have an inset: an opening
// centred 1 m along and 0.8 m wide starts at t + 0.6 on the back wall but at 0.6 on a side wall.
// The turns make x run from left to right as seen from inside.
WallRun run_of(const RoomPlan& r, RoomOpening::Wall w) {
  const float hw = r.width / 2, hd = r.depth / 2, t = kRoomWallThickness;
  switch (w) {
    case RoomOpening::back: return {place({-hw - t, 0, hd}), r.width + 2 * t, t};
    case RoomOpening::front: return {place({hw + t, 0, -hd}, {0, 180, 0}), r.width + 2 * t, t};
    case RoomOpening::right: return {place({hw, 0, hd}, {0, 90, 0}), r.depth, 0};
    case RoomOpening::left: return {place({-hw, 0, -hd}, {0, -90, 0}), r.depth, 0};
  }
  return {Mat4(1), 0, 0};
}

// The material indices come from b and mean nothing to another builder. The fields' order must
// match the list in room_shell().
struct ShellKit {
  MeshBuilder& b;
  int plaster, bricks, paint, glass, wood;
};

// The hole is in the wall's frame, the same rectangle that was cut from the wall. The frame's bars
// are centred on its edges, so half of each covers the wall; the horizontal ones are longer by
// kFrame to fill the corners, 1.26 m for a hole 1.2 m wide.
void add_window(ShellKit& k, const Mat4& at, const engine::Rect& hole) {
  const Vec3 centre{hole.x + hole.w / 2, hole.y + hole.h / 2, 0};
  const Color frame = hex(0xf4f2ec);
  k.b.add(panel(hole.w, hole.h), at * place(centre + Vec3(0, 0, kRoomWallThickness * 0.5f)), Color{}, k.glass);
  for (float side : {-1.0f, 1.0f}) {
    k.b.add(box({kFrame, hole.h, 0.08f}), at * place(centre + Vec3(side * hole.w / 2, 0, 0.04f)), frame, k.paint);
    k.b.add(box({hole.w + kFrame, kFrame, 0.08f}), at * place(centre + Vec3(0, side * hole.h / 2, 0.04f)), frame,
            k.paint);
  }
  k.b.add(box({kFrame * 0.6f, hole.h, 0.05f}), at * place(centre + Vec3(0, 0, kRoomWallThickness * 0.5f)), frame,
          k.paint);
  // A sill on the room's side.
  k.b.add(box({hole.w + 0.2f, 0.04f, 0.16f}), at * place({centre.x, hole.y - 0.02f, -0.06f}), frame, k.paint);
}

// Expects a hole that starts at the floor: the posts rise from y = 0 to 8 cm above the hole, level
// with the top of the lintel, which reaches 4 cm past them on each side.
void add_door_leaf(ShellKit& k, const Mat4& at, const engine::Rect& hole) {
  const Vec3 centre{hole.x + hole.w / 2, hole.y + hole.h / 2, kRoomWallThickness * 0.4f};
  k.b.add(box({hole.w, hole.h, 0.05f}, 0.01f, 1).box_uv(2.0f), at * place(centre), hex(0x7a5234), k.wood);
  for (float side : {-1.0f, 1.0f})
    k.b.add(box({0.08f, hole.h + 0.08f, 0.1f}),
            at * place({centre.x + side * (hole.w / 2 + 0.04f), hole.h / 2 + 0.04f, -0.02f}), hex(0xf4f2ec), k.paint);
  k.b.add(box({hole.w + 0.24f, 0.08f, 0.1f}), at * place({centre.x, hole.h + 0.04f, -0.02f}), hex(0xf4f2ec), k.paint);
  k.b.add(sphere(0.035f, 8, 6), at * place({centre.x + hole.w / 2 - 0.12f, 1.0f, -0.02f}), hex(0xd8c070), k.paint);
}

void add_walls(ShellKit& k, const RoomPlan& r) {
  for (RoomOpening::Wall w : {RoomOpening::front, RoomOpening::right, RoomOpening::back, RoomOpening::left}) {
    const WallRun run = run_of(r, w);
    std::vector<engine::Rect> holes;
    // A door's bottom is forced to 0, and below a hole with y <= 0 is taken for a doorway. A
    // window with its bottom at 0 would therefore get a door leaf and a gap in the skirting.
    for (const RoomOpening& o : r.openings)
      if (o.wall == w) holes.push_back({run.inset + o.along - o.width / 2, o.door ? 0 : o.bottom, o.width, o.height});
    const bool brick = w == r.brick_wall;
    k.b.add(wall(run.length, r.height, kRoomWallThickness, holes).box_uv(brick ? 0.6f : 0.5f), run.at,
            brick ? hex(0xffffff) : hex(r.wall_color), brick ? k.bricks : k.plaster);
    for (size_t i = 0; i < holes.size(); ++i) {
      if (holes[i].y <= 0)
        add_door_leaf(k, run.at, holes[i]);
      else
        add_window(k, run.at, holes[i]);
    }
    // The skirting, broken at the doorways.
    float from = 0;
    // Reads the current value of from, and drops pieces of 5 cm or less, such as the sliver
    // between a door and a corner.
    auto skirt = [&](float to) {
      if (to - from > 0.05f)
        k.b.add(box({to - from, kSkirting, 0.03f}), run.at * place({(from + to) / 2, kSkirting / 2, -0.015f}),
                hex(0xf4f2ec), k.paint);
    };
    // Doorways on one wall must be listed from left to right, since each piece starts where the
    // last door ended. On a 4 m run with a door from 1 to 1.9, the pieces are 0 to 1 and 1.9 to 4.
    for (const engine::Rect& h : holes)
      if (h.y <= 0) {
        skirt(h.x);
        from = h.x + h.w;
      }
    skirt(run.length);
  }
}

}  // namespace

Model room_shell(const RoomPlan& r) {
  MeshBuilder b("interior");
  ShellKit k{b,
             b.material(materials::plaster()),
             b.material(materials::bricks()),
             b.material(materials::paint()),
             b.material(materials::glass()),
             b.material(materials::wood())};
  const float t = kRoomWallThickness;
  // Floor and ceiling slabs lie outside the room's height: the floor's top is at y = 0 and the
  // ceiling's underside at r.height.
  b.add(box({r.width + 2 * t, 0.12f, r.depth + 2 * t}).box_uv(1.4f), place({0, -0.06f, 0}), hex(0xc99a68), k.wood);
  b.add(box({r.width + 2 * t, 0.14f, r.depth + 2 * t}).box_uv(0.5f), place({0, r.height + 0.07f, 0}), hex(0xfaf8f2),
        k.plaster);
  add_walls(k, r);
  return b.build(&kRoomOcclusion);
}

Model sofa() {
  MeshBuilder b("sofa");
  int fabric = b.material(materials::fabric()), wood = b.material(materials::wood());
  const Color cover = hex(0x3f6f8f), cushion = hex(0x4a7fa0);
  const float w = 2.1f, d = kSofaDepth;
  b.add(box({w, 0.25f, d}, 0.04f, 2), place({0, 0.2f, 0}), cover, fabric);
  // The cushions are 0.48 wide and 0.56 apart, so the outer ones end at 0.80, 5 cm short of the
  // arms at 0.85. Their tops come out exactly at kSofaSeatHeight.
  for (int i = 0; i < 3; ++i)
    b.add(box({w / 3 - 0.22f, 0.13f, d - 0.3f}, 0.05f, 2),
          place({(float(i) - 1) * (w / 3 - 0.14f), kSofaSeatHeight - 0.065f, -0.1f}), cushion, fabric);
  b.add(box({w, 0.5f, 0.22f}, 0.06f, 2), place({0, 0.6f, d / 2 - 0.11f}), cover, fabric);
  for (float side : {-1.0f, 1.0f})
    b.add(box({0.2f, 0.62f, d}, 0.06f, 2), place({side * (w / 2 - 0.1f), 0.31f, 0}), cover, fabric);
  b.add(box({0.42f, 0.36f, 0.14f}, 0.07f, 2), place({-0.6f, 0.62f, d / 2 - 0.3f}, {-12, 8, 0}), hex(0xe8b04a), fabric);
  for (float x : {-w / 2 + 0.15f, w / 2 - 0.15f})
    for (float z : {-d / 2 + 0.1f, d / 2 - 0.1f})
      b.add(box({0.06f, 0.08f, 0.06f}), place({x, 0.04f, z}), hex(0x4a3422), wood);
  return b.build(&kFurnitureOcclusion);
}

Model dining_set() {
  MeshBuilder b("mesa de jantar");
  int wood = b.material(materials::wood()), paint = b.material(materials::paint()),
      fabric = b.material(materials::fabric());
  b.add(box({1.2f, 0.05f, 0.8f}, 0.015f, 1).box_uv(2.0f), place({0, 0.75f, 0}), hex(0xb58656), wood);
  for (float x : {-0.54f, 0.54f})
    for (float z : {-0.34f, 0.34f}) b.add(box({0.06f, 0.73f, 0.06f}), place({x, 0.365f, z}), hex(0x7a5234), wood);
  // A chair at each long side, pulled out a little, facing the table.
  for (float side : {-1.0f, 1.0f}) {
    // The chair is modelled with its back at +z, so the one on the negative side is turned by 180
    // degrees. At 0.62 from the centre, the seat's front edge is at 0.41, a centimetre clear of
    // the table top.
    Mat4 chair = place({0, 0, side * 0.62f}, {0, side > 0 ? 0.0f : 180.0f, 0});
    b.add(box({0.44f, 0.05f, 0.42f}, 0.01f, 1), chair * place({0, 0.45f, 0}), hex(0x8a5e3a), wood);
    b.add(box({0.4f, 0.03f, 0.38f}, 0.01f, 1), chair * place({0, 0.49f, 0}), hex(0xc8503a), fabric);
    b.add(box({0.44f, 0.5f, 0.04f}, 0.01f, 1), chair * place({0, 0.72f, 0.2f}), hex(0x8a5e3a), wood);
    for (float x : {-0.19f, 0.19f})
      for (float z : {-0.18f, 0.18f})
        b.add(box({0.04f, 0.45f, 0.04f}), chair * place({x, 0.225f, z}), hex(0x6a4a30), wood);
  }
  // 0.775 is the upper face of the table top: 0.75 plus half of its 0.05.
  b.add(lathe({{0, 0}, {0.1f, 0.01f}, {0.14f, 0.07f}, {0.13f, 0.08f}}, 14), place({0.15f, 0.775f, 0}), hex(0xf4f2ec),
        paint);
  for (int i = 0; i < 3; ++i)
    b.add(sphere(0.045f, 8, 6), place({0.12f + 0.05f * float(i), 0.86f, -0.03f + 0.03f * float(i)}),
          i == 1 ? hex(0xe8c03a) : hex(0xe06a2a), paint);
  return b.build(&kFurnitureOcclusion);
}

Model kitchen() {
  MeshBuilder b("cozinha");
  int paint = b.material(materials::paint()), metal = b.material(materials::metal()),
      concrete = b.material(materials::concrete());
  // The cupboards run from -kKitchenLength / 2 to 0.7 short of the right end. Their centre thus
  // shifts left by half of that, the 0.35 in cx, and the fridge, 0.68 wide, keeps 1 cm free on
  // each side.
  const float l = kKitchenLength - 0.7f, d = kKitchenDepth;  // the fridge takes the right end
  const float cx = -0.35f;                                   // centre of the cupboards
  const Color front = hex(0xf2efe6), top = hex(0x4a4440);
  b.add(box({l, 0.86f, d}, 0.01f, 1), place({cx, 0.43f, 0}), front, paint);
  b.add(box({l + 0.02f, 0.04f, d + 0.03f}).box_uv(1.0f), place({cx, 0.88f, -0.01f}), top, concrete);
  for (int i = 0; i < 3; ++i) {
    // The centre of the i-th third of the cupboards; doors 3 cm narrower than a third leave a gap
    // between neighbours.
    float x = cx - l / 2 + l / 3 * (float(i) + 0.5f);
    b.add(box({l / 3 - 0.03f, 0.7f, 0.02f}), place({x, 0.45f, -d / 2 - 0.005f}), hex(0x6f9a8a), paint);
    b.add(box({0.12f, 0.02f, 0.02f}), place({x, 0.74f, -d / 2 - 0.025f}), hex(0xc8ccd0), metal);
    // Wall cabinets above, clear of the worktop.
    b.add(box({l / 3 - 0.03f, 0.6f, 0.34f}, 0.01f, 1), place({x, 1.85f, d / 2 - 0.17f}), front, paint);
    b.add(box({l / 3 - 0.06f, 0.56f, 0.02f}), place({x, 1.85f, d / 2 - 0.345f}), hex(0x6f9a8a), paint);
  }
  // The sink on the left, the hob on the right, tiles behind.
  b.add(box({0.5f, 0.02f, 0.38f}), place({cx - 0.45f, 0.9f, 0}), hex(0xb8c0c8), metal);
  b.add(tube({{cx - 0.45f, 0.9f, 0.24f}, {cx - 0.45f, 1.15f, 0.24f}, {cx - 0.45f, 1.15f, 0.1f}}, 0.015f, 6), Mat4(1),
        hex(0xc8ccd0), metal);
  b.add(box({0.56f, 0.02f, 0.5f}), place({cx + 0.45f, 0.905f, 0}), hex(0x1c1c1e), paint);
  for (float x : {-0.13f, 0.13f})
    for (float z : {-0.12f, 0.12f})
      b.add(cylinder(0.08f, 0.01f, 14), place({cx + 0.45f + x, 0.915f, z}), hex(0x3a3a3c), metal);
  // The tiles start at the worktop's surface, 0.9, and end at 1.5, 5 cm below the wall cabinets.
  b.add(box({l, 0.6f, 0.02f}).box_uv(4.0f), place({cx, 1.2f, d / 2 - 0.01f}), hex(0xdfe8ea), concrete);
  b.add(cylinder(0.09f, 0.16f, 12), place({cx + 0.35f, 0.925f, 0.1f}), hex(0x8a8c90), metal);  // a pan on the hob
  // The fridge.
  const float fx = kKitchenLength / 2 - 0.35f;
  b.add(box({0.68f, 1.8f, d}, 0.03f, 2), place({fx, 0.9f, 0}), hex(0xe8eaec), paint);
  b.add(box({0.66f, 0.01f, 0.01f}), place({fx, 1.2f, -d / 2 - 0.005f}), hex(0xb8bcc0), metal);
  b.add(box({0.03f, 0.35f, 0.03f}), place({fx - 0.25f, 1.45f, -d / 2 - 0.03f}), hex(0xb8bcc0), metal);
  b.add(box({0.03f, 0.3f, 0.03f}), place({fx - 0.25f, 0.9f, -d / 2 - 0.03f}), hex(0xb8bcc0), metal);
  b.add(box({0.12f, 0.1f, 0.005f}), place({fx + 0.1f, 1.5f, -d / 2 - 0.003f}), hex(0xf2c230), paint);
  return b.build(&kFurnitureOcclusion);
}

Model wardrobe() {
  MeshBuilder b("guarda-roupa");
  int wood = b.material(materials::wood()), metal = b.material(materials::metal());
  b.add(box({1.6f, 2.1f, 0.6f}, 0.015f, 1).box_uv(2.0f), place({0, 1.05f, 0}), hex(0xc9a478), wood);
  // A thin strip on the front face at z = -0.3 marks where the two doors meet; the handles stand 6
  // cm to either side.
  b.add(box({0.01f, 1.95f, 0.01f}), place({0, 1.05f, -0.305f}), hex(0x5a4030), wood);
  for (float x : {-0.06f, 0.06f}) b.add(box({0.02f, 0.25f, 0.03f}), place({x, 1.1f, -0.32f}), hex(0xc8ccd0), metal);
  return b.build(&kFurnitureOcclusion);
}

Model bedside_table() {
  MeshBuilder b("criado-mudo");
  int wood = b.material(materials::wood()), fabric = b.material(materials::fabric()),
      paint = b.material(materials::paint()), light = b.material(materials::light());
  b.add(box({0.45f, 0.5f, 0.4f}, 0.015f, 1).box_uv(2.0f), place({0, 0.25f, 0}), hex(0xa8784a), wood);
  b.add(box({0.38f, 0.16f, 0.01f}), place({0, 0.33f, -0.2f}), hex(0x8a5e3a), wood);
  b.add(cylinder(0.07f, 0.04f, 12), place({0, 0.5f, 0}), hex(0x2f3638), paint);
  // The stem ends at 0.74 whatever kBedsideLampHeight is, while the bulb and shade follow that
  // constant, so a change to it needs a new stem length too.
  b.add(cylinder(0.012f, 0.2f, 6), place({0, 0.54f, 0}), hex(0x2f3638), paint);
  b.add(sphere(0.05f, 8, 6), place({0, kBedsideLampHeight - 0.07f, 0}), hex(0xfff0c8), light);
  b.add(cone(0.14f, 0.08f, 0.2f, 14), place({0, kBedsideLampHeight - 0.12f, 0}), hex(0xf4e2b8), fabric);
  return b.build(&kFurnitureOcclusion);
}

Model floor_lamp() {
  MeshBuilder b("luminaria");
  int paint = b.material(materials::paint()), fabric = b.material(materials::fabric()),
      light = b.material(materials::light());
  b.add(cylinder(0.16f, 0.03f, 16), Mat4(1), hex(0x2f3638), paint);
  b.add(cylinder(0.015f, kFloorLampHeight, 8), Mat4(1), hex(0x2f3638), paint);
  b.add(sphere(0.06f, 8, 6), place({0, kFloorLampHeight, 0}), hex(0xfff0c8), light);
  // The shade spans from 0.12 below the bulb's centre to 0.18 above it, so the bulb sits inside.
  b.add(cone(0.24f, 0.15f, 0.3f, 16), place({0, kFloorLampHeight - 0.12f, 0}), hex(0xf4e2b8), fabric);
  return b.build(&kFurnitureOcclusion);
}

// The origin is the point on the ceiling, and everything hangs below it. The rod stops 0.12 above
// the globe's centre, 4 cm inside its radius of 0.16, so the two join. kPendantDrop must exceed
// 0.12 for the rod to have a length.
Model pendant_lamp() {
  MeshBuilder b("lustre");
  int paint = b.material(materials::paint()), light = b.material(materials::light());
  b.add(cylinder(0.06f, 0.03f, 10), place({0, -0.03f, 0}), hex(0xf4f2ec), paint);
  b.add(cylinder(0.006f, kPendantDrop - 0.12f, 6), place({0, -kPendantDrop + 0.12f, 0}), hex(0x2f3638), paint);
  b.add(sphere(0.16f, 14, 10), place({0, -kPendantDrop, 0}), hex(0xfff4d8), light);
  return b.build();
}

// Four slabs share the floor as their base, and each smaller one is 2 mm thicker, so its top shows
// above the last without flicker. On a rug 2 m wide they measure 2, 1.84, 1.5 and 1.4. Both sides
// must be longer than 0.6, or the innermost slab has no size.
Model rug(float width, float length, unsigned color) {
  MeshBuilder b("tapete");
  int fabric = b.material(materials::fabric());
  b.add(box({width, 0.012f, length}), place({0, 0.006f, 0}), hex(0xf0e6d0), fabric);
  b.add(box({width - 0.16f, 0.014f, length - 0.16f}), place({0, 0.007f, 0}), hex(color), fabric);
  b.add(box({width - 0.5f, 0.016f, length - 0.5f}), place({0, 0.008f, 0}), hex(0xe8c878), fabric);
  b.add(box({width - 0.6f, 0.018f, length - 0.6f}), place({0, 0.009f, 0}), hex(color), fabric);
  return b.build();
}

Model potted_plant() {
  MeshBuilder b("planta");
  int paint = b.material(materials::paint()), foliage = b.material(materials::foliage());
  b.add(cone(0.14f, 0.19f, 0.36f, 14), Mat4(1), hex(0xb8643a), paint);
  b.add(cylinder(0.17f, 0.02f, 14), place({0, 0.33f, 0}), hex(0x4a3422), paint);
  for (int i = 0; i < 7; ++i) {
    // Seven steps of 51 degrees make 357, almost a full turn. The tilt cycles through 20, 34 and
    // 48 so that neighbouring leaves differ. The yaw is applied last, which swings each leaf's
    // outward offset around the pot.
    float yaw = float(i) * 51.0f, tilt = 20.0f + float(i % 3) * 14.0f;
    b.add(box({0.16f, 0.02f, 0.5f}, 0.008f, 1),
          place({0, 0.36f, 0}, {0, yaw, 0}) * place({0, 0.3f, 0.18f}, {-tilt - 30, 0, 0}), hex(0x3f8a3a), foliage);
  }
  return b.build();
}

// The back lies at z = 0 and the picture faces -z, so it can hang in a wall's frame. Canvas, sea
// and sun sit at -0.032, -0.034 and -0.04, each in front of the last, so that they do not fight
// for the same depth. Both sides must be longer than 0.16.
Model wall_picture(unsigned color, float width, float height) {
  MeshBuilder b("quadro");
  int wood = b.material(materials::wood()), paint = b.material(materials::paint());
  b.add(box({width, height, 0.03f}), place({0, 0, -0.015f}), hex(0x3a2a1e), wood);
  b.add(panel(width - 0.1f, height - 0.1f), place({0, 0, -0.032f}), hex(0xf4f0e4), paint);
  // A sun over the sea.
  b.add(panel(width - 0.16f, (height - 0.16f) * 0.45f), place({0, -(height - 0.16f) * 0.27f, -0.034f}), hex(color),
        paint);
  b.add(sphere(0.05f, 10, 6), place({width * 0.15f, height * 0.08f, -0.04f}, {0, 0, 0}, {1, 1, 0.2f}), hex(0xf2a03a),
        paint);
  return b.build();
}

Model bookshelf() {
  MeshBuilder b("estante");
  int wood = b.material(materials::wood()), paint = b.material(materials::paint());
  const Color frame = hex(0x8a5e3a);
  for (float x : {-0.49f, 0.49f}) b.add(box({0.03f, 1.8f, 0.32f}), place({x, 0.9f, 0}), frame, wood);
  b.add(box({1.0f, 1.8f, 0.02f}), place({0, 0.9f, 0.15f}), frame, wood);
  const unsigned spines[] = {0xc8402a, 0x2f5f9a, 0xe8c03a, 0x3f8a5a, 0xf4f2ec, 0x7a3f9a, 0x2f3638};
  for (int shelf = 0; shelf < 5; ++shelf) {
    float y = 0.04f + 0.43f * float(shelf);
    b.add(box({0.95f, 0.025f, 0.3f}), place({0, y, 0}), frame, wood);
    // The fifth board, at y = 1.76, closes the top and carries no books.
    if (shelf == 4) break;
    float x = -0.44f;
    // The limit applies to where a book starts, so the last one may pass it. With the widths
    // below, the rows end between 0.335 and 0.445, inside the uprights at 0.475.
    for (int i = 0; x < 0.3f + 0.1f * float(shelf % 2); ++i) {
      // Remainders vary the books without random numbers, so the shelf is the same on each call.
      // On shelf 0, book 1 gets a width of 0.06 and a height of 0.32, the tallest there is; the
      // space between boards is 0.405.
      float w = 0.04f + 0.02f * float((i * 7 + shelf) % 3), h = 0.24f + 0.04f * float((i * 5 + shelf) % 3);
      b.add(box({w, h, 0.22f}), place({x + w / 2, y + 0.0125f + h / 2, 0.02f}), hex(spines[(i + shelf * 3) % 7]),
            paint);
      x += w + 0.005f;
    }
  }
  return b.build(&kFurnitureOcclusion);
}

}  // namespace content::art
