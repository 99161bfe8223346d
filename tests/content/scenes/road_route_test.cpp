// The GPS's way through the streets: along the roads from the nearest road to the start to the one nearest the
// end, by the shorter way round, keeping a driver off the stairs while a street reaches.

#include <gtest/gtest.h>

#include "content/scenes/town_navigation.h"

using content::RoadGraph;
using content::RoadKind;
using engine::Vec2;
using engine::Vec3;

namespace {

float length(const std::vector<Vec2>& line) {
  float sum = 0;
  for (size_t i = 0; i + 1 < line.size(); ++i) sum += glm::distance(line[i], line[i + 1]);
  return sum;
}

/// A square of streets 100 m a side, corners 0 (0,0), 1 (100,0), 2 (100,100), 3 (0,100), and a flight of stairs
/// from corner 0 straight up to a hilltop at (0,-60) that no street reaches.
RoadGraph square_with_stairs() {
  RoadGraph g;
  int a = g.add_node({0, 0, 0}), b = g.add_node({100, 0, 0}), c = g.add_node({100, 0, 100}),
      d = g.add_node({0, 0, 100}), top = g.add_node({0, 0, -60});
  g.add_road(a, b, RoadKind::Street);
  g.add_road(b, c, RoadKind::Street);
  g.add_road(c, d, RoadKind::Street);
  g.add_road(d, a, RoadKind::Street);
  g.add_road(a, top, RoadKind::Stairs);
  return g;
}

TEST(RoadRoute, AlongOneRoadTheWayGoesStraightFromKerbToKerb) {
  auto line = content::road_route(square_with_stairs(), {20, 0, 5}, {80, 0, -4}, true);
  const std::vector<Vec2> expected = {{20, 5}, {20, 0}, {80, 0}, {80, -4}};
  EXPECT_EQ(line, expected);
}

TEST(RoadRoute, TheWayRoundTakesTheShorterSideAndEndsAtTheDestination) {
  // From near corner 1 to near corner 3: both ways round are 200 m, so move the end towards corner 2's side.
  auto line = content::road_route(square_with_stairs(), {90, 0, -3}, {20, 0, 104}, true);
  ASSERT_GE(line.size(), 4u);
  EXPECT_EQ(line.front(), Vec2(90, -3));
  EXPECT_EQ(line.back(), Vec2(20, 104));
  EXPECT_NEAR(length(line), 3 + 10 + 100 + 80 + 4, 1e-3f) << "by corner 2, not the long way by corners 0 and 3";
}

TEST(RoadRoute, ADriverKeepsToTheStreetsWhileTheyReachAndWalksWhereOnlyStairsDo) {
  RoadGraph g = square_with_stairs();
  auto driving = content::road_route(g, {50, 0, 100}, {1, 0, -50}, true);
  auto walking = content::road_route(g, {50, 0, 100}, {1, 0, -50}, false);
  ASSERT_GE(driving.size(), 2u);
  ASSERT_GE(walking.size(), 2u);
  EXPECT_EQ(driving[driving.size() - 2], Vec2(1, 0)) << "leaves the street at the point nearest the hilltop";
  EXPECT_EQ(walking[walking.size() - 2], Vec2(0, -50)) << "climbs the stairs";

  // Two streets that only a flight of stairs joins.
  RoadGraph split;
  int a = split.add_node({0, 0, 0}), b = split.add_node({100, 0, 0}), c = split.add_node({100, 0, 50}),
      d = split.add_node({200, 0, 50});
  split.add_road(a, b, RoadKind::Street);
  split.add_road(b, c, RoadKind::Stairs);
  split.add_road(c, d, RoadKind::Street);
  auto across = content::road_route(split, {10, 0, 0}, {190, 0, 50}, true);
  EXPECT_NEAR(length(across), 90 + 50 + 90, 1e-3f);

  // A promenade beside the square that joins no street: a walker on it goes by the streets.
  RoadGraph seafront = square_with_stairs();
  seafront.add_road(seafront.add_node({-50, 0, -8}), seafront.add_node({150, 0, -8}), RoadKind::Promenade);
  auto walk = content::road_route(seafront, {50, 0, -9}, {104, 0, 50}, false);
  EXPECT_NEAR(length(walk), 9 + 50 + 50 + 4, 1e-3f);
  EXPECT_TRUE(content::road_route(RoadGraph{}, {0, 0, 0}, {5, 0, 5}, true).empty());
}

}  // namespace
