/*
 * Runs a motorbike at two rates over shared riding state. Each physics step measures speed, reads
 * input, steps the gearbox, then sets grip, brakes, torque and steering on the wheel colliders;
 * each frame turns accel, steer and speed into the lean, wheelie and hand pose on screen. The
 * physics body is kept from rolling, so lean and front lift exist only on MainBody. A crash lifts
 * that roll lock and swaps the wheel colliders for the wheel meshes' own.
 */
#include "game/vehicle/bike_control.h"

#include <cmath>

#include "engine/core/time.h"
#include "engine/input/legacy_input.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/vehicle/headlights.h"
#include "game/vehicle/skidmarks.h"

namespace game {

using engine::clamp01;
using engine::Vec3;

namespace {

/// A motorbike's sounds and dust.
constexpr EffectStyle kBikeStyle{.rollingVolume = 0.25f,
                                 .halveFade = true,
                                 .skidVolume = -1,
                                 .placedSound = false,
                                 .halveEngine = true,
                                 .idleFactor = 0.1f,
                                 .riseLow = 0.2f,
                                 .riseHigh = 0.2f,
                                 .fallLow = 0.2f,
                                 .fallHigh = 0.2f,
                                 .fallLowTarget = 1};

constexpr TyreCurves kBikeTyres{.forwardAsymptoteValue = 0.5f,
                                .forwardExtremumSlip = 0.4f,
                                .forwardAsymptoteSlip = 0.8f,
                                .sideAsymptoteValue = 0.75f,
                                .sideAsymptoteSlip = 0.5f,
                                .sideExtremumSlip = 0.2f};

constexpr float kRestBrakeTorque = 3000;     ///< Newton metres holding a bike without throttle.
constexpr float kAirborneDownforce = 10000;  ///< Newtons per wheel in the air.
constexpr float kGroundAngularDrag = 10;
constexpr float kTouchSteerRate = 0.07f, kKeySteerRate = 0.1f;  ///< Steering change per step.
constexpr float kBrakeLightOn = 8;

engine::WheelCollider* collider_of(const BikeControlCore::WheelComponent& w) { return w.collider.get(); }

void enable_skidmarks(engine::WheelCollider& collider, bool on) {
  // A wheel that was made after the scene's emitters were attached has none; it simply leaves no marks.
  if (auto* marks = collider.get<WheelSkidmarks>()) marks->set_enabled(on);
}

}  // namespace

BikeControlCore::BikeSetting::BikeSetting() {
  springs = 35000;
  dampers = 4000;
  maxSteerAngle = 30;
  shiftUpRPM = 4000;
  idleRPM = 700;
  stiffness = 1;
}

// ---- wake and start ----

void BikeControlCore::on_load() {
  if (bikeSetting.automaticGear) NeutralGear = false;
  myRigidbody = get<engine::Rigidbody>();
  if (bikeSetting.bikeSteer) SteerRotation = bikeSetting.bikeSteer->local_rotation();
  make_wheels();
  set_up_colliders();
  if (bikeSounds.Giro) {
    bikeSounds.Giro->volume = 0;
    bikeSounds.Giro->set_enabled(false);
  }
  // The rest pose is taken once here. rev_cut aims at offsets from it, not from the current pose,
  // so a held rev cut settles instead of twisting further.
  if (IKTargetRight) {
    tempRotX = IKTargetRight->local_euler().x;
    tempPosY = IKTargetRight->local_position().y;
    tempPosZ = IKTargetRight->local_position().z;
  }
}

// The collider sits on a holder object of its own, so spinning the mesh later does not turn the
// collider.
BikeControlCore::WheelComponent BikeControlCore::make_wheel(engine::Object& mesh, engine::Object* axle, bool drive,
                                                            float maxSteer) {
  engine::Object& holder = engine::world().create(mesh.name + "WheelCollider", &object());
  holder.set_position(mesh.position());
  holder.set_euler(object().euler_angles());
  WheelComponent w;
  w.wheel = &mesh;
  w.axle = axle;
  w.collider = &holder.add<engine::WheelCollider>();
  w.pos_y = holder.local_position().y;
  if (axle) w.startPos = axle->local_position();
  w.maxSteer = maxSteer;
  w.drive = drive;
  return w;
}

void BikeControlCore::make_wheels() {
  wheels.clear();
  const ConnectWheel& c = bikeWheels.wheels;
  // Order matters: wheels_step and ground_step treat index 0 as the front and 1 as the rear, and
  // lean takes the handlebar angle from wheels[0].
  if (c.wheelFront) wheels.push_back(make_wheel(*c.wheelFront, c.AxleFront.get(), false, bikeSetting.maxSteerAngle));
  if (c.wheelBack) wheels.push_back(make_wheel(*c.wheelBack, c.AxleBack.get(), true, 0));
  for (WheelComponent& w : wheels) {
    engine::Object& holder = w.collider->object();
    Vec3 p = holder.local_position();
    holder.set_local_position({0, p.y, p.z});
  }
}

void BikeControlCore::set_up_colliders() {
  const WheelSetting& s = bikeWheels.setting;
  for (WheelComponent& w : wheels) set_up_wheel(*w.collider, s.Radius, s.Weight, s.Distance, kBikeTyres);
}

void BikeControlCore::on_start() { headlight_colour(); }

void BikeControlCore::headlight_colour() {
  colour_headlights(bikeLights.headLights, NomeNaOficina);
  set_headlight_unit(bikeLights.headLights, false);
}

// ---- every frame ----

void BikeControlCore::on_frame() {
  float dt = engine::time().delta;
  if (activeControl) {
    rev_cut(dt);
    if (!bikeSetting.automaticGear) {
      if (engine::input::get_key_down("pageUp")) ShiftUp();
      if (engine::input::get_key_down("pageDown")) ShiftDown();
    }
  }
  mute_engine();
  for (auto& light : bikeLights.brakeLights)
    if (light) light->object().set_active(activeControl);
  lean(dt);
  // MainBody drops its tilt and body_pose is skipped, so from here the physics body alone decides
  // how the bike lies.
  if (crash) {
    if (bikeSetting.MainBody) bikeSetting.MainBody->set_local_rotation({1, 0, 0, 0});
    Wheelie = 0;
    return;
  }
  float roll = object().euler_angles().z;
  // Between 90 and 270 degrees of roll the bike counts as upside down, and body_pose levels it to
  // 180 rather than swinging it back through half a turn.
  flipRotate = roll > 90 && roll < 270 ? 180 : 0;
  wheelie(dt);
  check_wheelie_crash();
  body_pose();
}

void BikeControlCore::rev_cut_pose(float& degrees, float& down, float& back) const {
  degrees = 30;
  down = 0.02f;
  back = 0.03f;
}

void BikeControlCore::rev_cut(float dt) {
  if (bikeSounds.Giro) {
    engine::AudioSource& giro = *bikeSounds.Giro;
    // From silence, with 0.02 s frames, the volume goes 0.04, 0.078, 0.115, so the source comes on
    // in the third frame; on release it goes off once below 0.1.
    giro.volume = engine::lerp(giro.volume, CorteDgiro ? 1.0f : 0.0f, clamp01(2 * dt));
    giro.set_enabled(giro.volume >= 0.1f);
  }
  if (!IKTargetRight) return;
  float degrees, down, back;
  rev_cut_pose(degrees, down, back);
  engine::Object& grip = *IKTargetRight;
  float t = clamp01(4 * dt);
  Vec3 e = grip.local_euler();
  e.x = engine::lerp_angle(e.x, CorteDgiro ? tempRotX - degrees : tempRotX, t);
  grip.set_local_euler(e);
  Vec3 p = grip.local_position();
  Vec3 target{p.x, CorteDgiro ? tempPosY - down : tempPosY, CorteDgiro ? tempPosZ - back : tempPosZ};
  grip.set_local_position(engine::lerp(p, target, t));
}

void BikeControlCore::lean(float dt) {
  const BikeSetting& s = bikeSetting;
  steer2 = engine::lerp_angle(steer2, -steer * s.maxSteerAngle, clamp01(10 * dt));
  // With the default 30 degrees of steering and maxTurn of 1.5, full steer at speed 50 aims for
  // -30 * 1.5 * 0.5 = -22.5 degrees. Above speed 100 the lean grows no further.
  MotorRotation = engine::lerp_angle(MotorRotation, steer2 * s.maxTurn * clamp01(speed / 100), clamp01(5 * dt));
  if (s.bikeSteer && !wheels.empty())
    s.bikeSteer->set_local_rotation(SteerRotation * engine::euler(0, wheels[0].collider->steer_angle, 0));
}

void BikeControlCore::raise_wheelie(float dt) {
  float limit = bikeSetting.LimitForwardSpeed;
  // The rate shrinks with speed: 50 degrees a second at a standstill, 37.5 at half the limit, 25
  // at the limit. LimitForwardSpeed is a divisor and must not be 0.
  Wheelie += dt * (25 * (limit - speed) / limit + 25);
}

void BikeControlCore::wheelie(float dt) {
  if (!shifting) {
    Wheelie = engine::move_towards(Wheelie, 0, 80 * dt);
  } else if (accel > 0) {
    raise_wheelie(dt);
    shiftingNoAccelMp = 0;
  } else {
    // The fall speeds up the longer the throttle stays closed under boost: from zero, half a
    // second gives 50 degrees a second. Only throttle under boost clears the count.
    shiftingNoAccelMp += 100 * dt;
    Wheelie = engine::move_towards(Wheelie, 0, shiftingNoAccelMp * dt);
  }
}

void BikeControlCore::body_pose() {
  float roll = object().local_euler().z;
  // Subtracting the roll keeps the root level, or exactly inverted when flipRotate is 180; lean
  // and lift go to MainBody alone.
  deltaRotation1 = engine::euler(-Wheelie, 0, MotorRotation + flipRotate - roll);
  deltaRotation2 = engine::euler(0, 0, flipRotate - roll);
  if (myRigidbody) object().set_rotation(myRigidbody->rotation() * deltaRotation2);
  if (bikeSetting.MainBody) bikeSetting.MainBody->set_local_rotation(deltaRotation1);
}

// ---- every physics step ----

void BikeControlCore::on_physics_step() {
  measure_speed();
  if (myRigidbody) {
    // Frozen z rotation keeps a ridden bike from toppling; a crash frees it to fall. The centre of
    // mass is rewritten every step because ground_step moves it while the bike is airborne.
    myRigidbody->constraints = crash ? engine::freeze::kNone : engine::freeze::kRotationZ;
    myRigidbody->set_center_of_mass(crash ? Vec3(0) : bikeSetting.shiftCentre);
  }
  read_input();
  brake_lights();
  gearbox_step(1);
  wheels_step();
  torque_step();
  engine_sound(kBikeStyle);
}

void BikeControlCore::read_input() {
  if (!activeControl) {
    accel = 0;
    steer = 0;
    shift = brake = false;
    return;
  }
  if (controlMode == ControlMode::touch) {
    read_touch_input(kTouchSteerRate);
    return;
  }
  accel = 0;
  shift = brake = false;
  if (crash) {
    steer = 0;
    return;
  }
  // At 0.1 a step, a key held from straight ahead reaches full steer in ten steps.
  steer = engine::move_towards(steer, engine::input::get_axis("Horizontal"), kKeySteerRate);
  accel = engine::input::get_axis("Vertical");
  brake = engine::input::get_button("Jump");
  shift = engine::input::get_key("leftShift") || engine::input::get_key("rightShift");
}

void BikeControlCore::brake_lights() {
  float target = accel < 0 || speed < 1 ? kBrakeLightOn : 0;
  for (auto& light : bikeLights.brakeLights)
    if (light) light->intensity += (target - light->intensity) * 0.1f;
}

void BikeControlCore::wheels_step() {
  want(accel);
  for (size_t i = 0; i < wheels.size(); ++i) {
    WheelComponent& w = wheels[i];
    engine::WheelCollider* collider = collider_of(w);
    if (!collider || !w.wheel) continue;
    bool rear = i == 1;
    if (w.drive) add_feedback(*collider, 2);
    // The two colliders take turns: the wheel collider while riding, the mesh's own collider after
    // a crash.
    collider->set_enabled(!crash);
    if (auto* own = w.wheel->get<engine::Collider>()) own->set_enabled(crash);
    wheel_grip(w, rear);
    boost(engine::time().delta);
    w.rotation = engine::repeat(w.rotation + engine::time().delta * collider->rpm() * 360 / 60, 360);
    w.wheel->set_local_euler({w.rotation, 0, 0});
    ground_step(static_cast<int>(i), w);
  }
}

// Sets one wheel's braking and moves the slip that both wheels share. Negative accel brakes both
// wheels; the brake input with accel at or above 0 brakes only the rear, and the front keeps the
// brake torque it had.
void BikeControlCore::wheel_grip(WheelComponent& w, bool rear) {
  engine::WheelCollider& c = *w.collider;
  if (!brake && accel >= 0) {
    c.brake_torque = accel == 0 ? kRestBrakeTorque : 0;
    slip += (1 - slip) * 0.02f;
    w_rotate = w.rotation;
  } else if (!brake || accel < 0 || rear) {
    // Throttle against the brake pulls slip toward slipBrake: at full throttle, from 1 with
    // slipBrake 3, the first step adds 0.01 * 2 = 0.02. Otherwise slip drifts back to 1, ten times
    // slower while moving.
    if (accel > 0)
      slip += clamp01(accel * 0.01f) * (bikeSetting.slipBrake - slip);
    else
      slip += (1 - slip) * (speed > 1 ? 0.002f : 0.02f);
    wantedRPM = 0;
    c.brake_torque = bikeSetting.brakePower;
    // The angle stored on the last unbraked step is put back each step, so a braked wheel looks
    // locked instead of spinning on.
    w.rotation = w_rotate;
  }
  if (rear) {
    float stiffness = grip_stiffness(bikeSetting.stiffness, slip);
    c.forward_friction.stiffness = stiffness;
    c.sideways_friction.stiffness = stiffness;
  }
}

void BikeControlCore::boost(float dt) {
  if (shift && speed >= 0) {
    shifting = true;
    powerShift = engine::move_towards(powerShift, 0, 10 * dt);
    // Once powerShift runs out the torque drops back to bikePower, but shifting stays true, so
    // wheelie still treats the bike as boosting.
    curTorque = powerShift > 0 ? bikeSetting.shiftPower : bikeSetting.bikePower;
  } else {
    shifting = false;
    curTorque = bikeSetting.bikePower;
  }
}

void BikeControlCore::ground_step(int index, WheelComponent& w) {
  engine::WheelCollider& c = *w.collider;
  engine::WheelHit hit;
  bool front = index == 0;
  // A wheelie lifts only the drawn body, so the front collider may still report ground; any lift
  // at all counts the front as airborne.
  bool on_ground = c.get_ground_hit(hit) && (!front || Wheelie == 0);
  float travel = bikeWheels.setting.Distance;
  if (on_ground) {
    surface_effects(index, hit, *w.wheel, !front, bikeParticles.brakeParticlePrefab, kBikeStyle);
    if (w.axle) {
      Vec3 p = w.axle->local_position();
      float above = engine::dot(w.wheel->position() - hit.point, object().up()) - c.radius;
      // The axle drops by the gap under the tyre: a wheel centre 0.35 above the contact with
      // radius 0.3 leaves 0.05. The clamp keeps it within one travel of its starting height.
      p.y = std::clamp(p.y - above, w.startPos.y - travel, w.startPos.y + travel);
      w.axle->set_local_position(p);
    }
    if (myRigidbody) myRigidbody->angular_drag = crash ? 0 : kGroundAngularDrag;
    grounded = true;
    enable_skidmarks(c, true);
    return;
  }
  grounded = false;
  enable_skidmarks(c, false);
  stop_dust(index);
  if (w.axle) {
    Vec3 p = w.axle->local_position();
    w.axle->set_local_position({p.x, w.startPos.y - travel, p.z});
  }
  bool any_grounded = false;
  // Asks the colliders themselves, not on_ground, so a wheelie with a wheel still touching does
  // not get the airborne push.
  for (const WheelComponent& other : wheels) any_grounded = any_grounded || other.collider->is_grounded();
  if (!any_grounded && myRigidbody) {
    myRigidbody->set_center_of_mass({0, 0.2f, 0});
    myRigidbody->angular_drag = 1;
    myRigidbody->add_force({0, -kAirborneDownforce, 0});
  }
}

void BikeControlCore::torque_step() {
  engine_step();
  float e = efficiency();
  for (WheelComponent& w : wheels) {
    if (!w.collider) continue;
    apply_torque(*w.collider, w.drive, e);
    w.collider->steer_angle = narrowing_steer(w.maxSteer);
  }
}

void BikeControlCore::on_collision_enter(const engine::Collision&) {
  if (bikeSounds.lowCrash) bikeSounds.lowCrash->play();
}

// ---- the single-player bike ----

engine::Event<BikeControl&> BikeControl::OnWheelieCrash;

void BikeControl::check_wheelie_crash() {
  // The crash test makes the event fire once per crash. Listeners run before the two flags are
  // set, so they still see crash as false, and any value they give either flag is overwritten.
  if (Wheelie <= LimitWheelie || crash) return;
  OnWheelieCrash(*this);
  activeControl = false;
  crash = true;
}

}  // namespace game
