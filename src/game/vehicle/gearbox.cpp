/*
 * Holds the rules for changing gear and for modelling engine speed, all on plain values passed in
 * by the caller. automatic_choice only names a change; shift_up or shift_down must then apply it,
 * and both refuse until shiftDelay has passed. follow_wheels updates motorRPM, which efficiency
 * and pitch_for read.
 */
#include "game/vehicle/gearbox.h"

#include <algorithm>
#include <cmath>

namespace game {

bool Gearbox::shift_up(float now, bool automatic, int gear_count, float hold) {
  if (now < shiftDelay || currentGear >= gear_count - 1) return false;
  if (automatic || currentGear != 0) {
    ++currentGear;
  } else if (NeutralGear) {
    currentGear = 1;
    NeutralGear = false;
  } else {
    NeutralGear = true;  // from reverse a manual box goes through neutral first
  }
  shiftDelay = now + 1;
  shiftTime = hold;
  return true;
}

bool Gearbox::shift_down(float now, bool automatic) {
  if (now < shiftDelay || (currentGear <= 0 && !NeutralGear)) return false;
  if (automatic) {
    --currentGear;
  } else if (currentGear == 0) {
    NeutralGear = false;
  } else if (currentGear == 1) {
    if (!NeutralGear) {
      currentGear = 0;
      NeutralGear = true;
    }
  } else {
    --currentGear;
  }
  shiftTime = 2;
  shiftDelay = now + 0.1f;
  return true;
}

Gearbox::Shift Gearbox::automatic_choice(float accel, float speed, float motorRPM, bool brake, float shiftUpRPM,
                                         float shiftDownRPM, float reverse_below) const {
  // The reverse case comes before the engine-speed rules, so pulling away from reverse never
  // depends on motorRPM.
  if (currentGear == 0 && accel > 0) return speed < 5 ? Shift::up : Shift::none;
  if (currentGear == 1 && accel < 0) return speed < reverse_below ? Shift::down : Shift::none;
  if (motorRPM > shiftUpRPM && accel > 0 && speed > 10 && !brake) return Shift::up;
  if (motorRPM < shiftDownRPM && currentGear >= 2) return Shift::down;
  return Shift::none;
}

float Gearbox::reverse_throttle(float accel, float speed, float reverse_ratio) {
  if (speed < 1) Backward = true;
  if (currentGear != 0) {
    // With a reverse ratio of -10 the back input drives until speed reaches 100.
    Backward = false;
  } else if (Backward && speed < reverse_ratio * -10) {
    return -accel;
  }
  return accel;
}

// Steady throttle converges on accel * 5500: full throttle from zero gives 550, then 1045.
void EngineModel::want(float accel) { wantedRPM = accel * kRedline * 0.1f + wantedRPM * 0.9f; }

void EngineModel::follow_wheels(float sum, int count, float ratio) {
  float average = count < 2 ? sum : sum / static_cast<float>(count);
  motorRPM = motorRPM * 0.95f + std::abs(average * ratio) * 0.05f;
  if (motorRPM > kRedline) motorRPM = kLimiterDrop;
}

float EngineModel::efficiency() const {
  // 1100 turns give 1100 / 250 = 4.4, so cell 4 and 0.8; 5500 gives 22, which the clamp brings to
  // 21.
  int cell = static_cast<int>(motorRPM / efficiencyTableStep);
  return efficiencyTable[std::clamp(cell, 0, kTableSize - 1)];
}

float EngineModel::pitch_for(float idleRPM, float shiftUpRPM) const {
  return std::clamp((motorRPM - idleRPM) / (shiftUpRPM - idleRPM) + 1.2f, 1.0f, 10.0f);
}

}  // namespace game
