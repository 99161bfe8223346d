#include "content/scenes/city_plan.h"

#include <cmath>

namespace content {

using engine::Vec2;
using engine::Vec3;

std::vector<const Place*> MapPlan::places_of(PlaceKind kind) const {
  std::vector<const Place*> out;
  for (const Place& p : places)
    if (p.kind == kind) out.push_back(&p);
  return out;
}

District MapPlan::district_at(float x, float z) const {
  for (const Block& b : blocks)
    if (x >= b.min.x && x <= b.max.x && z >= b.min.y && z <= b.max.y) return b.district;
  return sea_z > -1e8f && z < sea_z + 40 ? District::Seafront : District::Centre;
}

namespace {

float smoothstep(float a, float b, float x) {
  float t = engine::clamp01((x - a) / (b - a));
  return t * t * (3 - 2 * t);
}

// Cidade: sea to the south, a flat town in the middle and a hill rising to the north.
constexpr float kCidadeHalf = 260.0f;  // metres: 520 × 520
constexpr float kSeaZ = -228.0f;
constexpr float kBeachTop = -212.0f;
constexpr float kTownHeight = 1.0f;
constexpr float kHillFoot = 45.0f;
constexpr float kHillTop = 240.0f;
constexpr float kHillHeight = 34.0f;

float cidade_ground(float x, float z) {
  if (z < kBeachTop) return engine::lerp(-2.5f, kTownHeight - 0.2f, smoothstep(kSeaZ - 14, kBeachTop, z));
  float hill = kHillHeight * smoothstep(kHillFoot, kHillTop, z);
  // The hill swells in the middle and falls away towards the edges.
  float shoulder = 1.0f - 0.35f * smoothstep(120.0f, 250.0f, std::abs(x));
  return kTownHeight + hill * shoulder;
}

void add_blocks_between(MapPlan& plan, const std::vector<float>& xs, const std::vector<float>& zs, float road_half,
                        District district) {
  float margin = road_half + RoadGraph::pavement_width();
  for (size_t i = 0; i + 1 < xs.size(); ++i)
    for (size_t j = 0; j + 1 < zs.size(); ++j)
      plan.blocks.push_back({{xs[i] + margin, zs[j] + margin}, {xs[i + 1] - margin, zs[j + 1] - margin}, district});
}

}  // namespace

MapPlan cidade_plan() {
  MapPlan plan;
  plan.scene = "Cidade";
  plan.half_size = {kCidadeHalf, kCidadeHalf};
  plan.sea_z = kSeaZ;
  plan.ground = cidade_ground;
  RoadGraph& g = plan.roads;
  auto node = [&](float x, float z) { return g.add_node({x, cidade_ground(x, z), z}); };

  // The town grid: six streets running north from the seafront avenue, crossed by four east-west streets.
  const std::vector<float> xs = {-210, -130, -50, 30, 110, 190};
  const std::vector<float> zs = {-195, -120, -45, 30};
  std::vector<std::vector<int>> grid(xs.size(), std::vector<int>(zs.size()));
  for (size_t i = 0; i < xs.size(); ++i)
    for (size_t j = 0; j < zs.size(); ++j) grid[i][j] = node(xs[i], zs[j]);
  for (size_t j = 0; j < zs.size(); ++j)
    for (size_t i = 0; i + 1 < xs.size(); ++i)
      g.add_road(grid[i][j], grid[i + 1][j], j == 0 ? RoadKind::Avenue : RoadKind::Street,
                 j == 0 ? "Avenida Beira-Mar" : "Rua " + std::to_string(j));
  for (size_t i = 0; i < xs.size(); ++i)
    for (size_t j = 0; j + 1 < zs.size(); ++j)
      g.add_road(grid[i][j], grid[i][j + 1], i == 2 ? RoadKind::Avenue : RoadKind::Street,
                 i == 2 ? "Avenida Central" : "Travessa " + std::to_string(i + 1));

  // The promenade between the avenue and the sand.
  // It runs along the avenue's sea-side kerb, in place of that side's pavement.
  const float promenade_z =
      -195 - RoadGraph::width(RoadKind::Avenue) / 2 - 0.3f - RoadGraph::width(RoadKind::Promenade) / 2;
  int west = node(-250, promenade_z), east = node(250, promenade_z);
  g.add_road(west, east, RoadKind::Promenade, "Calçadão");

  // The hillside: a road that winds up in switchbacks, stairs between them, and a dirt track to the pitch on top.
  const Vec2 bends[] = {{110, 30}, {150, 80}, {40, 110}, {140, 150}, {20, 185}, {-70, 205}};
  int prev = grid[4][3];
  std::vector<int> bend_nodes;
  for (size_t k = 1; k < std::size(bends); ++k) {
    int n = node(bends[k].x, bends[k].y);
    g.add_road(prev, n, k + 1 < std::size(bends) ? RoadKind::Street : RoadKind::Dirt, "Ladeira do Morro");
    bend_nodes.push_back(n);
    prev = n;
  }
  // The dirt road out of town to the travel point.
  g.add_road(grid[5][2], node(238, -60), RoadKind::Dirt, "Estrada da Vila");
  int pitch = node(-120, 205);
  g.add_road(prev, pitch, RoadKind::Dirt, "Campinho");
  int stair_foot = grid[2][3];
  g.add_road(stair_foot, bend_nodes[1], RoadKind::Stairs, "Escadaria");
  g.add_road(bend_nodes[1], bend_nodes[3], RoadKind::Stairs, "Escadaria");

  // Blocks between the grid's streets; the hill above the last street holds the stacked houses.
  float street_half = RoadGraph::width(RoadKind::Street) * 0.5f;
  add_blocks_between(plan, xs, {-195, -120, -45}, street_half + 3.5f, District::Seafront);
  add_blocks_between(plan, xs, {-45, 30}, street_half, District::Centre);
  plan.paved.push_back({{-218, kBeachTop}, {218, 38}, District::Centre});
  // The hill's houses fill the ground between the switchbacks, in pieces small enough to cull.
  for (float x0 : {-250.0f, -156.0f})
    for (float z0 : {45.0f, 115.0f}) plan.blocks.push_back({{x0, z0}, {x0 + 94, z0 + 70}, District::Hillside});
  plan.blocks.push_back({{-58, 112}, {12, 180}, District::Hillside});
  plan.blocks.push_back({{30, 45}, {100, 85}, District::Hillside});
  plan.blocks.push_back({{165, 45}, {250, 140}, District::Hillside});
  plan.blocks.push_back({{165, 140}, {250, 235}, District::Hillside});
  plan.blocks.push_back({{30, 190}, {160, 240}, District::Hillside});

  auto at = [&](PlaceKind kind, float x, float z, float heading = 0, std::string name = {}) {
    plan.places.push_back({kind, {x, cidade_ground(x, z), z}, heading, std::move(name)});
  };
  at(PlaceKind::Spawn, -40, -200, 0);
  at(PlaceKind::Hospital, -90, -30, 180);
  at(PlaceKind::Hospital, 150, 55, 200);
  at(PlaceKind::FoodStand, -170, -209, 180);
  at(PlaceKind::DrinkStand, -20, -209, 180);
  at(PlaceKind::FoodStand, 150, -209, 180);
  at(PlaceKind::DrinkStand, 70, 40, 0);
  at(PlaceKind::FuelStation, 70, -176, 180);
  at(PlaceKind::FuelStation, -170, 14, 0);
  at(PlaceKind::TravelPoint, 245, -60, 90, "Vila");
  at(PlaceKind::StepUp, -36, -180, 180);
  at(PlaceKind::Vault, -24, -180, 180);
  at(PlaceKind::Climb, -10, -176, 180);
  at(PlaceKind::DenseVault, -30, -180, 180);
  at(PlaceKind::Jump, -80, -165, 0);
  at(PlaceKind::Ladder, -100, -177, 180);
  at(PlaceKind::Ladder, 10, -60, 90);
  at(PlaceKind::ParkedVehicle, -70, -188.6f, 270);  // at the avenue's kerb, facing the traffic's way
  at(PlaceKind::ParkedVehicle, 32.6f, -100, 0);
  at(PlaceKind::ParkedVehicle, -100, -188.6f, 270);
  at(PlaceKind::Ramp, 203, -165, 0);
  at(PlaceKind::BeachAccess, -7.5f, promenade_z, 180);  // between a lamp and a palm of the promenade
  at(PlaceKind::VehicleSpawn, -32, -198.5f, 90);
  at(PlaceKind::FootballPitch, -120, 215, 0);
  at(PlaceKind::GunShop, -62, -172, 180);
  at(PlaceKind::Room, 14, -175, 180);
  at(PlaceKind::Toilet, -58, -214, 0);
  for (Vec2 cash : {Vec2{-33, -203}, Vec2{4, -206}, Vec2{-84, -203}, Vec2{62, -205}, Vec2{-140, -206}})
    at(PlaceKind::Cash, cash.x, cash.y);
  at(PlaceKind::Gun, -48, -204, 0, "Pistola");
  at(PlaceKind::Gun, 110, -207, 0, "Escopeta");
  at(PlaceKind::Gun, -118, 200, 0, "Fuzil");
  at(PlaceKind::Apartment, -118, -172, 180, "Kitnet da Orla");
  at(PlaceKind::Apartment, 150, -172, 180, "Cobertura Atlântico");
  return plan;
}

namespace {
constexpr float kVilaHalf = 130.0f;

float vila_ground(float x, float z) {
  // A gentle valley: the village square lies low, the edges rise.
  float r = std::sqrt(x * x + z * z);
  float inland = 0.5f + 6.0f * smoothstep(70.0f, 130.0f, r);
  // To the south the valley opens onto a beach and runs into the sea.
  return engine::lerp(inland, -2.5f, smoothstep(-98.0f, -124.0f, z));
}
}  // namespace

MapPlan vila_plan() {
  MapPlan plan;
  plan.scene = "Vila";
  plan.half_size = {kVilaHalf, kVilaHalf};
  plan.sea_z = -118.0f;
  plan.ground = vila_ground;
  RoadGraph& g = plan.roads;
  auto node = [&](float x, float z) { return g.add_node({x, vila_ground(x, z), z}); };
  // The square: four corners and the middle of each side, where the streets leave.
  int sw = node(-25, -25), se = node(25, -25), ne = node(25, 25), nw = node(-25, 25);
  int w = node(-25, 0), n = node(0, 25), e = node(25, 0), s = node(0, -25);
  const int ring[] = {sw, s, se, e, ne, n, nw, w, sw};
  for (int k = 0; k + 1 < 9; ++k) g.add_road(ring[k], ring[k + 1], RoadKind::Street, "Praça");
  g.add_road(node(-120, 0), w, RoadKind::Dirt, "Estrada da Cidade");
  g.add_road(n, node(0, 110), RoadKind::Street, "Rua da Igreja");
  g.add_road(s, node(0, -100), RoadKind::Street, "Rua da Praia");
  g.add_road(e, node(100, 0), RoadKind::Street, "Rua do Porto");
  for (float qx : {-1.0f, 1.0f})
    for (float qz : {-1.0f, 1.0f})
      plan.blocks.push_back({{qx < 0 ? -75.0f : 32.0f, qz < 0 ? -75.0f : 32.0f},
                             {qx < 0 ? -32.0f : 75.0f, qz < 0 ? -32.0f : 75.0f},
                             District::Village});
  plan.paved.push_back({{-31, -31}, {31, 31}, District::Village});

  auto at = [&](PlaceKind kind, float x, float z, float heading = 0, std::string name = {}) {
    plan.places.push_back({kind, {x, vila_ground(x, z), z}, heading, std::move(name)});
  };
  at(PlaceKind::Spawn, -100, 4, 90);
  at(PlaceKind::Hospital, 30, 35, 180);
  at(PlaceKind::FoodStand, -8, -30, 90);
  at(PlaceKind::DrinkStand, 8, 30, 270);
  at(PlaceKind::FuelStation, -80, -12, 0);
  at(PlaceKind::TravelPoint, -124, 0, 270, "Cidade");
  // The parkour obstacles in a row beside the road, a short walk from the start.
  at(PlaceKind::StepUp, -96, 14, 180);
  at(PlaceKind::Vault, -90, 14, 180);
  at(PlaceKind::DenseVault, -84, 14, 180);
  at(PlaceKind::Climb, -78, 15, 180);
  at(PlaceKind::Ladder, -40, 20, 180);
  at(PlaceKind::ParkedVehicle, 60, -2.5f, 90);
  at(PlaceKind::GunShop, -42, -42, 90);
  at(PlaceKind::Room, 42, -42, 270);
  at(PlaceKind::Toilet, -9, -46, 90);
  for (Vec2 cash : {Vec2{-70, 2}, Vec2{-30, -10}, Vec2{10, -20}, Vec2{4, 60}}) at(PlaceKind::Cash, cash.x, cash.y);
  at(PlaceKind::Gun, -60, 6, 0, "Revolver");
  at(PlaceKind::Gun, 20, 28, 0, "Submetralhadora");
  at(PlaceKind::Ramp, 10, -80, 180);
  at(PlaceKind::VehicleSpawn, -92, -1.5f, 90);
  at(PlaceKind::Apartment, -42, 48, 90, "Casa da Praça");
  return plan;
}

}  // namespace content
