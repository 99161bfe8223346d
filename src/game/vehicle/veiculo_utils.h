#pragma once
// The facts of one vehicle that the rest of the game reads (signed speed, the locked and police flags, the rider's
// grips) and the rules of what the vehicle does to whatever it hits.

#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
struct Collision;
}  // namespace engine

namespace game {

class HealthCore;

/// Signed forward speed in km/h of a body moving at `world_velocity` while facing `rotation`.
float forward_kmh(const engine::Quat& rotation, const engine::Vec3& world_velocity);
/// A vehicle at this signed speed kills a living character it hits.
bool runs_over(float kmh, float min_kmh);
/// The damage a police car's ram does at this signed speed: nothing while reversing or standing.
float ram_damage(float kmh, float damage_per_kmh);
/// A motorbike at this signed speed hitting something on `other_layer` throws its rider.
bool throws_rider(int other_layer, float kmh, int limit_kmh);

/// What the single-player vehicle facts and their networked twin share: the speed, the run-over and police-ram
/// rules; the motorbike crash is each final class's own.
class VeiculoUtilsCore : public engine::Component {
 public:
  static constexpr float kRunOverDamage = 100000;
  static constexpr float kMetresPerSecondToKmh = 3.6f;
  /// The layer of the ground that vehicles ride on.
  static constexpr int kGroundLayer = 16;
  /// Layers whose objects never throw a rider, however fast the bike: the ground it rides on and people's limbs.
  static constexpr int kRiderSafeLayers[2] = {kGroundLayer, 19};
  /// The layer of a thrown rider's limbs, which pass through each other and through vehicles.
  static constexpr int kRagdollLayer = 19;
  /// The layer of the vehicles' own colliders.
  static constexpr int kVehicleLayer = 20;

  float VelMinMatar = 20;   ///< km/h from which hitting a living character kills it.
  int VelMatarPiloto = 80;  ///< km/h above which a motorbike crash throws and kills the rider.
  engine::Ref<engine::Rigidbody> rb;
  bool VeiculoTrancado = false;                             ///< Locked: entering plays the unlock first.
  engine::Ref<engine::Object> IKTargetLeft, IKTargetRight;  ///< The handlebar grips for the rider's hands.
  bool CarroPolicia = false;
  float RazaoDanoVelocidade = 2;  ///< Police ram damage per km/h.
  float Velocidade = 0;           ///< Signed forward speed, km/h; updated every frame.

 protected:
  void on_start() override;
  void on_frame() override;
  void on_collision_enter(const engine::Collision& collision) override;

  /// The other object is a vehicle (it has a controller or a seat in its children).
  virtual bool is_vehicle(const engine::Object& other) const = 0;
  /// The first seat among the other vehicle's children whose occupant is set and alive, as that occupant's health.
  virtual HealthCore* first_living_occupant(const engine::Object& other) const = 0;
  /// The motorbike crash rule, run after the other two.
  virtual void crash_rule(const engine::Collision& collision) = 0;

 private:
  void run_over(const engine::Collision& collision) const;
  void police_ram(const engine::Collision& collision) const;
};

/// The facts and collision rules of one single-player vehicle, on its root object.
class VeiculoUtils final : public VeiculoUtilsCore {
 protected:
  bool is_vehicle(const engine::Object& other) const override;
  HealthCore* first_living_occupant(const engine::Object& other) const override;
  /// A motorbike that hits something hard above VelMatarPiloto crashes, and throws and kills its rider when the
  /// player is the one riding it.
  void crash_rule(const engine::Collision& collision) override;

 private:
  /// The character sits in one of this vehicle's seats.
  bool rides(const engine::Object& character) const;
};

/// The object the other side of a collision belongs to: its body's object, or the collider's own.
const engine::Object& collision_root(const engine::Collision& collision);

}  // namespace game
