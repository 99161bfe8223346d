/*
 * Sets up a town's guidance and mission content from its plan. build_guidance creates the road map
 * and the navigator, has build_missions place the missions, then hands the same map, navigator and
 * marks to the radar and the GPS screen. Mission points come from the middles of drivable roads,
 * sorted by distance from the spawn place, and are dealt out from the front of that list: offers
 * first, drops from whatever remains. The navigator must therefore exist before the missions, and
 * the missions before the two maps, which need their marks. Pedestrians use the opposite
 * pavements, so they do not stand on the mission points of the same road.
 */
#include "content/scenes/town_missions.h"

#include <algorithm>

#include "content/art/mission_marker.h"
#include "content/art/render_bridge.h"
#include "content/scenes/town_navigation.h"
#include "content/scenes/town_parts.h"
#include "content/screens/gps_map.h"
#include "content/screens/minimap.h"
#include "content/screens/mission_panels.h"
#include "content/templates/character.h"
#include "content/templates/guns.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/health.h"
#include "game/city/gps.h"
#include "game/city/missions.h"
#include "game/city/navigator.h"
#include "game/shell/global_objects.h"

namespace content {

namespace {

using engine::Vec2;
using engine::Vec3;

constexpr float kOfferRadius = 1.6f;  ///< Metres: the ring that opens an offer.
// Half the side of the square trigger as well as the marker's radius, so 4.5 gives a volume 9 m
// across.
constexpr float kDropRadius = 4.5f;   ///< Metres: wide enough to ride or drive into.
constexpr float kKerbSetBack = 1.5f;  ///< Metres from the kerb to a point on the pavement.
constexpr unsigned kDeliveryColor = 0xffc23a, kKillColor = 0xff4a3d, kDropColor = 0x4be37a;
constexpr const char* kDeliveryVehicle = "Mobilete";
constexpr int kBystanders = 10;
constexpr float kBystanderHealth = 150;  ///< Hit points: a few pistol shots.

/// A town's missions, by the order of their points from the start: the nearest offers first, the drops after.
constexpr int kFootOffers = 2, kVehicleOffers = 2, kKillOffers = 3;

/// Rewards that, with the shop's prices, buy a pistol after a few deliveries and an apartment after an evening's
/// play.
constexpr int kFootRewardMin = 200, kFootRewardMax = 400;
constexpr int kVehicleRewardMin = 400, kVehicleRewardMax = 800;
// One offer's terms per row. The reward per kill stays between 400 and 500: 1200 for 3 is 400
// each, 900 for 2 is 450, 2500 for 5 is 500.
const std::vector<game::MissaoMatar> kKillTable = {
    {.Npc = true, .Policial = false, .Tempo = 60, .NumeroMorteObjetivo = 1, .Recompensa = 500},
    {.Npc = true, .Policial = false, .Tempo = 90, .NumeroMorteObjetivo = 3, .Recompensa = 1200},
    {.Npc = true, .Policial = true, .Tempo = 90, .NumeroMorteObjetivo = 2, .Recompensa = 900},
    {.Npc = true, .Policial = true, .Tempo = 120, .NumeroMorteObjetivo = 5, .Recompensa = 2500},
};

constexpr float kArrivalRadius = 12;  ///< Metres round a destination's place that count as arriving there.

/// One GPS button for every place of a kind.
struct DestinationKind {
  PlaceKind kind;
  const char* label;
  const char* icon;
};

// The order here is the order of the GPS buttons; a kind that the plan has no place for gets none.
constexpr DestinationKind kDestinations[] = {
    {PlaceKind::Hospital, "Hospital", "local_hospital"},  {PlaceKind::FuelStation, "Posto", "local_gas_station"},
    {PlaceKind::GunShop, "Loja de armas", "gps_fixed"},   {PlaceKind::FoodStand, "Lanche", "restaurant"},
    {PlaceKind::DrinkStand, "Bebidas", "local_drink"},    {PlaceKind::Room, "Casa", "home"},
    {PlaceKind::TravelPoint, "Viagem", "directions_bus"}, {PlaceKind::FootballPitch, "Campinho", "sports_soccer"},
};

/// The trigger round a destination that ends the guidance there.
engine::Object& arrival(engine::Object& parent, const Place& place, game::Navigator& navigator) {
  // The trigger sits in an object of its own at the place's position, and its address becomes the
  // GPS target, so one object is both the goal of the route and the detector of arrival.
  engine::Object& o = engine::world().create("Destino", &parent);
  o.set_layer(engine::kIgnoreRaycastLayer);
  o.set_position(place.position);
  auto& sphere = o.add<engine::SphereCollider>();
  sphere.is_trigger = true;
  sphere.radius = kArrivalRadius;
  o.add<game::Destino>().navigator = &navigator;
  return o;
}

std::vector<screens::GpsDestination> destinations(const MapPlan& plan, engine::Object& parent,
                                                  game::Navigator& navigator) {
  std::vector<screens::GpsDestination> out;
  for (const DestinationKind& kind : kDestinations) {
    std::vector<const Place*> places = plan.places_of(kind.kind);
    if (places.empty()) continue;
    screens::GpsDestination d{kind.label, kind.icon};
    // A lone place is a fixed target. With several, all their triggers go into one entry: three
    // fuel stations make one "Posto" button with three candidates, not three buttons.
    if (places.size() == 1)
      d.fixed = &arrival(parent, *places.front(), navigator);
    else
      for (const Place* p : places) d.nearest_of.push_back(&arrival(parent, *p, navigator));
    out.push_back(std::move(d));
  }
  // Carries neither a fixed target nor candidates, which sets it apart from the entries above; it
  // is added last, so it closes the list.
  out.push_back({"Cancelar rota", "cancel"});
  return out;
}

/// A point on the pavement beside the middle of every road open to traffic, on its `side` (1 right, -1 left),
/// nearest the start first.
std::vector<Vec3> pavement_points(const MapPlan& plan, Vec3 start, float side) {
  std::vector<Vec3> points;
  const RoadGraph& g = plan.roads;
  for (const Road& r : g.roads()) {
    if (!RoadGraph::drivable(r.kind)) continue;
    Vec3 a = g.nodes()[r.a].position, b = g.nodes()[r.b].position;
    // The road's two ends must lie apart in x and z, as a zero-length vector has no direction to
    // normalise.
    Vec2 dir = glm::normalize(Vec2(b.x - a.x, b.z - a.z));
    // From the midpoint, half the road's width reaches the kerb and the set-back goes past it. For
    // a road 8 m wide that is 4 + 1.5 = 5.5 m, to the right with side 1 and to the left with -1.
    Vec2 at = Vec2(a.x + b.x, a.z + b.z) * 0.5f +
              town::right_of(dir) * side * (RoadGraph::width(r.kind) * 0.5f + kKerbSetBack);
    // In this Vec2, y holds the world's z. The height is that of the drawn triangles, which can
    // differ from the plan's ground between vertices, so points neither float nor sink.
    points.push_back({at.x, town::terrain_height(plan, at.x, at.y), at.y});
  }
  // take() relies on this order: whatever it removes first is nearest the start.
  std::sort(points.begin(), points.end(),
            [&](const Vec3& p, const Vec3& q) { return engine::distance(p, start) < engine::distance(q, start); });
  return points;
}

/// A mission's point: its lit marker and the trigger that the player walks, rides or drives into.
engine::Object& mission_point(engine::Object& parent, const char* name, Vec3 at, unsigned color, float radius,
                              bool drop) {
  // The returned object is the parent of both marker and trigger, so the two share one position
  // and the managers refer to the point as a whole.
  engine::Object& o = engine::world().create(name, &parent);
  o.set_position(at);
  art::spawn(art::mission_marker(color, radius), "Marcador", &o);
  engine::Object& volume = engine::world().create("Gatilho", &o);
  volume.set_layer(engine::kIgnoreRaycastLayer);
  auto& box = volume.add<engine::BoxCollider>();
  box.is_trigger = true;
  box.size = {radius * 2, 3, radius * 2};
  // Raised by half its 3 m height, the box stands on the point instead of being half buried.
  box.center = {0, 1.5f, 0};
  volume.add<game::MissoesTrigger>().Objetivo = drop;
  return o;
}

/// Takes `n` points off the front of the list.
std::vector<Vec3> take(std::vector<Vec3>& points, int n) {
  // A small town may have fewer points than asked for; the clamp keeps the iterators in range, and
  // later calls then get an empty list.
  n = std::min<int>(n, static_cast<int>(points.size()));
  std::vector<Vec3> out(points.begin(), points.begin() + n);
  points.erase(points.begin(), points.begin() + n);
  return out;
}

game::MissoesEntrega& delivery(engine::Object& parent, const char* name, const char* offer,
                               const std::vector<Vec3>& offers, const std::vector<Vec3>& drops,
                               std::vector<screens::LiveMark>& marks) {
  engine::Object& o = engine::world().create(name, &parent);
  auto& manager = o.add<game::MissoesEntrega>();
  for (const Vec3& p : offers) {
    manager.missoes.emplace_back(&mission_point(o, offer, p, kDeliveryColor, kOfferRadius, false));
    marks.push_back({manager.missoes.back().get(), "local_shipping", engine::Color::rgb(kDeliveryColor)});
  }
  for (const Vec3& p : drops) {
    manager.objetivos.emplace_back(&mission_point(o, "PontoDeEntrega", p, kDropColor, kDropRadius, true));
    marks.push_back({manager.objetivos.back().get(), "flag", engine::Color::rgb(kDropColor)});
  }
  // Rewards, GPS and required vehicle are not assigned yet at this point: build_missions sets them
  // once this function has returned.
  screens::build_delivery_panels(manager);
  return manager;
}

game::MissoesMatar& kill_missions(engine::Object& parent, const std::vector<Vec3>& offers,
                                  std::vector<screens::LiveMark>& marks) {
  engine::Object& o = engine::world().create("MissoesMatar", &parent);
  auto& manager = o.add<game::MissoesMatar>();
  manager.PossiveisMissoes = kKillTable;
  for (const Vec3& p : offers) {
    manager.missoes.emplace_back(&mission_point(o, "MissaoMatar", p, kKillColor, kOfferRadius, false));
    marks.push_back({manager.missoes.back().get(), "gps_fixed", engine::Color::rgb(kKillColor)});
  }
  screens::build_kill_panels(manager);
  return manager;
}

/// People standing about the streets, whose deaths count for the kill missions; they come back after a while.
void bystanders(engine::Object& parent, const std::vector<Vec3>& spots) {
  static const art::HumanoidLook looks[] = {
      {.height = 1.72f, .skin = 0x8d5524, .shirt = 0xe4572e, .trousers = 0x2e3a59, .shorts = true},
      {.height = 1.64f,
       .build = 0.35f,
       .curves = 0.8f,
       .skin = 0xe0ac69,
       .shirt = 0x76b041,
       .trousers = 0x1f2933,
       .hair = art::HairStyle::long_hair},
      {.height = 1.80f, .build = 0.7f, .skin = 0xc68642, .shirt = 0x2f6fb0, .trousers = 0x444444},
      {.height = 1.68f,
       .build = 0.45f,
       .skin = 0xf1c27d,
       .shirt = 0xf2d0a4,
       .trousers = 0x6b4f3a,
       .long_sleeves = true},
  };
  for (size_t i = 0; i < spots.size(); ++i) {
    engine::Object& body = engine::world().create("Pedestre " + std::to_string(i + 1), &parent);
    body.set_position(spots[i]);
    // A fixed scatter of headings that is the same on every run: 0, 97, 194, 291, then 388 - 360 =
    // 28 degrees.
    body.set_euler({0, float(i * 97 % 360), 0});
    // The looks repeat in turn, so the fifth pedestrian wears the first one's again.
    const art::HumanoidLook& look = looks[i % std::size(looks)];
    templates::build_character(body, look);
    auto& capsule = body.add<engine::CapsuleCollider>();
    // The body's origin is at its feet, so the capsule is centred at half the look's height to
    // reach from the ground to the head.
    capsule.center = {0, look.height * 0.5f, 0};
    capsule.radius = 0.3f;
    capsule.height = look.height;
    auto& health = body.add<game::Health>();
    health.health = kBystanderHealth;
    health.canRespawn = true;
    templates::add_hit_boxes(body, look.height);
    body.add<game::ContaMorte>();
  }
}

}  // namespace

void build_guidance(std::shared_ptr<const MapPlan> plan, engine::Object& root) {
  auto map = road_map(plan);
  engine::Object& gps = engine::world().create("GPS", &root);
  auto& navigator = gps.add<game::Navigator>();
  navigator.map = map;
  std::vector<screens::LiveMark> marks = build_missions(*plan, root, navigator);
  // Without a hub there is no radar, but the missions and the GPS screen are still built.
  if (auto* hub = engine::world().find_first<game::GlobalObjects>(true))
    screens::build_minimap(*hub, map, navigator, marks);
  screens::build_gps_map(map, navigator, destinations(*plan, gps, navigator), marks);
}

std::vector<screens::LiveMark> build_missions(const MapPlan& plan, engine::Object& root, game::Navigator& navigator) {
  // The plan must hold at least one Spawn place, since front() of an empty list is undefined;
  // further ones are ignored.
  const Place* start = plan.places_of(PlaceKind::Spawn).front();
  std::vector<Vec3> points = pavement_points(plan, start->position, 1);
  std::vector<screens::LiveMark> marks;
  engine::Object& missions = engine::world().create("Missoes", &root);
  // Each take() shortens the list, so the order of these three matters: the two nearest points go
  // to deliveries on foot, the next two to ridden ones, the next three to kill missions. With only
  // five points, kills get one and no drops remain.
  std::vector<Vec3> foot = take(points, kFootOffers), ridden = take(points, kVehicleOffers),
                    kills = take(points, kKillOffers);
  // The rest are drop points, shared out in turn.
  std::vector<Vec3> foot_drops, ridden_drops;
  // Alternating keeps both sets spread over near and far. Five leftovers give indices 0, 2 and 4
  // to the deliveries on foot and 1 and 3 to the ridden ones.
  for (size_t i = 0; i < points.size(); ++i) (i % 2 ? ridden_drops : foot_drops).push_back(points[i]);
  auto& on_foot = delivery(missions, "EntregasAPe", "EntregaAPe", foot, foot_drops, marks);
  on_foot.MinRecompensa = kFootRewardMin;
  on_foot.MaxRecompensa = kFootRewardMax;
  auto& ridden_delivery = delivery(missions, "EntregasDeMoto", "EntregaDeMoto", ridden, ridden_drops, marks);
  ridden_delivery.MinRecompensa = kVehicleRewardMin;
  ridden_delivery.MaxRecompensa = kVehicleRewardMax;
  ridden_delivery.TemVeiculo = kDeliveryVehicle;
  on_foot.GPS = ridden_delivery.GPS = &navigator;
  kill_missions(missions, kills, marks);
  std::vector<Vec3> spots = pavement_points(plan, start->position, -1);
  // The minimum matters because resize() also grows: with six points, a plain resize to ten would
  // add four default positions and put pedestrians there.
  spots.resize(std::min<size_t>(spots.size(), kBystanders));
  bystanders(missions, spots);
  return marks;
}

}  // namespace content
