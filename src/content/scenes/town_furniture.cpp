// Street furniture: palms, lamps, benches and kiosks along the promenade, lamps along the town's streets.

#include "content/art/models.h"
#include "content/scenes/town_parts.h"
#include "engine/scene/world.h"

namespace content::town {

namespace {

struct Furniture {
  art::Model palms[3] = {art::palm_tree(3), art::palm_tree(8), art::palm_tree(13)};
  art::Model lamp = art::street_lamp();
  art::Model bench = art::bench();
};

const Furniture& furniture() {
  static const Furniture f;
  return f;
}

void promenade(const MapPlan& plan, CellMeshes& cells, Vec2 a, Vec2 b, float half) {
  const Furniture& f = furniture();
  const float length = glm::distance(a, b);
  const Vec2 dir = (b - a) / length, sea = right_of(dir);
  auto put = [&](const art::Model& m, float t, float across, float yaw) {
    Vec2 p = a + dir * t + sea * across;
    Vec3 at{p.x, plan.ground(p.x, p.y) + 0.2f, p.y};
    cells.at(at).add(m, stand(at, yaw));
  };
  int k = 0;
  for (float t = 8; t < length - 8; t += 14, ++k) {
    put(f.palms[k % 3], t, half - 0.9f, float(k * 47 % 360));
    put(f.lamp, t + 7, -half + 0.5f, yaw_facing(-sea));
    put(f.bench, t + 3.5f, half - 1.8f, yaw_facing(-sea));
  }
}

void street_lamps(const MapPlan& plan, CellMeshes& cells, Vec2 a, Vec2 b, float half) {
  const float length = glm::distance(a, b);
  const Vec2 dir = (b - a) / length, r = right_of(dir);
  int k = 0;
  for (float t = 14; t < length - 14; t += 32, ++k) {
    float side = k % 2 ? 1.0f : -1.0f;
    Vec2 p = a + dir * t + r * (side * (half + 0.9f));
    Vec3 at{p.x, plan.ground(p.x, p.y) + 0.19f, p.y};
    cells.at(at).add(furniture().lamp, stand(at, yaw_facing(-r * side)));
  }
}

}  // namespace

void build_furniture(const MapPlan& plan, engine::Object& root) {
  engine::Object& parent = engine::world().create("Mobiliario", &root);
  CellMeshes cells("Mobiliario");
  const RoadGraph& g = plan.roads;
  for (const Road& road : g.roads()) {
    Vec3 a3 = g.nodes()[road.a].position, b3 = g.nodes()[road.b].position;
    Vec2 a{a3.x, a3.z}, b{b3.x, b3.z};
    float half = RoadGraph::width(road.kind) / 2;
    if (road.kind == RoadKind::Promenade)
      promenade(plan, cells, a, b, half);
    else if (road.kind == RoadKind::Street || road.kind == RoadKind::Avenue)
      street_lamps(plan, cells, a, b, half);
  }
  cells.spawn(parent);
}

}  // namespace content::town
