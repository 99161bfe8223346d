#include "game/city/nav_car_ai_control.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/wheel_collider.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/action_car.h"
#include "game/city/car_drive.h"
#include "game/city/garagem.h"
#include "game/city/missions.h"
#include "game/city/street_navigator.h"

namespace game {

using engine::clamp01;
using engine::Vec3;

namespace {

constexpr float kNavigatorGain = 1.5f;   ///< Steering per metre a second of sideways desire.
constexpr float kBrakeInTurnsKmh = 30;   ///< Above this, turning trades throttle for brake.
constexpr float kFollowZoneKmh = 50;     ///< At this speed the braking zone has grown to five times its base.
constexpr float kSensorOverride = 0.5f;  ///< A stronger sensor correction ignores the path.
constexpr float kPedalCutOff = 0.05f;    ///< Follow pedals below this are released.
constexpr float kSteerRate = 20;         ///< Smoothed steering: the input times this times the step, at most 1.

bool part_of(const engine::Object& o, const engine::Object& whole) { return &o == &whole || o.is_child_of(whole); }

/// Moves a share of the throttle to the brake in turns at speed.
void brake_in_turns(Pedals& p, float kmh, float steering) {
  if (kmh <= kBrakeInTurnsKmh) return;
  float f = std::abs(steering) / 3;
  p.throttle -= f;
  p.brake += f;
}

/// Full throttle up to 90 % of the top speed, falling to none at it.
float throttle_under_top(float kmh, float top_kmh) { return clamp01(10 - 10 * clamp01(kmh / top_kmh)); }

}  // namespace

std::array<int, 5> sensor_angles(float outer) {
  int a = static_cast<int>(std::floor(outer)), third = static_cast<int>(std::floor(outer / 3));
  return {0, third, a, -a, -third};
}

float sensor_push(int angle, float hit_distance, float ray_length) {
  float side = angle >= 0 ? 1.0f : -1.0f;
  return -engine::lerp(side, 0, clamp01(hit_distance / ray_length));
}

Pedals follow_pedals(float distance, float kmh, float stop, float top_kmh, float steering) {
  const float zone = (1 + 4 * clamp01(kmh / kFollowZoneKmh)) * stop;
  bool near = distance < zone;
  // Measured against the zone, not the base distance, so that a car arriving fast brakes from the zone's edge and
  // stops short of the player instead of running him over; at a standstill the two are the same.
  float closeness = clamp01(distance / zone);
  Pedals p;
  p.throttle = near ? -5 + 6 * closeness : 1;
  p.throttle *= throttle_under_top(kmh, top_kmh);
  p.brake = near ? 5 - 5 * closeness : 0;
  brake_in_turns(p, kmh, steering);
  if (p.throttle < kPedalCutOff) p.throttle = 0;
  if (p.brake < kPedalCutOff) p.brake = 0;
  return p;
}

float steering_towards(const Vec3& local) {
  // A way that lies behind the car has hardly any sideways part: it takes the full lock to that side, so that a car
  // that has overshot the player turns back instead of driving on away from him.
  if (local.z < 0 && (local.x != 0 || local.z != 0)) return local.x < 0 ? -1.0f : 1.0f;
  return std::clamp(kNavigatorGain * local.x, -1.0f, 1.0f);
}

Pedals chase_pedals(float kmh, float top_kmh, float steering) {
  Pedals p;
  p.throttle = throttle_under_top(kmh, top_kmh);
  brake_in_turns(p, kmh, steering);
  return p;
}

// ---- life ----

void NavCarAiControl::on_load() {
  controller = get<CarDrive>();
  m_Rigidbody = get<engine::Rigidbody>();
  audioCar = get<CarEngineSound>();
  find_pool();
  if (controller) maximumSpeed = controller->top_speed();
  engine::Object& holder = engine::world().create("Navigator", &object());
  auto& nav = holder.add<StreetNavigator>();
  nav.radius = 1;
  nav.speed = 1;
  navigator = &nav;
}

void NavCarAiControl::on_start() {
  targetChase = engine::world().find_with_tag("Player");
  if (targetChase) m_TargetCar = targetChase->get<ActionCarCore>();
}

void NavCarAiControl::on_enable() {
  if (m_Rigidbody) {
    m_Rigidbody->sleep();
    m_Rigidbody->wake_up();
  }
  reversingNow = false;
  resetTime = 0;
  Ligar();
}

void NavCarAiControl::on_disable() {
  // The officer goes with his car.
  if (driver) engine::world().destroy(driver->object());
  driver = nullptr;
  if (audioCar) audioCar->stop();
}

void NavCarAiControl::Ligar() {
  if (audioCar) audioCar->start();
  driver = nullptr;
  m_Driving = true;
}

void NavCarAiControl::Desligar() {
  if (audioCar) audioCar->stop();
  m_Driving = false;
}

void NavCarAiControl::find_pool() {
  for (engine::Object* p = object().parent(); p && !garagem; p = p->parent()) garagem = p->get<Garagem>();
}

void NavCarAiControl::Guardar() {
  Destruir = false;
  // A car placed under its pool after it woke finds the pool now.
  find_pool();
  if (garagem) garagem->Guardar(object());
}

void NavCarAiControl::GuardarDelay() {
  // The officer's death was counted for the kill missions by his own health, which calls this.
  Destruir = true;
  if (Invisivel) Guardar();
}

void NavCarAiControl::Stop() { steerInput = throttleInput = brakeInput = 0; }

bool NavCarAiControl::is_target(const engine::RaycastHit& hit) const {
  if (!targetChase) return false;
  if (part_of(hit.object(), *targetChase)) return true;
  return hit.rigidbody && targetChase->is_child_of(hit.rigidbody->object());
}

bool NavCarAiControl::player_seated() const { return m_TargetCar && m_TargetCar->InSit; }

float NavCarAiControl::front_axle() const {
  engine::WheelCollider* wheel = controller ? controller->first_wheel() : nullptr;
  if (!wheel) return 0;
  return (glm::inverse(object().rotation()) * (wheel->object().position() - object().position())).z;
}

// ---- every frame ----

void NavCarAiControl::on_frame() {
  if (!targetChase) on_start();
  follow_visibility();
  if (navigator) navigator->object().set_local_position({0, 0, front_axle()});
  if (targetChase) distanceToTarget = engine::distance(object().position(), targetChase->position());
}

void NavCarAiControl::follow_visibility() {
  bool seen = false;
  for (engine::Renderer* r : object().get_all_in_children<engine::Renderer>()) seen = seen || r->is_visible();
  if (seen) {
    Invisivel = false;
  } else if (!Invisivel) {
    Invisivel = true;
    if (Destruir) Guardar();
  }
}

// ---- every physics step ----

void NavCarAiControl::on_physics_step() {
  if (!controller) return;
  if (!targetChase || !m_Driving) {
    controller->Move(0, 0, 0, 1);
    if (player_seated() && driver) driver->CarTarget = positionCop;
    return;
  }
  if (useRaycasts) sensors();
  navigation();
  check_stuck();
  feed_drive();
  const bool seated = player_seated();
  if (distanceToTarget != 0 && distanceToTarget < kDropDistance && !seated &&
      controller->current_speed_kmh() < kDropBelowKmh) {
    if (!driver) drop_officer();
    // A car with nobody to let out drives on.
    if (driver) Desligar();
  }
  navigationMode = seated ? NavigationMode::ChaseTarget : NavigationMode::FollowTarget;
}

void NavCarAiControl::sensors() {
  const engine::Object& car = object();
  Vec3 origin = car.position() + car.forward() * front_axle() + car.up() * kSensorHeight;
  rayInput = 0;
  raycasting = false;
  bool counted = false;
  for (int angle : sensor_angles(raycastAngle)) {
    Vec3 dir = engine::angle_axis(static_cast<float>(angle), car.up()) * car.forward();
    engine::RaycastHit hit;
    if (!engine::Physics::raycast(origin, dir, hit, raycastLength, obstacleLayers)) continue;
    if (hit.collider->is_trigger || part_of(hit.object(), car)) continue;
    // A chasing car does not avoid its target: the player, or the vehicle the player sits in.
    if (navigationMode == NavigationMode::ChaseTarget && is_target(hit)) continue;
    counted = raycasting = true;
    if (angle != 0) rayInput += sensor_push(angle, hit.distance, raycastLength);
  }
  rayInput = std::clamp(rayInput, -1.0f, 1.0f);
  ignoreWaypointNow = counted && std::abs(rayInput) > kSensorOverride;
}

void NavCarAiControl::navigation() {
  const float v = controller->current_speed_kmh();
  if (navigator) {
    navigatorInput = steering_towards(glm::inverse(object().rotation()) * navigator->desired_velocity());
  }
  if (!targetChase) {
    throttleInput = brakeInput = steerInput = 0;
    return;
  }
  if (navigator && navigator->is_on_nav_mesh()) navigator->set_destination(targetChase->position());
  if (!reversingNow) {
    Pedals p =
        navigationMode == NavigationMode::FollowTarget
            ? follow_pedals(distanceToTarget, v, static_cast<float>(stopFollowDistance), maximumSpeed, navigatorInput)
            : chase_pedals(v, maximumSpeed, navigatorInput);
    throttleInput = p.throttle;
    brakeInput = p.brake;
  }
  float steer = ignoreWaypointNow ? rayInput : navigatorInput + rayInput;
  steerInput = std::clamp(steer, -1.0f, 1.0f) * static_cast<float>(controller->driving_direction());
  throttleInput = clamp01(throttleInput);
  brakeInput = clamp01(brakeInput);
  if (reversingNow) {
    throttleInput = 0;
    brakeInput = 1;
  }
}

void NavCarAiControl::check_stuck() {
  const float v = controller->current_speed_kmh();
  float forward = m_Rigidbody ? engine::dot(m_Rigidbody->velocity(), object().forward()) : 0;
  if (v <= kStuckBelowKmh && forward < 1) resetTime += engine::time().delta;
  if (resetTime >= kStuckReverseSeconds) reversingNow = true;
  if (resetTime >= kStuckEndSeconds || v >= kUnstuckKmh) {
    reversingNow = false;
    resetTime = 0;
  }
}

void NavCarAiControl::feed_drive() {
  float steering = smoothedSteer ? steerInput * clamp01(kSteerRate * engine::time().delta) : steerInput;
  controller->Move(steering, throttleInput, brakeInput, 0);
}

void NavCarAiControl::drop_officer() {
  if (!positionCop || !engine::templates().has(Cop)) return;
  engine::Object* officer = engine::templates().instantiate(Cop, positionCop->position(), positionCop->rotation());
  if (!officer) return;
  driver = officer->get<MASAIBrain>();
  if (!driver) {
    engine::log_error("{}: the officer's template \"{}\" has no brain", object().name, Cop);
    engine::world().destroy(*officer);
    return;
  }
  driver->carCop = this;
}

}  // namespace game
