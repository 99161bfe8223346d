/*
 * Fills the streets with cars out of the player's sight and passes them from waypoint to waypoint.
 * The controller turns the table's weights into bounds and recounts the traffic at intervals; each
 * spawn point tries on its own timer and makes a car only when the controller's limit, the space,
 * the distance and the cameras allow it. A new car gets its first waypoint from its spawn point,
 * and each waypoint it reaches hands it the next. Trigger volumes and a saved setting switch
 * groups of objects on and off.
 */
#include "game/city/traffic_network.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/character/foot_step.h"
#include "game/city/traffic_vehicle.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {

constexpr int kFirstTryMaxSeconds = 10;  // a spawn point's first try comes after 0 to 9 whole seconds
constexpr float kOutOfSight = 4;         // metres of cover in front of a box that hide it

}  // namespace

// ---- the table's rules ----

float weights_to_bounds(std::vector<Vehicles>& rows) {
  // Weights 3 and 1 become the ranges 0 to 3 and 3 to 4, and 4 is returned as the top of the draw.
  // The weights are overwritten, so this must run only once on a table: a second run would add the
  // bounds up again.
  float lower = 0;
  for (Vehicles& row : rows) {
    row.chanceInstantiate += lower;
    row.minChance = lower;
    lower = row.chanceInstantiate;
  }
  return rows.empty() ? 0.0f : rows.back().chanceInstantiate;
}

const Vehicles* row_for(const std::vector<Vehicles>& rows, float r) {
  // Both bounds are exclusive: a draw of exactly 0 or on a border finds no row, and a row of
  // weight zero is never chosen. Callers must expect null.
  for (const Vehicles& row : rows)
    if (row.minChance < r && r < row.chanceInstantiate) return &row;
  return nullptr;
}

bool spawn_distance_allowed(float distance, int min_distance, int destroy_distance) {
  // With a minimum of 40 and a destroy distance of 100, distances between 40 and 120 pass, both
  // ends excluded.
  return static_cast<float>(min_distance) < distance && distance < static_cast<float>(destroy_distance + 20);
}

bool in_view(const engine::Bounds& box) {
  const engine::Vec3 centre = box.center();
  // One camera with a clear view is enough; a camera that is blocked or too far only passes the
  // question to the next.
  for (engine::Camera* camera : engine::world().find_all<engine::Camera>()) {
    if (!camera->sees(box)) continue;
    const engine::Vec3 eye = camera->object().position();
    const float d = engine::distance(eye, centre);
    if (d > camera->far_clip) continue;
    // Buildings and hills in between hide it.
    engine::RaycastHit hit;
    const uint32_t cover = 1u | (1u << FootStep::kLevelLayer);
    // The ray goes to the box's centre alone. At 50 m a wall hit at 30 m hides the box, while a
    // hit at 47 m does not, as it may belong to the thing itself or what it stands on.
    if (engine::Physics::raycast(eye, engine::normalized(centre - eye), hit, d, cover, engine::QueryTriggers::Ignore) &&
        hit.distance < d - kOutOfSight)
      continue;
    return true;
  }
  return false;
}

// ---- waypoints ----

void AIWaypoint::Reach(AIVehicle& car) {
  // Only the waypoint the car is heading for may redirect it; touching another on the way changes
  // nothing. At a dead end the car keeps its target.
  if (car.LookAt != &object() || nextWaypoint.empty()) return;
  if (gate && junction && car.held_junction() != junction.get()) return;  // not through until its turn
  // The upper bound is exclusive, so each following waypoint can be drawn and the index stays in
  // range.
  car.LookAt = nextWaypoint[engine::random().range(0, static_cast<int>(nextWaypoint.size()))];
}

void AIWaypoint::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag(kTrafficTag)) return;
  if (auto* car = other.object().get<AIVehicle>()) Reach(*car);
}

// ---- the controller ----

void AIController::on_start() {
  player = engine::world().find_with_tag("Player");
  maxRandon = weights_to_bounds(vehiclesToInstantiate);
  start_routine(CheckVehicles());
}

engine::Routine AIController::CheckVehicles() {
  for (;;) {
    co_await engine::wait_seconds(static_cast<float>(timeToCheck));
    // Counting by tag also notices cars that have been destroyed, which Made cannot, so only this
    // recount reopens spawning.
    counted_ = static_cast<int>(engine::world().find_all_with_tag(kTrafficTag).size());
    canInstantiate = counted_ < maxVehicles;
  }
}

void AIController::Made() {
  // Several points may spawn between two recounts. With a limit of 20 and 19 counted, the next car
  // closes spawning for the rest.
  if (++counted_ >= maxVehicles) canInstantiate = false;
}

// ---- spawn points ----

void AIInstantiate::on_start() {
  // Takes the nearest controller up the parent chain. Without one the routine keeps running, but
  // each try makes nothing.
  if (!controller)
    for (engine::Object* o = object().parent(); o && !controller; o = o->parent()) controller = o->get<AIController>();
  start_routine(Spawn());
}

engine::Routine AIInstantiate::Spawn() {
  // A random delay spreads the spawn points out, so that they do not all try in the same frame.
  co_await engine::wait_seconds(static_cast<float>(engine::random().range(0, kFirstTryMaxSeconds)));
  for (;;) {
    co_await engine::wait_seconds(controller ? static_cast<float>(controller->timeToIntantiate) : 1.0f);
    InstantiateVehicle();
  }
}

// Bodies and people in the volume, counted when asked: a count kept from enter and exit reports would miss those
// that were destroyed or switched off inside it, and hold the point shut for good.
int AIInstantiate::count_inside() const {
  auto* volume = object().get<engine::BoxCollider>();
  // A point without a box counts as free.
  if (!volume) return 0;
  int n = 0;
  const engine::Vec3 half = volume->size * 0.5f;
  // Only colliders with a rigidbody or a character controller count, so the road and walls do not
  // block the point. A car with several colliders may count more than once, which is harmless as
  // the caller only asks for more than zero.
  for (engine::Collider* c :
       engine::Physics::overlap_box(object().transform_point(volume->center), half, object().rotation(),
                                    engine::kAllLayers, engine::QueryTriggers::Ignore))
    if (c->attached_rigidbody() || c->object().get<engine::CharacterController>()) ++n;
  return n;
}

bool AIInstantiate::seen() const {
  const engine::Vec3 p = object().position();
  // A box 5 m square and 2 m high standing on the point, about the room a car takes up.
  return in_view({p - engine::Vec3(2.5f, 0, 2.5f), p + engine::Vec3(2.5f, 2.0f, 2.5f)});
}

engine::Object* AIInstantiate::InstantiateVehicle() {
  if (!controller || !controller->canInstantiate) return nullptr;
  // Looked up again here in case the player did not exist when the controller started.
  if (!controller->player) controller->player = engine::world().find_with_tag("Player");
  if (!controller->player) return nullptr;
  currentColliders = count_inside();
  if (currentColliders > 0) return nullptr;
  const float d = engine::distance(object().position(), controller->player->position());
  if (!spawn_distance_allowed(d, controller->minDistanceToInstantiate, controller->distanceToDestroy)) return nullptr;
  if (seen()) return nullptr;
  // A draw that falls on a border gives no row; the point then simply waits for its next turn.
  const Vehicles* row = row_for(controller->vehiclesToInstantiate, engine::random().range(0.0f, controller->maxRandon));
  if (!row) return nullptr;
  engine::Object* car = engine::templates().instantiate(row->vehiclePrefab, object().position(), object().rotation());
  if (!car) return nullptr;
  if (auto* ai = car->get<AIVehicle>()) {
    ai->distanceToDestroy = controller->distanceToDestroy;
    // The car must be given its first target, because Reach ignores a car that is not heading for
    // that waypoint.
    ai->LookAt = nextWaypoint;
  }
  // Counted only once a car exists, so a failed try does not use up the limit.
  controller->Made();
  return car;
}

// ---- switches ----

void AIOtimization::show(bool on) {
  for (auto& o : objects)
    if (o) o->set_active(on);
}

void AIOtimization::on_trigger_enter(engine::Collider& other) {
  if (other.object().compare_tag("Player")) show(true);
}

void AIOtimization::on_trigger_exit(engine::Collider& other) {
  if (other.object().compare_tag("Player")) show(false);
}

void LoadTrafego::on_load() {
  // Traffic is on when nothing has been saved; any saved value other than 1 turns it off.
  const bool on = engine::settings().get_int(keys::kTrafegoOn, 1) == 1;
  for (auto& o : ItensDoTrafego)
    if (o) o->set_active(on);
}

}  // namespace game
