/*
 * Pushes physics bodies, from a blast and from particle hits. ExplosionDeath acts when a collider
 * enters its trigger: it pushes that body, hurts a live hit box, asks for one more wanted level on
 * a police car's collider, then pushes the bodies within the radius. Launcher hooks its particle
 * system's collision callback and pushes what was struck away from its own object.
 */
#include "game/weapons/explosion.h"

#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/health.h"
#include "game/shell/global_objects.h"
#include "game/weapons/combat_links.h"
#include "game/weapons/hitmark.h"

namespace game {

void ExplosionDeath::on_trigger_enter(engine::Collider& other) {
  const engine::Vec3 centre = object().position();
  // This test also records the body, so the sphere pass below skips it and it keeps the entry lift
  // of 3 instead of getting a second push.
  if (engine::Rigidbody* body = other.attached_rigidbody(); body && first_push(*body))
    body->add_explosion_force(power, centre, radius, kEntryUpwards, engine::ForceMode::Force);
  if (auto* box = other.object().get<Hitmark>())
    if (box->HealthScript && box->HealthScript->alive) box->HealthScript->Takedamage(kHitBoxDamage, nullptr);
  if (find_link<PoliceCarMark>(other.object()))
    if (auto* police = engine::world().find_first<WantedLevelLink>())
      police->EscolherNivel(police->notorietyLevel() + 1);
  for (engine::Collider* near : engine::Physics::overlap_sphere(centre, radius))
    if (engine::Rigidbody* body = near->attached_rigidbody(); body && first_push(*body))
      body->add_explosion_force(power, centre, radius, upwardsModifier, forcemode);
}

bool ExplosionDeath::first_push(engine::Rigidbody& body) {
  for (const engine::Ref<engine::Rigidbody>& done : pushed_)
    if (done == &body) return false;
  pushed_.emplace_back(body);
  return true;
}

void Launcher::on_start() {
  auto* particles = object().get<engine::ParticleSystem>();
  if (!particles) return;
  // The callback is stored on the particle system, so it holds a checked reference rather than a
  // bare pointer that could outlive this component.
  engine::Ref<Launcher> self(this);
  particles->on_collision = [self](const engine::Vec3& point) {
    if (!self) return;
    // The callback delivers just a point, so a small sphere around it finds the colliders that
    // count as struck.
    for (engine::Collider* struck : engine::Physics::overlap_sphere(point, kStruckReach, engine::kDefaultRaycastLayers,
                                                                    engine::QueryTriggers::Ignore))
      self->OnParticleCollision(struck->object());
  };
}

void Launcher::OnParticleCollision(engine::Object& other) {
  auto* body = other.get<engine::Rigidbody>();
  if (!body) return;
  engine::Vec3 away = other.position() - object().position();
  // At zero distance there is no direction to normalise, so no push is given.
  if (engine::length(away) < 1e-6f) return;
  body->add_force(engine::normalized(away) * kPush, engine::ForceMode::Force);
}

}  // namespace game
