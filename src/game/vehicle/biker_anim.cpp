/*
 * Keeps the rider's hands on their targets through an IK callback, and turns the rider into a limp
 * body and back. Lancar makes the body limp at the bike's speed and detaches it; if the throw does
 * not kill, Nascer follows after kStandUpSeconds and gives the body back to the animator. The
 * animator and the limb physics take turns moving the bones, and thrown_ records whether the limbs
 * are limp.
 */
#include "game/vehicle/biker_anim.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/character/action_car.h"
#include "game/character/health.h"
#include "game/character/on_foot_control.h"
#include "game/character/troca_cameras.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"
#include "game/vehicle/door_interaction.h"
#include "game/vehicle/veiculo_utils.h"

namespace game {

namespace {

constexpr float kGroundProbeHeight = 1.0f;  // metres above the hips the probe for the ground starts
constexpr float kGroundProbeDepth = 3.0f;   // metres it reaches down

void hold_hand(engine::Animator& a, engine::AvatarIKGoal goal, const engine::Ref<engine::Object>& target,
               float weight) {
  // Without a target the hand is left to the animation.
  if (!target) return;
  a.set_ik_position_weight(goal, weight);
  a.set_ik_rotation_weight(goal, weight);
  a.set_ik_position(goal, target->position());
  a.set_ik_rotation(goal, target->rotation());
}

}  // namespace

// ---- shared ----

void BikerAnimCore::on_start() {
  myAnimator = object().get<engine::Animator>();
  // The handler captures this, so on_destroy has to remove it in case the animator outlives the
  // component.
  if (myAnimator) myAnimator->add_ik_handler(*this, [this](int) { position_hands(); });
}

void BikerAnimCore::on_destroy() {
  if (myAnimator) myAnimator->remove_handlers(*this);
}

void BikerAnimCore::position_hands() {
  engine::Animator& a = *myAnimator;
  hold_hand(a, engine::AvatarIKGoal::right_hand, IK_rightHandTarget, static_cast<float>(IK_rightWeight));
  hold_hand(a, engine::AvatarIKGoal::left_hand, IK_leftHandTarget, static_cast<float>(IK_leftWeight));
}

// ---- single player ----

void BikerAnim::on_start() {
  BikerAnimCore::on_start();
  // Layers count from 0, so this one exists only when the count is greater than its index.
  if (myAnimator && myAnimator->layer_count() > kMutedLayer) myAnimator->set_layer_weight(kMutedLayer, 0);
}

void BikerAnim::Lancar(bool kill) {
  if (!myAnimator) myAnimator = object().get<engine::Animator>();
  // The animator goes off first; left on, it would overwrite the limb poses that physics sets.
  if (myAnimator) myAnimator->set_enabled(false);
  if (kill) {
    if (auto* entry = object().get<ActionCarCore>()) entry->Sair();
    if (auto* health = object().get<HealthCore>()) health->Takedamage(kLethalDamage, nullptr);
    start_routine(cameras());
  }
  // The bike's speed goes with the body, so that the rider flies on.
  engine::Vec3 thrown_at{0};
  // Read before the avatar is detached, because the bike is found through its parents. The
  // avatar's own body does not count as the bike; in that case the limbs start at rest.
  if (auto* bike = object().get_in_parent<engine::Rigidbody>(); bike && &bike->object() != &object())
    thrown_at = bike->velocity();
  // The limbs must stop being kinematic before they are given a velocity, or it would not carry
  // them.
  set_limp(true);
  for (auto& limb : ragdoll)
    if (limb) limb->set_velocity(thrown_at);
  object().set_parent(nullptr);
  if (!kill) call_after("Nascer", kStandUpSeconds, [this] { Nascer(); });
}

void BikerAnim::Nascer() {
  if (!myAnimator) myAnimator = object().get<engine::Animator>();
  // Must come before set_limp, which clears thrown_, and before the animator moves the hips away
  // from where the body lies.
  if (thrown_) stand_where_the_body_lies();
  set_limp(false);
  if (myAnimator) {
    myAnimator->set_enabled(true);
    myAnimator->play("Idle", 0, 0);
  }
  if (auto* entry = object().get<ActionCarCore>()) entry->GetOut();
  object().set_rotation(engine::Quat(1, 0, 0, 0));
  if (auto* controller = object().get<OnFootControl>()) {
    controller->ViewPoint = CameraMode::TPS;
    controller->Cam2 = false;
    if (controller->Mcamera) controller->Mcamera->field_of_view = kStandUpFieldOfView;
  }
}

// The limbs' bodies move the bones while limp; the avatar's own body waits, held still, where it left the seat.
void BikerAnim::set_limp(bool limp) {
  thrown_ = limp;
  for (auto& limb : ragdoll) {
    if (!limb) continue;
    limb->is_kinematic = !limp;
    for (auto* collider : limb->object().get_all<engine::Collider>()) collider->set_enabled(limp);
  }
  if (auto* body = object().get<engine::Rigidbody>()) body->is_kinematic = limp;
}

// Before the animator takes the bones back: the avatar stands on the ground below where its body came to rest.
void BikerAnim::stand_where_the_body_lies() {
  engine::Object* hips = ragdoll.empty() || !ragdoll[0] ? nullptr : &ragdoll[0]->object();
  if (!hips) return;
  engine::Vec3 at = hips->position();
  engine::RaycastHit hit;
  // With the hips at y 5 the ray runs from 6 down to 2, so ground slightly above the hips is still
  // found. Vehicles, ragdolls and the avatar's own colliders do not count as ground; without a hit
  // the avatar is placed at hip height.
  engine::Vec3 from = at + engine::Vec3(0, kGroundProbeHeight, 0);
  uint32_t mask = engine::kDefaultRaycastLayers & ~(1u << VeiculoUtilsCore::kVehicleLayer) &
                  ~(1u << VeiculoUtilsCore::kRagdollLayer);
  if (engine::Physics::raycast(from, {0, -1, 0}, hit, kGroundProbeHeight + kGroundProbeDepth, mask,
                               engine::QueryTriggers::Ignore) &&
      !hit.collider->object().is_child_of(object()))
    at.y = hit.point.y;
  object().set_position(at);
}

engine::Routine BikerAnim::cameras() {
  // By the end of the frame Lancar has finished, so the cameras change once the body is limp and
  // detached.
  co_await engine::end_of_frame();
  engine::Object* on_foot = nullptr;
  if (GlobalObjects* hub = UIManager::instance ? UIManager::instance->globalObjects.get() : nullptr)
    on_foot = hub->cam.get();
  if (!on_foot)
    if (auto* controller = object().get<OnFootControl>()) on_foot = controller->cam.get();
  if (on_foot) on_foot->set_active(true);
  if (auto* entry = object().get<ActionCarCore>(); entry && entry->MySit)
    if (auto* set = entry->MySit->object().get_in_parent<TrocaCameras>()) set->Desativar(true);
  object().set_parent(nullptr);
}

}  // namespace game
