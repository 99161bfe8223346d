#include "content/scenes/town_people.h"

#include <algorithm>
#include <map>
#include <memory>
#include <mutex>
#include <optional>

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/police_post.h"
#include "content/art/render_bridge.h"
#include "content/scenes/town_parts.h"
#include "content/templates/pedestrians.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/render/renderer.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/city/ia_agent_waypointer.h"
#include "game/city/ia_route.h"
#include "game/city/masai_brain.h"
#include "game/city/nav_builder.h"
#include "game/city/pooler_controller.h"

namespace content::town {

namespace {

using templates::PedestrianKind;

constexpr float kPointSpacing = 18;   ///< Metres between route points along a pavement.
constexpr float kCrossingInset = 9;   ///< Metres from a crossing's centre to where its walkers cross the street.
constexpr float kSurfaceHeight = 60;  ///< Metres above and below the ground that the walking surface covers.
constexpr float kStandSide = 2.4f;    ///< Metres beside a stand that its vendor stands.
constexpr int kBusyRoutes = 8;        ///< The routes nearest the start point get every other walker.
/// The yard before the police post, on a surface area of its own: the officer on guard keeps to it.
constexpr int kGuardYardArea = 1;
const Vec3 kGuardYard{7, 0.12f, 2.6f};                        ///< Metres: the yard's size; its top is walked on.
constexpr float kGuardRunBeyond = 24, kGuardWalkBeyond = 10;  ///< Metres: the guard's bands.

/// Where a map's police post stands, its door toward the promenade; none in a map without one.
struct Post {
  Vec3 at;
  float yaw;
};

std::optional<Post> police_post_of(const MapPlan& plan) {
  if (plan.scene != "Cidade") return std::nullopt;
  const Vec3 at{40, 0, plan.sea_z + 10};  // on the sand beside the promenade, as the kiosks stand
  return Post{{at.x, plan.ground(at.x, at.z), at.z}, 180};
}

/// The yard's place: before the post's door.
Vec3 yard_of(const Post& post) {
  return post.at + engine::euler(0, post.yaw, 0) * Vec3(0, 0, -(art::kPolicePostSize.z / 2 + kGuardYard.z / 2));
}

/// One pavement route: its points in walking order and where respawn points go.
struct Walk {
  std::vector<Vec3> points;
  std::vector<std::pair<Vec3, int>> respawns;  ///< A place and the point a body there walks to first.
  Vec3 centre{0};
};

Vec3 on_ground(const MapPlan& plan, Vec3 p) { return {p.x, plan.ground(p.x, p.z), p.z}; }

// A pavement from a to b, cut every kPointSpacing, held back from the crossings at its ends, and walked there and
// back: the route's points run out along it and return.
void add_stretch(const MapPlan& plan, Walk& walk, Vec3 a, Vec3 b, bool inset) {
  Vec3 along = engine::normalized(b - a);
  float length = engine::distance(a, b);
  if (inset && length > 4 * kCrossingInset) {
    a += along * kCrossingInset;
    b -= along * kCrossingInset;
    length -= 2 * kCrossingInset;
  }
  const int pieces = std::max(1, static_cast<int>(std::ceil(length / kPointSpacing)));
  const int first = static_cast<int>(walk.points.size());
  for (int k = 0; k <= pieces; ++k) walk.points.push_back(on_ground(plan, a + (b - a) * (float(k) / float(pieces))));
  for (int k = pieces - 1; k > 0; --k) walk.points.push_back(walk.points[first + k]);
  for (float t : {0.3f, 0.7f}) {
    const int next = first + std::min(pieces, static_cast<int>(std::ceil(t * pieces)));
    walk.respawns.push_back({on_ground(plan, a + (b - a) * t), next});
  }
}

// Each pavement is a route, walked from end to end and back; it stops short of the crossings, so that walkers keep
// off the carriageway.
std::vector<Walk> walks_of(const MapPlan& plan) {
  std::vector<Walk> walks;
  for (const std::vector<Vec3>& line : plan.roads.pavements()) {
    Walk walk;
    for (size_t i = 0; i + 1 < line.size(); ++i) add_stretch(plan, walk, line[i], line[i + 1], true);
    if (walk.points.empty()) continue;
    Vec3 sum(0);
    for (const Vec3& p : walk.points) sum += p;
    walk.centre = sum / float(walk.points.size());
    walks.push_back(std::move(walk));
  }
  return walks;
}

// Nothing to draw, only a person's size: its renderer tells whether any camera sees the place.
engine::MeshPtr sight_box() {
  static engine::MeshPtr box = [] {
    auto mesh = std::make_shared<engine::Mesh>();
    for (int i = 0; i < 8; ++i)
      mesh->positions.push_back({i & 1 ? 0.4f : -0.4f, i & 2 ? 2.0f : 0.0f, i & 4 ? 0.4f : -0.4f});
    mesh->recalculate_bounds();
    return mesh;
  }();
  return box;
}

game::IARoute& build_route(engine::Object& pooler, const Walk& walk, int index) {
  engine::Object& root = engine::world().create("Rota " + std::to_string(index), &pooler);
  root.set_position(walk.centre);
  auto& route = root.add<game::IARoute>();
  route.routeIndex = index;
  for (size_t i = 0; i < walk.points.size(); ++i) {
    engine::Object& p = engine::world().create("Ponto " + std::to_string(i), &root);
    p.set_position(walk.points[i]);
    auto& point = p.add<game::IAPathPoint>();
    point.reference = &route;
    route.pathPoints.emplace_back(&point);
  }
  for (const auto& [at, next] : walk.respawns) {
    engine::Object& r = engine::world().create("Respawn", &root);
    r.set_position(at);
    r.add<engine::MeshRenderer>(sight_box());
    auto& respawn = r.add<game::IARespawn>();
    respawn.pointIndex = next;
    route.respawns.emplace_back(&respawn);
  }
  return route;
}

// ---- the walking surface ----

engine::NavMeshBuildSettings walking_settings() {
  engine::NavMeshBuildSettings s;
  s.agent_radius = 0.3f;
  s.agent_height = 1.8f;
  s.agent_climb = 0.45f;  // kerbs and steps
  s.agent_slope = 40;
  s.cell_size = 0.25f;
  s.cell_height = 0.1f;
  s.tile_size = 160;
  return s;
}

// Baked once per map and run, from the map's fixed colliders and the guard's yard, and kept for later visits.
engine::NavMeshDataPtr baked_surface(const MapPlan& plan, const engine::Bounds& box) {
  static std::mutex lock;
  static std::map<std::string, engine::NavMeshDataPtr> baked;
  std::lock_guard<std::mutex> guard(lock);
  auto& data = baked[plan.scene];
  if (!data) {
    std::vector<engine::NavMeshBuildSource> sources = game::collider_nav_sources(box, ~0u);
    if (auto post = police_post_of(plan)) {
      const Vec3 yard = yard_of(*post);
      sources.push_back(engine::nav_box_source(engine::trs(yard, engine::euler(0, post->yaw, 0), Vec3(1)),
                                               {0, kGuardYard.y / 2, 0}, kGuardYard, true, kGuardYardArea));
    }
    data = engine::NavMeshData::build(walking_settings(), sources, box);
    engine::log_info("{}: walking surface of {} tiles in {:.2f} s", plan.scene, data->tile_count(),
                     data->report().seconds);
  }
  return data;
}

void build_surface(const MapPlan& plan, engine::Object& root) {
  engine::Object& o = engine::world().create("NavBuilder", &root);
  auto& builder = o.add<game::NavBuilder>();
  builder.BoundsSize = {2 * plan.half_size.x, 2 * kSurfaceHeight, 2 * plan.half_size.y};
  engine::NavMesh::default_settings() = walking_settings();
  builder.NavMeshData = baked_surface(plan, builder.build_box());
  // Registered at once, so that the bodies' agents find the surface as they are switched on.
  builder.AddNavMeshData();
}

// ---- the crowd ----

engine::Object& body(engine::Object& parent, PedestrianKind kind, int variant, bool walks, const std::string& gun,
                     const Vec3& at, float yaw) {
  static const char* names[] = {"Pedestre", "Pedestre Armado", "Vendedor", "Policial"};
  engine::Object& o = engine::world().create(std::string(names[int(kind)]) + " " + std::to_string(variant), &parent);
  o.set_position(at);
  o.set_euler({0, yaw, 0});
  templates::build_pedestrian(o, kind, templates::pedestrian_look(kind, variant), walks, gun);
  return o;
}

// Route walkers: every other one on the routes nearest the start point, so that the first street is busy, the rest
// spread over the map.
void walkers(const MapPlan& plan, engine::Object& parent, const std::vector<game::IARoute*>& routes,
             const Crowd& crowd) {
  const Vec3 start = plan.places_of(PlaceKind::Spawn).front()->position;
  std::vector<int> by_nearness(routes.size());
  for (size_t i = 0; i < routes.size(); ++i) by_nearness[i] = static_cast<int>(i);
  std::sort(by_nearness.begin(), by_nearness.end(), [&](int a, int b) {
    return engine::distance(routes[a]->object().position(), start) <
           engine::distance(routes[b]->object().position(), start);
  });
  const int busy = std::min<int>(kBusyRoutes, static_cast<int>(routes.size()));
  static const char* guns[] = {"Pistola", "Revolver", "Submetralhadora", "Escopeta"};
  const int total = crowd.civilians + crowd.armed + crowd.officers;
  for (int n = 0; n < total; ++n) {
    const PedestrianKind kind = n % 7 == 3 && n / 7 < crowd.armed      ? PedestrianKind::Armed
                                : n % 7 == 5 && n / 7 < crowd.officers ? PedestrianKind::Officer
                                                                       : PedestrianKind::Civilian;
    const int r = n % 2 == 0 ? by_nearness[(n / 2) % busy] : by_nearness[(n / 2) % by_nearness.size()];
    game::IARoute& route = *routes[r];
    game::IARespawn& from = *route.respawns[n % route.respawns.size()];
    std::string gun = kind == PedestrianKind::Armed ? guns[n % 4] : kind == PedestrianKind::Officer ? "Pistola" : "";
    engine::Object& o = body(parent, kind, n, true, gun, from.object().position(), float((n * 137) % 360));
    auto* follower = o.get<game::IAAgentWaypointer>();
    follower->currentRoute = route.routeIndex;
    follower->currentPoint = from.pointIndex;
    follower->InterterRota = n % 3 == 0;
  }
}

void vendors(const MapPlan& plan, engine::Object& parent, const Crowd& crowd) {
  int n = 500;
  for (PlaceKind kind : {PlaceKind::FoodStand, PlaceKind::DrinkStand})
    for (const Place* stand : plan.places_of(kind)) {
      const engine::Quat turn = engine::euler({0, stand->heading, 0});
      Vec3 at = on_ground(plan, stand->position + turn * Vec3(kStandSide, 0, 0.6f));
      body(parent, PedestrianKind::Vendor, n++, false, {}, at, stand->heading);
    }
  // Along the promenade, between the kiosks, facing the walkers.
  for (int k = 0; k < crowd.extra_vendors; ++k) {
    Vec3 at = on_ground(plan, {-150.0f + 95.0f * float(k), 0, plan.sea_z + 16});
    body(parent, PedestrianKind::Vendor, n++, false, {}, at, 0);
  }
}

// The post and its guard, who keeps to the yard before the door and turns on the player from there.
void build_police_post(const MapPlan& plan, engine::Object& root) {
  auto post = police_post_of(plan);
  if (!post) return;
  static const art::Model booth = art::police_post();
  engine::Object& o = art::spawn(booth, "Posto Policial", &root);
  o.set_position(post->at);
  o.set_euler({0, post->yaw, 0});
  add_box_collider(o, art::kPolicePostSize, {0, art::kPolicePostSize.y / 2, 0});
}

void build_guard(const MapPlan& plan, engine::Object& root) {
  auto post = police_post_of(plan);
  if (!post) return;
  engine::Object& guard = engine::world().create("IAPOLICE", &root);
  guard.set_position(yard_of(*post) + Vec3(0, kGuardYard.y, 0));
  guard.set_euler({0, post->yaw + 180, 0});
  templates::build_patrol_officer(guard, kGuardRunBeyond, kGuardWalkBeyond);
  if (auto* agent = guard.get<engine::NavMeshAgent>()) agent->area_mask = 1 << kGuardYardArea;
}

}  // namespace

Crowd crowd_of(const MapPlan& plan) {
  if (plan.scene == "Cidade") return {.civilians = 42, .armed = 6, .officers = 6, .extra_vendors = 2};
  return {.civilians = 16, .armed = 2, .officers = 2, .extra_vendors = 0};
}

void build_people(const MapPlan& plan, engine::Object& root) {
  if (!engine::templates().has(templates::kOfficerTemplate)) templates::register_pedestrian_templates();
  build_police_post(plan, root);
  build_surface(plan, root);
  build_guard(plan, root);
  engine::Object& pooler_object = engine::world().create("Pedestres", &root);
  auto& pooler = pooler_object.add<game::PoolerController>();
  std::vector<game::IARoute*> routes;
  for (const Walk& walk : walks_of(plan)) routes.push_back(&build_route(pooler_object, walk, int(routes.size())));
  Crowd crowd = crowd_of(plan);
  walkers(plan, pooler_object, routes, crowd);
  vendors(plan, pooler_object, crowd);
  pooler.UpdateController();
}

}  // namespace content::town
