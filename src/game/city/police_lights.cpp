/*
 * Steps the lamps through a repeating cycle and mutes or sounds the siren, both driven each frame
 * by activeLight. Switching off darkens the lamps but keeps the step, so the cycle later resumes
 * where it stopped.
 */
#include "game/city/police_lights.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace game {

LightBarStep light_bar_step(int step) {
  switch (step) {
    case 1:
    case 3: return LightBarStep::Red;
    case 5:
    case 7: return LightBarStep::Blue;
    case 2:
    case 4:
    case 6:
    case 8: return LightBarStep::Dark;
    default: return LightBarStep::Keep;
  }
}

void PoliceLights::on_load() { pick_clip(); }

void PoliceLights::pick_clip() {
  if (!siren || sirenClips.empty()) return;
  siren->clip = sirenClips[engine::random().range(0, static_cast<int>(sirenClips.size()))];
}

void PoliceLights::show(bool red, bool blue) {
  for (auto& lamp : redLights)
    if (lamp) lamp->set_active(red);
  for (auto& lamp : blueLights)
    if (lamp) lamp->set_active(blue);
}

void PoliceLights::next_step() {
  // Wraps within 1 to 12: 0 gives 1, and 12 gives 1 again.
  step_ = step_ % kCycleSteps + 1;
  switch (light_bar_step(step_)) {
    case LightBarStep::Red: show(true, false); break;
    case LightBarStep::Blue: show(false, true); break;
    case LightBarStep::Dark: show(false, false); break;
    case LightBarStep::Keep: break;
  }
}

void PoliceLights::on_frame() {
  if (!activeLight) {
    // The mute flag marks the first frame after switching off, so the next spell's clip is picked
    // once.
    if (siren && !siren->mute) {
      pick_clip();
      siren->mute = true;
    }
    show(false, false);
    return;
  }
  if (siren) {
    siren->mute = false;
    if (!siren->is_playing()) siren->play();
  }
  timer_ -= time * engine::time().delta;
  // A long frame catches up: at 20 steps a second, 0.1 s takes the timer from 1 to -1 and runs two
  // steps.
  while (timer_ <= 0) {
    timer_ += 1;
    next_step();
  }
}

}  // namespace game
