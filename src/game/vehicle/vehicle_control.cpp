/*
 * Turns the driver's input into torque, brakes, steering and grip on wheel colliders that are
 * built from the car's wheel meshes at load. Each physics step reads the input, runs the gearbox,
 * settles slip, friction and nitro wheel by wheel, and then applies torque and steering. Lost grip
 * is carried between steps in slip, fed by sudden stops and braking, and in slip2, fed by contacts
 * with other vehicles. The single-player class adds the saved workshop settings and the
 * headlights, and a separate component plays the crash sound.
 */
#include "game/vehicle/vehicle_control.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/legacy_input.h"
#include "engine/input/virtual_controls.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/character/troca_cameras.h"
#include "game/shell/saved_keys.h"
#include "game/vehicle/headlights.h"

namespace game::PDV {

using engine::clamp01;
using engine::Vec3;

namespace {

/// A car's sounds and dust.
constexpr EffectStyle kCarStyle{.rollingVolume = 0.5f,
                                .halveFade = false,
                                .skidVolume = 10,
                                .placedSound = true,
                                .halveEngine = false,
                                .idleFactor = 0.1f,
                                .riseLow = 0.2f,
                                .riseHigh = 0.1f,
                                .fallLow = 0.1f,
                                .fallHigh = 0.2f,
                                .fallLowTarget = 0.5f};

constexpr TyreCurves kCarTyres{.forwardAsymptoteValue = 5000,
                               .forwardExtremumSlip = 2,
                               .forwardAsymptoteSlip = 20,
                               .sideAsymptoteValue = 7500,
                               .sideAsymptoteSlip = 2,
                               .sideExtremumSlip = -1};

constexpr float kRestBrakeTorque = 1000;                        ///< Newton metres holding a car without throttle.
constexpr float kAirborneDownforce = 5000;                      ///< Newtons per wheel in the air.
constexpr float kTouchSteerRate = 0.07f, kKeySteerRate = 0.2f;  ///< Steering change per step.
constexpr float kSteeringWheelTurn = 120;                       ///< Degrees of steering wheel at full lock.
constexpr float kSuddenStop = 10;                               ///< Speed units lost in one step that cost grip.
constexpr float kMaxContactSlip = 10;

}  // namespace

// ---- wake ----

void VehicleControlCore::on_load() {
  if (carSetting.automaticGear) NeutralGear = false;
  myRigidbody = get<engine::Rigidbody>();
  make_wheels();
  // Kept as the base for turn_steering_wheel, which adds the turn to it afresh each step so that
  // the angle never accumulates.
  if (carSetting.carSteer) steerCurAngle = carSetting.carSteer->local_euler();
  set_up_colliders();
}

void VehicleControlCore::make_wheels() {
  wheels.clear();
  const ConnectWheel& c = carWheels.wheels;
  struct Made {
    const engine::Ref<engine::Object>& mesh;
    bool front;
  };
  // This order is relied on elsewhere: an index below 2 means front, and an even index means
  // right. Those tests hold only while all four meshes are set, because a missing one is skipped
  // and moves the later wheels down.
  for (const Made& m :
       {Made{c.frontRight, true}, Made{c.frontLeft, true}, Made{c.backRight, false}, Made{c.backLeft, false}}) {
    if (!m.mesh) continue;
    engine::Object& holder = engine::world().create(m.mesh->name + "WheelCollider", &object());
    // The mesh's local position is reused under the car itself, so it fits when the mesh's parent
    // shares the car's frame.
    holder.set_local_position(m.mesh->local_position());
    holder.set_rotation(object().rotation());
    WheelComponent w;
    w.wheel = m.mesh;
    w.collider = &holder.add<engine::WheelCollider>();
    w.pos_y = holder.local_position().y;
    w.startPos = holder.local_position();
    w.maxSteer = m.front ? carSetting.maxSteerAngle : 0;
    w.drive = m.front ? c.frontWheelDrive : c.backWheelDrive;
    wheels.push_back(w);
  }
}

void VehicleControlCore::set_up_colliders() {
  const WheelSetting& s = carWheels.setting;
  for (WheelComponent& w : wheels) set_up_wheel(*w.collider, s.Radius, s.Weight, s.Distance, kCarTyres);
}

void VehicleControlCore::apply_suspension(float front, float rear, float size_front, float size_rear) {
  for (size_t i = 0; i < wheels.size(); ++i) {
    WheelComponent& w = wheels[i];
    bool is_front = i < 2;
    bool right = i % 2 == 0;
    float size = is_front ? size_front : size_rear;
    w.collider->suspension_distance = is_front ? front : rear;
    // Right wheels are mirrored by a negative x scale: size 1.1 gives (-1.1, 1.1, 1.1). The
    // collider's holder keeps its x scale at 1, so only its height and depth follow the size.
    if (w.wheel) w.wheel->set_local_scale({right ? -size : size, size, size});
    w.collider->object().set_local_scale({1, size, size});
  }
}

// ---- every frame ----

void VehicleControlCore::on_frame() {
  mute_engine();
  if (carSounds.nitro) carSounds.nitro->mute = !activeControl || engine_cut();
  // Key presses last for one frame, so they are read here; a physics step could miss one or see it
  // twice.
  if (activeControl && !carSetting.automaticGear) {
    if (engine::input::get_key_down("pageUp")) ShiftUp();
    if (engine::input::get_key_down("pageDown")) ShiftDown();
  }
}

// ---- every physics step ----

void VehicleControlCore::on_physics_step() {
  // The order below matters: speed is measured in grip_after_impact before the gearbox and lights
  // use it, input comes before everything that reads steer and accel, and wheels_step sets
  // curTorque through nitro before torque_step runs.
  pose_third_axle();
  grip_after_impact();
  if (carSetting.COM && myRigidbody) myRigidbody->set_center_of_mass(carSetting.COM->local_position());
  read_input();
  turn_steering_wheel();
  gearbox_step(5);
  lights();
  wheels_step();
  torque_step();
  engine_sound(kCarStyle);
}

void VehicleControlCore::pose_third_axle() {
  if (!ColliderAuxE) return;
  auto pose = [](engine::WheelCollider* collider, engine::Object* mesh) {
    if (!collider || !mesh) return;
    mesh->set_position_and_rotation(collider->object().position(), collider->object().rotation());
  };
  pose(ColliderAuxE.get(), RodaAuxE.get());
  pose(ColliderAuxD.get(), RodaAuxD.get());
}

void VehicleControlCore::grip_after_impact() {
  measure_speed();
  // A fall from 90 to 70 within one step sets slip to 6. Once slip is 10 or more, another jolt
  // leaves it alone.
  if (speed < lastSpeed - kSuddenStop && slip < 10) slip = lastSpeed / 15;
  lastSpeed = speed;
  // A full contact value of 10 takes 100 steps to fade, and the first 80 of them also keep the
  // slow steering in torque_step.
  if (slip2 != 0) slip2 = engine::move_towards(slip2, 0, kContactGripRecovery);
}

void VehicleControlCore::read_input() {
  const ConnectWheel& c = carWheels.wheels;
  bool drives = c.frontWheelDrive || c.backWheelDrive;
  // Without a driver all input is cleared; zero accel then makes wheel_grip hold the car with the
  // rest brake.
  if (!activeControl) {
    shift = brake = false;
    steer = accel = 0;
  } else if (controlMode == ControlMode::touch) {
    read_touch_input(kTouchSteerRate);
  } else {
    accel = 0;
    brake = shift = false;
    if (drives) {
      // Steering approaches the axis by at most 0.2 a step, so going from straight to full lock
      // takes five steps.
      steer = engine::move_towards(steer, engine::input::get_axis("Horizontal"), kKeySteerRate);
      accel = engine::input::virtual_axis("Vertical").value();
      brake = engine::input::virtual_button("Jump").get_button();
      shift = engine::input::get_key("leftShift") || engine::input::get_key("rightShift");
    }
  }
  // Repeated here because the touch branch does not look at the driven axles.
  if (!drives) accel = 0;
}

void VehicleControlCore::turn_steering_wheel() {
  if (!carSetting.carSteer) return;
  Vec3 e = steerCurAngle;
  // Half steering to the right, 0.5, turns the model by -60 degrees about z, or by +60 when
  // inverted.
  e.z += steer * (carSetting.InvertSteerWheel ? kSteeringWheelTurn : -kSteeringWheelTurn);
  carSetting.carSteer->set_local_euler(e);
}

void VehicleControlCore::lights() {
  for (auto& light : carLights.brakeLights)
    if (light) light->set_enabled(brake);
  for (auto& light : carLights.reverseLights)
    if (light) light->set_enabled(speed > 2 && currentGear == 0);
}

void VehicleControlCore::wheels_step() {
  want(accel);
  float dt = engine::time().delta;
  for (size_t i = 0; i < wheels.size(); ++i) {
    WheelComponent& w = wheels[i];
    if (!w.collider) continue;
    engine::WheelCollider& c = *w.collider;
    if (w.drive) add_feedback(c, 1);
    // slip belongs to the whole car but is eased once for each wheel, so a step moves it up to
    // four times. The stiffness is computed afterwards to include this wheel's change.
    wheel_grip(w, i < 2);
    float stiffness = grip_stiffness(carSetting.stiffness, slip + slip2);
    c.forward_friction.asymptote_value = kCarTyres.forwardAsymptoteValue;
    c.forward_friction.extremum_slip = kCarTyres.forwardExtremumSlip;
    c.forward_friction.asymptote_slip = kCarTyres.forwardAsymptoteSlip;
    c.forward_friction.stiffness = stiffness;
    c.sideways_friction.stiffness = stiffness;
    c.sideways_friction.extremum_slip = std::abs(steer) + 0.2f;
    // Called once per wheel, so with four wheels the charge and the sound fade move four times as
    // fast as the rates in nitro suggest. Moving the call out of the loop would change how long a
    // burst lasts.
    nitro(dt);
    if (w.wheel) {
      Vec3 p;
      engine::Quat r;
      c.get_world_pose(p, r);
      w.wheel->set_position_and_rotation(p, r);
    }
    engine::WheelHit hit;
    if (c.get_ground_hit(hit)) {
      if (w.wheel)
        surface_effects(static_cast<int>(i), hit, *w.wheel, i >= 2, carParticles.brakeParticlePerfab, kCarStyle);
    } else {
      stop_dust(static_cast<int>(i));
      // Added for each airborne wheel: four of them press the car down with 20000 N.
      if (myRigidbody) myRigidbody->add_force({0, -kAirborneDownforce, 0});
    }
  }
}

void VehicleControlCore::wheel_grip(WheelComponent& w, bool front) {
  engine::WheelCollider& c = *w.collider;
  if (brake && accel >= 0 && front) return;  // the hand brake holds the rear wheels only
  if (brake) {
    // Throttle against the hand brake drives slip towards 5, which lets the tail slide; braking
    // without throttle only brings it towards 1, ten times faster at a standstill than on the
    // move.
    if (accel > 0)
      slip += clamp01(accel * 0.01f) * (5 - slip);
    else
      slip += (1 - slip) * (speed > 1 ? 0.002f : 0.02f);
  } else if (accel >= 0) {
    // Coasting and neutral both hold the wheel with the rest torque; any throttle in gear releases
    // it.
    c.brake_torque = accel == 0 || NeutralGear ? kRestBrakeTorque : 0;
    // The target is 1.5 while moving, but above 100 it follows the steering: 1 when straight, 2 at
    // full lock. At a standstill slip sinks almost to nothing.
    if (speed > 0)
      slip = engine::lerp(slip, speed > 100 ? std::abs(steer) + 1 : 1.5f, 0.02f);
    else
      slip = engine::lerp(slip, 0.01f, 0.02f);
    w_rotate = w.rotation;
    return;
  } else {
    slip += (1 - slip) * (speed > 1 ? 0.002f : 0.02f);
  }
  // Reached with the hand brake or with negative accel. wantedRPM is shared by the whole car, so
  // one braking wheel clears it for all of them.
  wantedRPM = 0;
  c.brake_torque = carSetting.brakePower;
  w.rotation = w_rotate;
}

void VehicleControlCore::nitro(float dt) {
  engine::AudioSource* sound = carSounds.nitro.get();
  // The burst needs a gear above 1, speed above 50, nearly straight steering and an armed charge;
  // losing any of these goes to the recharge below.
  if (shift && currentGear > 1 && speed > 50 && shifmotor && std::abs(steer) < 0.2f) {
    // An emptied charge disarms nitro, and it arms again only above 20, so holding shift cannot
    // produce a stutter of tiny bursts.
    if (powerShift == 0) shifmotor = false;
    powerShift = engine::move_towards(powerShift, 0, 10 * dt);
    if (sound) {
      sound->volume = engine::lerp(sound->volume, 1, clamp01(10 * dt));
      if (!sound->is_playing()) sound->play();
    }
    curTorque = powerShift > 0 ? carSetting.shiftPower : carSetting.carPower;
    return;
  }
  if (powerShift > 20) shifmotor = true;
  if (sound) {
    sound->volume = engine::move_towards(sound->volume, 0, 2 * dt);
    // Stopped only when silent, so the sound fades out and the next burst starts it anew.
    if (sound->volume == 0) sound->stop();
  }
  powerShift = engine::move_towards(powerShift, 100, 5 * dt);
  curTorque = carSetting.carPower;
}

void VehicleControlCore::torque_step() {
  engine_step();
  float e = efficiency();
  for (WheelComponent& w : wheels) {
    if (!w.collider) continue;
    engine::WheelCollider& c = *w.collider;
    apply_torque(c, w.drive, e);
    // While braking or shaken by a contact, the wheels cover 2% of the remaining angle each step:
    // with a 30 degree lock, the first step from straight turns them 0.6 degrees.
    if (brake || slip2 > 2)
      c.steer_angle += (steer * w.maxSteer - c.steer_angle) * 0.02f;
    else
      c.steer_angle = narrowing_steer(w.maxSteer);
  }
}

// ---- contacts ----

void VehicleControlCore::on_collision_enter(const engine::Collision& collision) {
  VehicleControlCore* other = other_vehicle(*collision.object().root());
  if (!other || other == this || !myRigidbody) return;
  // Each vehicle takes grip from the other one and changes only its own body's motion. An impact
  // at 4 m/s sets slip2 to 4, one at 25 is capped at 10.
  other->slip2 = std::min(engine::length(collision.relative_velocity), kMaxContactSlip);
  // The body that is struck shakes: its pitch and roll kick back, its yaw and its bounce are halved.
  Vec3 w = myRigidbody->angular_velocity();
  myRigidbody->set_angular_velocity({w.x * -0.5f, w.y * 0.5f, w.z * -0.5f});
  Vec3 v = myRigidbody->velocity();
  myRigidbody->set_velocity({v.x, v.y * 0.5f, v.z});
}

void VehicleControlCore::on_collision_stay(const engine::Collision& collision) {
  VehicleControlCore* other = other_vehicle(*collision.object().root());
  // Renewed for as long as the contact lasts, replacing even a higher value from the first impact;
  // after parting, slip2 needs 30 steps to fall to 2.
  if (other && other != this) other->slip2 = 5;
}

// ---- the single-player car ----

void VehicleControl::on_load() {
  // The base must run first: it makes the wheels, and read_workshop would otherwise loop over an
  // empty list.
  VehicleControlCore::on_load();
  read_workshop();
  cameras = object().get_in_children<TrocaCameras>(true);
}

void VehicleControl::read_workshop() {
  std::string prefix = NomeNaOficina + keys::kWorkshopSuffix;
  const engine::Settings& saved = engine::settings();
  // With nothing saved, the travel is 0.2 m and the wheel scale 1 at both ends.
  float front = saved.get_float(prefix + keys::kSusp, 0.2f);
  apply_suspension(front, saved.get_float(prefix + keys::kSusp2, 0.2f), saved.get_float(prefix + keys::kSize, 1),
                   saved.get_float(prefix + keys::kSize2, 1));
  engine::log_info("{} suspension {}", NomeNaOficina, front);
}

void VehicleControl::on_start() {
  colour_headlights(carLights.headLights, NomeNaOficina);
  set_headlight_unit(carLights.headLights, false);
}

// Null for a root without this class, so contacts with anything else skip the slip and shake
// rules.
VehicleControlCore* VehicleControl::other_vehicle(engine::Object& root) const { return root.get<VehicleControl>(); }

void VehicleDamage::on_collision_enter(const engine::Collision& collision) {
  if (collision.contacts.empty()) return;
  const engine::ContactPoint& first = collision.contacts[0];
  colPointToMe = object().position() - first.point;
  Vec3 towards = engine::length(colPointToMe) < 1e-5f ? Vec3(0) : engine::normalized(colPointToMe);
  // Only the part of the speed along the line from the contact to the car counts: 10 m/s with 60
  // degrees between that line and the normal gives 5.
  colStrength = engine::length(collision.relative_velocity) * engine::dot(first.normal, towards);
  // The gate is the contact's distance from the car's origin, over 1 m; the strength only sets the
  // volume, 0.5 for 50 m/s. A sound still playing is not restarted.
  if (engine::length(colPointToMe) > 1 && crashSound && !crashSound->is_playing()) {
    crashSound->volume = colStrength / 100;
    crashSound->play();
  }
}

}  // namespace game::PDV
