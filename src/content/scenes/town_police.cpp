#include "content/scenes/town_police.h"

#include <algorithm>
#include <vector>

#include "content/art/materials.h"
#include "content/art/mesh_builder.h"
#include "content/art/render_bridge.h"
#include "content/scenes/town_parts.h"
#include "content/templates/police_cars.h"
#include "content/templates/police_sounds.h"
#include "engine/audio/audio_source.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/city/garagem.h"
#include "game/city/policia.h"
#include "game/city/radar.h"
#include "game/city/vaga.h"
#include "game/shell/global_objects.h"

namespace content::town {

namespace {

constexpr int kPoolSize = 8;
constexpr int kQuietSeconds = 20;      ///< Without a new crime, the count falls by one this often.
constexpr float kMinSpotRoad = 20;     ///< Metres: shorter roads get no spot.
constexpr float kMaxSpotSlope = 1.5f;  ///< Metres of rise along a road that still takes a spot.
/// Metres at least between two spots: a car sent out has a drive through the streets before it reaches the player.
constexpr float kSpotSpacing = 90;
constexpr size_t kMinSpots = 6;          ///< A small map keeps this many spots, however near each other.
constexpr Vec3 kBay{2.6f, 0.02f, 5.6f};  ///< The painted bay: width, thickness, length.
constexpr float kBayLine = 0.15f;
constexpr float kBayLift = 0.07f;  ///< Above the road's own markings.

/// The bay's frame of yellow paint, a hatched stripe across its middle.
art::Model bay_marking() {
  static const art::Model model = [] {
    art::MeshBuilder b("Vaga");
    int paint = b.material(art::materials::lane_paint());
    const engine::Color yellow = engine::Color::rgb(0xf2c230);
    const float hx = kBay.x / 2, hz = kBay.z / 2;
    for (float side : {-1.0f, 1.0f}) {
      b.add(art::box({kBayLine, kBay.y, kBay.z}), art::place({side * (hx - kBayLine / 2), kBayLift, 0}), yellow, paint);
      b.add(art::box({kBay.x, kBay.y, kBayLine}), art::place({0, kBayLift, side * (hz - kBayLine / 2)}), yellow, paint);
    }
    b.add(art::box({kBay.x * 1.1f, kBay.y, kBayLine}), art::place({0, kBayLift, 0}, {0, 60, 0}), yellow, paint);
    return b.build();
  }();
  return model;
}

/// A bay on a road: where it lies and the way it faces, degrees about the vertical.
struct Bay {
  Vec3 at;
  float yaw;
};

/// A bay in the middle of every drivable road long and level enough, on the right-hand lane, the two ways in turn.
std::vector<Bay> bays_on_roads(const MapPlan& plan) {
  const RoadGraph& g = plan.roads;
  std::vector<Lane> lanes = g.lanes();
  std::vector<Bay> bays;
  int n = 0;
  for (size_t r = 0; r < g.roads().size(); ++r) {
    const Road& road = g.roads()[r];
    if (!RoadGraph::drivable(road.kind) || g.length(static_cast<int>(r)) < kMinSpotRoad) continue;
    if (std::abs(g.nodes()[road.a].position.y - g.nodes()[road.b].position.y) > kMaxSpotSlope) continue;
    int from = n++ % 2 == 0 ? road.a : road.b;
    for (const Lane& lane : lanes) {
      if (lane.road != static_cast<int>(r) || lane.from != from) continue;
      Vec3 mid = (lane.points.front() + lane.points.back()) * 0.5f, along = lane.points.back() - lane.points.front();
      mid.y = terrain_height(plan, mid.x, mid.z);
      bays.push_back({mid, glm::degrees(std::atan2(along.x, along.z))});
      break;
    }
  }
  return bays;
}

/// The bays well apart from each other, topped up in road order where a small map has too few of them.
std::vector<Bay> spread_out(const std::vector<Bay>& bays) {
  std::vector<Bay> kept;
  std::vector<bool> taken(bays.size(), false);
  for (size_t i = 0; i < bays.size(); ++i) {
    auto near = [&](const Bay& b) { return engine::distance(b.at, bays[i].at) < kSpotSpacing; };
    if (std::none_of(kept.begin(), kept.end(), near)) kept.push_back(bays[i]), taken[i] = true;
  }
  for (size_t i = 0; i < bays.size() && kept.size() < kMinSpots; ++i)
    if (!taken[i]) kept.push_back(bays[i]);
  return kept;
}

void add_spots(const MapPlan& plan, engine::Object& garage, game::Garagem& pool) {
  for (const Bay& bay : spread_out(bays_on_roads(plan))) {
    engine::Object& spot = art::spawn(bay_marking(), "Vaga", &garage);
    spot.set_position(bay.at);
    spot.set_euler({0, bay.yaw, 0});
    spot.add<game::Vaga>();
    pool.vagas.push_back(&spot);
  }
}

void add_pool(engine::Object& garage, game::Garagem& pool) {
  if (!engine::templates().has(templates::kPoliceCar)) templates::register_police_templates();
  for (int i = 0; i < kPoolSize; ++i) {
    engine::Object* car = engine::templates().instantiate(templates::kPoliceCar);
    if (!car) return;
    car->set_parent(&garage);
    car->set_active(false);
    pool.carros.push_back(car);
  }
}

/// The hub's music player, which the chase music borrows while the player's own music is off.
engine::AudioSource& music_player(game::GlobalObjects& hub) {
  if (hub.MP3PLAYA) return *hub.MP3PLAYA;
  auto& player = engine::world().create("MP3PLAYA", &hub.object()).add<engine::AudioSource>();
  player.loop = true;
  player.play_on_awake = false;
  player.spatial_blend = 0;
  player.volume = 0.45f;
  hub.MP3PLAYA = &player;
  return player;
}

void set_up_wanted_level(game::Policia& police) {
  police.TempoReduzirNivel = kQuietSeconds;
  police.WantedMusic = templates::wanted_music();
  if (auto* radar = engine::world().find_first<game::Radar>(true)) police.MiniMapa = radar->MiniMapa;
  if (auto* hub = police.object().get<game::GlobalObjects>()) music_player(*hub);
}

}  // namespace

void build_police(const MapPlan& plan, engine::Object& root) {
  engine::Object& garage = engine::world().create("Garagem", &root);
  auto& pool = garage.add<game::Garagem>();
  add_spots(plan, garage, pool);
  add_pool(garage, pool);
  if (auto* police = engine::world().find_first<game::Policia>(true)) set_up_wanted_level(*police);
}

}  // namespace content::town
