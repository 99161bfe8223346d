// Agents on the real engine: walking to a destination, stopping, avoiding each other, and bodies that the game
// moves itself from the agent's desired velocity.

#include <cmath>

#include "nav_fixture.h"

using namespace navtest;

namespace {

// Walks agents over a 50 m plane with a 10 m box in its middle and checks where they get to, how
// fast, and how near they come to the box and to each other. The fixture lays out the sources and
// builds the surface, then a test creates agents, steps a frame, sets destinations and steps on.
// Measurements are taken inside the condition given to run_until, which is evaluated before each
// step, so one lambda both samples the motion and decides when to end.
const Vec3 kBoxCenter{0, 1, 0};
const Vec3 kBoxSize{10, 2, 10};

class AgentOnPlane : public NavTest {
 protected:
  // The order matters: the base starts the engine whose world takes the objects, and build()
  // collects the sources that exist at that moment, so ground and box must come before it.
  void SetUp() override {
    NavTest::SetUp();
    ground(50);
    obstacle(kBoxCenter, kBoxSize);
    build(box(25));
  }
};

TEST_F(AgentOnPlane, AgentWalksRoundTheObstacleToItsDestination) {
  NavMeshAgent& a = agent({-20, 0, 0});
  frames(1);
  ASSERT_TRUE(a.is_on_nav_mesh());
  ASSERT_TRUE(a.set_destination({20, 0, 0}));
  // The path may be ready at once or still be in the making, so either state passes here; two
  // frames later it has to be finished.
  EXPECT_TRUE(a.path_pending() || a.has_path());
  frames(2);
  EXPECT_FALSE(a.path_pending());
  ASSERT_TRUE(a.has_path());
  EXPECT_EQ(a.path_status(), NavMeshPathStatus::Complete);
  float planned = a.remaining_distance();
  // The straight line is 40 m. Round the box, with corners about 5.5 m from its middle, it is 2 *
  // sqrt(14.5² + 5.5²) + 11, about 42 m, so more than 41 m shows that the detour is counted.
  EXPECT_GT(planned, 41.0f);

  bool went_through = false;
  float took = run_until(
      [&] {
        went_through |= over_footprint(a.object().position(), kBoxCenter, kBoxSize);
        return distance(a.object().position(), Vec3(20, 0, 0)) < 0.3f;
      },
      30);
  // At 3.5 m/s with time to speed up and brake.
  EXPECT_LT(took, planned / a.speed + 3);
  // Ending 0.3 m short saves under 0.1 s at 3.5 m/s, while speeding up from rest at 8 m/s² costs
  // about 0.2 s, so the walk still takes longer than distance over speed.
  EXPECT_GT(took, planned / a.speed);
  EXPECT_FALSE(went_through);
  EXPECT_NEAR(a.object().position().y, 0, 0.05f) << "on the ground, not above it";
  EXPECT_LT(a.remaining_distance(), 0.3f);
  frames(60);
  EXPECT_LT(length(a.velocity()), 0.05f) << "it stops at the destination";
  EXPECT_GT(a.object().forward().x, 0.5f) << "facing the way it walked";
}

TEST_F(AgentOnPlane, StoppingDistanceAndIsStoppedHoldItBack) {
  NavMeshAgent& a = agent({-20, 0, 15});
  a.stopping_distance = 4;
  frames(1);
  ASSERT_TRUE(a.set_destination({10, 0, 15}));
  // In two seconds at 3.5 m/s the agent covers at most 7 of its 30 m, so the stop catches it in
  // the middle of its way.
  frames(120);
  a.is_stopped = true;
  // It needs time to brake before the resting place is noted; otherwise the braking distance would
  // count as movement.
  frames(60);
  Vec3 held = a.object().position();
  frames(30);
  EXPECT_LT(distance(held, a.object().position()), 0.01f) << "stopped keeps still";
  EXPECT_TRUE(a.has_path()) << "and keeps its path";
  a.is_stopped = false;
  // Low speed alone would be true at once, since the agent is still standing from the stop. The
  // remaining distance makes the condition wait until it has come near the goal.
  run_until([&] { return length(a.velocity()) < 0.01f && a.remaining_distance() < 5; }, 20);
  frames(30);
  float left = distance(a.object().position(), Vec3(10, 0, 15));
  EXPECT_GT(left, 3.5f);
  EXPECT_LT(left, 4.5f);
}

TEST_F(AgentOnPlane, AutoBrakingSlowsDownBeforeTheDestination) {
  struct Case {
    bool auto_braking;
    float min_speed, max_speed;  // m/s, when first within 0.3 m of the destination
  };
  // Braking at 8 m/s² stops within 0.3 m only from below sqrt(2 * 8 * 0.3) = 2.19 m/s; unbraked, it is at full speed.
  const Case cases[] = {{true, 0, 2.19f}, {false, 3.0f, 3.6f}};
  // Each case has a lane of its own, z = 12 and then z = 18, so the first agent, left standing
  // near its goal, is 6 m away from the second one's line.
  float z = 12;
  for (const Case& c : cases) {
    NavMeshAgent& a = agent({-20, 0, z});
    a.auto_braking = c.auto_braking;
    frames(1);
    Vec3 goal{10, 0, z};
    ASSERT_TRUE(a.set_destination(goal));
    // A frame at 3.5 m/s covers about 0.06 m, so the agent can't jump over the 0.3 m circle, and
    // the speed read next is the one on entering it.
    run_until([&] { return distance(a.object().position(), goal) < 0.3f; }, 20);
    float v = length(a.velocity());
    EXPECT_GE(v, c.min_speed) << "auto-braking " << c.auto_braking;
    EXPECT_LE(v, c.max_speed) << "auto-braking " << c.auto_braking;
    z += 6;
  }
}

// Both walk the line z = -17 in opposite directions, so they meet head-on near x = 0, well clear
// of the box.
TEST_F(AgentOnPlane, TwoAgentsCrossingKeepApart) {
  NavMeshAgent& a = agent({-15, 0, -17}, "A");
  NavMeshAgent& b = agent({15, 0, -17}, "B");
  frames(1);
  ASSERT_TRUE(a.set_destination({15, 0, -17}));
  ASSERT_TRUE(b.set_destination({-15, 0, -17}));
  float min_gap = 1e9f;
  int close_frames = 0;
  float took = run_until(
      [&] {
        float gap = distance(a.object().position(), b.object().position());
        min_gap = std::min(min_gap, gap);
        // The comparison adds 1 for each frame in which the two overlap; at 60 frames a second the
        // limit of 15 below is a quarter second.
        close_frames += gap < a.radius + b.radius;
        return distance(a.object().position(), Vec3(15, 0, -17)) < 0.5f &&
               distance(b.object().position(), Vec3(-15, 0, -17)) < 0.5f;
      },
      30);
  // On a timeout run_until returns the limit plus one, 31 here, so this also fails if either agent
  // never arrives.
  EXPECT_LT(took, 30.0f) << "both get past each other";
  EXPECT_GT(min_gap, 0.9f) << "they steer aside rather than bump";
  EXPECT_LT(close_frames, 15) << "a quarter second at most closer than their radii";
}

TEST_F(AgentOnPlane, TheLessImportantAgentGivesWay) {
  NavMeshAgent& police = agent({-15, 0, -17}, "Police");
  NavMeshAgent& walker = agent({15, 0, -17}, "Walker");
  police.avoidance_priority = 0;
  walker.avoidance_priority = 99;
  frames(1);
  ASSERT_TRUE(police.set_destination({15, 0, -17}));
  ASSERT_TRUE(walker.set_destination({-15, 0, -17}));
  float police_off = 0, walker_off = 0, min_gap = 1e9f;
  // The condition never comes true, so the full 12 seconds are run, enough for 30 m at 3.5 m/s,
  // which takes about 8.6 s. The lambda serves just to record the largest sideways shift from z =
  // -17.
  run_until(
      [&] {
        police_off = std::max(police_off, std::abs(police.object().position().z + 17));
        walker_off = std::max(walker_off, std::abs(walker.object().position().z + 17));
        min_gap = std::min(min_gap, distance(police.object().position(), walker.object().position()));
        return false;
      },
      12);
  // The strict comparison also fails if neither agent leaves its line, as 0 is not less than 0.
  EXPECT_LT(police_off * 2, walker_off) << "the important one keeps nearer its line";
  EXPECT_GT(min_gap, 0.9f);
}

TEST_F(AgentOnPlane, WithoutUpdatePositionTheGameMovesTheBodyAlongTheDesiredVelocity) {
  NavMeshAgent& a = agent({-20, 0, 0});
  a.update_position = false;
  a.update_rotation = false;
  frames(1);
  ASSERT_TRUE(a.set_destination({20, 0, 0}));
  frames(20);
  EXPECT_EQ(a.object().position(), Vec3(-20, 0, 0)) << "the agent leaves the body alone";
  Vec3 want = a.desired_velocity();
  Vec3 to_corner = normalized(a.steering_target() - a.next_position());
  ASSERT_GT(length(want), 1.0f);
  EXPECT_GT(dot(normalized(want), to_corner), 0.95f) << "the desired velocity points along the path";
  EXPECT_GT(a.steering_target().x, -20.0f);
  // The way may go round either side of the box, hence the absolute value.
  EXPECT_GT(std::abs(a.steering_target().z), 5.0f) << "the first corner is beside the box";

  // As a body driven by its animation: it moves itself, then tells the agent where it got to.
  float took = run_until(
      [&] {
        Object& o = a.object();
        o.set_position(o.position() + a.desired_velocity() * (1.0f / 60.0f));
        // This must follow the move, so that the agent plans its next velocity from where the body
        // really is. The last check of the test measures how far the two have drifted apart.
        a.set_next_position(o.position());
        return distance(o.position(), Vec3(20, 0, 0)) < 0.5f;
      },
      30);
  EXPECT_LT(took, 20.0f);
  EXPECT_LT(distance(a.next_position(), a.object().position()), 0.2f);
}

TEST_F(AgentOnPlane, BaseOffsetKeepsTheObjectsOriginAboveTheGround) {
  NavMeshAgent& a = agent({-20, 1, 20});
  a.base_offset = 1;  // a body whose origin is at its middle
  frames(1);
  ASSERT_TRUE(a.is_on_nav_mesh());
  ASSERT_TRUE(a.set_destination({-10, 0, 20}));
  // The destination lies at y = 0 while the object rides at y = 1: the offset raises both the
  // object and next_position() above the surface.
  frames(120);
  EXPECT_GT(a.object().position().x, -19.0f);
  EXPECT_NEAR(a.object().position().y, 1, 0.05f);
  EXPECT_NEAR(a.next_position().y, 1, 0.05f);
}

TEST_F(AgentOnPlane, OffTheSurfaceUntilWarpedOn) {
  // The ground ends at 25 on both axes, so this spot, like the first warp target at 90, has no
  // surface near it.
  NavMeshAgent& a = agent({100, 0, 100});
  frames(1);
  EXPECT_FALSE(a.is_on_nav_mesh());
  EXPECT_FALSE(a.set_destination({0, 0, 20}));
  EXPECT_FALSE(a.warp({90, 0, 90}));
  // The point is 0.3 m above the ground, and the checks after it follow without a frame between,
  // so the warp has to snap and attach the agent at once.
  ASSERT_TRUE(a.warp({-10, 0.3f, 20}));
  EXPECT_TRUE(a.is_on_nav_mesh());
  EXPECT_NEAR(a.object().position().x, -10, 0.01f);
  EXPECT_NEAR(a.object().position().y, 0, 0.05f) << "on the ground, not above it";
  EXPECT_TRUE(a.set_destination({10, 0, 20}));
  frames(60);
  EXPECT_GT(a.object().position().x, -10.0f);
}

TEST_F(AgentOnPlane, ObjectMovedByItsParentTakesTheAgentAlong) {
  Object& car = world().create("Car");
  car.set_position({-20, 0, 20});
  Object& front = world().create("Navigator", &car);
  front.set_local_position({0, 0, 2});
  auto& a = front.add<NavMeshAgent>();
  a.speed = 1;
  frames(1);
  ASSERT_TRUE(a.is_on_nav_mesh());
  ASSERT_TRUE(a.set_destination({20, 0, 20}));
  for (int i = 0; i < 60; ++i) {
    car.set_position(car.position() + Vec3(0.1f, 0, 0));  // the car drives on, 6 m/s
    // Setting the local position again undoes any step the agent took itself, so the object moves
    // purely with the car. At a speed of 1 the agent could not keep up with 6 m/s by walking.
    front.set_local_position({0, 0, 2});
    frames(1);
  }
  EXPECT_NEAR(a.next_position().x, front.position().x, 0.2f);
  EXPECT_GT(dot(normalized(a.desired_velocity()), Vec3(1, 0, 0)), 0.9f);
}

TEST_F(AgentOnPlane, AStreetFullOfAgentsAllFindRoom) {
  std::vector<NavMeshAgent*> crowd;
  // Twenty agents to a row, 2 m apart from x = -22 to 16, in fifteen rows 1 m apart from z = 8 to
  // 22. The last, i = 299, stands at (16, 0, 22).
  for (int i = 0; i < 300; ++i)
    crowd.push_back(&agent({-22.0f + static_cast<float>(i % 20) * 2, 0, 8.0f + static_cast<float>(i / 20)}));
  frames(1);
  for (NavMeshAgent* a : crowd) {
    ASSERT_TRUE(a->is_on_nav_mesh());
    ASSERT_TRUE(a->set_destination({a->object().position().x, 0, -20}));
  }
  frames(120);
  // The rear row started at z = 22, so even the agents stuck behind fourteen others must have
  // advanced more than 2 m in two seconds.
  for (NavMeshAgent* a : crowd) EXPECT_LT(a->object().position().z, 20.0f);
}

TEST_F(AgentOnPlane, ResetPathAndDisablingLetGo) {
  NavMeshAgent& a = agent({-20, 0, 20});
  frames(1);
  ASSERT_TRUE(a.set_destination({20, 0, 20}));
  frames(60);
  a.reset_path();
  frames(60);
  EXPECT_FALSE(a.has_path());
  EXPECT_EQ(a.remaining_distance(), 0);
  EXPECT_LT(length(a.velocity()), 0.05f);
  ASSERT_TRUE(a.set_destination({20, 0, 20}));
  // No frame is stepped between these calls: disabling takes the agent off the surface at once and
  // enabling puts it back at once.
  a.set_enabled(false);
  EXPECT_FALSE(a.is_on_nav_mesh());
  a.set_enabled(true);
  EXPECT_TRUE(a.is_on_nav_mesh());
  EXPECT_FALSE(a.has_path() || a.path_pending()) << "switched back on, it has forgotten where it was going";
  world().destroy(a.object());
  // Stepping on after the destruction lets TearDown's fault count catch an agent that is still
  // being updated.
  frames(2);
}

}  // namespace
