/*
 * Turns pedal inputs into wheel torques and the resulting motion into sound. Move decides from the
 * body's present speed and heading whether the foot brake brakes or reverses, writes the torques
 * to the wheels and keeps the load. CarEngineSound reads that load and the speed each frame, while
 * CarDrive's own frame step only places the wheel models on their colliders.
 */
#include "game/city/car_drive.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"

namespace game {

namespace {
constexpr float kMetresPerSecondToKmh = 3.6f;
constexpr float kRollingMetresPerSecond = 1;  ///< Slower than this the car counts as standing.
}  // namespace

// At 20 km/h nose first the pedal brakes; at 4 km/h it reverses. At 20 km/h rolling backwards the
// angle is near 180 degrees, so it goes on reversing above the speed limit of this test.
bool foot_brake_reverses(float speed_kmh, float degrees_from_nose) {
  return speed_kmh <= CarDrive::kReverseBelowKmh || degrees_from_nose >= CarDrive::kReverseAngleDegrees;
}

int driving_direction_of(float forward) {
  if (forward >= kRollingMetresPerSecond) return 1;
  if (forward <= -kRollingMetresPerSecond) return -1;
  return 0;
}

void CarDrive::on_load() { body_ = object().get<engine::Rigidbody>(); }

float CarDrive::current_speed_kmh() const {
  return body_ ? engine::length(body_->velocity()) * kMetresPerSecondToKmh : 0;
}

float CarDrive::forward_metres_per_second() const {
  return body_ ? engine::dot(body_->velocity(), object().forward()) : 0;
}

float CarDrive::degrees_from_nose() const {
  if (!body_) return 0;
  engine::Vec3 v = body_->velocity();
  // Below a millimetre per second there is no direction worth normalising. The 0 does no harm, as
  // foot_brake_reverses already says yes at such a speed.
  if (engine::length(v) < 1e-3f) return 0;
  // Rounding can carry the dot product just past 1, where acos would give NaN.
  float c = std::clamp(engine::dot(engine::normalized(v), object().forward()), -1.0f, 1.0f);
  return glm::degrees(std::acos(c));
}

int CarDrive::driving_direction() const { return driving_direction_of(forward_metres_per_second()); }

engine::WheelCollider* CarDrive::first_wheel() const {
  return wheels.empty() ? nullptr : wheels.front().collider.get();
}

void CarDrive::Move(float steering, float throttle, float foot_brake, float handbrake) {
  steering = std::clamp(steering, -1.0f, 1.0f);
  throttle = engine::clamp01(throttle);
  foot_brake = engine::clamp01(foot_brake);
  handbrake = engine::clamp01(handbrake);
  const float kmh = current_speed_kmh();
  reversing_ = foot_brake > 0 && foot_brake_reverses(kmh, degrees_from_nose());
  // Backing up, the brake pedal is the throttle; the speed limiters cut the engine at the top speeds.
  float pull = 0;
  if (reversing_)
    pull = kmh < reverse_speed_kmh ? -foot_brake * reverse_torque : 0;
  else if (kmh < top_speed_kmh)
    pull = throttle * motor_torque;
  float braking = reversing_ ? 0 : foot_brake * brake_torque;
  // Also applies when a limiter has cut the engine: at 140 km/h and full throttle the pull is 0,
  // so the wheels get this light drag.
  if (pull == 0 && braking == 0) braking = kRollingResistance;
  load_ = reversing_ ? foot_brake : throttle;
  // The drag alone is not above the threshold, so coasting leaves the brake lamps dark. With the
  // default torque the pedal lights them from about 0.02 on.
  show_lamps(braking > kRollingResistance || handbrake > 0);
  for (Wheel& w : wheels) {
    if (!w.collider) continue;
    engine::WheelCollider& c = *w.collider;
    c.steer_angle = w.steers ? steering * max_steer : 0;
    c.motor_torque = w.drives ? pull : 0;
    c.brake_torque = braking + (w.handbrake ? handbrake * handbrake_torque : 0);
  }
}

void CarDrive::show_lamps(bool braking) const {
  for (auto& lamp : brake_lamps)
    if (lamp && lamp->active_self() != braking) lamp->set_active(braking);
  for (auto& lamp : reverse_lamps)
    if (lamp && lamp->active_self() != reversing_) lamp->set_active(reversing_);
}

void CarDrive::on_frame() {
  for (Wheel& w : wheels) {
    if (!w.collider || !w.model) continue;
    engine::Vec3 p;
    engine::Quat r;
    w.collider->get_world_pose(p, r);
    w.model->set_position_and_rotation(p, r);
  }
}

void CarEngineSound::start() {
  running_ = true;
  if (engine && !engine->is_playing()) engine->play();
}

void CarEngineSound::stop() {
  running_ = false;
  if (engine) engine->stop();
}

void CarEngineSound::on_frame() {
  auto* drive = object().get<CarDrive>();
  if (!engine || !drive || !running_) return;
  // The floor of 1 km/h keeps a top speed of 0 from dividing by zero.
  float share = engine::clamp01(drive->current_speed_kmh() / std::max(drive->top_speed(), 1.0f));
  // Each of three imagined gears sweeps the pitch up again, so the note climbs in steps as the car speeds up.
  float in_gear = std::fmod(share * 3.0f, 1.0f);
  // The fall between gears comes from in_gear: with the default pitches the target drops from
  // about 1.36 to 0.85 as the car passes a third of its top speed.
  float target = idle_pitch + (top_pitch - idle_pitch) * (0.35f * share + 0.65f * in_gear * (0.4f + 0.6f * share));
  float dt = engine::time().delta;
  // Closes a tenth of the gap per frame at 60 frames a second. The clamp stops a long frame from
  // overshooting the target.
  engine->pitch = engine::lerp(engine->pitch, target, engine::clamp01(6 * dt));
  float loud = idle_volume + (load_volume - idle_volume) * drive->load();
  engine->volume = engine::lerp(engine->volume, loud, engine::clamp01(4 * dt));
}

}  // namespace game
