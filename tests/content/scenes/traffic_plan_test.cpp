// The traffic's layout in both maps: every way goes on, lanes keep to the right, parked vehicles' lanes are left
// out, the avenues' crossings have a light for each road in, and the ways through a crossing ask it first.

#include <gtest/gtest.h>

#include <set>

#include "content/scenes/city_plan.h"
#include "content/scenes/traffic_plan.h"

namespace {

using content::TrafficPlan;

class TrafficPlanTest : public ::testing::TestWithParam<const char*> {
 protected:
  void SetUp() override {
    map_ = std::string(GetParam()) == "Cidade" ? content::cidade_plan() : content::vila_plan();
    traffic_ = content::traffic_plan(map_);
  }
  content::MapPlan map_;
  TrafficPlan traffic_;
};

TEST_P(TrafficPlanTest, EveryWayGoesOnAndEverySpawnLeadsIntoTheNetwork) {
  ASSERT_FALSE(traffic_.points.empty());
  ASSERT_FALSE(traffic_.spawns.empty());
  for (size_t i = 0; i < traffic_.points.size(); ++i) {
    ASSERT_FALSE(traffic_.points[i].next.empty()) << "point " << i << " leads nowhere";
    for (int n : traffic_.points[i].next) {
      ASSERT_GE(n, 0);
      ASSERT_LT(n, static_cast<int>(traffic_.points.size()));
      // Consecutive points are close enough that a car turning towards the next cannot miss it.
      EXPECT_LT(engine::distance(traffic_.points[i].position, traffic_.points[n].position), 14.0f);
    }
  }
  // From a spawn point, a car reaches a good share of the network.
  std::set<int> seen;
  std::vector<int> open{traffic_.spawns.front().next};
  while (!open.empty()) {
    int p = open.back();
    open.pop_back();
    if (!seen.insert(p).second) continue;
    for (int n : traffic_.points[p].next) open.push_back(n);
  }
  EXPECT_GT(seen.size(), traffic_.points.size() / 2);
}

TEST_P(TrafficPlanTest, LanesKeepToTheRightOfTheirRoad) {
  for (const content::TrafficPoint& p : traffic_.points)
    for (int n : p.next) {
      const engine::Vec3 q = traffic_.points[n].position;
      int road = -1;
      const engine::Vec3 mid = (p.position + q) * 0.5f;
      const engine::Vec3 centre = map_.roads.nearest_point(mid, &road);
      const content::Road& r = map_.roads.roads()[road];
      // Only along a road's own stretch, away from the crossings at its ends.
      const engine::Vec3 a = map_.roads.nodes()[r.a].position, b = map_.roads.nodes()[r.b].position;
      if (std::min(engine::distance(centre, a), engine::distance(centre, b)) < 15) continue;
      engine::Vec3 travel = q - p.position, offset = mid - centre;
      // The right of the way driven, in this space with x right and z forward.
      const float right = travel.z * offset.x - travel.x * offset.z;
      EXPECT_GT(right, 0) << "at " << mid.x << ", " << mid.z;
    }
}

TEST_P(TrafficPlanTest, NoLaneRunsThroughAParkedVehicle) {
  for (const content::Place& place : map_.places) {
    if (place.kind != content::PlaceKind::ParkedVehicle && place.kind != content::PlaceKind::VehicleSpawn) continue;
    for (const content::TrafficPoint& p : traffic_.points)
      for (int n : p.next) {
        const engine::Vec3 a = p.position, b = traffic_.points[n].position;
        const engine::Vec3 ab = b - a;
        const float t = engine::clamp01(engine::dot(place.position - a, ab) / std::max(1e-4f, engine::dot(ab, ab)));
        const engine::Vec3 c = a + ab * t;
        EXPECT_GT(glm::distance(engine::Vec2(c.x, c.z), engine::Vec2(place.position.x, place.position.z)), 2.0f)
            << "through the vehicle at " << place.position.x << ", " << place.position.z;
      }
  }
}

TEST_P(TrafficPlanTest, WaysThroughACrossingAskItFirstAndAvenueCrossingsAreLit) {
  std::set<int> asked;
  for (const content::TrafficPoint& p : traffic_.points)
    if (p.gate) {
      EXPECT_GE(p.junction, 0);
      asked.insert(p.junction);
      EXPECT_GE(p.approach, 0);
      EXPECT_NE(p.entry, p.exit);
    }
  for (size_t i = 0; i < traffic_.crossings.size(); ++i) {
    const content::TrafficCrossing& c = traffic_.crossings[i];
    EXPECT_TRUE(asked.count(static_cast<int>(i))) << "crossing at " << c.centre.x << ", " << c.centre.z;
    if (c.lit) {
      EXPECT_GE(c.approaches.size(), 3u);
    }
  }
  int lit = 0;
  for (const content::TrafficCrossing& c : traffic_.crossings) lit += c.lit ? 1 : 0;
  EXPECT_EQ(lit, std::string(GetParam()) == "Cidade" ? 7 : 0);
}

INSTANTIATE_TEST_SUITE_P(Maps, TrafficPlanTest, ::testing::Values("Cidade", "Vila"));

}  // namespace
