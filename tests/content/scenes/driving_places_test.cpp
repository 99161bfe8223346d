// Driving in the two maps: the wheels can tell street, dirt and sand apart, the beach and the dirt are reached by
// road, the fuel stations' pumps open the panel for a vehicle with a tank, and the ramps stand ready.

#include <gtest/gtest.h>

#include <cmath>

#include "content/scenes/city_plan.h"
#include "content/scenes/scene_list.h"
#include "content/screens/ad_cards.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/storage/settings.h"
#include "game/character/health.h"
#include "game/game_fixture.h"
#include "game/vehicle/fuel.h"
#include "game/vehicle/lugares_respawn.h"
#include "game/vehicle/vehicle_spawner.h"
#include "game/vehicle/veiculo_utils.h"

using namespace engine;
using content::MapPlan;
using content::PlaceKind;
using content::RoadKind;

namespace {

// Pairs a scene to load with the function that builds its layout, so tests can hold the live world
// against the plan. Both members must name the same map.
struct MapCase {
  const char* scene;
  MapPlan (*plan)();
};

// GoogleTest finds this by argument-dependent lookup and prints the scene's name for a case
// instead of its raw bytes.
void PrintTo(const MapCase& c, std::ostream* os) { *os << c.scene; }

class DrivingPlacesTest : public GameTest, public ::testing::WithParamInterface<MapCase> {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    // Scenes are registered only if "Cidade" is still unknown, since an earlier test in the same
    // process may have done it. That one name stands for the whole list.
    if (!scenes().has("Cidade")) content::register_scenes();
    ASSERT_TRUE(scenes().load(GetParam().scene));
    frames(2);
    plan_ = GetParam().plan();
  }

  /// What a wheel's ray finds straight down at (x, z), under any vehicle: the collider's tag, and the hit.
  std::string ground_tag(float x, float z, RaycastHit* out = nullptr) {
    RaycastHit hit;
    // Clears the vehicle layer's bit from the mask, so a ray over a parked car reaches the road
    // beneath it. The ray starts at y 200 and runs 400 m, down to y -200. On a miss the result is
    // an empty string and `out` is left as it was.
    const uint32_t ground = kDefaultRaycastLayers & ~(1u << game::VeiculoUtilsCore::kVehicleLayer);
    if (!Physics::raycast({x, 200, z}, {0, -1, 0}, hit, 400, ground, QueryTriggers::Ignore)) return "";
    if (out) *out = hit;
    return hit.collider->object().tag();
  }

  /// The middle of the first road of a kind.
  Vec2 middle_of(RoadKind kind) {
    // Takes the midpoint of the road's two end nodes; the returned `y` holds world z. With no such
    // road the failure is recorded but the test goes on with a default point.
    for (const auto& r : plan_.roads.roads())
      if (r.kind == kind) {
        Vec3 a = plan_.roads.nodes()[r.a].position, b = plan_.roads.nodes()[r.b].position;
        return {(a.x + b.x) / 2, (a.z + b.z) / 2};
      }
    ADD_FAILURE() << "no road of that kind";
    return {};
  }

  MapPlan plan_;
};

TEST_P(DrivingPlacesTest, StreetsDirtRoadsAndTheBeachEachTellTheWheelWhatTheyAre) {
  Vec2 street = middle_of(RoadKind::Street), dirt = middle_of(RoadKind::Dirt);
  EXPECT_EQ(ground_tag(street.x, street.y), "street");
  EXPECT_EQ(ground_tag(dirt.x, dirt.y), "dirt");
  // Land lies at greater z than `sea_z`, so this point is 8 m inland from the water's edge. The
  // grass is probed 5 m in from the map's corner.
  EXPECT_EQ(ground_tag(0, plan_.sea_z + 8), "sand");
  EXPECT_EQ(ground_tag(plan_.half_size.x - 5, plan_.half_size.y - 5), "grass");
}

TEST_P(DrivingPlacesTest, EveryFuelStationHasAPumpThatOpensTheOnePanelForATank) {
  auto pumps = world().find_all<game::FuelStation>();
  ASSERT_EQ(pumps.size(), plan_.places_of(PlaceKind::FuelStation).size());
  auto panels = world().find_all<game::FuelStationUI>();
  // However many pumps the map has, they share a single panel. It must be closed at this point, or
  // finding it open at the end would prove nothing about the car.
  ASSERT_EQ(panels.size(), 1u);
  game::FuelStationUI& ui = *panels.front();
  EXPECT_GT(ui.fuelPrice, 0);
  // The price must divide evenly by four: 100 would pass, 102 leaves 2 and fails.
  EXPECT_EQ(ui.fuelPrice % 4, 0);
  EXPECT_FALSE(ui.fuelStationCanvas->active());
  // A car with half a tank rolls into the first pump's lane.
  Object& lane = pumps.front()->object();
  Object& car = world().create("Carro");
  // From the road in front of the station, the way a driver comes in.
  car.set_position(lane.position() + lane.rotation() * Vec3(0, 0, -8));
  auto& body = car.add<Rigidbody>();
  // Without gravity the car keeps its height and needs no wheels or ground contact to glide in.
  body.use_gravity = false;
  car.add<BoxCollider>().size = {1.7f, 1.2f, 4};
  auto& tank = car.add<game::FuelManager>();
  frames(1);
  // Set after a frame has run, so that nothing the new component does in that first frame can
  // replace the value.
  tank.currentFuel = 50;
  // At 3 m/s for two seconds the car covers about 6 m, from 8 m before the pump's origin to about
  // 2 m before it, which brings its 4 m long box up to the pump.
  body.set_velocity(lane.rotation() * Vec3(0, 0, 3));
  seconds(2);
  EXPECT_TRUE(ui.fuelStationCanvas->active());
  EXPECT_EQ(ui.currentVehicle.get(), &tank);
}

TEST_P(DrivingPlacesTest, TheChosenVehicleHasASpawnerOnTheRoadBesideTheStart) {
  auto spawners = world().find_all<game::InstanteCar>();
  ASSERT_EQ(spawners.size(), 1u);
  Vec3 at = spawners.front()->object().position();
  EXPECT_EQ(ground_tag(at.x, at.z).empty(), false);
  EXPECT_LT(distance(at, plan_.places_of(PlaceKind::Spawn).front()->position), 15);
}

TEST_P(DrivingPlacesTest, RampsRiseFromTheGroundToALipAJumpCanLeaveFrom) {
  auto ramps = plan_.places_of(PlaceKind::Ramp);
  ASSERT_FALSE(ramps.empty());
  for (const content::Place* p : ramps) {
    // Heading 0 points along +z and 90 along +x, hence sine for x and cosine for z. The foot is
    // probed 3 m behind the centre and the lip 3.2 m ahead of it, and the lip must be more than
    // 0.9 m higher.
    const float yaw = glm::radians(p->heading);
    const Vec2 dir{std::sin(yaw), std::cos(yaw)}, c{p->position.x, p->position.z};
    RaycastHit low, high;
    Vec2 foot = c - dir * 3.0f, lip = c + dir * 3.2f;
    // These must be assertions: `low` and `high` are filled only on a hit, and a miss returns an
    // empty tag, which stops the test before their heights are read.
    ASSERT_EQ(ground_tag(foot.x, foot.y, &low), "street") << "the ramp's foot";
    ASSERT_EQ(ground_tag(lip.x, lip.y, &high), "street");
    EXPECT_GT(high.point.y - low.point.y, 0.9f) << "it rises towards its heading";
  }
}

TEST_P(DrivingPlacesTest, ParkedVehiclesWaitAtTheKerbWithTheirTanksAndOneOfThemIsLocked) {
  auto places = plan_.places_of(PlaceKind::ParkedVehicle);
  ASSERT_FALSE(places.empty());
  seconds(2);
  int locked = 0;
  for (const content::Place* p : places) {
    game::VeiculoUtils* parked = nullptr;
    // Matches a vehicle to its planned place by distance, within 1.5 m, after two seconds of play.
    // One that has rolled further off counts as missing.
    for (game::VeiculoUtils* v : world().find_all<game::VeiculoUtils>())
      if (distance(v->object().position(), p->position) < 1.5f) parked = v;
    ASSERT_NE(parked, nullptr) << "a vehicle at " << p->position.x << ", " << p->position.z;
    EXPECT_NE(parked->object().get_in_children<game::FuelManager>(true), nullptr);
    EXPECT_EQ(ground_tag(p->position.x, p->position.z), "street") << "parked on the road";
    // The flag adds one when set, so the total is the number of locked vehicles, which must be
    // exactly one in each map.
    locked += parked->VeiculoTrancado;
  }
  EXPECT_EQ(locked, 1);
}

// The last argument names each case after its scene. GoogleTest needs such names to be unique and
// free of spaces and punctuation, which a new scene's name must respect too.
INSTANTIATE_TEST_SUITE_P(Maps, DrivingPlacesTest,
                         ::testing::Values(MapCase{"Cidade", content::cidade_plan},
                                           MapCase{"Vila", content::vila_plan}),
                         [](const auto& info) { return std::string(info.param.scene); });

// For what is checked in Cidade alone; it keeps no plan, so tests that need the layout build it
// themselves.
class CidadeDrivingTest : public GameTest {
 protected:
  void SetUp() override {
    GameTest::SetUp();
    if (!scenes().has("Cidade")) content::register_scenes();
    ASSERT_TRUE(scenes().load("Cidade"));
    frames(2);
  }
};

TEST_F(CidadeDrivingTest, TheBeachAccessLeadsFromTheAvenueOntoTheSandWithoutAStepAWheelCannotClimb) {
  MapPlan plan = content::cidade_plan();
  auto access = plan.places_of(PlaceKind::BeachAccess);
  ASSERT_EQ(access.size(), 1u);
  const Vec3 c = access.front()->position;
  // A mark for "no height yet": the first ray has nothing to be compared with, so the check below
  // is skipped while `last` is still this large.
  float last = 1e9f;
  std::string first_tag, last_tag;
  // From the avenue's asphalt, over the kerb and the promenade, down to the beach: every 10 cm.
  for (float z = c.z + 9; z >= c.z - 9; z -= 0.1f) {
    RaycastHit hit;
    ASSERT_TRUE(Physics::raycast({c.x, 50, z}, {0, -1, 0}, hit, 100, kDefaultRaycastLayers, QueryTriggers::Ignore));
    if (last < 1e8f) {
      // Neighbouring samples lie 10 cm apart, so a kerb of 15 cm would fail while a ramp rising 5
      // cm per sample passes.
      EXPECT_LT(std::abs(hit.point.y - last), 0.08f) << "a step at z " << z;
    }
    last = hit.point.y;
    // Kept from the first ray, while `last_tag` is overwritten by each one and ends as the surface
    // nearest the sea.
    if (first_tag.empty()) first_tag = hit.collider->object().tag();
    last_tag = hit.collider->object().tag();
  }
  EXPECT_EQ(first_tag, "street");
  EXPECT_EQ(last_tag, "sand");
}

TEST_F(CidadeDrivingTest, AfterDyingThePlayerFindsTheirCarInTheBayBesideTheHospital) {
  // The choice is stored before the scene is loaded again, because the load in SetUp ran without
  // it. Objects are looked up only after this second load.
  settings().set_string("Tipo", "Carro");
  settings().set_string("Carro", "Carro_1");
  ASSERT_TRUE(scenes().load("Cidade"));
  frames(2);
  auto* spawner = world().find_first<game::InstanteCar>();
  ASSERT_NE(spawner, nullptr);
  ASSERT_TRUE(spawner->VeiculoAtual);
  Object* player = world().find_with_tag("Player");
  auto* health = player->get<game::Health>();
  health->Takedamage(1e6f, nullptr);
  // Death brings the advertisement card, and play waits until it is closed.
  bool card_seen = false;
  // Runs all 600 frames even after the card is closed, which leaves time for the respawn that the
  // checks below rely on. The card is looked up anew in each frame and closed whenever it shows.
  for (int frame = 0; frame < 600; ++frame) {
    frames(1);
    auto* ads = world().find_first<content::screens::LocalAds>();
    if (ads && ads->card_shown()) {
      card_seen = true;
      ads->Close();
    }
  }
  EXPECT_TRUE(card_seen);
  ASSERT_TRUE(health->alive);
  // The respawn chose the hospital nearest the place of death, and its bay.
  const game::LugarRespawn* place = player->get<game::LugaresRespawn>()->LocalProximo();
  ASSERT_NE(place, nullptr);
  EXPECT_LT(distance(spawner->VeiculoAtual->position(), place->Veiculo->position()), 1.5f);
  EXPECT_LT(distance(player->position(), place->Player->position()), 1.0f);
}

TEST_F(CidadeDrivingTest, ThePitchOnTheHillIsBareEarthAtTheEndOfADirtRoad) {
  MapPlan plan = content::cidade_plan();
  const content::Place* pitch = plan.places_of(PlaceKind::FootballPitch).front();
  RaycastHit hit;
  // The ray starts 20 m above the pitch and reaches 20 m below it, so the planned height need not
  // match the surface exactly.
  ASSERT_TRUE(Physics::raycast(pitch->position + Vec3(0, 20, 0), {0, -1, 0}, hit, 40, kDefaultRaycastLayers,
                               QueryTriggers::Ignore));
  EXPECT_EQ(hit.collider->object().tag(), "dirt");
  int node = plan.roads.nearest_node(pitch->position);
  bool dirt_road = false;
  // One dirt road among those meeting at the nearest node is enough; the others may be of any
  // kind.
  for (int r : plan.roads.roads_at(node)) dirt_road |= plan.roads.roads()[r].kind == RoadKind::Dirt;
  EXPECT_TRUE(dirt_road);
}

}  // namespace
