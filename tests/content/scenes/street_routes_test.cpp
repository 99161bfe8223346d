// The police cars' routes over a small square of streets: the shortest drive, on the right-hand lane, ending at the
// target, and nothing where no street leads.

#include "content/scenes/street_routes.h"

#include <gtest/gtest.h>

using content::RoadGraph;
using content::RoadKind;
using content::StreetRoutes;
using engine::Vec3;

namespace {

/// Four crossings 100 m apart around a square, and a footpath off one corner.
struct Square {
  RoadGraph g;
  Square() {
    int sw = g.add_node({0, 0, 0}), se = g.add_node({100, 0, 0}), ne = g.add_node({100, 0, 100}),
        nw = g.add_node({0, 0, 100});
    g.add_road(sw, se, RoadKind::Street);
    g.add_road(se, ne, RoadKind::Street);
    g.add_road(ne, nw, RoadKind::Street);
    g.add_road(nw, sw, RoadKind::Street);
    g.add_road(ne, g.add_node({200, 0, 100}), RoadKind::Stairs);
  }
};

TEST(StreetRoutes, ADriveGoesRoundTheShortWayOnTheRightHandLaneAndEndsAtTheTarget) {
  Square square;
  StreetRoutes routes;
  routes.set_roads(square.g);
  // From the south street, heading for the east street's north end: via the south-east crossing.
  const Vec3 from{50, 0, 0}, to{100, 0, 90};
  std::vector<Vec3> corners = routes.drive_route(from, to);
  ASSERT_GE(corners.size(), 3u);
  EXPECT_EQ(corners.back(), to);
  // Along the south street eastward, the right-hand lane lies south of its centre line.
  EXPECT_GT(corners.front().x, 60);
  EXPECT_LT(corners.front().z, 0);
  // Never by the west side of the square.
  for (const Vec3& c : corners) EXPECT_GT(c.x, 40) << c.x << ", " << c.z;
}

TEST(StreetRoutes, OnTheSameStreetTheTargetIsTheOnlyCorner) {
  Square square;
  StreetRoutes routes;
  routes.set_roads(square.g);
  EXPECT_EQ(routes.drive_route({20, 0, 1}, {80, 0, -1}), (std::vector<Vec3>{{80, 0, -1}}));
}

TEST(StreetRoutes, AFootpathIsNoStreetForACar) {
  Square square;
  StreetRoutes routes;
  routes.set_roads(square.g);
  // The stairs' far end is nearest to the north-east crossing's streets: the drive ends there, by road.
  std::vector<Vec3> corners = routes.drive_route({50, 0, 0}, {200, 0, 100});
  ASSERT_FALSE(corners.empty());
  for (size_t i = 0; i + 1 < corners.size(); ++i) EXPECT_LE(corners[i].x, 104);
}

}  // namespace
