// Building the surface from scene sources, and the queries on it: paths, sampling, casts, edges, random points.

#include <cmath>

#include "nav_fixture.h"

using namespace navtest;

namespace {

// Builds surfaces from ground and obstacle sources and puts the static NavMesh queries to them.
// Those queries name no data: they answer from the surface that build() registered last, which the
// fixture's instance keeps in place, so sources must be set up before build() and queries come
// after it. The PlaneWithBox tests share one ready surface, a 50 m plane with a 10 m box; the
// plain NavTest ones lay out a scene of their own. Expected positions mostly follow from the box
// sizes and the agent radius of 0.5 m kept clear of edges.
const Vec3 kBoxCenter{0, 1, 0};
const Vec3 kBoxSize{10, 2, 10};

class PlaneWithBox : public NavTest {
 protected:
  // The base must start the engine first, and the sources must exist when build() collects them.
  void SetUp() override {
    NavTest::SetUp();
    ground(50);
    obstacle(kBoxCenter, kBoxSize);
    data = build(box(25));
  }
  NavMeshDataPtr data;
};

TEST_F(PlaneWithBox, BuildReportsTheSurfaceItMade) {
  const NavMeshBuildReport& r = data->report();
  EXPECT_TRUE(r.ok) << r.error;
  EXPECT_GT(r.polygons, 0);
  EXPECT_EQ(r.tiles, data->tile_count());
  EXPECT_FALSE(data->empty());
  EXPECT_EQ(NavMesh::active_data(), data);
}

TEST_F(PlaneWithBox, PathGoesRoundTheObstacleNotThroughIt) {
  Vec3 from{-20, 0, 0}, to{20, 0, 0};
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculate_path(from, to, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  ASSERT_GE(path.corners.size(), 3u) << "a straight path would have only its two ends";
  EXPECT_NEAR(path.corners.front().x, from.x, 0.2f);
  EXPECT_NEAR(path.corners.back().x, to.x, 0.2f);
  for (const Vec3& c : path.corners) EXPECT_FALSE(over_footprint(c, kBoxCenter, kBoxSize)) << c.x << "," << c.z;
  EXPECT_FALSE(path_crosses(path, kBoxCenter, kBoxSize));
  // Round a 10 m box from its middle line: at least the way to a corner and back.
  EXPECT_GT(path.length(), 2 * std::sqrt(20.0f * 20.0f + 5.0f * 5.0f) - 0.5f);
  // Keeping 0.5 m clear of the box, the shortest way is about 42 m, so 50 m leaves room for
  // inexact corners but not for a needless detour.
  EXPECT_LT(path.length(), 50.0f);
}

TEST_F(PlaneWithBox, PathStatusSaysWhetherTheGoalIsReachable) {
  // An island of ground 10 m beyond the plane's edge: reachable only up to the edge.
  ground(8, {40, 0, 0});
  // The box must reach to x = 50 to take in the island, which spans 36 to 44. The new instance
  // replaces the fixture's earlier one, so the queries below see this surface.
  auto both = build({{-30, -5, -30}, {50, 10, 30}});
  ASSERT_TRUE(both->report().ok);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculate_path({-20, 0, 10}, {20, 0, 10}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  // A partial path still returns true, so callers have to look at the status to know whether the
  // goal was reached.
  ASSERT_TRUE(NavMesh::calculate_path({-20, 0, 10}, {40, 0, 0}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Partial);
  EXPECT_LT(path.corners.back().x, 25.0f) << "a partial path ends on the ground it can reach";
  // The goal is far from any ground, so the call fails, and it also clears what the previous call
  // left in the same path object.
  EXPECT_FALSE(NavMesh::calculate_path({-20, 0, 10}, {200, 0, 0}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Invalid);
  EXPECT_TRUE(path.corners.empty());
}

TEST_F(PlaneWithBox, SamplingSnapsToTheSurfaceWithinTheDistanceOnly) {
  struct Case {
    Vec3 point;
    float max_distance;
    bool found;
    Vec3 expected;
  };
  // The distance is measured in space from the point: 1.5 m down is within 2 but not within 1, and
  // from x = 30 to the edge at 24.5 is 5.5 m, beyond 4 but within 10.
  const Case cases[] = {
      {{3, 1.5f, 14}, 2, true, {3, 0, 14}},         // above the plane: straight down
      {{3, 1.5f, 14}, 1, false, {}},                // the same, out of reach
      {{-12, -0.5f, -20}, 1, true, {-12, 0, -20}},  // just below it
      {{3, 5, 14}, 2, false, {}},                   // too high above
      {{30, 0, 0}, 4, false, {}},                   // beside the plane, beyond the distance
      {{30, 0, 0}, 10, true, {24.5f, 0, 0}},        // beside it, within: the edge, kept a radius in
  };
  for (const Case& c : cases) {
    NavMeshHit hit;
    bool found = NavMesh::sample_position(c.point, c.max_distance, kNavAllAreas, hit);
    EXPECT_EQ(found, c.found) << c.point.x << "," << c.point.y << "," << c.point.z;
    // The flag in the result agrees with the return value on failure too.
    EXPECT_EQ(hit.hit, c.found);
    // A mismatch has been recorded by now, and without a hit there is no position to compare.
    if (!found || !c.found) continue;
    EXPECT_NEAR(hit.position.x, c.expected.x, 0.3f);
    EXPECT_NEAR(hit.position.y, c.expected.y, 0.05f);
    EXPECT_NEAR(hit.position.z, c.expected.z, 0.3f);
    EXPECT_NEAR(hit.distance, distance(c.point, hit.position), 1e-3f);
    // The mask holds the bit of the one area that was hit, not the mask that was asked for.
    EXPECT_EQ(hit.mask, 1 << kNavAreaWalkable);
  }
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::sample_position({3, 0, 14}, 1, 1 << 3, hit)) << "an area the surface does not have";
}

TEST_F(PlaneWithBox, RaycastStopsAtTheObstacleAndPassesBesideIt) {
  NavMeshHit hit;
  // True means that the ray was blocked before its end.
  ASSERT_TRUE(NavMesh::raycast({-20, 0, 0}, {20, 0, 0}, kNavAllAreas, hit));
  // The box's face at x = -5, less the agent radius that the surface keeps clear.
  EXPECT_NEAR(hit.position.x, -5.5f, 0.3f);
  EXPECT_NEAR(hit.position.z, 0, 0.05f);
  // The normal points back towards where the ray came from, here along -x.
  EXPECT_LT(hit.normal.x, -0.9f);
  EXPECT_NEAR(hit.distance, 14.5f, 0.3f);

  // False means the way is clear, and the hit then holds the end point. At z = 15 the line passes
  // the box, whose cleared zone ends near z = 5.5.
  EXPECT_FALSE(NavMesh::raycast({-20, 0, 15}, {20, 0, 15}, kNavAllAreas, hit));
  EXPECT_NEAR(hit.position.x, 20, 0.05f);
}

TEST_F(PlaneWithBox, ClosestEdgeIsTheNearerBoundary) {
  NavMeshHit hit;
  // The edge at x = 24.5 is 2.5 m away, while the one at z = 24.5 is 9.5 m away.
  ASSERT_TRUE(NavMesh::find_closest_edge({22, 0, 15}, kNavAllAreas, hit));
  EXPECT_NEAR(hit.position.x, 24.5f, 0.3f);
  EXPECT_NEAR(hit.distance, 2.5f, 0.3f);
  ASSERT_TRUE(NavMesh::find_closest_edge({-7, 0, 0}, kNavAllAreas, hit));
  EXPECT_NEAR(hit.position.x, -5.5f, 0.3f) << "the obstacle's edge is nearer than the plane's";
  EXPECT_NEAR(hit.distance, 1.5f, 0.3f);
}

TEST_F(PlaneWithBox, RandomPointsLieOnTheWalkableGround) {
  for (int i = 0; i < 50; ++i) {
    Vec3 p;
    ASSERT_TRUE(NavMesh::random_point(kNavAllAreas, p));
    // The surface ends 0.5 m inside the plane's edge at 25; the extra 0.1 allows for its error.
    EXPECT_LE(std::abs(p.x), 24.6f);
    EXPECT_LE(std::abs(p.z), 24.6f);
    EXPECT_NEAR(p.y, 0, 0.05f);
    EXPECT_FALSE(over_footprint(p, kBoxCenter, kBoxSize));
    Vec3 q;
    Vec3 center{-15, 0, -15};
    ASSERT_TRUE(NavMesh::random_point_in_radius(center, 4, kNavAllAreas, q));
    Vec3 flat = q - center;
    // The radius is checked on the ground plane, so the height is dropped before taking the
    // length.
    flat.y = 0;
    EXPECT_LE(length(flat), 4.0f);
  }
}

TEST_F(NavTest, EmptyBuildIsReportedAndQueriesSayNo) {
  // The empty data is registered all the same, so the queries below meet an active surface with
  // nothing on it rather than none. TearDown also requires that none of this counts as a fault.
  auto data = build(box(25));  // no sources at all
  EXPECT_FALSE(data->report().ok);
  EXPECT_FALSE(data->report().error.empty());
  EXPECT_TRUE(data->empty());
  NavMeshHit hit;
  NavMeshPath path;
  Vec3 p;
  EXPECT_FALSE(NavMesh::sample_position({0, 0, 0}, 5, kNavAllAreas, hit));
  EXPECT_FALSE(NavMesh::calculate_path({0, 0, 0}, {5, 0, 0}, kNavAllAreas, path));
  EXPECT_FALSE(NavMesh::random_point(kNavAllAreas, p));
  auto& a = agent({0, 0, 0});
  frames(2);
  EXPECT_FALSE(a.is_on_nav_mesh());
  EXPECT_FALSE(a.set_destination({5, 0, 0}));

  Bounds flat{{-1, 0, -1}, {-1, 0, 1}};  // no width
  // Bounds without volume still give back a data object, whose report carries the error, so the
  // result can be read without a null check here.
  auto bad = NavMeshData::build({}, {}, flat);
  EXPECT_FALSE(bad->report().ok);
  EXPECT_FALSE(bad->report().error.empty());
}

TEST_F(NavTest, SourcesOutsideTheBoxOrOffTheLayersAreLeftOut) {
  ground(50);
  Object& far = ground(20, {200, 0, 0});
  Object& other = obstacle({0, 1, 0}, {4, 2, 4});
  other.set_layer(5);
  // Ground and obstacle make two; the far ground spans x = 190 to 210, outside the box.
  EXPECT_EQ(collect_nav_mesh_sources(box(25)).size(), 2u);
  // Clearing bit 5 of the layer mask drops the obstacle, which was put on layer 5, and leaves the
  // ground.
  EXPECT_EQ(collect_nav_mesh_sources(box(25), ~(1u << 5)).size(), 1u);
  far.set_active(false);
  // This box is wide enough for the far ground, so the count would be 3 if being inactive did not
  // exclude it.
  EXPECT_EQ(collect_nav_mesh_sources({{-300, -5, -300}, {300, 5, 300}}).size(), 2u) << "inactive sources count not";
}

TEST_F(NavTest, ObstacleBoxesAreSolidHoweverTallOrThin) {
  // Boxes taller than an agent once left walkable ground inside them, under their roof.
  const Vec3 sizes[] = {{3, 3, 10}, {10, 3, 10}, {3, 2, 10}, {10, 3, 3}, {4, 12, 4}, {6, 0.5f, 6}};
  ground(100);
  float x = -40;
  for (const Vec3& size : sizes) {
    // Half the height as the centre stands each box on the ground. With centres 16 m apart from x
    // = -40 to 40, at least 9 m stay free between neighbours.
    obstacle({x, size.y / 2, 0}, size);
    x += 16;
  }
  build(box(50));
  // The second loop must repeat the same start and step to find each box again.
  x = -40;
  for (const Vec3& size : sizes) {
    NavMeshHit hit;
    EXPECT_FALSE(NavMesh::sample_position({x, 0, 0}, 0.3f, kNavAllAreas, hit)) << size.x << "x" << size.y;
    EXPECT_FALSE(NavMesh::sample_position({x, size.y, 0}, 0.3f, kNavAllAreas, hit)) << "nor on top";
    // The deepest boxes reach z = 5, so z = 8 is clear of them even with the agent radius added.
    EXPECT_TRUE(NavMesh::sample_position({x, 0, 8}, 0.3f, kNavAllAreas, hit)) << "beside it is free";
    x += 16;
  }
}

TEST_F(NavTest, AnLShapedBuildingMeshBlocksItsArmsAndNotTheYardBetweenThem) {
  ground(60);
  // Two closed boxes in one mesh: an arm along x from (0, 0) to (20, 4) and one along z from (0, 0) to (4, 20).
  auto building = std::make_shared<Mesh>();
  for (const NavMeshBuildSource& part : {nav_box_source(Mat4(1), {10, 4, 2}, {20, 8, 4}, false),
                                         nav_box_source(Mat4(1), {2, 4, 10}, {4, 8, 20}, false)}) {
    // Taken before the vertices are appended: each part numbers its vertices from 0, so its
    // indices must be shifted by the count already there. Afterwards the offset would point past
    // the part's own vertices.
    auto base = static_cast<uint32_t>(building->positions.size());
    building->positions.insert(building->positions.end(), part.vertices.begin(), part.vertices.end());
    if (building->submeshes.empty()) building->submeshes.emplace_back();
    for (uint32_t i : part.indices) building->submeshes[0].push_back(base + i);
  }
  Object& o = world().create("Building");
  // This shifts the arms: the one along x now covers x -10 to 10 and z -10 to -6, the one along z
  // covers x -10 to -6 and z -10 to 10. The yard's test point (0, 0) lies between them, although
  // inside the bounding box of the whole mesh.
  o.set_position({-10, 0, -10});
  auto& s = o.add<NavMeshSource>();
  s.shape = NavMeshSource::Shape::Mesh;
  s.mesh = building;
  s.walkable = false;
  build(box(30));
  NavMeshHit hit;
  EXPECT_FALSE(NavMesh::sample_position({5, 0, -8}, 0.3f, kNavAllAreas, hit)) << "inside the arm along x";
  EXPECT_FALSE(NavMesh::sample_position({-8, 0, 5}, 0.3f, kNavAllAreas, hit)) << "inside the arm along z";
  EXPECT_TRUE(NavMesh::sample_position({0, 0, 0}, 0.3f, kNavAllAreas, hit)) << "the yard in the angle";
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculate_path({0, 0, 0}, {-20, 0, -20}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete) << "round the building from the yard";
}

TEST_F(NavTest, AreaMasksKeepPathsOffTheAreasLeftOut) {
  ground(50);
  // A strip of lawn, area 2, across the middle of the plane but for a gap at one end.
  Object& lawn = world().create("Lawn");
  lawn.set_position({0, 0.05f, -3});
  auto& s = lawn.add<NavMeshSource>();
  // Centred at z = -3 and 44 m long, the strip runs from z = -25 to 19. That closes one end of the
  // plane and leaves 6 m at the other for the way round.
  s.size = {6, 0.1f, 44};
  s.area = 2;
  build(box(25));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculate_path({-15, 0, 0}, {15, 0, 0}, kNavAllAreas, path));
  EXPECT_EQ(path.corners.size(), 2u) << "straight over the lawn";
  // The mask has every bit set but that of area 2, so the lawn can't be walked although it is part
  // of the surface.
  ASSERT_TRUE(NavMesh::calculate_path({-15, 0, 0}, {15, 0, 0}, ~(1 << 2), path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  EXPECT_FALSE(path_crosses(path, {0, 0, -3}, {6, 1, 44})) << "round the lawn's end";
  NavMeshHit hit;
  ASSERT_TRUE(NavMesh::sample_position({0, 0.1f, 0}, 0.5f, kNavAllAreas, hit));
  // The lawn's area replaces the ground's where it lies on top, so the hit reports bit 2.
  EXPECT_EQ(hit.mask, 1 << 2);
  EXPECT_TRUE(NavMesh::sample_position({0, 0.1f, 0}, 0.5f, 1 << 2, hit));
}

TEST_F(NavTest, RotatedAndScaledSourcesBuildWhereTheyStand) {
  Object& g = ground(10);
  // The mesh is 10 m across, so without the scale the point at (20, 20) would have no ground.
  g.set_local_scale({5, 1, 5});  // 50 m across
  Object& wall = obstacle({0, 1, 0}, {2, 2, 20});
  // The turn swaps the wall's extents: 20 m along z becomes x = -10 to 10, and z shrinks to -1 to
  // 1. The two points below would give the opposite answers if the rotation were ignored.
  wall.set_euler({0, 90, 0});  // now lying along x
  build(box(25));
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::sample_position({20, 0, 20}, 0.5f, kNavAllAreas, hit));
  EXPECT_FALSE(NavMesh::sample_position({8, 0, 0}, 0.5f, kNavAllAreas, hit)) << "under the turned wall";
  EXPECT_TRUE(NavMesh::sample_position({0, 0, 8}, 0.5f, kNavAllAreas, hit)) << "where the wall stood before turning";
}

}  // namespace
