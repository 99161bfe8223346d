#include "content/scenes/seafront.h"

#include "content/art/mesh_builder.h"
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
  auto strip = [&](float z0, float z1, float y, int material, Color color, float repeats) {
    Vec3 size{kLength, 0.2f, z1 - z0};
    b.add(art::box(size).box_uv(repeats), art::place({0, y - 0.1f, (z0 + z1) * 0.5f}), color, material);
  };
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
  for (float x = -kLength / 2; x < kLength / 2; x += 9.0f)
    b.add(art::box({4.5f, 0.02f, 0.18f}), art::place({x, 0.21f, kAvenueZ}), Color::rgb(0xffffff), paint);
  // A zebra crossing in front of the spot where the menu's camera looks.
  for (float x = -3.0f; x <= 3.0f; x += 1.0f)
    b.add(art::box({0.5f, 0.02f, kAvenueWidth - 1.0f}), art::place({x, 0.21f, kAvenueZ}), Color::rgb(0xffffff), paint);
  return b.build();
}

art::Model building(float width, float floors, Color wall, uint32_t seed) {
  art::MeshBuilder b("predio");
  int walls = b.material({"Reboco", Color::rgb(0xffffff), "plaster", false, 0.15f});
  int glass = b.material({"Janela", Color::rgb(0xffffff), "window", false, 0.6f});
  int trim = b.material({"Acabamento", Color::rgb(0xffffff), "", false, 0.2f});
  float height = floors * 3.0f;
  float depth = 14.0f;
  b.add(art::box({width, height, depth}, 0.15f, 2), art::place({0, height / 2, depth / 2}), wall, walls);
  engine::Random rng(seed);
  // Windows on each floor of the front, with a balcony slab under some.
  int columns = std::max(1, static_cast<int>(width / 3.2f));
  for (int f = 1; f < static_cast<int>(floors); ++f) {
    for (int c = 0; c < columns; ++c) {
      float x = -width / 2 + (c + 0.5f) * width / columns;
      float y = f * 3.0f + 1.4f;
      b.add(art::box({1.4f, 1.5f, 0.1f}).box_uv(1.0f / 1.5f), art::place({x, y, -0.04f}), Color::rgb(0xffffff), glass);
      if (rng.value() < 0.35f) {
        b.add(art::box({1.9f, 0.15f, 0.9f}, 0.03f), art::place({x, y - 0.9f, -0.45f}), Color::rgb(0xf2efe8), trim);
        b.add(art::box({1.9f, 0.8f, 0.05f}), art::place({x, y - 0.45f, -0.9f}), Color::rgb(0xf2efe8), trim);
      }
    }
  }
  // A shop front with an awning on the ground floor.
  Color awning = rng.value() < 0.5f ? Color::rgb(0xe8553a) : Color::rgb(0x2f7f6f);
  b.add(art::box({width * 0.8f, 2.4f, 0.1f}).box_uv(1.0f / 2.4f), art::place({0, 1.4f, -0.05f}), Color::rgb(0xd8e8f0),
        glass);
  b.add(art::box({width * 0.85f, 0.08f, 1.6f}, 0.02f), art::place({0, 2.95f, -0.8f}, {-12, 0, 0}), awning, trim);
  b.add(art::box({width + 0.3f, 0.35f, depth + 0.3f}, 0.05f), art::place({0, height + 0.17f, depth / 2}),
        Color::rgb(0xefe9df), trim);
  art::Occlusion ao;
  return b.build(&ao);
}

art::Model palm(uint32_t seed) {
  art::MeshBuilder b("palmeira");
  int bark = b.material({"Tronco", Color::rgb(0xffffff), "wood", false, 0.1f});
  int leaf = b.material({"Folha", Color::rgb(0xffffff), "", false, 0.3f});
  engine::Random rng(seed);
  float lean = rng.range(-8.0f, 8.0f);
  std::vector<art::PathPoint> path;
  for (int i = 0; i <= 6; ++i) {
    float t = i / 6.0f;
    path.push_back({{std::sin(lean * engine::kDeg2Rad) * t * t * 7.0f, t * 7.0f, 0}, 1.0f - 0.35f * t, 0});
  }
  b.add(art::loft(art::circle_profile(0.22f, 8), path).smooth(), engine::Mat4(1), Color::rgb(0x9b8068), bark);
  Vec3 top = path.back().position;
  for (int k = 0; k < 9; ++k) {
    float yaw = k * 40.0f + rng.range(-8.0f, 8.0f);
    float droop = rng.range(18.0f, 38.0f);
    b.add(art::box({0.9f, 0.05f, 3.2f}, 0.0f), art::place(top, {droop, yaw, 0}) * art::place({0, 0, 1.6f}),
          Color::rgb(0x4f8f3a), leaf);
  }
  return b.build();
}

}  // namespace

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
  rs.fog_start = fog_end * 0.2f;
  rs.fog_end = fog_end;
}

engine::Object& build_seafront(engine::Object* parent) {
  engine::Object& root = engine::world().create("Orla", parent);
  set_afternoon_light(engine::world().create("Sol", &root));
  art::spawn(ground_strips(), "Chao", &root);
  art::spawn(lane_marks(), "Faixas", &root);
  const Color pastels[] = {Color::rgb(0xf3c9a5), Color::rgb(0xa9d6d0), Color::rgb(0xf6e3a1), Color::rgb(0xe9b7c4),
                           Color::rgb(0xbfd3ee), Color::rgb(0xf0efe6), Color::rgb(0xd9c2e8)};
  engine::Random rng(11);
  float x = -kLength / 2 + 10;
  int i = 0;
  while (x < kLength / 2 - 10) {
    float width = rng.range(12.0f, 22.0f);
    float floors = static_cast<float>(rng.range(3, 10));
    art::spawn(building(width, floors, pastels[i % 7], 100 + i), "Predio", &root,
               art::place({x + width / 2, 0.25f, kFrontageZ}));
    x += width + rng.range(0.0f, 3.0f);
    ++i;
  }
  for (float px = -kLength / 2 + 6; px < kLength / 2; px += 14.0f)
    art::spawn(palm(static_cast<uint32_t>(px + 500)), "Palmeira", &root,
               art::place({px, 0.3f, kPromenadeZ - kPromenadeWidth / 2 + 0.8f}));
  return root;
}

}  // namespace content
