#include "game/character/capsule_fitter.h"

#include "engine/scene/object.h"
#include "game/character/on_foot_control.h"

namespace game {
namespace {

constexpr float kMoveCapsuleDepth = 0.06f;  // metres forward of the pivot while a move plays

}  // namespace

void CapsuleFitter::on_start() {
  if (!anim) anim = object().get<engine::Animator>();
  if (!ControllerC) ControllerC = object().get<engine::CharacterController>();
  RB_Playa = object().get<engine::Rigidbody>();
  controller_ = object().get<OnFootControl>();
  body_capsule_ = object().get<engine::CapsuleCollider>();
}

void CapsuleFitter::on_frame() {
  if (!anim || !controller_) return;
  if (anim->get_float("ParkourState") > 0) {
    fit({0, anim->get_float("ColY"), kMoveCapsuleDepth}, anim->get_float("ColH"));
  } else {
    fit(ColliderCentre, ColliderHieght);
  }
  if (RB_Playa) RB_Playa->use_gravity = !(controller_->Swim || controller_->Ladder);
  // On a ladder the clips alone move the body: a speed it brought along would carry it up or down the rungs.
  if (RB_Playa && controller_->Ladder) RB_Playa->set_velocity({0, 0, 0});
  // In a vehicle seat, vehicle entry owns the collider.
  if (!controller_->links->has_seat()) set_collision(anim->get_float("ColOff") == 0);
}

void CapsuleFitter::fit(const engine::Vec3& centre, float height) {
  if (ControllerC) {
    ControllerC->center = centre;
    ControllerC->height = height;
  }
  if (body_capsule_) {
    body_capsule_->center = centre;
    body_capsule_->height = height;
  }
}

void CapsuleFitter::set_collision(bool on) {
  if (ControllerC) ControllerC->set_enabled(on);
  if (body_capsule_) body_capsule_->set_enabled(on);
}

}  // namespace game
