// The body's physics and navigation as death switches them; apart from the animator, whose header cannot share a
// file with the rigid body's.
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/character/health.h"

namespace game {

void HealthCore::set_body_inert(bool inert) {
  if (auto* capsule = object().get<engine::CapsuleCollider>()) capsule->set_enabled(!inert);
  if (auto* agent = object().get<engine::NavMeshAgent>()) agent->set_enabled(!inert);
  if (auto* body = object().get<engine::Rigidbody>()) body->is_kinematic = inert;
}

}  // namespace game
