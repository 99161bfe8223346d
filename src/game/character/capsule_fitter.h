#pragma once
// Fits the avatar's capsule to the playing parkour move and switches its gravity and collision.

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace game {

class OnFootControl;

/// Resizes the avatar's capsule from the move's "ColY" and "ColH" curves, turns the body's gravity off in water and
/// on ladders, and lifts collision while a move's "ColOff" curve says so. Shared by both controllers' avatars.
class CapsuleFitter : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::CharacterController> ControllerC;
  engine::Ref<engine::Rigidbody> RB_Playa;
  engine::Vec3 ColliderCentre{0};  ///< Metres, local.
  float ColliderHieght = 1.76f;    ///< Metres.

 protected:
  CapsuleFitter() = default;
  void on_start() override;
  void on_frame() override;

 private:
  void fit(const engine::Vec3& centre, float height);
  void set_collision(bool on);

  engine::Ref<OnFootControl> controller_;
  engine::Ref<engine::CapsuleCollider> body_capsule_;  // the rigid body's own capsule, kept like ControllerC
};

/// The single-player avatar's capsule fitter.
class CharacterHieght final : public CapsuleFitter {};

}  // namespace game
