/*
 * Builds a straight stretch of seafront with its ground, buildings, promenade furniture and
 * sunlight. The models and their positions are made on the first call and kept, and each later
 * call only spawns them again under a new root object. Light, sky and fog go into the global
 * render settings, so building the seafront replaces what was set there before.
 */
#include "content/scenes/seafront.h"

#include "content/art/mesh_builder.h"
#include "content/art/models.h"
#include "content/art/render_bridge.h"
#include "engine/core/random.h"
#include "engine/render/light.h"
#include "engine/render/render_settings.h"
#include "engine/scene/world.h"

namespace content {

using engine::Color;
using engine::Vec3;
namespace art = content::art;

namespace {

// The seafront runs along x. The sea lies towards -z, the town towards +z.
constexpr float kLength = 360.0f;     // metres of seafront built
constexpr float kSandFrom = -40.0f;   // z where the sand meets the sea
constexpr float kPromenadeZ = -8.0f;  // z of the promenade's middle
constexpr float kPromenadeWidth = 10.0f;
constexpr float kAvenueZ = 8.0f;
constexpr float kAvenueWidth = 16.0f;
constexpr float kFrontageZ = 24.0f;  // where the buildings' fronts stand

art::Material ground(const char* name, Color color, const char* texture) { return {name, color, texture, false, 0.1f}; }

art::Model ground_strips() {
  art::MeshBuilder b("seafront ground");
  int sea = b.material({"Mar", Color::rgb(0x2f8fa8), "water", false, 0.8f});
  int sand = b.material(ground("Areia", Color::rgb(0xf1e2c0), "sand"));
  int paving = b.material(ground("Calcada", Color::rgb(0xffffff), "wave_paving"));
  int asphalt = b.material(ground("Asfalto", Color::rgb(0x9a9a9a), "asphalt"));
  int kerb = b.material(ground("Meio-fio", Color::rgb(0xd8d4cc), ""));
  // `y` is the height of the walking surface: the box is 0.2 thick and its centre is placed 0.1
  // lower. `repeats` is the texture's repeats per metre, so 1/6 stretches one tile over 6 m.
  auto strip = [&](float z0, float z1, float y, int material, Color color, float repeats) {
    Vec3 size{kLength, 0.2f, z1 - z0};
    b.add(art::box(size).box_uv(repeats), art::place({0, y - 0.1f, (z0 + z1) * 0.5f}), color, material);
  };
  // The sea runs 6 m in under the sand, which lies half a metre higher, so its edge is hidden at
  // the waterline.
  strip(-400, kSandFrom + 6, -0.35f, sea, Color::rgb(0xffffff), 1.0f / 24);
  strip(kSandFrom, kPromenadeZ - kPromenadeWidth / 2, 0.15f, sand, Color::rgb(0xffffff), 1.0f / 6);
  strip(kPromenadeZ - kPromenadeWidth / 2, kPromenadeZ + kPromenadeWidth / 2, 0.3f, paving, Color::rgb(0xffffff),
        1.0f / 4);
  strip(kAvenueZ - kAvenueWidth / 2, kAvenueZ + kAvenueWidth / 2, 0.1f, asphalt, Color::rgb(0xffffff), 1.0f / 6);
  strip(kAvenueZ + kAvenueWidth / 2, kFrontageZ + 40, 0.25f, paving, Color::rgb(0xe8e8e8), 1.0f / 4);
  // Kerbs along both sides of the avenue.
  for (float z : {kAvenueZ - kAvenueWidth / 2, kAvenueZ + kAvenueWidth / 2})
    b.add(art::box({kLength, 0.25f, 0.3f}, 0.04f), art::place({0, 0.2f, z}), Color::rgb(0xffffff), kerb);
  return b.build();
}

art::Model lane_marks() {
  art::MeshBuilder b("lane marks");
  int paint = b.material({"Faixa", Color::rgb(0xf4f1e6), "", false, 0.1f});
  // Dashes of 4.5 m start every 9 m, so gaps and dashes are equally long, and 360 m take 40 of
  // them.
  for (float x = -kLength / 2; x < kLength / 2; x += 9.0f)
    b.add(art::box({4.5f, 0.02f, 0.18f}), art::place({x, 0.21f, kAvenueZ}), Color::rgb(0xffffff), paint);
  // A zebra crossing in front of the spot where the menu's camera looks.
  for (float x = -3.0f; x <= 3.0f; x += 1.0f)
    b.add(art::box({0.5f, 0.02f, kAvenueWidth - 1.0f}), art::place({x, 0.21f, kAvenueZ}), Color::rgb(0xffffff), paint);
  return b.build();
}

}  // namespace

// Adds a new Light on each call, so it should be given an object that has none yet. The render
// settings are shared by the whole scene, and the last call decides them.
void set_afternoon_light(engine::Object& sun_object, float fog_end) {
  auto& sun = sun_object.add<engine::Light>();
  sun.type = engine::LightType::Directional;
  sun.color = Color::rgb(0xfff0d8);
  sun.intensity = 1.25f;
  sun.shadows = engine::ShadowMode::Soft;
  sun.flare = true;
  sun_object.set_rotation(engine::euler(38, -35, 0));
  auto& rs = engine::render_settings();
  rs.sun = &sun;
  rs.sky_top = Color::rgb(0x2f78d0);
  rs.sky_horizon = Color::rgb(0xcfe4f2);
  rs.ambient_sky = Color::rgb(0x9ab8dc);
  rs.ambient_equator = Color::rgb(0xa6a196);
  rs.ambient_ground = Color::rgb(0x6a5e50);
  rs.fog = true;
  rs.fog_color = Color::rgb(0xcfe0ec);
  // Fog begins at a fifth of its full distance: with fog_end at 300 it starts at 60.
  rs.fog_start = fog_end * 0.2f;
  rs.fog_end = fog_end;
}

namespace {

struct Placed {
  art::Model model;
  // Only the pointer is kept, and the pieces outlive the function that fills them, so the names
  // must be string literals.
  const char* name;
  engine::Mat4 where;
};

/// The seafront's pieces, modelled once per run: the intro and the menu show the same stretch.
const std::vector<Placed>& seafront_pieces() {
  static const std::vector<Placed> pieces = [] {
    std::vector<Placed> out;
    auto spawn = [&](art::Model m, const char* name, engine::Mat4 where = engine::Mat4(1)) {
      out.push_back({std::move(m), name, where});
    };
    spawn(ground_strips(), "Chao");
    spawn(lane_marks(), "Faixas");
    // A fixed seed gives the same street each time. Width, floors and gap are drawn from one
    // sequence, so adding or reordering a draw changes all the blocks after it.
    engine::Random rng(11);
    float x = -kLength / 2 + 10;
    uint32_t seed = 1;
    // The test looks at a block's left edge only, so the last block may reach past the limit by up
    // to its own width.
    while (x < kLength / 2 - 10) {
      art::ApartmentBlock block;
      block.width = rng.range(12.0f, 22.0f);
      block.depth = 14;
      block.floors = rng.range(3, 11);
      block.seed = seed++;
      spawn(art::apartment_block(block), "Predio", art::place({x + block.width / 2, 0.25f, kFrontageZ}));
      // Blocks are placed by their middle while x tracks the left edge, so the next one starts
      // after the full width and a gap of 0.5 to 3 m.
      x += block.width + rng.range(0.5f, 3.0f);
    }
    // The promenade: palms on the sand side, lamps on the road side, benches between, and a kiosk now and then.
    const float walk_sand_edge = kPromenadeZ - kPromenadeWidth / 2;
    const float walk_road_edge = kPromenadeZ + kPromenadeWidth / 2;
    for (float px = -kLength / 2 + 6; px < kLength / 2; px += 14.0f) {
      // Within each 14 m the palm stands at 0, the bench at 3.5 and the lamp at 7. Adding 500
      // keeps the seed positive, since px starts at -174 and a negative float must not be
      // converted to an unsigned integer; the first palm gets 326. The kiosks add 300 for the same
      // reason.
      spawn(art::palm_tree(static_cast<uint32_t>(px + 500)), "Palmeira", art::place({px, 0.3f, walk_sand_edge + 0.9f}));
      spawn(art::street_lamp(), "Poste", art::place({px + 7, 0.3f, walk_road_edge - 0.5f}, {0, 180, 0}));
      spawn(art::bench(), "Banco", art::place({px + 3.5f, 0.3f, walk_sand_edge + 1.6f}, {0, 180, 0}));
    }
    for (float kx : {-100.0f, -8.0f, 84.0f})
      spawn(art::kiosk(static_cast<uint32_t>(kx + 300)), "Quiosque",
            art::place({kx, 0.05f, walk_sand_edge - 4.0f}, {0, 180, 0}));
    return out;
  }();
  return pieces;
}

}  // namespace

engine::Object& build_seafront(engine::Object* parent) {
  engine::Object& root = engine::world().create("Orla", parent);
  set_afternoon_light(engine::world().create("Sol", &root));
  // The cached models are only read here, so several seafronts can be spawned from the same
  // pieces, and everything created, the sun included, hangs under the returned root.
  for (const Placed& p : seafront_pieces()) art::spawn(p.model, p.name, &root, p.where);
  return root;
}

}  // namespace content
