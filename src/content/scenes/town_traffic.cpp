// The street traffic of a map: its waypoints along the lanes and through the crossings, the spawn points and their
// controller, the crossings that cars take by turns, the traffic lights at the avenues' crossings, and the saved
// switch that turns it all off.

#include <array>
#include <map>
#include <string>

#include "content/art/render_bridge.h"
#include "content/art/traffic_lights.h"
#include "content/scenes/town_parts.h"
#include "content/scenes/traffic_plan.h"
#include "content/templates/traffic_cars.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/city/traffic_junction.h"
#include "game/city/traffic_lights.h"
#include "game/city/traffic_network.h"

namespace content::town {

namespace {

using engine::Object;

constexpr float kWaypointRadius = 2.0f;  // metres
constexpr float kGreenSeconds = 12;      // one approach's green phase
constexpr int kCidadeCars = 30, kVilaCars = 8;
const Vec3 kSpawnVolume{2.6f, 2.0f, 6.0f};  // metres: must be clear of bodies and people for a car to be made

Object& make(const char* name, Object& parent, const Vec3& at) {
  Object& o = engine::world().create(name, &parent);
  o.set_position(at);
  return o;
}

/// A volume that nothing but its own rules sees.
engine::BoxCollider& hidden_box(Object& o, const Vec3& size) {
  auto& box = o.add<engine::BoxCollider>();
  box.is_trigger = true;
  box.size = size;
  o.set_layer(engine::kIgnoreRaycastLayer);
  return box;
}

std::vector<Object*> build_junctions(const TrafficPlan& t, Object& parent) {
  std::vector<Object*> out;
  for (const TrafficCrossing& c : t.crossings) {
    Object& o = make("Cruzamento", parent, c.centre);
    o.add<game::TrafficJunction>().crossing = c.crossing && !c.lit;
    out.push_back(&o);
  }
  return out;
}

std::vector<Object*> build_waypoints(const TrafficPlan& t, Object& parent, const std::vector<Object*>& junctions) {
  Object& group = engine::world().create("Waypoints", &parent);
  std::vector<Object*> points;
  for (const TrafficPoint& p : t.points) {
    Object& o = make("AIWaypoint", group, p.position);
    auto& sphere = o.add<engine::SphereCollider>();
    sphere.is_trigger = true;
    sphere.radius = kWaypointRadius;
    o.set_layer(engine::kIgnoreRaycastLayer);
    o.add<game::AIWaypoint>();
    points.push_back(&o);
  }
  for (size_t i = 0; i < t.points.size(); ++i) {
    auto& w = *points[i]->get<game::AIWaypoint>();
    for (int n : t.points[i].next) w.nextWaypoint.emplace_back(points[n]);
    if (t.points[i].junction >= 0) w.junction = junctions[t.points[i].junction]->get<game::TrafficJunction>();
    w.gate = t.points[i].gate;
    if (w.gate) w.path = {t.points[i].approach, t.points[i].entry, t.points[i].exit};
  }
  return points;
}

/// One approach's pole, its three lamps and the volume that holds its lanes on red.
game::TrafficLight build_light(const TrafficApproach& a, Object& parent) {
  static std::map<int, std::array<art::Model, 4>> made;  // by arm length in centimetres: pole, red, amber, green
  auto& models = made[static_cast<int>(a.arm * 100)];
  if (!models[0].mesh) {
    models[0] = art::traffic_light(a.arm);
    models[1] = art::traffic_lamp(art::Signal::red, a.arm);
    models[2] = art::traffic_lamp(art::Signal::amber, a.arm);
    models[3] = art::traffic_lamp(art::Signal::green, a.arm);
  }
  Object& pole = art::spawn(models[0], "Semaforo", &parent);
  pole.set_position(a.pole);
  pole.set_euler({0, a.heading + 180, 0});  // facing the traffic that drives in
  game::TrafficLight light;
  light.red = &art::spawn(models[1], "Vermelho", &pole);
  light.amber = &art::spawn(models[2], "Amarelo", &pole);
  light.green = &art::spawn(models[3], "Verde", &pole);
  light.amber->set_active(false);
  Object& stop = make("SinalFechado", parent, a.stop);
  stop.set_euler({0, a.heading, 0});
  stop.set_tag(game::kRedLightTag);
  light.collider = &hidden_box(stop, a.stop_size);
  return light;
}

void build_lights(const TrafficPlan& t, const MapPlan& plan, const std::vector<Object*>& junctions) {
  for (size_t i = 0; i < t.crossings.size(); ++i) {
    const TrafficCrossing& c = t.crossings[i];
    if (!c.lit) continue;
    Object& crossing = *junctions[i];
    auto& lights = crossing.add<game::TrafficLights>();
    lights.time = kGreenSeconds;
    for (const TrafficApproach& a : c.approaches) lights.trafficLights.push_back(build_light(a, crossing));
    // Where a player who drives in on red would be noticed.
    const float reach = junction_reach(plan.roads, c.node);
    Object& box = make("Multa", crossing, c.centre + Vec3(0, 1, 0));
    hidden_box(box, {2 * reach, 2, 2 * reach});
    box.add<game::Multa>().lights = &lights;
  }
}

void build_spawns(const TrafficPlan& t, const MapPlan& plan, Object& parent, const std::vector<Object*>& points) {
  Object& o = engine::world().create("AIController", &parent);
  auto& controller = o.add<game::AIController>();
  controller.vehiclesToInstantiate = templates::traffic_car_table();
  controller.maxVehicles = plan.scene == "Vila" ? kVilaCars : kCidadeCars;
  for (const TrafficSpawn& s : t.spawns) {
    Object& spot = make("AIInstantiate", o, s.position);
    spot.set_euler({0, s.heading, 0});
    hidden_box(spot, kSpawnVolume).center = {0, kSpawnVolume.y / 2, 0};
    auto& spawn = spot.add<game::AIInstantiate>();
    spawn.controller = &controller;
    spawn.nextWaypoint = points[s.next];
  }
}

void ensure_traffic_templates() {
  const auto rows = templates::traffic_car_table();
  if (!rows.empty() && !engine::templates().has(rows.front().vehiclePrefab))
    templates::register_traffic_car_templates();
}

}  // namespace

void build_traffic(const MapPlan& plan, Object& root) {
  ensure_traffic_templates();
  const TrafficPlan t = traffic_plan(plan);
  Object& traffic = engine::world().create("Trafego", &root);
  const auto junctions = build_junctions(t, traffic);
  const auto points = build_waypoints(t, traffic, junctions);
  build_lights(t, plan, junctions);
  build_spawns(t, plan, traffic, points);
  Object& on_off = engine::world().create("LoadTrafego", &root);
  on_off.add<game::LoadTrafego>().ItensDoTrafego.emplace_back(&traffic);
}

}  // namespace content::town
