#pragma once
// What cars and motorbikes share on top of the gearbox and engine model: the driver's input fields, the torque and
// brakes that the engine gives the wheels, the steering that narrows with speed, the engine sound and the surface
// effects of a wheel on the ground (tyre and rolling sounds, dust, brake colour).

#include <array>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/vehicle/gearbox.h"

namespace engine {
class Rigidbody;
class WheelCollider;
struct WheelHit;
}  // namespace engine

namespace game {

/// Where a controller's input comes from.
enum class ControlMode {
  simple = 1,  ///< Keys and axes, read by the controller itself.
  touch = 2,   ///< accelFwd, accelBack and steerAmount, written by the heads-up display.
};

/// One kind of ground and what a wheel on it sounds and looks like.
struct HitGround {
  std::string tag = "street";            ///< The tag of the colliders of this ground.
  bool grounded = false;                 ///< Rolling on it raises dust.
  engine::AudioClipPtr brakeSound;       ///< Skidding.
  engine::AudioClipPtr groundSound;      ///< Rolling.
  engine::Color brakeColor{1, 1, 1, 1};  ///< The dust's colour.
};

/// The engine's sound sources.
struct EngineSounds {
  engine::Ref<engine::AudioSource> IdleEngine, LowEngine, HighEngine, switchGear;
};

/// The tuning that cars and motorbikes share; each vehicle's record adds its own and sets its defaults.
struct DriveSetting {
  bool showNormalGizmos = false;
  std::vector<HitGround> hitGround;
  float springs = 25000;      ///< Newtons per metre.
  float dampers = 1500;       ///< Newton seconds per metre.
  float shiftPower = 150;     ///< Torque factor while boosting.
  float brakePower = 8000;    ///< Newton metres.
  float maxSteerAngle = 25;   ///< Degrees.
  float shiftDownRPM = 1500;  ///< Turns a minute.
  float shiftUpRPM = 2500;    ///< Turns a minute.
  float idleRPM = 500;        ///< Turns a minute.
  float stiffness = 2;        ///< Tyre grip before the slip divisor.
  bool automaticGear = true;
  GearRatios gears = kDefaultGears;
  float LimitBackwardSpeed = 60;  ///< Internal speed units.
  float LimitForwardSpeed = 220;  ///< Internal speed units.
};

/// How a vehicle kind plays its surface effects and engine sound: the few numbers in which a car and a motorbike
/// differ.
struct EffectStyle {
  float rollingVolume;      ///< Volume of the rolling-dust sound.
  bool halveFade;           ///< The fade-out of the tyre sound is halved every frame.
  float skidVolume;         ///< Volume of a skid, or < 0 for clamp01(speed / 60) × 0.5.
  bool placedSound;         ///< A wheel's sound is placed in 3D with a custom roll-off (maximum distance 50).
  bool halveEngine;         ///< The engine volumes are halved every step, and gear 0 sounds idle.
  float idleFactor;         ///< Interpolation factor of the idle volume.
  float riseLow, riseHigh;  ///< Factors of the low and high volumes while revving up.
  float fallLow, fallHigh;  ///< Factors while the engine falls back.
  float fallLowTarget;      ///< Where the low volume goes while the engine falls back.
};

/// The tyre curves that a controller gives its wheels when it wakes; the curves' other values stay as they are.
struct TyreCurves {
  float forwardAsymptoteValue, forwardExtremumSlip, forwardAsymptoteSlip;
  float sideAsymptoteValue, sideAsymptoteSlip;
  float sideExtremumSlip;  ///< Below 0 keeps the collider's own.
};

/// The shared base of the car and motorbike controllers: input fields, gearbox, engine model, torque, steering,
/// engine sound and surface effects. Each controller runs these steps in its own order with its own numbers.
class Drivetrain : public engine::Component, public Gearbox, public EngineModel {
 public:
  /// The speed unit of every threshold: |velocity| × 2.7.
  static constexpr float kSpeedUnitsPerMetrePerSecond = 2.7f;
  /// The smallest grip divisor: a divisor of 0 would make infinite grip.
  static constexpr float kMinGripDivisor = 0.01f;

  ControlMode controlMode = ControlMode::simple;
  bool activeControl = false;  ///< A driver is in control; off means no input, lights and engine sounds off.
  float steer = 0;             ///< Smoothed steering, -1..1.
  float accel = 0;             ///< Throttle, -1..1; negative brakes or reverses.
  bool brake = false;          ///< Hand brake held.
  float slip = 0;              ///< Grip divisor: friction stiffness = stiffness / slip.
  float curTorque = 100;       ///< Torque factor of this step.
  float powerShift = 100;      ///< Boost reserve, 0..100.
  bool shift = false;          ///< Boost button held.
  float speed = 0;             ///< Internal speed units.
  float w_rotate = 0;          ///< Wheel spin angle frozen while braking, degrees.
  float accelFwd = 0;          ///< Heads-up display throttle, 0..1 (a car's brake pedal writes its negated value).
  float accelBack = 0;         ///< Heads-up display back/brake, as a negative value.
  float steerAmount = 0;       ///< Heads-up display steering, -1..1.
  std::array<engine::Ref<engine::Object>, 4> Particle;  ///< Per-wheel particle objects made on demand.
  engine::Ref<engine::Rigidbody> myRigidbody;
  std::string NomeNaOficina;  ///< The template's name; the workshop keys are this followed by "(Clone)".

  /// Gear changes, also from the "page up" and "page down" keys of a manual gearbox.
  void ShiftUp();
  void ShiftDown();

  /// Grip stiffness for a divisor, never infinite: the divisor is at least kMinGripDivisor.
  static float grip_stiffness(float stiffness, float divisor);

 protected:
  virtual const DriveSetting& drive_setting() const = 0;
  virtual EngineSounds& engine_sounds() = 0;
  /// The sound hold after an upshift, seconds.
  virtual float upshift_hold() const = 0;
  /// The tank is empty: no feedback, every wheel braked, sounds muted.
  virtual bool engine_cut() const { return false; }

  /// A wheel as the controller sets it up when it wakes: travel, springs, size, mass and tyre curves.
  void set_up_wheel(engine::WheelCollider& wheel, float radius, float mass, float travel,
                    const TyreCurves& curves) const;
  void measure_speed();
  /// The heads-up display's input: throttle, or the back value when the throttle is exactly 0; steering at `rate`.
  void read_touch_input(float rate);
  /// The automatic gearbox and then the reverse latch; `reverse_below` as in Gearbox::automatic_choice.
  void gearbox_step(float reverse_below);
  /// The feedback of one drive wheel into the engine model; `neutral_factor` multiplies accel × idle in neutral.
  void add_feedback(const engine::WheelCollider& wheel, float neutral_factor);
  /// After every wheel fed back: the engine model follows the wheels.
  void engine_step();
  /// Motor and brake torque of one wheel from the engine (efficiency e), the speed limiter and an empty tank.
  void apply_torque(engine::WheelCollider& wheel, bool drive, float e) const;
  /// The steer angle that narrows with speed: steer × maxSteer / clamp(speed / maxSteerAngle, 1, maxSteerAngle).
  float narrowing_steer(float maxSteer) const;
  /// The engine sound from the engine speed.
  void engine_sound(const EffectStyle& style);
  /// Mutes the engine's sources while nobody drives or the tank is empty.
  void mute_engine();
  /// Dust, tyre sound and brake colour of a wheel on the ground. `skid_wheel` marks the wheels whose slide sounds.
  void surface_effects(int index, const engine::WheelHit& hit, engine::Object& wheel_mesh, bool skid_wheel,
                       const std::string& particle_template, const EffectStyle& style);
  /// The wheel's dust stops (in the air).
  void stop_dust(int index);
  static float game_time();

  float feedback_sum_ = 0;
  int feedback_count_ = 0;
};

}  // namespace game
