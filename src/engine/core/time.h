#pragma once
// Game time. The frame is paced at 60 a second unless a scene asks otherwise; physics steps every 0.02 s.

#include <cstdint>

namespace engine {

struct Time {
  float delta = 1.0f / 60.0f;           ///< Seconds of scaled time in this frame (0.02 inside a physics step).
  float unscaled_delta = 1.0f / 60.0f;  ///< Seconds, ignoring the time scale.
  float fixed_delta = 0.02f;            ///< Seconds per physics step.
  float scale = 1.0f;
  double now = 0.0;           ///< Seconds of scaled time since start.
  double unscaled_now = 0.0;  ///< Seconds of real game time since start.
  double fixed_now = 0.0;     ///< Time of the current physics step.
  float frame_alpha = 0.0f;   ///< How far the frame lies between the last two physics steps (0..1).
  uint64_t frame = 0;
  bool in_physics_step = false;
  int target_frame_rate = 60;
};

Time& time();

}  // namespace engine
