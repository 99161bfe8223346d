/*
 * Measures a vehicle's signed forward speed each frame and uses it to settle what a collision
 * does. on_collision_enter runs three rules in turn: run_over for a character hit directly,
 * police_ram for a vehicle struck by a police car, and crash_rule for a motorbike. The thresholds
 * are free functions of plain numbers, while the single-player class supplies how seats, occupants
 * and riders are found. The rules read Velocidade as on_frame last stored it, not a speed taken at
 * the impact.
 */
#include "game/vehicle/veiculo_utils.h"

#include <algorithm>

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/health.h"
#include "game/character/on_foot_control.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/biker_anim.h"
#include "game/vehicle/door_interaction.h"
#include "game/vehicle/vehicle_control.h"

namespace game {

float forward_kmh(const engine::Quat& rotation, const engine::Vec3& world_velocity) {
  // The inverse rotation turns the world velocity into the vehicle's own axes, where z is forward.
  // Driving ahead at 10 m/s gives 36, reversing gives -36 and sliding sideways gives 0.
  return (glm::inverse(rotation) * world_velocity).z * VeiculoUtilsCore::kMetresPerSecondToKmh;
}

bool runs_over(float kmh, float min_kmh) { return kmh >= min_kmh || kmh <= -min_kmh; }

// Reversing into someone must not heal them: only a forward ram hurts.
float ram_damage(float kmh, float damage_per_kmh) { return std::max(kmh, 0.0f) * damage_per_kmh; }

// The limit itself is not enough: with a limit of 80, a hit at 80 km/h keeps the rider on and one
// at 81 does not.
bool throws_rider(int other_layer, float kmh, int limit_kmh) {
  const auto& safe = VeiculoUtilsCore::kRiderSafeLayers;
  if (std::find(std::begin(safe), std::end(safe), other_layer) != std::end(safe)) return false;
  return kmh > static_cast<float>(limit_kmh);
}

const engine::Object& collision_root(const engine::Collision& collision) {
  // The collider that was hit may sit on a part of the vehicle, so the body's object is taken to
  // reach the seats and controllers below it.
  if (collision.rigidbody) return collision.rigidbody->object();
  return collision.object();
}

void VeiculoUtilsCore::on_start() { rb = object().get<engine::Rigidbody>(); }

void VeiculoUtilsCore::on_frame() {
  if (rb) Velocidade = forward_kmh(object().rotation(), rb->velocity());
}

void VeiculoUtilsCore::on_collision_enter(const engine::Collision& collision) {
  run_over(collision);
  police_ram(collision);
  crash_rule(collision);
}

void VeiculoUtilsCore::run_over(const engine::Collision& collision) const {
  auto* victim = collision.object().get<HealthCore>();
  if (victim && victim->alive && runs_over(Velocidade, VelMinMatar)) victim->Takedamage(kRunOverDamage, nullptr);
}

void VeiculoUtilsCore::police_ram(const engine::Collision& collision) const {
  if (!CarroPolicia) return;
  const engine::Object& other = collision_root(collision);
  if (!is_vehicle(other)) return;
  float damage = ram_damage(Velocidade, RazaoDanoVelocidade);
  if (damage <= 0) return;
  if (HealthCore* occupant = first_living_occupant(other)) occupant->Takedamage(damage, nullptr);
}

// ---- single player ----

bool VeiculoUtils::is_vehicle(const engine::Object& other) const {
  return other.get_in_children<PDV::VehicleControl>() || other.get_in_children<BikeControl>() ||
         other.get_in_children<DoorInteraction>();
}

HealthCore* VeiculoUtils::first_living_occupant(const engine::Object& other) const {
  for (DoorInteraction* seat : other.get_all_in_children<DoorInteraction>()) {
    if (!seat->User) continue;
    auto* health = seat->User->get<HealthCore>();
    if (health && health->alive) return health;
  }
  return nullptr;
}

bool VeiculoUtils::rides(const engine::Object& character) const {
  auto* controller = character.get<OnFootControl>();
  if (!controller || !controller->InCar) return false;
  // InCar does not say which vehicle the character is in, so this vehicle's own seats are
  // compared.
  for (DoorInteraction* seat : object().get_all_in_children<DoorInteraction>())
    if (seat->User == &character) return true;
  return false;
}

void VeiculoUtils::crash_rule(const engine::Collision& collision) {
  auto* bike = object().get<BikeControl>();
  if (!bike || !throws_rider(collision.object().layer(), Velocidade, VelMatarPiloto)) return;
  // Only the player riding this very bike is thrown: a crash of a parked or other bike leaves the player alone.
  if (auto* rider = engine::world().find_first<BikerAnim>(true); rider && rides(rider->object())) rider->Lancar(true);
  // The bike loses control and counts as crashed even when nobody was thrown.
  bike->activeControl = false;
  bike->crash = true;
}

}  // namespace game
