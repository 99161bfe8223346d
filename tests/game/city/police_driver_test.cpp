// The police car driver's rules without a scene: the sensors' angles and pushes, the pedals of following and of
// chasing, the steering toward the path, and the drive's reversing rule.

#include <gtest/gtest.h>

#include "game/city/car_drive.h"
#include "game/city/nav_car_ai_control.h"
#include "game/city/police_lights.h"

using namespace game;

namespace {

TEST(PoliceDriverRules, SensorsLookAheadAndOutToBothSidesAndNearHitsPushAway) {
  EXPECT_EQ(sensor_angles(30), (std::array<int, 5>{0, 10, 30, -30, -10}));
  EXPECT_EQ(sensor_angles(25.9f), (std::array<int, 5>{0, 8, 25, -25, -8}));
  // A wall on the right at half the ray's length steers half left; on the left the other way; at the ray's end not.
  EXPECT_FLOAT_EQ(sensor_push(30, 1.5f, 3), -0.5f);
  EXPECT_FLOAT_EQ(sensor_push(-10, 1.5f, 3), 0.5f);
  EXPECT_FLOAT_EQ(sensor_push(10, 3, 3), 0);
  EXPECT_FLOAT_EQ(sensor_push(10, 0, 3), -1);
}

TEST(PoliceDriverRules, FollowingBrakesInAZoneThatGrowsWithSpeed) {
  struct Case {
    float distance, kmh, throttle, brake;
  } cases[] = {
      {6, 0, 1, 0},           // outside the 5 m zone at a standstill
      {2.5f, 0, 0, 2.5f},     // half way in: no throttle, brake 2.5 before the drive's clamp
      {24, 50, 0.76f, 0.2f},  // at 50 km/h the zone is 25 m
      {26, 50, 1, 0},
  };
  for (const Case& c : cases) {
    Pedals p = follow_pedals(c.distance, c.kmh, 5, 140, 0);
    EXPECT_NEAR(p.throttle, c.throttle, 1e-4f) << c.distance << " m at " << c.kmh << " km/h";
    EXPECT_NEAR(p.brake, c.brake, 1e-4f) << c.distance << " m at " << c.kmh << " km/h";
  }
  // Small pedals are let go.
  EXPECT_EQ(follow_pedals(4.2f, 0, 5, 140, 0).throttle, 0);
}

TEST(PoliceDriverRules, ChasingIsFullThrottleUpToNinetyPercentOfTheTopSpeedAndTurnsTradeThrottleForBrake) {
  EXPECT_FLOAT_EQ(chase_pedals(100, 140, 0).throttle, 1);
  EXPECT_NEAR(chase_pedals(0.95f * 140, 140, 0).throttle, 0.5f, 1e-4f);
  EXPECT_FLOAT_EQ(chase_pedals(140, 140, 0).throttle, 0);
  Pedals turning = chase_pedals(40, 140, -0.9f);
  EXPECT_NEAR(turning.throttle, 0.7f, 1e-5f);
  EXPECT_NEAR(turning.brake, 0.3f, 1e-5f);
  EXPECT_FLOAT_EQ(chase_pedals(30, 140, -0.9f).brake, 0);
}

TEST(PoliceDriverRules, ThePathSteersByItsSidewaysPartAndAPathBehindTakesFullLock) {
  EXPECT_NEAR(steering_towards({0.2f, 0, 0.98f}), 0.3f, 1e-5f);
  EXPECT_FLOAT_EQ(steering_towards({0.9f, 0, 0.4f}), 1);
  EXPECT_FLOAT_EQ(steering_towards({0, 0, 1}), 0);
  EXPECT_FLOAT_EQ(steering_towards({-0.01f, 0, -1}), -1);
  EXPECT_FLOAT_EQ(steering_towards({0, 0, -1}), 1);
  EXPECT_FLOAT_EQ(steering_towards({0, 0, 0}), 0);
}

TEST(PoliceDriverRules, TheFootBrakeBacksUpOnlyAtWalkingPaceOrWhileRollingTheOtherWay) {
  EXPECT_TRUE(foot_brake_reverses(5, 0));
  EXPECT_FALSE(foot_brake_reverses(5.1f, 0));
  EXPECT_FALSE(foot_brake_reverses(40, 49));
  EXPECT_TRUE(foot_brake_reverses(40, 50));
  // Under 1 m/s either way the car is not driving, and its steering is not applied.
  EXPECT_EQ(driving_direction_of(0.99f), 0);
  EXPECT_EQ(driving_direction_of(-0.99f), 0);
  EXPECT_EQ(driving_direction_of(1), 1);
  EXPECT_EQ(driving_direction_of(-1), -1);
}

TEST(PoliceDriverRules, TheLightBarFlashesRedTwiceThenBlueTwiceThenRests) {
  const LightBarStep expected[] = {LightBarStep::Red,  LightBarStep::Dark, LightBarStep::Red,  LightBarStep::Dark,
                                   LightBarStep::Blue, LightBarStep::Dark, LightBarStep::Blue, LightBarStep::Dark,
                                   LightBarStep::Keep, LightBarStep::Keep, LightBarStep::Keep, LightBarStep::Keep};
  for (int step = 1; step <= 12; ++step) EXPECT_EQ(light_bar_step(step), expected[step - 1]) << "step " << step;
}

}  // namespace
