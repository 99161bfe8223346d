// Every road of the graph: asphalt with kerbs, pavements, lane markings and crossings; dirt tracks, the wave-paved
// promenade and the hillside stairs.

#include <cmath>

#include "content/art/materials.h"
#include "content/art/models.h"
#include "content/art/render_bridge.h"
#include "content/scenes/town_parts.h"
#include "engine/scene/world.h"
#include "game/vehicle/surface_tags.h"

namespace content::town {

using engine::Color;

namespace {

constexpr float kAsphaltLift = 0.04f;  // metres above the terrain
// Paint sits 0.02 m above the asphalt, so the two surfaces don't flicker against each other. The
// patches laid over crossings, at kAsphaltLift + 0.002, must stay below it too.
constexpr float kPaintLift = 0.06f;
constexpr float kKerbHeight = 0.15f, kKerbWidth = 0.3f;
constexpr float kLine = 0.12f;
// The rise aimed at per step. It only sets how many steps a flight gets, since each step then
// takes its height from the ground under it.
constexpr float kStepRise = 0.17f;

Color hex(unsigned rgb) { return Color::rgb(rgb); }

art::Material dirt() { return {"Terra", hex(0xc79a6a), "dirt", false, 0.05f}; }
art::Material paving() { return {"Passeio", hex(0xe4e0d8), "plaster", false, 0.05f}; }

/// What the road-side geometry goes into.
struct Builders {
  CellMeshes surface{"Ruas"};  ///< Markings: drawn only, the asphalt under them is what wheels touch.
  CellMeshes asphalt{"Asfalto", true, 0, game::surface_tags::kStreet};
  CellMeshes dirt{"Terra", true, 0, game::surface_tags::kDirt};
  CellMeshes kerbs{"Calcadas", true, 0, game::surface_tags::kStreet};
  CellMeshes props{"Placas", false, 90.0f};
};

/// A stretch of one road from `from` to `to` metres along it.
struct Stretch {
  // Start, unit direction and sideways unit vector, all in the ground plane: the Vec2's second
  // component is the world's z. Positive `across` goes towards `r`, so a road's two edges are at
  // -half and +half.
  Vec2 a, dir, r;
  float length;
  Vec2 at(float t, float across = 0) const { return a + dir * t + r * across; }
};

Stretch stretch_of(const RoadGraph& g, const Road& road) {
  Vec3 a = g.nodes()[road.a].position, b = g.nodes()[road.b].position;
  // Length is horizontal, so a sloping road measures less here than along its surface. The floor
  // of 1e-3 in the next line keeps two nodes at the same place from dividing by zero.
  Stretch s{{a.x, a.z}, {}, {}, glm::distance(Vec2(a.x, a.z), Vec2(b.x, b.z))};
  s.dir = (Vec2(b.x, b.z) - s.a) / std::max(1e-3f, s.length);
  s.r = right_of(s.dir);
  return s;
}

/// The half width of the widest road at a node that runs mostly along x (axis 0) or z (axis 2).
float half_along(const RoadGraph& g, int node, int axis) {
  // Stays 0 when no road runs along the axis, and corners() relies on that. A road at exactly 45
  // degrees counts as running along z.
  float half = 0;
  for (int r : g.roads_at(node)) {
    Vec3 d = g.nodes()[g.other_end(r, node)].position - g.nodes()[node].position;
    bool along_x = std::abs(d.x) > std::abs(d.z);
    if (along_x == (axis == 0)) half = std::max(half, RoadGraph::width(g.roads()[r].kind) * 0.5f);
  }
  return half;
}

void add_strip(const MapPlan& plan, CellMeshes& cells, const Stretch& s, float t0, float t1, float left, float right,
               float lift, const art::Material& material, Color color, float uv = 0.25f) {
  // Also drops reversed ranges, so callers needn't check short roads. With a length of 6 and a
  // reach of 4 at both ends, the kerb range is 4 to 2 and nothing is built.
  if (t1 - t0 < 0.05f) return;
  art::Shape shape = ribbon(plan, s.at(t0), s.at(t1), left, right, lift);
  shape.box_uv(uv);
  // The whole strip goes into the cell of its midpoint, even when it reaches into a neighbouring
  // one.
  art::MeshBuilder& b = cells.at(s.at((t0 + t1) / 2));
  b.add(shape, engine::Mat4(1), color, b.material(material));
}

void add_slab(const MapPlan& plan, CellMeshes& cells, const Stretch& s, float t0, float t1, float left, float right,
              float height, const art::Material& material, Color color, float uv = 0.25f) {
  if (t1 - t0 < 0.05f) return;
  art::Shape shape = slab(plan, s.at(t0), s.at(t1), left, right, kAsphaltLift, height);
  shape.box_uv(uv);
  art::MeshBuilder& b = cells.at(s.at((t0 + t1) / 2));
  b.add(shape, engine::Mat4(1), color, b.material(material));
}

void dashes(const MapPlan& plan, CellMeshes& cells, const Stretch& s, float t0, float t1, float across, Color c) {
  // Dashes of 3 m start every 8 m, and one that would run past t1 is left out rather than cut.
  // From 0 to 20 that gives 1–4, 9–12 and 17–20.
  for (float t = t0 + 1.0f; t + 3.0f <= t1; t += 8.0f)
    add_strip(plan, cells, s, t, t + 3.0f, across - kLine / 2, across + kLine / 2, kPaintLift,
              art::materials::lane_paint(), c);
}

/// A zebra crossing across the road, `from` metres along it, and the stop line of the lanes arriving there.
void zebra(const MapPlan& plan, CellMeshes& cells, const Stretch& s, float from, float half, bool at_start) {
  const Color white = hex(0xf2f2ee);
  // Bars 0.5 m wide, one per metre, with a margin at both road edges. For a half width of 4 they
  // start at -3.4, -2.4 and so on up to 2.6, seven bars in all.
  for (float x = -half + 0.6f; x + 0.5f <= half - 0.4f; x += 1.0f)
    add_strip(plan, cells, s, from, from + 3.0f, x, x + 0.5f, kPaintLift, art::materials::lane_paint(), white);
  // Traffic keeps right: towards the start of the road it arrives on the left of the road's own direction.
  float stop = at_start ? from + 3.8f : from - 0.8f;
  if (at_start)
    add_strip(plan, cells, s, stop, stop + 0.4f, -half + 0.3f, 0, kPaintLift, art::materials::lane_paint(), white);
  else
    add_strip(plan, cells, s, stop, stop + 0.4f, 0, half - 0.3f, kPaintLift, art::materials::lane_paint(), white);
}

/// Whether a point lies on the promenade, which takes the place of the pavement beside it.
bool on_promenade(const MapPlan& plan, Vec2 p) {
  for (const Road& road : plan.roads.roads()) {
    if (road.kind != RoadKind::Promenade) continue;
    Stretch s = stretch_of(plan.roads, road);
    // Splits the point's offset into a distance along the promenade and one to its side. The point
    // is inside when the first is within the length and the second is under half the width.
    float t = glm::dot(p - s.a, s.dir), across = std::abs(glm::dot(p - s.a, s.r));
    if (t >= 0 && t <= s.length && across < RoadGraph::width(road.kind) / 2) return true;
  }
  return false;
}

void paved_road(const MapPlan& plan, Builders& out, const Road& road, const Stretch& s, float ja, float jb) {
  const float half = RoadGraph::width(road.kind) * 0.5f;
  const Color white = hex(0xf2f2ee), yellow = hex(0xf0c02a);
  // Asphalt runs from node to node, through the crossings, while the kerbs below are held back by
  // `ja` and `jb`. Both are 0 at a dead end, where the kerbs then reach the end of the road.
  add_strip(plan, out.asphalt, s, 0, s.length, -half, half, kAsphaltLift, art::materials::asphalt(), hex(0xffffff));
  // Kerbs and pavements stop where the crossing roads begin.
  const float k0 = ja, k1 = s.length - jb;
  const float pave = RoadGraph::pavement_width();
  for (float side : {-1.0f, 1.0f}) {
    // On the left side these values are negative and the outer edge is the smaller, hence the min
    // and max that put left before right in the slabs.
    float in = side * half, kerb = side * (half + kKerbWidth), out_edge = side * (half + kKerbWidth + pave);
    add_slab(plan, out.kerbs, s, k0, k1, std::min(in, kerb), std::max(in, kerb), kKerbHeight,
             art::materials::concrete(), hex(0xd8d4cc));
    // Only the middle of the pavement is tested, so a side loses its pavement over the full length
    // or not at all. The kerb is kept either way.
    if (!on_promenade(plan, s.at(s.length / 2, side * (half + kKerbWidth + pave / 2))))
      add_slab(plan, out.kerbs, s, k0, k1, std::min(kerb, out_edge), std::max(kerb, out_edge), kKerbHeight, paving(),
               hex(0xffffff), 0.5f);
  }
  // Markings stop short of the zebra crossings at both ends.
  const float m0 = ja > 0 ? ja + 4.5f : 0, m1 = ja > 0 || jb > 0 ? s.length - (jb > 0 ? jb + 4.5f : 0) : s.length;
  for (float side : {-1.0f, 1.0f}) {
    float edge = side * (half - 0.3f);
    add_strip(plan, out.surface, s, m0, m1, edge - kLine / 2, edge + kLine / 2, kPaintLift,
              art::materials::lane_paint(), white);
  }
  // The median takes 1 m on both sides of the centre line, so the boundary between the two lanes
  // of one way lies at 1 m plus a lane width.
  if (RoadGraph::lanes_each_way(road.kind) == 2) {
    // The avenue: a raised median between the two ways, dashes between the lanes of each way.
    add_slab(plan, out.kerbs, s, m0, m1, -1.0f, 1.0f, kKerbHeight, art::materials::concrete(), hex(0xd8d4cc));
    for (float side : {-1.0f, 1.0f})
      dashes(plan, out.surface, s, m0, m1, side * (1.0f + RoadGraph::lane_width()), white);
  } else {
    dashes(plan, out.surface, s, m0, m1, 0, yellow);
  }
  // No crossing is painted at a dead end. With `ja` = 4 the kerbs start at 4, the zebra covers 4.6
  // to 7.6 and the lane markings start at 8.5.
  if (ja > 0) zebra(plan, out.surface, s, ja + 0.6f, half, true);
  if (jb > 0) zebra(plan, out.surface, s, s.length - jb - 3.6f, half, false);
}

void stairs(const MapPlan& plan, Builders& out, engine::Object& root, const Stretch& s) {
  const float half = RoadGraph::width(RoadKind::Stairs) * 0.5f;
  const Vec2 b2 = s.at(s.length);
  // Absolute, because the road's first node may be at the top or at the bottom.
  const float rise = std::abs(plan.ground(b2.x, b2.y) - plan.ground(s.a.x, s.a.y));
  // Rounding up keeps the average rise at or below kStepRise: 3 m gives 17.6, so 18 steps. The
  // minimum of 2 avoids a division by zero on flat ground and gives each rail two points to run
  // between.
  const int n = std::max(2, static_cast<int>(std::ceil(rise / kStepRise)));
  const float tread = s.length / float(n), yaw = yaw_facing(-s.dir);
  engine::Object& colliders = engine::world().create("Escadaria", &root);
  std::vector<Vec3> rails[2];
  for (int k = 0; k < n; ++k) {
    Vec2 p0 = s.at(tread * float(k)), p1 = s.at(tread * float(k + 1)), mid = (p0 + p1) * 0.5f;
    // Taking the higher of the step's two edges keeps the tread above the ground at both.
    float top = std::max(plan.ground(p0.x, p0.y), plan.ground(p1.x, p1.y)) + 0.1f;
    // The block reaches 0.4 m below the lowest ground under it, so no gap opens beneath the step
    // on a slope.
    float bottom = lowest_ground(plan, mid, {half, tread / 2}, yaw) - 0.4f;
    Vec3 centre{mid.x, (top + bottom) / 2, mid.y};
    art::MeshBuilder& b = out.kerbs.at(centre);
    // The drawn box is 2 cm deeper than the tread so that neighbouring steps overlap without a
    // seam. The collider keeps the exact tread.
    b.add(art::box({2 * half, top - bottom, tread + 0.02f}).box_uv(0.5f), stand(centre, yaw), hex(0xd0cabe),
          b.material(art::materials::concrete()));
    engine::Object& step = engine::world().create("Degrau", &colliders);
    step.set_position(centre);
    step.set_euler({0, yaw, 0});
    add_box_collider(step, {2 * half, top - bottom, tread});
    for (int side = 0; side < 2; ++side) {
      Vec2 q = mid + s.r * ((side ? 1.0f : -1.0f) * (half - 0.1f));
      // One rail point per step, 0.9 m above its top. The posts below subtract the same 0.9 to
      // stand on the step, so the two numbers must change together.
      rails[side].push_back({q.x, top + 0.9f, q.y});
    }
  }
  for (auto& rail : rails) {
    // A rail goes whole into the cell of its middle point, so it is never split between cells.
    art::MeshBuilder& b = out.props.at(rail[rail.size() / 2]);
    int metal = b.material(art::materials::paint());
    b.add(art::tube(rail, 0.03f, 6), engine::Mat4(1), hex(0x3c4447), metal);
    // A post on every fourth step from the first: 18 steps get posts at 0, 4, 8, 12 and 16.
    for (size_t k = 0; k < rail.size(); k += 4)
      b.add(art::cylinder(0.025f, 0.9f, 6), art::place(rail[k] - Vec3(0, 0.9f, 0)), hex(0x3c4447), metal);
  }
}

/// Pavement squares filling the corners between the roads of a crossing.
void corners(const MapPlan& plan, Builders& out, int node) {
  const RoadGraph& g = plan.roads;
  float j = junction_reach(g, node);
  if (j <= 0) return;
  // Dirt tracks, stairs and promenades have no kerbs to join up, so a node needs at least one
  // street or avenue to get corners.
  bool paved = false;
  for (int r : g.roads_at(node))
    paved |= g.roads()[r].kind == RoadKind::Street || g.roads()[r].kind == RoadKind::Avenue;
  if (!paved) return;
  const Vec3 c = g.nodes()[node].position;
  // A square as wide as kerb and pavement together, pushed out by half its size, has its inner
  // edges exactly on the road edges. Where no road runs along x, `off_z` is just size / 2 and the
  // two squares on a side meet level with the node.
  const float size = RoadGraph::pavement_width() + kKerbWidth;
  // The corner lies beside the roads along z and in front of the roads along x.
  const float off_x = half_along(g, node, 2) + size / 2, off_z = half_along(g, node, 0) + size / 2;
  for (float qx : {-1.0f, 1.0f})
    for (float qz : {-1.0f, 1.0f}) {
      Vec2 centre{c.x + qx * off_x, c.z + qz * off_z};
      int road = -1;
      Vec3 near = g.nearest_point({centre.x, 0, centre.y}, &road);
      // Skips a corner that a road runs through, such as one leaving the node diagonally: the
      // centre must be at least 1 m outside the nearest road's edge.
      if (road < 0 || glm::distance(Vec2(near.x, near.z), centre) < RoadGraph::width(g.roads()[road].kind) / 2 + 1)
        continue;
      // A stretch made by hand along +z, starting half a size before the centre, so that add_slab
      // covers the square around it.
      Stretch s{{centre.x, centre.y - size / 2}, {0, 1}, {1, 0}, size};
      add_slab(plan, out.kerbs, s, 0, size, -size / 2, size / 2, kKerbHeight, paving(), hex(0xffffff), 0.5f);
    }
}

/// A sign on the right of the traffic arriving at a crossing.
void sign(const MapPlan& plan, Builders& out, const Stretch& s, float t, float half, const art::Model& model) {
  Vec2 p = s.at(t, -(half + kKerbWidth + 1.0f));
  // The base stands at the height of the pavement's top, not on the terrain.
  Vec3 at{p.x, plan.ground(p.x, p.y) + kAsphaltLift + kKerbHeight, p.y};
  out.props.at(at).add(model, stand(at, yaw_facing(s.dir)));
}

}  // namespace

// How far the crossing reaches from the node: half the width of the widest road there, leaving out
// `except`. A road passes its own index, so it is cut back by the roads it meets: a street 8 m
// wide meeting an avenue 14 m wide stops 7 m short, the avenue 4 m. With fewer than two roads the
// result is 0, which callers read as a dead end. Every kind of road counts.
float junction_reach(const RoadGraph& g, int node, int except) {
  auto roads = g.roads_at(node);
  if (roads.size() < 2) return 0;
  float reach = 0;
  for (int r : roads)
    if (r != except) reach = std::max(reach, RoadGraph::width(g.roads()[r].kind) * 0.5f);
  return reach;
}

void build_roads(const MapPlan& plan, engine::Object& root) {
  engine::Object& roads = engine::world().create("Ruas", &root);
  const RoadGraph& g = plan.roads;
  // Geometry from all roads and nodes gathers here and enters the scene only with the spawn calls
  // at the end, so anything added must come before them.
  Builders out;
  static const art::Model stop = art::traffic_sign(art::Sign::stop);
  static const art::Model crossing = art::traffic_sign(art::Sign::pedestrian_crossing);
  for (int index = 0; index < static_cast<int>(g.roads().size()); ++index) {
    const Road& road = g.roads()[index];
    Stretch s = stretch_of(g, road);
    float ja = junction_reach(g, road.a, index), jb = junction_reach(g, road.b, index);
    float half = RoadGraph::width(road.kind) * 0.5f;
    switch (road.kind) {
      case RoadKind::Avenue:
      case RoadKind::Street:
        paved_road(plan, out, road, s, ja, jb);
        if (jb > 0) sign(plan, out, s, s.length - jb - 5.0f, half, road.kind == RoadKind::Street ? crossing : stop);
        break;
      case RoadKind::Dirt:
        add_strip(plan, out.dirt, s, 0, s.length, -half, half, kAsphaltLift, dirt(), hex(0xffffff), 0.2f);
        break;
      case RoadKind::Promenade:
        // A little higher than a pavement, so that it covers the avenue's pavement where they meet.
        add_slab(plan, out.kerbs, s, 0, s.length, -half, half, kKerbHeight + 0.02f, art::materials::wave_paving(),
                 hex(0xffffff), 0.25f);
        break;
      case RoadKind::Stairs: stairs(plan, out, roads, s); break;
    }
  }
  for (int n = 0; n < static_cast<int>(g.nodes().size()); ++n) {
    float j = junction_reach(g, n);
    bool drivable = false;
    for (int r : g.roads_at(n))
      drivable |= RoadGraph::drivable(g.roads()[r].kind) && g.roads()[r].kind != RoadKind::Dirt;
    if (j > 0 && drivable) {
      Vec3 c = g.nodes()[n].position;
      Stretch s{{c.x, c.z - j}, {0, 1}, {1, 0}, 2 * j};
      // A square over the node fills the gaps that road ends meeting at an angle leave open. The
      // extra 2 mm keeps it from flickering against the asphalt already there.
      add_strip(plan, out.asphalt, s, 0, 2 * j, -j, j, kAsphaltLift + 0.002f, art::materials::asphalt(), hex(0xffffff));
    }
    corners(plan, out, n);
  }
  out.surface.spawn(roads);
  out.asphalt.spawn(roads);
  out.dirt.spawn(roads);
  out.kerbs.spawn(roads);
  out.props.spawn(roads);
}

}  // namespace content::town
