// Rebuilding the surface on a worker thread while the old one stays in use, and a town-sized build.

#include <chrono>
#include <cstdio>
#include <string>

#include "engine/core/routine.h"
#include "nav_fixture.h"

using namespace navtest;

namespace {

// Changes the data of a registered surface in the background, swaps one surface for another, and
// times a build of a whole town. An update takes a list of sources collected at the time of the
// call, works on while frames go on, and is applied during a later frame, so tests step frames
// with wait_real() until the operation is done. Until then queries and agents use the old surface;
// afterwards the same data object holds the new one, with a higher version.
const Vec3 kNewBoxCenter{0, 1, 0};
const Vec3 kNewBoxSize{6, 2, 6};

// Waits for an update from a routine and notes whether the operation was already done when the
// routine went on, which a poll from the test could not show.
class AwaitsUpdate : public Component {
 public:
  // Must be set before the component starts, as the routine awaits it straight away; the test sets
  // it right after add(), before stepping a frame.
  std::shared_ptr<NavMeshBuildOperation> op;
  bool resumed = false;
  bool done_when_resumed = false;

 private:
  void on_start() override { start_routine(wait()); }
  Routine wait() {
    co_await std::static_pointer_cast<AsyncOperation>(op);
    resumed = true;
    done_when_resumed = op->is_done();
  }
};

class UpdateOnPlane : public NavTest {
 protected:
  void SetUp() override {
    NavTest::SetUp();
    ground(100);
    settings.tile_size = 64;  // about 10.7 m tiles: 10 by 10 over the plane
    // The settings are kept in the fixture because updates have to pass the same ones for
    // unchanged tiles to be kept; other settings rebuild them all.
    data = build(bounds, settings);
    ASSERT_TRUE(data->report().ok);
  }
  NavMeshBuildSettings settings;
  Bounds bounds = box(50);
  NavMeshDataPtr data;
};

TEST_F(UpdateOnPlane, AsyncUpdateAddsAnObstacleWhileTheOldSurfaceStaysInUse) {
  NavMeshAgent& walker = agent({-20, 0, 0});
  frames(1);
  ASSERT_TRUE(walker.set_destination({20, 0, 0}));
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculate_path({-20, 0, 0}, {20, 0, 0}, kNavAllAreas, path));
  EXPECT_EQ(path.corners.size(), 2u) << "straight across the open plane";

  obstacle(kNewBoxCenter, kNewBoxSize);
  auto op = NavMesh::update_data_async(data, settings, collect_nav_mesh_sources(bounds), bounds);
  Object& waiter = world().create("Waiter");
  auto& awaits = waiter.add<AwaitsUpdate>();
  awaits.op = op;
  EXPECT_FALSE(op->is_done()) << "nothing is swapped in before the next frame";
  ASSERT_TRUE(NavMesh::calculate_path({-20, 0, 0}, {20, 0, 0}, kNavAllAreas, path));
  EXPECT_EQ(path.corners.size(), 2u) << "the old surface answers meanwhile";
  // Read before any frame is stepped, since the swap during a frame raises it.
  uint64_t old_version = data->version();

  // The work takes real time on another thread, so counting simulated seconds would not do. The
  // frames stepped while waiting are also what lets the result be swapped in.
  ASSERT_TRUE(wait_real([&] { return op->is_done(); }, 20));
  // One more frame gives the waiting routine the chance to resume after the operation is done.
  frames(1);
  EXPECT_TRUE(op->succeeded()) << op->report().error;
  EXPECT_FLOAT_EQ(op->progress(), 1);
  EXPECT_TRUE(awaits.resumed);
  EXPECT_TRUE(awaits.done_when_resumed);
  EXPECT_GT(data->version(), old_version);
  EXPECT_GT(op->report().tiles_built, 0);
  EXPECT_LT(op->report().tiles_built, op->report().tiles) << "only the tiles round the new box are rebuilt";

  ASSERT_TRUE(NavMesh::calculate_path({-20, 0, 0}, {20, 0, 0}, kNavAllAreas, path));
  EXPECT_GE(path.corners.size(), 3u);
  EXPECT_FALSE(path_crosses(path, kNewBoxCenter, kNewBoxSize));

  bool went_through = false;
  run_until(
      [&] {
        // The walker set out before the box existed, so its first path led straight through it;
        // staying off the footprint shows that it was planned anew.
        went_through |= over_footprint(walker.object().position(), kNewBoxCenter, kNewBoxSize);
        return distance(walker.object().position(), Vec3(20, 0, 0)) < 0.5f;
      },
      20);
  EXPECT_LT(distance(walker.object().position(), Vec3(20, 0, 0)), 0.5f);
  EXPECT_FALSE(went_through) << "the agent that was walking takes the new obstacle into account";
}

TEST_F(UpdateOnPlane, UpdatesOfOneDataApplyInTheOrderAsked) {
  Object& first = obstacle({-20, 1, 0}, {4, 2, 4});
  auto with_one = NavMesh::update_data_async(data, settings, collect_nav_mesh_sources(bounds), bounds);
  first.set_active(false);
  obstacle({20, 1, 0}, {4, 2, 4});
  // The sources are collected again after the first box was switched off, so this list holds just
  // the second box. Applied in the wrong order, the earlier list would win and the results below
  // would be reversed.
  auto with_other = NavMesh::update_data_async(data, settings, collect_nav_mesh_sources(bounds), bounds);
  // Waiting for the later update is enough: the earlier one must have been applied by then.
  ASSERT_TRUE(wait_real([&] { return with_other->is_done(); }, 20));
  ASSERT_TRUE(with_one->succeeded());
  ASSERT_TRUE(with_other->succeeded());
  NavMeshHit hit;
  EXPECT_TRUE(NavMesh::sample_position({-20, 0, 0}, 0.3f, kNavAllAreas, hit)) << "the first box is gone again";
  EXPECT_FALSE(NavMesh::sample_position({20, 0, 0}, 0.3f, kNavAllAreas, hit)) << "the second one stands";
}

TEST_F(UpdateOnPlane, AnUpdateWithOtherSettingsRebuildsEveryTileUnderWalkingAgents) {
  NavMeshAgent& a = agent({-30, 0, 0});
  frames(1);
  ASSERT_TRUE(a.set_destination({30, 0, 0}));
  NavMeshHit hit;
  // With the default radius the surface ends near 49.5, so 49.3 is on it. With a radius of 1 it
  // ends near 49, which is 0.3 m away and out of the 0.1 m reach.
  EXPECT_TRUE(NavMesh::sample_position({49.3f, 0, 0}, 0.1f, kNavAllAreas, hit));
  NavMeshBuildSettings wide = settings;
  wide.agent_radius = 1;
  auto op = NavMesh::update_data_async(data, wide, collect_nav_mesh_sources(bounds), bounds);
  ASSERT_TRUE(wait_real([&] { return op->is_done(); }, 20));
  ASSERT_TRUE(op->succeeded()) << op->report().error;
  EXPECT_EQ(op->report().tiles_built, op->report().tiles);
  EXPECT_EQ(data->settings().agent_radius, 1);
  EXPECT_FALSE(NavMesh::sample_position({49.3f, 0, 0}, 0.1f, kNavAllAreas, hit)) << "the edge keeps a metre now";
  EXPECT_TRUE(a.is_on_nav_mesh());
  // A timeout returns 31, so the comparison is true only if the agent arrived within the time.
  EXPECT_TRUE(run_until([&] { return distance(a.object().position(), Vec3(30, 0, 0)) < 0.5f; }, 30) < 30);
}

TEST_F(NavTest, ReplacingTheDataMovesAgentsOntoTheNewSurface) {
  ground(50);
  auto first = build(box(25));
  NavMeshAgent& a = agent({-10, 0, 0});
  frames(1);
  ASSERT_TRUE(a.set_destination({10, 0, 0}));
  auto second = NavMeshData::build({}, collect_nav_mesh_sources(box(25)), box(25));
  // Held in its own variable, so the first surface stays registered in the fixture's instance and
  // the two can be removed separately. The one added last is active.
  NavMeshDataInstance again = NavMesh::add_data(second);
  frames(1);
  EXPECT_EQ(NavMesh::active_data(), second);
  EXPECT_TRUE(a.is_on_nav_mesh());
  EXPECT_TRUE(a.path_pending() || a.has_path()) << "its destination carries over";
  again.remove();
  EXPECT_FALSE(again.valid());
  EXPECT_TRUE(instance.valid());
  // Removing the newer surface brings the older one back into use.
  EXPECT_EQ(NavMesh::active_data(), first);
  instance.remove();
  EXPECT_FALSE(a.is_on_nav_mesh()) << "at once, not a frame later";
  EXPECT_FALSE(a.set_destination({10, 0, 0}));
  frames(1);
}

// A town of 500 m by 500 m: streets 12 m wide between 38 m blocks, each block a raised pavement round a building.
TEST_F(NavTest, TownSizedBuildTakesSecondsNotMinutes) {
  ground(500);
  // A block is 50 - 12 = 38 m wide and the building on it 32 m, which leaves 3 m of pavement all
  // round. The loops run from -225 to 225 in steps of 50, ten each way, for 100 blocks.
  const float pitch = 50, street = 12, block = pitch - street;
  for (float x = -250 + pitch / 2; x < 250; x += pitch)
    for (float z = -250 + pitch / 2; z < 250; z += pitch) {
      Object& pavement = world().create("Pavement");
      pavement.set_position({x, 0.075f, z});
      auto& s = pavement.add<NavMeshSource>();
      s.size = {block, 0.15f, block};
      obstacle({x, 6, z}, {block - 6, 12, block - 6});
    }
  Bounds town = box(250, -2, 20);
  auto sources = collect_nav_mesh_sources(town);
  // The clock starts after the sources are collected, so the time is that of the build alone.
  auto start = std::chrono::steady_clock::now();
  auto data = NavMeshData::build({}, sources, town);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("town build: %.2f s, %d tiles, %d polygons\n", seconds, data->report().tiles, data->report().polygons);
  RecordProperty("town_build_seconds", std::to_string(seconds));
  ASSERT_TRUE(data->report().ok) << data->report().error;
  EXPECT_LT(seconds, 60.0);
  instance = NavMesh::add_data(data);
  NavMeshPath path;
  ASSERT_TRUE(NavMesh::calculate_path({-244, 0, -244}, {244, 0, 244}, kNavAllAreas, path));
  EXPECT_EQ(path.status, NavMeshPathStatus::Complete);
  NavMeshHit hit;
  // The first block starts at x = -244 and its building at -241, so -243 is on the pavement
  // between them.
  ASSERT_TRUE(NavMesh::sample_position({-243, 1, -225}, 2, kNavAllAreas, hit));
  // Within the surface's error of two cells of height.
  EXPECT_NEAR(hit.position.y, 0.15f, 0.2f) << "the pavement's top is walkable";
  // This is the middle of a building, 16 m from its walls, so nothing walkable lies within 2 m.
  EXPECT_FALSE(NavMesh::sample_position({-225, 1, -225}, 2, kNavAllAreas, hit)) << "inside a building is not";

  // A lorry parked across one street: only the tiles round it are built again.
  obstacle({0, 1.5f, -225}, {3, 3, 10});
  // The default settings match those of the first build, which is what lets the untouched tiles be
  // kept.
  auto op = NavMesh::update_data_async(data, {}, collect_nav_mesh_sources(town), town);
  ASSERT_TRUE(wait_real([&] { return op->is_done(); }, 60));
  ASSERT_TRUE(op->succeeded());
  std::printf("town update: %.3f s, %d of %d tiles\n", op->report().seconds, op->report().tiles_built,
              op->report().tiles);
  // A small obstacle lying where tiles meet can touch four of them at a corner.
  EXPECT_LE(op->report().tiles_built, 4);
  EXPECT_LT(op->report().seconds, seconds);
  EXPECT_FALSE(NavMesh::sample_position({0, 0, -225}, 0.3f, kNavAllAreas, hit));
}

}  // namespace
