#pragma once
// A headless engine for the game's components: real scenes, real frames, saved settings in a fresh folder.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "engine/app/engine.h"
#include "engine/core/fault.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

class GameTest : public ::testing::Test {
 protected:
  void SetUp() override {
    data_ = std::filesystem::temp_directory_path() / ("orla-game-test-" + std::to_string(::getpid()) + "-" +
                                                      ::testing::UnitTest::GetInstance()->current_test_info()->name());
    std::filesystem::remove_all(data_);
    engine::EngineConfig config;
    config.headless = true;
    config.data_dir = data_.string();
    std::string error;
    ASSERT_TRUE(engine_.start(config, error)) << error;
    engine::reset_fault_count();
  }
  void TearDown() override {
    engine_.shutdown();
    std::filesystem::remove_all(data_);
    EXPECT_EQ(engine::fault_count(), 0) << "a component reported a fault";
  }
  void frames(int n) {
    for (int i = 0; i < n; ++i) engine_.step(1.0f / 60.0f);
  }
  void seconds(float s) { frames(static_cast<int>(s * 60.0f + 0.5f)); }

  engine::Engine engine_;
  std::filesystem::path data_;
};
