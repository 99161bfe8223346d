#pragma once
// One shot of a gun, the same for the player and for the city's armed people: the muzzle flash, tracer and shell,
// the ray, and what it strikes. Who fires decides the alarms, the damage and the marks that it leaves.

#include <cstdint>
#include <string>

#include "engine/physics/physics.h"

namespace engine {
class Collider;
class Object;
}  // namespace engine

namespace game {

class GunCore;
class HealthCore;

/// The shot's ray: the first hit box or solid collider along it. A body's capsule lets it through (its hit boxes
/// stand for it), and so does a trigger that is neither a hit box nor an impact surface, and whatever belongs to
/// `cover` (the vehicle the shooter sits in).
bool cast_shot(const engine::Vec3& origin, const engine::Vec3& direction, float max_distance, uint32_t layers,
               engine::RaycastHit& hit, const engine::Object* cover = nullptr);

/// Fires guns; the player's weapons and the brains of armed people each fill in the steps that are theirs.
class Shot {
 public:
  static constexpr float kShotRange = 1000;       ///< Metres.
  static constexpr float kPushForce = 500;        ///< Newtons on a body struck outside a hit box.
  static constexpr float kSurfaceOffset = 0.01f;  ///< Metres off the surface that marks and explosions stand.
  static constexpr float kExplosionLifeSeconds = 3;

  virtual ~Shot() = default;

  /// One shot of `gun` held in slot `slot`: particles, then the ray and its consequences.
  void firing(GunCore& gun, int slot);

 protected:
  virtual engine::Object& shooter() const = 0;
  virtual uint32_t cast_layers() const = 0;
  /// What the shot passes through from inside: the vehicle the shooter sits in, or null.
  virtual const engine::Object* cover() const { return nullptr; }
  /// The template of the explosion a launcher's ray spawns.
  virtual std::string explosion_template() const = 0;
  /// Before anything else of a hit (the brains hurt whoever sits in a vehicle they strike).
  virtual void struck(const engine::RaycastHit&, GunCore&) {}
  /// After a launcher's ray is ruled out: who hears the shot land.
  virtual void alarm(const engine::RaycastHit&) {}
  /// The body named by a struck hit box.
  virtual HealthCore* hit_box_health(const engine::Collider& collider) const;
  virtual void hit_body(HealthCore& victim, const engine::RaycastHit& hit, GunCore& gun) = 0;
  /// A hit outside any hit box, after the push: the impact mark.
  virtual void impact(const engine::RaycastHit&) {}

 private:
  void emit_particles(GunCore& gun, int slot) const;
  void spawn_explosion(const engine::RaycastHit& hit) const;
  void push(const engine::RaycastHit& hit) const;
};

}  // namespace game
