// The ground: terrain tiles that follow the plan's height, painted sand, paving or grass, and the sea.

#include <cmath>

#include "content/art/materials.h"
#include "content/art/render_bridge.h"
#include "content/scenes/town_parts.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/character/foot_step.h"
#include "game/character/water_system.h"
#include "game/vehicle/surface_tags.h"

namespace content::town {

using engine::Color;

namespace {

constexpr float kQuad = 8.0f;      // metres between terrain vertices
constexpr float kBeyond = 120.0f;  // metres of scenery past the edge, so the world does not end in a cliff

enum Surface { kSand, kPaving, kAlley, kGrass, kSurfaces };

art::Material surface_material(Surface s) {
  switch (s) {
    case kSand: return {"Areia", Color::rgb(0xf1e2c0), "sand", false, 0.1f};
    case kPaving: return {"Piso", Color::rgb(0xc9c4ba), "plaster", false, 0.05f};
    case kAlley: return {"Beco", Color::rgb(0xb3a898), "plaster", false, 0.05f};
    default: return {"Grama", Color::rgb(0x8fb060), "grass", false, 0.05f};
  }
}

bool inside(const Block& b, float x, float z, float margin = 0) {
  return x >= b.min.x - margin && x <= b.max.x + margin && z >= b.min.y - margin && z <= b.max.y + margin;
}

Surface surface_at(const MapPlan& plan, float x, float z) {
  if (plan.sea_z > -1e8f && z < plan.sea_z + 16) return kSand;
  for (const Block& b : plan.paved)
    if (inside(b, x, z)) return kPaving;
  for (const Block& b : plan.blocks)
    if (inside(b, x, z, 4)) return b.district == District::Hillside ? kAlley : kPaving;
  return kGrass;
}

// A soft, fixed mottling so that large surfaces don't look printed.
float mottle(float x, float z) {
  return 0.9f + 0.06f * std::sin(x * 0.11f + z * 0.07f) + 0.04f * std::sin(x * 0.031f - z * 0.053f);
}

/// What a wheel on each surface feels.
const char* surface_tag(Surface s) {
  switch (s) {
    case kSand: return game::surface_tags::kSand;
    case kPaving:
    case kAlley: return game::surface_tags::kStreet;
    default: return game::surface_tags::kGrass;
  }
}

/// A tile's model, and one collision mesh per surface it holds, so that a wheel can tell the surfaces apart.
struct Tile {
  art::Model model;
  std::vector<std::pair<Surface, engine::MeshPtr>> colliders;
};

Tile tile(const MapPlan& plan, float x0, float z0, float size) {
  art::MeshBuilder b("terreno");
  art::Shape shapes[kSurfaces];
  for (auto& s : shapes) s.box_uv(0.125f);
  const int n = static_cast<int>(size / kQuad);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      float za = z0 + float(i) * kQuad, xa = x0 + float(j) * kQuad;
      Surface kind = surface_at(plan, xa + kQuad / 2, za + kQuad / 2);
      art::Shape& s = shapes[kind];
      auto v = [&](float x, float z) { return s.add_vertex({x, plan.ground(x, z), z}); };
      // Along z then x faces up, as the kit winds them.
      s.add_quad(v(xa, za), v(xa, za + kQuad), v(xa + kQuad, za + kQuad), v(xa + kQuad, za));
    }
  Tile out;
  for (int k = 0; k < kSurfaces; ++k)
    if (shapes[k].triangle_count() > 0) {
      shapes[k].crease = 60;
      b.add(shapes[k], engine::Mat4(1), Color{1, 1, 1, 1}, b.material(surface_material(Surface(k))));
      art::MeshBuilder alone("terreno");
      alone.add(shapes[k], engine::Mat4(1), Color{1, 1, 1, 1});
      out.colliders.emplace_back(Surface(k), alone.build().mesh);
    }
  out.model = b.build();
  art::Model& m = out.model;
  // Mottle the vertex colours after the build, which shares the kit's colour handling.
  auto& mesh = *m.mesh;
  for (size_t i = 0; i < mesh.positions.size() && i < mesh.colors.size(); ++i) {
    float t = mottle(mesh.positions[i].x, mesh.positions[i].z);
    mesh.colors[i] = {mesh.colors[i].x * t, mesh.colors[i].y * t, mesh.colors[i].z * t, mesh.colors[i].w};
  }
  return out;
}

// The sea as a volume to swim in: from where the bottom lies deep enough to hold a swimmer out to beyond the edge.
void swimming_water(const MapPlan& plan, engine::Object& root) {
  constexpr float kStep = 0.5f, kDepth = 8, kBeyondEdge = 40;
  float shore = plan.sea_z;
  while (shore > -plan.half_size.y && plan.ground(0, shore) > -game::WaterSystemCore::kSwimDepth) shore -= kStep;
  const float far = plan.half_size.y + kBeyondEdge;
  engine::Object& water = engine::world().create("Agua", &root);
  water.set_layer(engine::kIgnoreRaycastLayer);  // no camera or aim stops at the surface
  water.set_position({0, -kDepth / 2, (shore - far) / 2});
  auto& volume = water.add<engine::BoxCollider>();
  volume.is_trigger = true;
  volume.size = {2 * (plan.half_size.x + kBeyondEdge), kDepth, far + shore};
  water.add<game::WaterSystem>();
}

void sea(const MapPlan& plan, engine::Object& root) {
  if (plan.sea_z < -1e8f) return;
  art::MeshBuilder b("mar");
  int water = b.material({"Mar", Color::rgb(0x2f8fa8), "water", false, 0.8f});
  const float far = 1400, width = 2 * (plan.half_size.x + 1400);
  art::Shape s = art::panel(width, far);
  s.box_uv(1.0f / 24);
  b.add(s, art::place({0, 0, plan.sea_z + 12 - far / 2}, {90, 0, 0}), Color::rgb(0xffffff), water);
  art::spawn(b.build(), "Mar", &root);
  swimming_water(plan, root);
}

}  // namespace

float terrain_height(const MapPlan& plan, float x, float z) {
  // The tiles' vertices lie on a grid from the far corner; each quad is cut along its diagonal into two triangles.
  const float ox = -(plan.half_size.x + kBeyond), oz = -(plan.half_size.y + kBeyond);
  const float gx = std::floor((x - ox) / kQuad), gz = std::floor((z - oz) / kQuad);
  const float x0 = ox + gx * kQuad, z0 = oz + gz * kQuad;
  const float fx = (x - x0) / kQuad, fz = (z - z0) / kQuad;
  const float ha = plan.ground(x0, z0), hb = plan.ground(x0, z0 + kQuad), hc = plan.ground(x0 + kQuad, z0 + kQuad),
              hd = plan.ground(x0 + kQuad, z0);
  if (fz >= fx) return ha + fz * (hb - ha) + fx * (hc - hb);
  return ha + fx * (hd - ha) + fz * (hc - hd);
}

void build_ground(const MapPlan& plan, engine::Object& root) {
  engine::Object& ground = engine::world().create("Chao", &root);
  const float reach_x = plan.half_size.x + kBeyond, reach_z = plan.half_size.y + kBeyond;
  for (float z = -reach_z; z < reach_z; z += kCell)
    for (float x = -reach_x; x < reach_x; x += kCell) {
      Tile t = tile(plan, x, z, kCell);
      engine::Object& o = art::spawn(t.model, "Terreno", &ground);
      // Only the playable part needs to be walked on.
      if (x + kCell > -plan.half_size.x && x < plan.half_size.x && z + kCell > -plan.half_size.y &&
          z < plan.half_size.y)
        for (auto& [surface, mesh] : t.colliders) {
          engine::Object& part = engine::world().create(surface_material(surface).name, &o);
          part.set_tag(surface_tag(surface));
          part.add<engine::MeshCollider>().mesh = mesh;
          part.set_layer(game::FootStep::kLevelLayer);
        }
    }
  sea(plan, root);
}

}  // namespace content::town
