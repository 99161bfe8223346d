// Street furniture: palms, lamps, benches and kiosks along the promenade, lamps along the town's streets.

#include <cmath>

#include "content/art/materials.h"
#include "content/art/models.h"
#include "content/scenes/town_parts.h"
#include "engine/scene/world.h"

namespace content::town {

namespace {

// Constructing one builds all five models. The three palms are used in turn, so neighbours differ.
struct Furniture {
  art::Model palms[3] = {art::palm_tree(3), art::palm_tree(8), art::palm_tree(13)};
  art::Model lamp = art::street_lamp();
  art::Model bench = art::bench();
};

const Furniture& furniture() {
  static const Furniture f;
  return f;
}

// Walks from a to b, which must be different points because the direction is divided by their
// distance. Positive offsets across the walk lie on the sea side, taken as the right of that
// direction, so swapping a and b would swap the sides.
void promenade(const MapPlan& plan, CellMeshes& cells, engine::Object& parent, Vec2 a, Vec2 b, float half) {
  const Furniture& f = furniture();
  const float length = glm::distance(a, b);
  const Vec2 dir = (b - a) / length, sea = right_of(dir);
  // Returns false, adding nothing, when a place of the plan is within 4.5 metres. Items are tested
  // one by one, so a palm can be dropped while its bench stays.
  auto put = [&](const art::Model& m, float t, float across, float yaw) {
    Vec2 p = a + dir * t + sea * across;
    // Leave room around the stands and the other places on the walk.
    for (const Place& place : plan.places)
      if (glm::distance(Vec2(place.position.x, place.position.z), p) < 4.5f) return false;
    Vec3 at{p.x, plan.ground(p.x, p.y) + 0.2f, p.y};
    cells.at(at).add(m, stand(at, yaw));
    return true;
  };
  int k = 0;
  // With a length of 60, t is 8, 22, 36 and 50. The lamp, 7 further on, still stops at least a
  // metre short of the end.
  for (float t = 8; t < length - 8; t += 14, ++k) {
    put(f.palms[k % 3], t, half - 0.9f, float(k * 47 % 360));
    put(f.lamp, t + 7, -half + 0.5f, yaw_facing(-sea));
    if (put(f.bench, t + 3.5f, half - 1.8f, yaw_facing(-sea))) {
      // Repeats the spot that put used for the mesh; change both together, or the usable bench
      // parts from the visible one.
      Vec2 p = a + dir * (t + 3.5f) + sea * (half - 1.8f);
      usable_bench(parent, {p.x, plan.ground(p.x, p.y) + 0.2f, p.y}, yaw_facing(-sea));
    }
  }
}

void street_lamps(const MapPlan& plan, CellMeshes& cells, Vec2 a, Vec2 b, float half) {
  const float length = glm::distance(a, b);
  const Vec2 dir = (b - a) / length, r = right_of(dir);
  int k = 0;
  for (float t = 14; t < length - 14; t += 32, ++k) {
    // Lamps alternate sides, so those on one side are 64 metres apart. A 100 metre street gets
    // three, at 14, 46 and 78; one of 28 metres or less gets none.
    float side = k % 2 ? 1.0f : -1.0f;
    Vec2 p = a + dir * t + r * (side * (half + 0.9f));
    Vec3 at{p.x, plan.ground(p.x, p.y) + 0.19f, p.y};
    cells.at(at).add(furniture().lamp, stand(at, yaw_facing(-r * side)));
  }
}

art::Model fountain() {
  art::MeshBuilder b("chafariz");
  int stone = b.material(art::materials::concrete());
  int water = b.material({"Mar", engine::Color::rgb(0x2f8fa8), "water", false, 0.8f});
  b.add(art::cylinder(3.2f, 0.6f, 24, 0.08f, 2), engine::Mat4(1), engine::Color::rgb(0xe6e0d4), stone);
  b.add(art::cylinder(2.9f, 0.05f, 24), art::place({0, 0.5f, 0}), engine::Color::rgb(0xffffff), water);
  // The profile pairs radius with height and starts and ends at radius 0, which closes the shape
  // at both ends.
  b.add(
      art::lathe(
          {{0, 0}, {0.35f, 0}, {0.25f, 1.2f}, {1.1f, 1.5f}, {1.0f, 1.7f}, {0.2f, 1.7f}, {0.15f, 2.4f}, {0, 2.5f}}, 16),
      engine::Mat4(1), engine::Color::rgb(0xe6e0d4), stone);
  return b.build();
}

/// A village square: a fountain in the middle, palms and benches round it.
void square(const MapPlan& plan, CellMeshes& cells, engine::Object& parent, const Block& k) {
  static const art::Model well = fountain();
  const Furniture& f = furniture();
  const Vec2 c = (k.min + k.max) * 0.5f;
  auto at = [&](Vec2 p, float lift = 0.0f) { return Vec3(p.x, terrain_height(plan, p.x, p.y) + lift, p.y); };
  cells.at(at(c)).add(well, stand(at(c), 0));
  for (int i = 0; i < 8; ++i) {
    // Starting at 22.5 degrees keeps the straight lines through the fountain free. Bench and palm
    // share a ray, the palm 7 metres behind. Palms reach about 14.8 metres along x and z, so the
    // square needs some 30 metres each way.
    float a = glm::radians(22.5f + 45.0f * float(i));
    Vec2 dir{std::sin(a), std::cos(a)};
    Vec2 palm = c + dir * 16.0f, bench = c + dir * 9.0f;
    cells.at(at(palm)).add(f.palms[i % 3], stand(at(palm), float(i * 61 % 360)));
    cells.at(at(bench)).add(f.bench, stand(at(bench), yaw_facing(-dir)));
    usable_bench(parent, at(bench), yaw_facing(-dir));
  }
}

}  // namespace

// Builds the shared models ahead of time, so that the first build_furniture call doesn't have to.
void prepare_furniture() { furniture(); }

void build_furniture(const MapPlan& plan, engine::Object& root) {
  engine::Object& parent = engine::world().create("Mobiliario", &root);
  CellMeshes cells("Mobiliario", false, 110.0f);
  const RoadGraph& g = plan.roads;
  for (const Road& road : g.roads()) {
    Vec3 a3 = g.nodes()[road.a].position, b3 = g.nodes()[road.b].position;
    Vec2 a{a3.x, a3.z}, b{b3.x, b3.z};
    float half = RoadGraph::width(road.kind) / 2;
    if (road.kind == RoadKind::Promenade)
      promenade(plan, cells, parent, a, b, half);
    else if (road.kind == RoadKind::Street || road.kind == RoadKind::Avenue)
      street_lamps(plan, cells, a, b, half);
  }
  for (const Block& k : plan.paved)
    if (k.district == District::Village) square(plan, cells, parent, k);
  // Comes last, after the roads and squares have added their meshes to the cells.
  cells.spawn(parent);
}

}  // namespace content::town
