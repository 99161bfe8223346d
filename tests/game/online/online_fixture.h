#pragma once
// A headless engine with the online player template, for the lobby's tests.

#include <gtest/gtest.h>

#include "engine/app/engine.h"
#include "engine/core/log.h"
#include "game/online/player.h"

inline void start_online_engine(engine::Engine& engine) {
  engine::set_log_to_stderr(false);
  engine::EngineConfig c;
  c.headless = true;
  std::string error;
  ASSERT_TRUE(engine.start(c, error)) << error;
  game::online::register_player_template();
}
