// The maps' layouts: one connected road graph, traffic keeping right, and every place that play needs.

#include <gtest/gtest.h>

#include <set>

#include "content/scenes/city_plan.h"

using namespace content;
using engine::Vec3;

namespace {

// Flood fill over the road graph from `start`, which is itself in the result. A node joins `open`
// only when its insertion into `seen` is new, so loops in the graph end. With `drivable_only`,
// roads of other kinds are not crossed, and what lies only behind them stays out.
std::set<int> reachable(const RoadGraph& g, int start, bool drivable_only) {
  std::set<int> seen{start};
  std::vector<int> open{start};
  while (!open.empty()) {
    int u = open.back();
    open.pop_back();
    for (int r : g.roads_at(u)) {
      if (drivable_only && !RoadGraph::drivable(g.roads()[r].kind)) continue;
      int v = g.other_end(r, u);
      if (seen.insert(v).second) open.push_back(v);
    }
  }
  return seen;
}

// The parameter is the function that builds a map, not the map, so each test makes its own plan:
// in `GetParam()()` the first call fetches the function and the second runs it.
class EveryMap : public ::testing::TestWithParam<MapPlan (*)()> {};

TEST_P(EveryMap, RoadsFormOneNetworkAndTheGpsFindsRoutesOnIt) {
  MapPlan plan = GetParam()();
  const RoadGraph& g = plan.roads;
  int start = g.nearest_node(plan.places_of(PlaceKind::Spawn).front()->position, true);
  // `reachable` looks up roads by this index, so a negative one must stop the test here.
  ASSERT_GE(start, 0);
  auto drivable = reachable(g, start, true);
  for (size_t i = 0; i < g.nodes().size(); ++i) {
    // A node met only by undrivable roads is exempt: one with just stairs is passed over, while
    // one with stairs and a street must be in the drivable set.
    bool has_drivable_road = false;
    for (int r : g.roads_at(static_cast<int>(i))) has_drivable_road |= RoadGraph::drivable(g.roads()[r].kind);
    if (has_drivable_road) {
      EXPECT_TRUE(drivable.count(static_cast<int>(i))) << plan.scene << " node " << i;
    }
  }
  int far = g.nearest_node(Vec3(plan.half_size.x, 0, plan.half_size.y), true);
  auto path = g.route(start, far);
  ASSERT_GE(path.size(), 2u);
  EXPECT_EQ(path.front(), start);
  EXPECT_EQ(path.back(), far);
}

TEST_P(EveryMap, TrafficKeepsToTheRight) {
  MapPlan plan = GetParam()();
  for (const Lane& lane : plan.roads.lanes()) {
    Vec3 a = plan.roads.nodes()[lane.from].position, b = plan.roads.nodes()[lane.to].position;
    Vec3 dir = b - a, off = lane.points.front() - a;
    // In a left-handed space with y up, the right of a direction d is where cross(up, d) points.
    float side = glm::dot(glm::cross(Vec3(0, 1, 0), dir), off);
    // Only the sign counts, as `dir` is not normalised. For a road from (0,0,0) to (100,0,0),
    // cross(up, dir) is (0,0,-100); a lane starting at z -2 gives 200 and passes, one at z 2 gives
    // -200, and one on the centre line gives 0 and fails.
    EXPECT_GT(side, 0) << plan.scene << " road " << lane.road;
  }
}

TEST_P(EveryMap, HasEveryPlaceThatPlayNeedsOnDryGroundInsideTheEdge) {
  MapPlan plan = GetParam()();
  for (PlaceKind kind : {PlaceKind::Spawn, PlaceKind::Hospital, PlaceKind::FoodStand, PlaceKind::DrinkStand,
                         PlaceKind::FuelStation, PlaceKind::TravelPoint, PlaceKind::StepUp, PlaceKind::Vault,
                         PlaceKind::Climb, PlaceKind::Ladder, PlaceKind::ParkedVehicle})
    EXPECT_FALSE(plan.places_of(kind).empty()) << plan.scene << " lacks place kind " << static_cast<int>(kind);
  for (const Place& p : plan.places) {
    EXPECT_LE(std::abs(p.position.x), plan.half_size.x) << plan.scene;
    EXPECT_LE(std::abs(p.position.z), plan.half_size.y) << plan.scene;
    EXPECT_GT(p.position.z, plan.sea_z) << plan.scene << " has a place in the sea";
    // Heights must follow the ground to within a millimetre, so changing the terrain means moving
    // the places with it.
    EXPECT_NEAR(p.position.y, plan.ground(p.position.x, p.position.z), 1e-3);
  }
}

TEST_P(EveryMap, BlocksStayOffTheRoads) {
  MapPlan plan = GetParam()();
  const RoadGraph& g = plan.roads;
  for (const Block& b : plan.blocks) {
    EXPECT_LT(b.min.x, b.max.x);
    EXPECT_LT(b.min.y, b.max.y);
    for (const Road& r : g.roads()) {
      Vec3 a = g.nodes()[r.a].position, c = g.nodes()[r.b].position;
      // Samples the centre line at 21 points, both ends included: every 5 m on a 100 m road. A
      // block's `y` holds world z, and a point exactly on its edge counts as outside.
      for (int k = 0; k <= 20; ++k) {
        Vec3 p = a + (c - a) * (k / 20.0f);
        bool inside = p.x > b.min.x && p.x < b.max.x && p.z > b.min.y && p.z < b.max.y;
        EXPECT_FALSE(inside) << plan.scene << ": road " << r.name << " crosses a block";
      }
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Maps, EveryMap, ::testing::Values(&cidade_plan, &vila_plan));

TEST(Cidade, IsAtLeast500MetresSquareWithSeafrontCentreAndHillside) {
  MapPlan plan = cidade_plan();
  EXPECT_GE(plan.half_size.x * 2, 500);
  EXPECT_GE(plan.half_size.y * 2, 500);
  std::set<District> districts;
  for (const Block& b : plan.blocks) districts.insert(b.district);
  // Comparing whole sets fails on a missing district and on an extra one alike.
  EXPECT_EQ(districts, (std::set<District>{District::Seafront, District::Centre, District::Hillside}));
  EXPECT_GT(plan.ground(0, 220), plan.ground(0, 0) + 20) << "the hillside rises well above the town";
  EXPECT_LT(plan.ground(0, plan.sea_z - 5), 0) << "the seabed lies under the water";
}

TEST(Vila, IsSmallerThanCidadeAndLeadsBack) {
  MapPlan vila = vila_plan(), cidade = cidade_plan();
  EXPECT_LT(vila.half_size.x, cidade.half_size.x);
  EXPECT_EQ(vila.places_of(PlaceKind::TravelPoint).front()->name, "Cidade");
  EXPECT_EQ(cidade.places_of(PlaceKind::TravelPoint).front()->name, "Vila");
}

}  // namespace
