#include <gtest/gtest.h>

#include "engine/render/renderer.h"
#include "game/city/city_fixture.h"
#include "game/city/ia_agent_waypointer.h"
#include "game/city/ia_route.h"
#include "game/city/pooler_controller.h"

namespace {

class RoutesTest : public CityTest {
 protected:
  void SetUp() override {
    CityTest::SetUp();
    engine::BuildScope build;
    pooler = &engine::world().create("Pedestres").add<game::PoolerController>();
  }

  /// A route under the pooler through `points`, with one respawn point at each of `respawns`.
  game::IARoute& make_route(std::vector<engine::Vec3> points, std::vector<engine::Vec3> respawns) {
    engine::BuildScope build;
    engine::Object& root = engine::world().create("Rota", &pooler->object());
    root.set_position(points.empty() ? engine::Vec3(0) : points.front());
    auto& route = root.add<game::IARoute>();
    route.routeIndex = static_cast<int>(pooler->routes.size());
    for (const engine::Vec3& at : points) {
      engine::Object& p = engine::world().create("Ponto", &root);
      p.set_position(at);
      route.pathPoints.emplace_back(&p.add<game::IAPathPoint>());
    }
    for (const engine::Vec3& at : respawns) {
      engine::Object& r = engine::world().create("Respawn", &root);
      r.set_position(at);
      route.respawns.emplace_back(&r.add<game::IARespawn>());
    }
    pooler->routes.emplace_back(&route);
    return route;
  }

  game::IAAgentWaypointer& walker(engine::Vec3 at, int route, int point, bool officer = false) {
    game::MASAIBrain& brain = make_body(at, false, officer);
    engine::BuildScope build;
    auto& w = brain.object().add<game::IAAgentWaypointer>();
    w.currentRoute = route;
    w.currentPoint = point;
    w.PodeDescansar = false;
    w.brain = &brain;
    pooler->agents.emplace_back(&w);
    return w;
  }

  game::PoolerController* pooler = nullptr;
};

// Reached within a squared distance of 5: 2.2 m advances, 2.25 m does not; backwards, point 0 is followed by 3.
TEST_F(RoutesTest, FollowerAdvancesWithinReachAndWrapsBackwards) {
  make_route({{0, 0, 0}, {20, 0, 0}, {20, 0, 20}, {0, 0, 20}}, {{10, 0, 0}});
  game::IAAgentWaypointer& near = walker({2.2f, 0, 0}, 0, 0);
  game::IAAgentWaypointer& far = walker({-2.25f, 0, 0}, 0, 0);
  near.InterterRota = far.InterterRota = true;
  near.brain->set_enabled(false);
  far.brain->set_enabled(false);
  seconds(0.3f);
  EXPECT_EQ(near.currentPoint, 3);
  EXPECT_EQ(far.currentPoint, 0);
  EXPECT_EQ(near.brain->WayPoint.get(), &pooler->routes[0]->pathPoints[3]->object());
}

// A route without points or respawn points, or a point outside the route, is passed over, not a fault.
TEST_F(RoutesTest, BrokenRoutesAreSkipped) {
  make_route({}, {});
  make_route({{5, 0, 5}}, {});
  game::IAAgentWaypointer& pointless = walker({0, 0, 0}, 0, 0);
  game::IAAgentWaypointer& outside = walker({3, 0, 0}, 1, 4);
  game::IAAgentWaypointer& nowhere = walker({6, 0, 0}, 7, 0);
  seconds(0.5f);
  pointless.TpEmergencia();
  outside.ChangeSameRoute();
  nowhere.ChangeSameRoute();
  seconds(0.5f);
  EXPECT_FALSE(pointless.brain->WayPoint);
  EXPECT_FALSE(outside.brain->WayPoint);
  EXPECT_EQ(outside.currentPoint, 4);
  EXPECT_EQ(nowhere.currentRoute, 7);
}

// The pooler moves bodies of other routes only to respawn points of the nearest route that no camera sees, and
// leaves officers where they are while the player is wanted (yet counts them as handled).
TEST_F(RoutesTest, PoolerMovesAwayBodiesToUnseenRespawnsOfTheNearestRoute) {
  make_route({{-30, 0, -30}, {-20, 0, -30}}, {{-25, 0, -30}});
  game::IARoute& near = make_route({{30, 0, 30}, {40, 0, 30}}, {{35, 0, 30}, {32, 0, 34}});
  game::Health& player = make_target({36, 0, 36});
  hub->player = &player.object();
  game::IAAgentWaypointer& officer = walker({-28, 0, -30}, 0, 0, true);
  game::IAAgentWaypointer& civilian = walker({-22, 0, -30}, 0, 1);
  frames(2);
  pooler->targetCharacter = &player.object();
  pooler->GetNearestRoute();
  ASSERT_EQ(pooler->_nearestRoute.get(), &near);
  ASSERT_EQ(pooler->awayAgents.size(), 2u);

  for (auto& r : near.respawns) r->respawnEnable = false;  // all in view
  pooler->RePool();
  EXPECT_EQ(pooler->currentAgent, 0);

  near.respawns[1]->respawnEnable = true;
  police->wanted = 2;
  pooler->RePool();  // the officer stays, and the next body is up
  EXPECT_EQ(pooler->currentAgent, 1);
  pooler->RePool();
  seconds(0.5f);
  EXPECT_EQ(officer.currentRoute, 0);
  EXPECT_EQ(civilian.currentRoute, 1);
  EXPECT_NEAR(engine::distance(civilian.object().position(), {32, 0, 34}), 0, 0.5f);
  EXPECT_FALSE(pooler->canRepool);
}

}  // namespace
