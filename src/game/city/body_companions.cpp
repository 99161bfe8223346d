/*
 * Per-frame checks that keep a body in step with its health and its distance from the player.
 * AIHieght and RagdollManager each read the health's alive flag for themselves, so neither has to
 * run first, and both undo their changes if the flag turns true again.
 */
#include "game/city/body_companions.h"

#include "engine/animation/animator.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"
#include "game/character/health.h"

namespace game {

// ---- life and death of the body ----

void AIHieght::on_start() {
  health = object().get<HealthCore>();
  CapsuleC = object().get<engine::CapsuleCollider>();
  NavAgent = object().get<engine::NavMeshAgent>();
  rb = object().get<engine::Rigidbody>();
}

void AIHieght::on_frame() {
  if (!health) return;
  const bool alive = health->alive;
  if (CapsuleC && CapsuleC->enabled() != alive) CapsuleC->set_enabled(alive);
  if (NavAgent && NavAgent->enabled() != alive) NavAgent->set_enabled(alive);
  if (rb) rb->is_kinematic = !alive;
}

// ---- the ragdoll ----

void RagdollManager::on_frame() {
  if (!Ragdoll) return;
  auto* health = object().get<HealthCore>();
  const bool dead = health && !health->alive;
  // The bones are touched only when life changes. set_ makes the first frame count as a change, so
  // they start in the right state however the scene left them.
  if (set_ && dead == limp_) return;
  set_ = true;
  limp_ = dead;
  if (auto* anim = object().get<engine::Animator>()) anim->set_enabled(!dead);
  auto* own = object().get<engine::Rigidbody>();
  for (auto& bone : BoneRig) {
    // The root body is skipped because it needs the opposite setting: AIHieght makes it kinematic
    // at death, just when the bones stop being so.
    if (!bone || bone.get() == own) continue;
    bone->is_kinematic = !dead;
    for (engine::Collider* c : bone->object().get_all<engine::Collider>()) c->set_enabled(dead);
  }
}

// ---- temporary bodies ----

void MAS_AIManager::on_start() {
  if (engine::Object* p = engine::world().find_with_tag("Player")) Player = p;
}

void MAS_AIManager::on_frame() {
  // Without a player to be far from, a temporary body stays.
  if (!TemporaryAI || !Player) return;
  engine::Vec3 d = object().position() - Player->position();
  // Compares squares to spare a root: with Distancia 100 the body goes once the squared distance
  // passes 10000.
  if (engine::dot(d, d) > Distancia * Distancia) engine::world().destroy(object());
}

}  // namespace game
