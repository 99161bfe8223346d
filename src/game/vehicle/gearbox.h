#pragma once
// The gearbox and engine-speed model that cars and motorbikes share: plain values and rules, called by the
// controllers every physics step and tested without a scene.

#include <array>

namespace game {

/// Gear ratios, reverse first: six steps.
using GearRatios = std::array<float, 6>;
inline constexpr GearRatios kDefaultGears = {-10, 9, 6, 4.5f, 3, 2.5f};

/// The six-step gearbox: the gear engaged, the manual box's neutral, the hold between changes and the latch that
/// lets the back input drive a vehicle backwards in reverse.
struct Gearbox {
  /// What the automatic box asks for this step.
  enum class Shift { none, up, down };

  float shiftDelay = 0;     ///< Seconds of game time before which no further change is accepted.
  float shiftTime = 0;      ///< Gear-change sound hold; counts down by 0.1 a step.
  int currentGear = 0;      ///< Index into the ratios; 0 is reverse (neutral too, in a manual box).
  bool NeutralGear = true;  ///< Neutral engaged; only a manual box uses it.
  bool Backward = false;    ///< Reverse-throttle latch.

  /// One gear up; `hold` is the sound hold after an upshift. False when refused (too soon, or the top gear).
  bool shift_up(float now, bool automatic, int gear_count, float hold);
  /// One gear down. False when refused (too soon, or already in reverse).
  bool shift_down(float now, bool automatic);
  /// The automatic box's choice, first matching case. `reverse_below` is the speed under which gear 1 drops to
  /// reverse when braking (internal speed units).
  Shift automatic_choice(float accel, float speed, float motorRPM, bool brake, float shiftUpRPM, float shiftDownRPM,
                         float reverse_below) const;
  /// The reverse latch: at a standstill it arms, in any forward gear it clears; armed in reverse, the back input is
  /// turned into drive until `speed` reaches the reverse ratio × -10. Returns the throttle to use.
  float reverse_throttle(float accel, float speed, float reverse_ratio);
};

/// The modelled engine: the speed the throttle asks for, the speed that the driven wheels give back through the
/// gears, the torque efficiency at that speed, and the engine sound's pitch.
struct EngineModel {
  static constexpr float kRedline = 5500;      ///< Engine turns a minute the model never exceeds.
  static constexpr float kLimiterDrop = 5200;  ///< Where the rev limiter throws it back to.
  static constexpr int kTableSize = 22;

  std::array<float, kTableSize> efficiencyTable = {0.6f,  0.65f, 0.7f, 0.75f, 0.8f, 0.85f, 0.9f,  1.0f,
                                                   1.0f,  0.95f, 0.8f, 0.7f,  0.6f, 0.5f,  0.45f, 0.4f,
                                                   0.36f, 0.33f, 0.3f, 0.2f,  0.1f, 0.05f};
  float efficiencyTableStep = 250;  ///< Engine turns a minute per table cell.
  float Pitch = 0, PitchDelay = 0;  ///< Engine sound pitch, and its value one step earlier.
  float motorRPM = 0;               ///< Modelled engine speed, turns a minute.
  float wantedRPM = 0;              ///< The speed the throttle asks for, turns a minute.

  /// Follows the throttle: wanted = accel × 5500 × 0.1 + wanted × 0.9.
  void want(float accel);
  /// Follows the driven wheels through the gear: 0.95 of the old speed, 0.05 of the new; the rev limiter drops it
  /// to 5200 above 5500. `sum` and `count` are the wheels' feedback; fewer than two count as the sum itself.
  void follow_wheels(float sum, int count, float ratio);
  /// The torque efficiency at the current engine speed, the lookup clamped to the table.
  float efficiency() const;
  /// The pitch for the current speed: (rpm - idle) / (up - idle) + 1.2, kept within 1..10.
  float pitch_for(float idleRPM, float shiftUpRPM) const;
};

}  // namespace game
