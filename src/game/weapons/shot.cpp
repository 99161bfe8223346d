/*
 * Carries one shot from the muzzle to its consequences. The particles come first and need no hit;
 * then a ray from the gun's bulletspawn picks one collider. A launcher ends in an explosion, a hit
 * box that names a body leads to hit_body, and other hits get a push and an impact mark. Derived
 * classes fill in the steps, while the order stays fixed here.
 */
#include "game/weapons/shot.h"

#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/health.h"
#include "game/weapons/hitmark.h"
#include "game/weapons/surface.h"
#include "game/weapons/weapon_info.h"
#include "game/weapons/weapon_slots.h"

namespace game {

namespace {

// The hit-box test comes first so that a hit box stops the shot even when its collider is a
// trigger or shares an object with a HealthCore.
bool stops_shot(const engine::RaycastHit& h) {
  const engine::Collider& c = *h.collider;
  if (c.object().get<HitmarkCore>()) return true;
  if (c.is_trigger) return surface_of(c).has_value();
  // A body's capsule: the hit boxes inside it stand for the body.
  return !c.object().get<HealthCore>();
}

bool inside(const engine::Object& o, const engine::Object& cover) { return &o == &cover || o.is_child_of(cover); }

}  // namespace

bool cast_shot(const engine::Vec3& origin, const engine::Vec3& direction, float max_distance, uint32_t layers,
               engine::RaycastHit& hit, const engine::Object* cover) {
  // Takes the first accepted hit in the order raycast_all lists them, without comparing distances;
  // `hit` stays untouched when none is accepted.
  for (const engine::RaycastHit& h : engine::Physics::raycast_all(origin, direction, max_distance, layers))
    if (stops_shot(h) && !(cover && inside(h.collider->object(), *cover))) {
      hit = h;
      return true;
    }
  return false;
}

void Shot::firing(GunCore& gun, int slot) {
  emit_particles(gun, slot);
  if (!gun.bulletspawn) return;
  engine::Object& spawn = *gun.bulletspawn;
  engine::RaycastHit hit;
  if (!cast_shot(spawn.position(), engine::normalized(spawn.forward()), kShotRange, cast_layers(), hit, cover()))
    return;
  struck(hit, gun);
  if (slot == kLauncherSlot) {
    spawn_explosion(hit);
    return;
  }
  alarm(hit);
  if (HealthCore* victim = hit_box_health(*hit.collider)) {
    hit_body(*victim, hit, gun);
    return;
  }
  push(hit);
  impact(hit);
}

HealthCore* Shot::hit_box_health(const engine::Collider& collider) const { return hitmark_health(collider); }

void Shot::emit_particles(GunCore& gun, int slot) const {
  if (gun.Muzzle) gun.Muzzle->emit(1);
  if (gun.Trail) gun.Trail->emit(1);
  if (gun.EjectBullet && slot != kLauncherSlot) gun.EjectBullet->emit(1);
}

void Shot::spawn_explosion(const engine::RaycastHit& hit) const {
  engine::Object* blast = engine::templates().instantiate(explosion_template(), hit.point + hit.normal * kSurfaceOffset,
                                                          engine::look_rotation(hit.normal));
  if (blast) engine::world().destroy(*blast, kExplosionLifeSeconds);
}

// The force points from the shooter to the struck object's origin, not along the ray, so the point
// of impact does not change its direction.
void Shot::push(const engine::RaycastHit& hit) const {
  auto* body = hit.collider->object().get<engine::Rigidbody>();
  if (!body || body->is_kinematic || !hit.rigidbody) return;
  engine::Vec3 away = hit.collider->object().position() - shooter().position();
  hit.rigidbody->add_force(engine::normalized(away) * kPushForce, engine::ForceMode::Force);
}

}  // namespace game
