#pragma once
// The rider's side of a motorbike on the player's avatar: hands on the grips, thrown off as a ragdoll, and back up.

#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace game {

/// What the single-player rider and its networked twin share: the hands held on their targets on every
/// inverse-kinematics pass.
class BikerAnimCore : public engine::Component {
 public:
  engine::Ref<engine::Animator> myAnimator;
  int IK_rightWeight = 1, IK_leftWeight = 1;
  engine::Ref<engine::Object> IK_rightHandTarget, IK_leftHandTarget;
  /// The avatar's limb bodies, kinematic and without colliders until the rider is thrown.
  std::vector<engine::Ref<engine::Rigidbody>> ragdoll;

 protected:
  void on_start() override;
  void on_destroy() override;

 private:
  void position_hands();
};

/// The player's rider: keeps the hands on the handlebar, throws the rider off as a ragdoll and stands it up again.
class BikerAnim final : public BikerAnimCore {
 public:
  /// The animator layer that starts muted.
  static constexpr int kMutedLayer = 2;
  static constexpr float kStandUpSeconds = 5;
  static constexpr float kLethalDamage = 100000;
  static constexpr float kStandUpFieldOfView = 50;

  /// Throws the rider off: the body goes limp and leaves its parent; a lethal throw also takes it out of the seat
  /// and kills it, a harmless one stands it up after kStandUpSeconds.
  void Lancar(bool kill);
  /// Stands the rider up: the limbs stiffen again, the animator plays "Idle", the seat is released and the view
  /// goes back to the third person.
  void Nascer();
  /// Is the body limp on the ground?
  bool thrown() const { return thrown_; }

 protected:
  void on_start() override;

 private:
  engine::Routine cameras();
  void set_limp(bool limp);
  void stand_where_the_body_lies();

  bool thrown_ = false;
};

}  // namespace game
