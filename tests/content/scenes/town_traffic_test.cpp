// Cidade's traffic left to itself for ten minutes: the cars keep coming and keep moving, at the lights and at the
// crossings they take by turns, and no jam spreads until the streets stand still.

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "content/scenes/city_plan.h"
#include "content/scenes/town_parts.h"
#include "content/templates/vehicles.h"
#include "engine/core/time.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/city/traffic_network.h"
#include "game/city/traffic_vehicle.h"
#include "game/game_fixture.h"

using namespace engine;

namespace {

constexpr float kMinutes = 10;
constexpr float kFrame = 1.0f / 30;  // seconds: coarser frames than play, so that ten minutes pass quickly

TEST_F(GameTest, CidadesTrafficKeepsMovingForTenMinutes) {
#if defined(__SANITIZE_ADDRESS__)
  GTEST_SKIP() << "ten simulated minutes of a whole town's traffic run in the release build";
#endif
  engine::templates().clear();
  content::templates::register_vehicle_templates();
  const content::MapPlan plan = content::cidade_plan();
  Object& root = world().create("Cidade");
  // The player in the middle of a block, off every road.
  Object& player = world().create("Jogador");
  player.set_tag("Player");
  player.set_position({-90, plan.ground(-90, -80), -80});
  content::town::build_traffic(plan, root);

  const int removed_before = game::AIVehicle::stuck_removals();
  std::map<uint64_t, double> standing_since;  // by the car's handle, which no later car shares
  float longest_stand = 0, slowest_minute = 1;
  int most_cars = 0, fewest_cars = 1000;
  int minute_samples = 0, minute_moving = 0;
  for (int frame = 1; frame <= static_cast<int>(kMinutes * 60 / kFrame); ++frame) {
    engine_.step(kFrame);
    if (frame % 30 != 0) continue;  // once a second
    const double now = engine::time().now;
    auto cars = world().find_all<game::AIVehicle>();
    most_cars = std::max(most_cars, static_cast<int>(cars.size()));
    if (now > 60) fewest_cars = std::min(fewest_cars, static_cast<int>(cars.size()));
    for (game::AIVehicle* car : cars) {
      const uint64_t id = uint64_t(car->object().handle_index()) << 32 | car->object().handle_generation();
      auto [it, fresh] = standing_since.try_emplace(id, now);
      if (car->velocity > 0) it->second = now;
      longest_stand = std::max(longest_stand, static_cast<float>(now - it->second));
      ++minute_samples;
      minute_moving += car->velocity > 0 ? 1 : 0;
    }
    if (frame % 1800 == 0) {  // each minute
      if (now > 60 && minute_samples > 0)
        slowest_minute = std::min(slowest_minute, float(minute_moving) / float(minute_samples));
      minute_samples = minute_moving = 0;
    }
  }
  const int removed = game::AIVehicle::stuck_removals() - removed_before;
  std::printf(
      "traffic over %.0f minutes: %d to %d cars, at least %.0f%% of them moving in every minute, the longest stand "
      "%.0f s, %d cars taken from jams\n",
      kMinutes, fewest_cars, most_cars, slowest_minute * 100, longest_stand, removed);
  EXPECT_GE(fewest_cars, 20) << "the streets stay full";
  EXPECT_LE(most_cars, 30) << "and hold no more than the most allowed";
  // A lock-up spreads: queues grow behind it until nothing moves. In no minute does the traffic come to that.
  EXPECT_GT(slowest_minute, 0.15f);
}

}  // namespace
