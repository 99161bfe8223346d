/*
 * Turns driver input into wheel torque, steering, engine sound and ground effects, as steps that a
 * derived controller calls. Drive wheels first add their feedback to a shared sum, then
 * engine_step passes the sum to the engine model and clears it, so a wheel reporting after that
 * counts toward the next step. apply_torque compares each wheel with wantedRPM to decide whether
 * it gets drive. An engine cut runs through all of this: it stops the feedback, brakes the wheels
 * and mutes the engine's sources.
 */
#include "game/vehicle/drivetrain.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace game {

using engine::AudioSource;
using engine::clamp01;

namespace {

/// The brake torque that an empty tank or the speed limiter holds every wheel with, newton metres.
constexpr float kCutBrakeTorque = 2000;

void set_volume(const engine::Ref<AudioSource>& source, float volume) {
  if (source) source->volume = volume;
}
float volume_of(const engine::Ref<AudioSource>& source) { return source ? source->volume : 0; }
void set_pitch(const engine::Ref<AudioSource>& source, float pitch) {
  if (source) source->pitch = pitch;
}

/// The engine volumes after one step toward their targets: v + (target - v) × factor, halved when the style says.
void ease(const engine::Ref<AudioSource>& source, float target, float factor, bool halve) {
  // From 0.5 toward 1 at factor 0.1 the next volume is 0.55, or 0.275 when halved. Because the
  // halving repeats on each call, the volume settles far below its target: near 0.09 for target 1
  // at that factor.
  float v = volume_of(source);
  float next = v + (target - v) * factor;
  set_volume(source, halve ? next * 0.5f : next);
}

void play_if_silent(AudioSource& sound) {
  if (!sound.is_playing()) sound.play();
}

void set_emission(engine::Object& particle, bool on) {
  for (auto* system : particle.get_all_in_children<engine::ParticleSystem>(true)) {
    if (on && !system->is_playing()) system->play();
    if (!on && system->is_playing()) system->stop();
  }
}

void set_dust_colour(engine::Object& particle, engine::Color color) {
  for (auto* system : particle.get_all_in_children<engine::ParticleSystem>(true)) system->start_color = color;
}

}  // namespace

float Drivetrain::game_time() { return static_cast<float>(engine::time().now); }

void Drivetrain::ShiftUp() {
  const DriveSetting& s = drive_setting();
  // A refused shift returns here, so the gear sound plays only for a change that took place.
  if (!shift_up(game_time(), s.automaticGear, static_cast<int>(s.gears.size()), upshift_hold())) return;
  if (auto& gear = engine_sounds().switchGear) gear->play();
}

void Drivetrain::ShiftDown() {
  if (!shift_down(game_time(), drive_setting().automaticGear)) return;
  if (auto& gear = engine_sounds().switchGear) gear->play();
}

float Drivetrain::grip_stiffness(float stiffness, float divisor) {
  if (!(divisor >= kMinGripDivisor)) divisor = kMinGripDivisor;  // also catches a NaN divisor
  // With stiffness 2 a divisor of 0 or below gives 200, the most this stiffness can reach.
  return stiffness / divisor;
}

void Drivetrain::set_up_wheel(engine::WheelCollider& c, float radius, float mass, float travel,
                              const TyreCurves& t) const {
  const DriveSetting& s = drive_setting();
  c.suspension_distance = travel;
  c.suspension_spring.spring = s.springs;
  c.suspension_spring.damper = s.dampers;
  c.radius = radius;
  c.mass = mass;
  c.forward_friction.asymptote_value = t.forwardAsymptoteValue;
  c.forward_friction.extremum_slip = t.forwardExtremumSlip;
  c.forward_friction.asymptote_slip = t.forwardAsymptoteSlip;
  c.forward_friction.stiffness = s.stiffness;
  c.sideways_friction.asymptote_value = t.sideAsymptoteValue;
  if (t.sideExtremumSlip >= 0) c.sideways_friction.extremum_slip = t.sideExtremumSlip;
  c.sideways_friction.asymptote_slip = t.sideAsymptoteSlip;
  c.sideways_friction.stiffness = s.stiffness;
}

void Drivetrain::measure_speed() {
  // A body moving at 10 metres per second reads as 27; without a body the speed is 0.
  speed = myRigidbody ? engine::length(myRigidbody->velocity()) * kSpeedUnitsPerMetrePerSecond : 0;
}

void Drivetrain::read_touch_input(float rate) {
  accel = accelFwd != 0 ? accelFwd : accelBack;
  steer = engine::move_towards(steer, steerAmount, rate);
}

void Drivetrain::gearbox_step(float reverse_below) {
  const DriveSetting& s = drive_setting();
  if (s.automaticGear) {
    switch (automatic_choice(accel, speed, motorRPM, brake, s.shiftUpRPM, s.shiftDownRPM, reverse_below)) {
      case Shift::up: ShiftUp(); break;
      case Shift::down: ShiftDown(); break;
      case Shift::none: break;
    }
  }
  // Runs for a manual gearbox too, and after any automatic shift of this step.
  accel = reverse_throttle(accel, speed, s.gears[0]);
}

// In neutral, or braking in the two lowest gears, the throttle stands in for the wheel's turning,
// so the engine can rev while the wheel is held. With idle 500, factor 2 and throttle 0.5, a wheel
// in neutral adds 500.
void Drivetrain::add_feedback(const engine::WheelCollider& wheel, float neutral_factor) {
  if (engine_cut()) return;
  float idle = drive_setting().idleRPM;
  if (NeutralGear)
    feedback_sum_ += idle * neutral_factor * accel;
  else if (brake && currentGear < 2)
    feedback_sum_ += accel * idle;
  else
    feedback_sum_ += wheel.rpm();
  ++feedback_count_;
}

void Drivetrain::engine_step() {
  follow_wheels(feedback_sum_, feedback_count_, drive_setting().gears[currentGear]);
  feedback_sum_ = 0;
  feedback_count_ = 0;
}

void Drivetrain::apply_torque(engine::WheelCollider& wheel, bool drive, float e) const {
  // Tested before the drive flag, so an empty tank holds the undriven wheels as well.
  if (engine_cut()) {
    wheel.motor_torque = 0;
    wheel.brake_torque = kCutBrakeTorque;
    return;
  }
  if (!drive) return;
  const DriveSetting& s = drive_setting();
  // A wheel already turning faster than wantedRPM gets no drive. Brake torque is left alone here,
  // so a value set by the cut or the limiter stays until the caller writes another.
  if (std::abs(wheel.rpm()) > std::abs(wantedRPM) || brake || accel == 0 || NeutralGear) {
    wheel.motor_torque = 0;
  } else if ((speed < s.LimitForwardSpeed && currentGear > 0) || (speed < s.LimitBackwardSpeed && currentGear == 0)) {
    // Nine tenths of the previous torque carries over, so drive builds up: if the first term stays
    // at 100, the torque goes 100, 190, 271 and tends to 1000.
    wheel.motor_torque = s.gears[currentGear] * curTorque * e + wheel.motor_torque * 0.9f;
  } else {
    wheel.motor_torque = 0;
    wheel.brake_torque = kCutBrakeTorque;
  }
}

float Drivetrain::narrowing_steer(float maxSteer) const {
  float maxSteerAngle = drive_setting().maxSteerAngle;
  // With maxSteerAngle 25 the full angle holds up to speed 25 and is halved at 50. The inner max
  // keeps the upper bound from dropping below 1, since std::clamp is undefined with crossed
  // bounds.
  return steer * (maxSteer / std::clamp(speed / maxSteerAngle, 1.0f, std::max(1.0f, maxSteerAngle)));
}

void Drivetrain::engine_sound(const EffectStyle& style) {
  const DriveSetting& s = drive_setting();
  EngineSounds& sounds = engine_sounds();
  Pitch = pitch_for(s.idleRPM, s.shiftUpRPM);
  // The hold shrinks by 0.1 per call, not per second, so its real length depends on how often this
  // runs.
  shiftTime = engine::move_towards(shiftTime, 0, 0.1f);
  bool halve = style.halveEngine;
  // This branch returns before the source pitches and PitchDelay are written, so both keep their
  // values from the last revving call.
  if (Pitch == 1 || (halve && currentGear == 0)) {
    ease(sounds.IdleEngine, 1, 0.1f, halve);
    ease(sounds.LowEngine, 0.5f, 0.1f, halve);
    ease(sounds.HighEngine, 0, 0.1f, halve);
    return;
  }
  ease(sounds.IdleEngine, 1.8f - Pitch, style.idleFactor, halve);
  // Rising pitch or open throttle brings up the high sound, but only once the hold after a shift
  // has run out; until then the falling mix plays.
  if ((Pitch > PitchDelay || accel > 0) && shiftTime == 0) {
    ease(sounds.LowEngine, 0, style.riseLow, halve);
    ease(sounds.HighEngine, 1, style.riseHigh, halve);
  } else {
    ease(sounds.LowEngine, style.fallLowTarget, style.fallLow, halve);
    ease(sounds.HighEngine, 0, style.fallHigh, halve);
  }
  set_pitch(sounds.LowEngine, Pitch);
  set_pitch(sounds.HighEngine, Pitch);
  PitchDelay = Pitch;
}

void Drivetrain::mute_engine() {
  bool mute = !activeControl || engine_cut();
  EngineSounds& sounds = engine_sounds();
  for (auto* source : {&sounds.IdleEngine, &sounds.LowEngine, &sounds.HighEngine, &sounds.switchGear})
    if (*source) (*source)->mute = mute;
}

void Drivetrain::surface_effects(int index, const engine::WheelHit& hit, engine::Object& wheel_mesh, bool skid_wheel,
                                 const std::string& particle_template, const EffectStyle& style) {
  if (particle_template.empty() || index < 0 || index >= static_cast<int>(Particle.size())) return;
  // The particle object is made on a wheel's first contact and then reused, one per index.
  if (!Particle[index]) {
    engine::Object* made = engine::templates().instantiate(particle_template, wheel_mesh.position());
    if (!made) return;
    made->name = "WheelParticle";
    made->set_parent(&object());
    auto& sound = made->add<AudioSource>();
    sound.play_on_awake = false;
    if (style.placedSound) {
      sound.max_distance = 50;
      sound.spatial_blend = 1;
      sound.doppler_level = 5;
      sound.rolloff = engine::Rolloff::Custom;
    }
    Particle[index] = made;
  }
  engine::Object& particle = *Particle[index];
  // The particle is parented to the vehicle rather than the wheel, so it has to be moved to the
  // wheel on each call.
  particle.set_position(wheel_mesh.position());
  auto* sound = particle.get<AudioSource>();
  if (!sound) return;

  float side = std::abs(hit.sideways_slip);
  bool dusty = false;
  // The loop does not stop at a match: if several entries share the tag, the last one decides the
  // colour and whether there is dust.
  for (const HitGround& ground : drive_setting().hitGround) {
    if (!hit.collider || !hit.collider->object().compare_tag(ground.tag)) continue;
    // A skid replaces the clip at once, while the rolling clip waits until the current sound has
    // ended.
    if ((brake || side > 0.5f) && speed > 1) {
      sound->clip = ground.brakeSound;
    } else if (sound->clip != ground.groundSound && !sound->is_playing()) {
      sound->clip = ground.groundSound;
    }
    set_dust_colour(particle, ground.brakeColor);
    dusty = ground.grounded;
  }

  float dt = engine::time().delta;
  if (dusty && speed > 5 && !brake) {
    set_emission(particle, true);
    sound->volume = style.rollingVolume;
    play_if_silent(*sound);
    return;
  }
  bool sliding = brake || (dusty && speed > 5) || side > 0.6f;
  float v = sliding ? speed : 0;
  if (v > 1) {
    // When this test fails, the sliding wheel still returns below without fading, so its sound and
    // dust stay as they were.
    if (accel < 0 || ((brake || side > 0.6f) && skid_wheel)) {
      play_if_silent(*sound);
      set_emission(particle, true);
      // A negative skidVolume scales with speed: 30 gives 0.25, and from 60 upwards it stays at
      // 0.5.
      sound->volume = style.skidVolume < 0 ? clamp01(speed / 60) * 0.5f : style.skidVolume;
    }
    return;
  }
  set_emission(particle, false);
  // At a frame time of 0.02 a fifth is removed per call, so volume 1 becomes 0.8, or 0.4 with
  // halving.
  float faded = sound->volume + (0 - sound->volume) * clamp01(10 * dt);
  sound->volume = style.halveFade ? faded * 0.5f : faded;
}

// A wheel that never touched ground has no particle object yet and is skipped; the tyre sound is
// left untouched.
void Drivetrain::stop_dust(int index) {
  if (index >= 0 && index < static_cast<int>(Particle.size()) && Particle[index]) set_emission(*Particle[index], false);
}

}  // namespace game
