#pragma once
// The police cars' drive: steering, throttle, foot brake and handbrake to the wheels, and the engine's sound. A plain
// drive without a gearbox: the throttle pulls up to the top speed, and a foot brake at walking pace, or while the car
// already rolls the other way, backs the car up instead of braking.

#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class Rigidbody;
class WheelCollider;
}  // namespace engine

namespace game {

/// What the drive does with a foot brake: brake, or back the car up.
bool foot_brake_reverses(float speed_kmh, float degrees_from_nose);
/// +1 while the car rolls forward at 1 m/s or more, -1 while it rolls back as fast, else 0.
int driving_direction_of(float forward_metres_per_second);

/// On a car's root: moves the car by four pedal and wheel inputs through its wheel colliders.
class CarDrive final : public engine::Component {
 public:
  static constexpr float kReverseBelowKmh = 5;
  static constexpr float kReverseAngleDegrees = 50;  ///< Rolling this far from the nose counts as rolling back.
  static constexpr float kRollingResistance = 60;    ///< Newton metres on every wheel with no pedal pressed.

  /// A wheel: its collider, the model that shows it, whether it steers and whether the engine drives it.
  struct Wheel {
    engine::Ref<engine::WheelCollider> collider;
    engine::Ref<engine::Object> model;
    bool steers = false, drives = false, handbrake = false;
  };

  std::vector<Wheel> wheels;      ///< Front axle first.
  float max_steer = 45;           ///< Degrees of the steering wheels at full lock.
  float motor_torque = 900;       ///< Newton metres on each driven wheel at full throttle.
  float reverse_torque = 700;     ///< Newton metres on each driven wheel backing up.
  float brake_torque = 3500;      ///< Newton metres on every wheel at full foot brake.
  float handbrake_torque = 6000;  ///< Newton metres on the handbrake's wheels.
  float top_speed_kmh = 140;
  float reverse_speed_kmh = 30;  ///< Top speed backing up.
  /// Lit lamps shown while braking and while backing up.
  std::vector<engine::Ref<engine::Object>> brake_lamps, reverse_lamps;

  /// Steering -1..1, throttle 0..1, foot brake 0..1, handbrake 0..1.
  void Move(float steering, float throttle, float foot_brake, float handbrake);
  /// The body's speed in km/h, never negative.
  float current_speed_kmh() const;
  int driving_direction() const;
  float top_speed() const { return top_speed_kmh; }
  /// The first wheel's collider, whose forward offset places the car's sensors; null without wheels.
  engine::WheelCollider* first_wheel() const;
  /// The last move backed the car up.
  bool reversing() const { return reversing_; }
  /// The last move's throttle (backing up counts as throttle), 0..1.
  float load() const { return load_; }

 private:
  void on_load() override;
  void on_frame() override;

  void show_lamps(bool braking) const;
  float forward_metres_per_second() const;
  float degrees_from_nose() const;

  engine::Ref<engine::Rigidbody> body_;
  bool reversing_ = false;
  float load_ = 0;
};

/// A car's engine note: one loop whose pitch and loudness follow the drive's speed and load; started and stopped
/// with the engine.
class CarEngineSound final : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> engine;
  float idle_pitch = 0.7f;
  float top_pitch = 2.0f;  ///< At the top speed.
  float idle_volume = 0.35f, load_volume = 0.8f;

  void start();
  void stop();
  bool running() const { return running_; }

 private:
  void on_frame() override;

  bool running_ = false;
};

}  // namespace game
