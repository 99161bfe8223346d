#pragma once
// A headless engine for input tests; input enters through the injection functions, as the drive tool's does.

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/core/fault.h"
#include "engine/input/input.h"

class InputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    engine::EngineConfig c;
    c.headless = true;
    std::string error;
    ASSERT_TRUE(engine.start(c, error)) << error;
    engine::reset_fault_count();
  }
  void TearDown() override { EXPECT_EQ(engine::fault_count(), 0); }
  void frames(int n = 1) {
    for (int i = 0; i < n; ++i) engine.step(1.0f / 60.0f);
  }
  void key(const char* name, bool down) { ASSERT_TRUE(engine::input::inject_key(name, down)) << name; }
  engine::Engine engine;
};
