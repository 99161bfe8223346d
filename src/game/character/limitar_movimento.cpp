/*
 * Freezes the rigid body found just ahead of the character and lets it go once the way is clear. A
 * repeating check casts a short ray forward; carroRB remembers the last body frozen so that
 * release() can undo it.
 */
#include "game/character/limitar_movimento.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/character/on_foot_control.h"

namespace game {

void LimitarMovimentoCore::on_start() {
  controle = object().get<OnFootControl>();
  call_every("ChecarColisao", kCheckSeconds, kCheckSeconds, [this] { ChecarColisao(); });
}

void LimitarMovimentoCore::release() {
  // carroRB stays set, so this repeats on each clear check and writes fixed values, not the ones
  // the body had before.
  if (!carroRB) return;
  carroRB->is_kinematic = false;
  carroRB->use_gravity = true;
}

// The character's own limbs are in the way of the ray; only what is not part of it counts.
bool LimitarMovimentoCore::first_hit_ahead() {
  for (const engine::RaycastHit& h :
       engine::Physics::raycast_all(ray.origin, ray.direction, distanciaSensor, layerCarros))
    if (!h.collider->object().is_child_of(object()) && &h.collider->object() != &object()) {
      hit = h;
      return true;
    }
  return false;
}

void LimitarMovimentoCore::ChecarColisao() {
  // With the character in a car the hold has to go, since a kinematic body does not answer to
  // forces.
  if (controle && controle->InCar) {
    release();
    return;
  }
  const engine::Object& me = object();
  // Standing upright at (2, 0, 3), the default offset starts the ray at (2, 0.5, 3).
  ray.origin = me.position() + me.right() * origemSensor.x + me.up() * origemSensor.y + me.forward() * origemSensor.z;
  ray.direction = me.forward();
  if (!first_hit_ahead()) {
    release();
    return;
  }
  // Searched upward because the collider hit may sit on a child of the object that carries the
  // rigid body.
  engine::Rigidbody* body = hit.collider->object().get_in_parent<engine::Rigidbody>();
  if (!body) return;
  carroRB = body;
  body->is_kinematic = true;
  body->use_gravity = false;
}

}  // namespace game
