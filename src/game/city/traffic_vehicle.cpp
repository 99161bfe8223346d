#include "game/city/traffic_vehicle.h"

#include <algorithm>
#include <utility>

#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/foot_step.h"
#include "game/character/health.h"
#include "game/city/traffic_driver.h"
#include "game/city/traffic_junction.h"
#include "game/city/traffic_lights.h"
#include "game/city/traffic_network.h"
#include "game/vehicle/door_interaction.h"
#include "game/vehicle/veiculo_utils.h"

namespace game {

namespace {

/// What the sensors look through: everything but the ground and the roads the cars ride on, triggers included so
/// that a red light's volume is seen.
constexpr uint32_t kSensorLayers =
    (engine::kDefaultRaycastLayers | (1u << engine::kIgnoreRaycastLayer)) & ~(1u << FootStep::kLevelLayer);
constexpr float kWheelTurn = 18;    // degrees per speed value and second
constexpr float kHornChance = 3;    // draws of 0..9 below this hoot
constexpr float kPassedReach = 6;   // metres: a waypoint behind the car this near counts as reached
constexpr float kBesideReach = 10;  // metres: a player farther away has left, whether or not it was reported
constexpr float kAskReach = 3.5f;   // metres from a crossing's stop line at which a car asks for its turn
constexpr float kEngineVolume = 0.35f;
constexpr float kEnginePitchRange = 0.7f;  // pitch added at cruising speed

constexpr float kCarLength = 4.5f;     // metres, for a car without a box
constexpr float kRoomLift = 0.8f;      // metres above the lane at which its room beyond a crossing is looked for
constexpr float kLeavingSpeed = 1.5f;  // metres a second: a car ahead this fast makes room as it goes
constexpr int kLongestWay = 64;        // points: a way through a crossing has far fewer

int stuck_removed = 0;

/// The way through a crossing that begins at `gate`: its last point in the crossing, and the lane's point that it
/// leads to (null when the way ends nowhere).
std::pair<const AIWaypoint*, const AIWaypoint*> way_out(const AIWaypoint& gate) {
  const AIWaypoint* last = &gate;
  for (int i = 0; i < kLongestWay; ++i) {
    const AIWaypoint* next = last->nextWaypoint.empty() || !last->nextWaypoint.front()
                                 ? nullptr
                                 : last->nextWaypoint.front()->get<AIWaypoint>();
    if (!next) return {last, nullptr};
    if (next->junction.get() != gate.junction.get() || next->gate) return {last, next};
    last = next;
  }
  return {last, nullptr};
}

}  // namespace

int sensor_length(int max_velocity) { return std::clamp(max_velocity / 10, 4, 5); }

float rotation_damping(int max_velocity) { return static_cast<float>(max_velocity) / 80.0f * 5.0f; }

int AIVehicle::stuck_removals() { return stuck_removed; }

float AIVehicle::standing_time() const {
  return velocity > 0.01f ? 0.0f : static_cast<float>(engine::time().now - moved_at_);
}

engine::Object* AIVehicle::find_player() {
  if (!player) player = engine::world().find_with_tag("Player");
  return player.get();
}

void AIVehicle::on_start() {
  find_player();
  rb_ = object().get<engine::Rigidbody>();
  utils_ = object().get<VeiculoUtilsCore>();
  if (sensorStartPosition) hornSound = sensorStartPosition->get<engine::AudioSource>();
  rotationDamping = rotation_damping(maxVelocity);
  length = static_cast<float>(sensor_length(maxVelocity));
  if (body) XRay = body->size.x / 3;
  nextVelocity = maxVelocity;
  moved_at_ = engine::time().now;
  call_every("CheckDistance", static_cast<float>(engine::random().range(3, 8)), kCheckInterval,
             [this] { CheckDistance(); });
}

void AIVehicle::on_destroy() {
  if (holding_) holding_->Leave(object());
}

// ---- every frame ----

void AIVehicle::on_frame() {
  if (door && door->User && (!driver || door->User != &driver->object())) {
    carjacked();
    return;
  }
  offer_seat();
  if (failed) return;
  const float dt = engine::time().delta;
  speed_step(dt);
  // A car held up in front asks no crossing for its turn, so that one waiting at red keeps no crossing from others.
  nextVelocity = sensors_blocked() || junction_blocked() ? 0 : maxVelocity;
  turn_step(dt);
  spin_wheels(dt);
  passed_waypoint();
  engine_step();
}

void AIVehicle::speed_step(float dt) {
  if (currentColliders && !player_still_beside()) player_volumes_ = 0;
  currentColliders = player_volumes_ > 0;
  if (nextVelocity == 0 || currentColliders) {
    velocity = engine::lerp(velocity, 0.0f, engine::clamp01(10 * dt));
  } else {
    velocity = engine::lerp(velocity, static_cast<float>(nextVelocity), engine::clamp01(dt / 6));
  }
  if (velocity < 0.01f) velocity = 0;
  if (velocity > 0) moved_at_ = engine::time().now;
  object().translate({0, 0, speed() * dt});
  // The vehicle entry reads the speed from here: the kinematic body reports none.
  if (utils_) utils_->Velocidade = speed() * VeiculoUtilsCore::kMetresPerSecondToKmh;
}

bool AIVehicle::sensor_hits(const engine::Vec3& from, const engine::Vec3& direction, bool angled) const {
  for (const engine::RaycastHit& hit :
       engine::Physics::raycast_all(from, direction, length, kSensorLayers, engine::QueryTriggers::Collide)) {
    engine::Object& o = hit.collider->object();
    if (&o == &object() || o.is_child_of(object())) continue;
    const bool red_light = o.compare_tag(kRedLightTag);
    if (hit.collider->is_trigger && !red_light) continue;
    // The way runs on the road: a wall or a corner that an angled sensor sweeps over in a turn is beside the way,
    // not on it, and a car that stood for it would stand for good (it only turns while it moves).
    if (angled && !red_light && !hit.rigidbody && !o.root()->get<HealthCore>()) continue;
    engine::Object& other = hit.rigidbody ? hit.rigidbody->object() : o;
    if (goes_first(other)) continue;
    blocker_ = &other;
    return true;
  }
  return false;
}

// Two cars that each stop for the other would stand for good: the one made first drives on and the other waits.
bool AIVehicle::goes_first(const engine::Object& other) const {
  const auto* car = other.get<AIVehicle>();
  return car && car->blocker_ == &object() && object().handle_index() < other.handle_index();
}

bool AIVehicle::sensors_blocked() const {
  blocker_ = nullptr;
  if (!sensorStartPosition) return false;
  const engine::Vec3 from = sensorStartPosition->position();
  const engine::Vec3 forward = object().forward(), up = object().up(), right = object().right();
  return sensor_hits(from, forward, false) || sensor_hits(from, engine::angle_axis(kSensorAngle, up) * forward, true) ||
         sensor_hits(from, engine::angle_axis(-kSensorAngle, up) * forward, true) ||
         sensor_hits(from + right * XRay, forward, false) || sensor_hits(from - right * XRay, forward, false);
}

// A car bound into a crossing waits at its edge until the crossing lets it through and the lane it leads into has
// room for it beyond, and lets go once past it: a car that drove in with nowhere to go would stand in the cross
// traffic's way, and the cars it held up would soon hold up the lane it waits for.
bool AIVehicle::junction_blocked() {
  AIWaypoint* target = LookAt ? LookAt->get<AIWaypoint>() : nullptr;
  TrafficJunction* crossing = target ? target->junction.get() : nullptr;
  if (holding_ && holding_.get() != crossing) {
    holding_->Leave(object());
    holding_ = nullptr;
  }
  if (!crossing || !target->gate) return false;
  if (engine::distance(target->object().position(), object().position()) > kAskReach) return false;
  if (!exit_has_room(*target, *crossing)) {
    if (holding_) holding_->Leave(object());
    holding_ = nullptr;
    return true;
  }
  if (holding_) return false;
  if (!crossing->Enter(object(), target->path)) return true;
  holding_ = crossing;
  return false;
}

// Room for this car, and for those in the crossing ahead of it bound the same way, each with the gap it keeps: from
// the way's last point down the lane, clear of every vehicle but those still passing through and those driving off.
bool AIVehicle::exit_has_room(const AIWaypoint& gate, const TrafficJunction& crossing) const {
  const auto [last, exit] = way_out(gate);
  if (!exit) return true;
  const engine::Vec3 from = last->object().position(), to = exit->object().position();
  engine::Vec3 dir = to - from;
  const float lead_in = engine::length(dir);
  if (lead_in < 1e-3f) return true;
  dir /= lead_in;
  const float car = body ? body->size.z : kCarLength;
  const float reach = (car + length) * static_cast<float>(crossing.heading_for(gate.path.exit, object()) + 1);
  const engine::Vec3 start = from + engine::Vec3(0, kRoomLift, 0);
  for (const engine::RaycastHit& hit :
       engine::Physics::raycast_all(start, dir, lead_in + reach, kSensorLayers, engine::QueryTriggers::Ignore)) {
    engine::Rigidbody* rb = hit.rigidbody;
    if (!rb || &rb->object() == &object() || !rb->object().get<VeiculoUtilsCore>()) continue;
    const auto* other = rb->object().get<AIVehicle>();
    if (other && (other->held_junction() == &crossing || other->speed() > kLeavingSpeed)) continue;
    return false;
  }
  return true;
}

void AIVehicle::turn_step(float dt) {
  if (!LookAt || maxVelocity <= 0) return;
  engine::Vec3 to = LookAt->position() - object().position();
  if (engine::length(to) < 1e-3f) return;
  engine::Quat aim = engine::look_rotation(to);
  object().set_rotation(
      engine::slerp(object().rotation(), aim, engine::clamp01(dt * rotationDamping * velocity / maxVelocity)));
}

void AIVehicle::spin_wheels(float dt) {
  for (const auto& wheel : wheels)
    if (wheel) wheel->rotate({velocity * kWheelTurn * dt, 0, 0});
}

// A waypoint that the car went past, beside its trigger, still counts: the car must not circle back for it.
void AIVehicle::passed_waypoint() {
  if (!LookAt) return;
  engine::Vec3 to = LookAt->position() - object().position();
  if (engine::length(to) < kPassedReach && engine::dot(to, object().forward()) < 0)
    if (auto* point = LookAt->get<AIWaypoint>()) point->Reach(*this);
}

void AIVehicle::engine_step() {
  if (!engineSound) return;
  engineSound->volume = kEngineVolume;
  engineSound->pitch = 1 + kEnginePitchRange * engine::clamp01(velocity / std::max(1, maxVelocity));
}

// ---- checks, crashes and the carjacker ----

void AIVehicle::CheckDistance() {
  const bool standing = velocity == 0;
  if (hornSound && !hornSound->is_playing() && standing && !failed &&
      static_cast<float>(engine::random().range(0, 10)) < kHornChance)
    hornSound->play();
  engine::Object* p = find_player();
  auto* drawn = object().get_in_children<engine::Renderer>();
  const bool seen = drawn && in_view(drawn->world_bounds());
  const bool far = p && engine::distance(p->position(), object().position()) > static_cast<float>(distanceToDestroy);
  const bool stuck = standing && !failed && standing_time() > kStuckSeconds;
  if ((far || stuck) && !seen) {
    if (stuck && !far) ++stuck_removed;
    engine::world().destroy(object());
  }
}

void AIVehicle::on_collision_enter(const engine::Collision&) {
  if (!failed) start_routine(Broken());
}

engine::Routine AIVehicle::Broken() {
  failed = true;
  if (rb_) rb_->is_kinematic = false;
  if (engineSound) engineSound->stop();
  if (holding_) holding_->Leave(object());
  holding_ = nullptr;
  co_await engine::wait_seconds(kBrokenSeconds);
  if (rb_) rb_->is_kinematic = true;
  if (engineSound) engineSound->play();
  failed = false;
}

// The car is the carjacker's now: its own controller and seat take over, and the driver gets out.
void AIVehicle::carjacked() {
  for (const auto& part : handedOver)
    if (part) part->set_enabled(true);
  if (driver) driver->PulledOut();
  if (engineSound) engineSound->volume = 0;
  if (holding_) holding_->Leave(object());
  holding_ = nullptr;
  object().set_tag("Untagged");
  cancel_calls();
  stop_routines();
  set_enabled(false);
}

// ---- the player beside the car ----

// The seat shows its driver only to a player beside the car, who may pull him out: a seat with someone in it hands
// the display over to its car every frame.
void AIVehicle::offer_seat() {
  if (!door) return;
  if (currentColliders && driver) {
    door->User = &driver->object();
  } else {
    door->User = nullptr;
  }
}

bool AIVehicle::is_player(const engine::Collider& other) const { return player && &other.object() == player.get(); }

void AIVehicle::on_trigger_enter(engine::Collider& other) {
  if (!find_player() || !is_player(other)) return;
  ++player_volumes_;
  currentColliders = true;
}

// A player who got into a car, or was moved away, leaves without a report of it.
bool AIVehicle::player_still_beside() const {
  if (!player || !player->active()) return false;
  const auto* capsule = player->get<engine::CapsuleCollider>();
  if (capsule && !capsule->active_and_enabled()) return false;
  return engine::distance(player->position(), object().position()) < kBesideReach;
}

void AIVehicle::on_trigger_exit(engine::Collider& other) {
  if (!is_player(other)) return;
  player_volumes_ = std::max(0, player_volumes_ - 1);
  currentColliders = player_volumes_ > 0;
}

}  // namespace game
