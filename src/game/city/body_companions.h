#pragma once
// Small companions on the body of every person on foot in a town: the capsule, agent and physics that follow life
// and death, the ragdoll that takes over at death, and the removal of temporary people far from the player.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Rigidbody;
}

namespace game {

class HealthCore;

/// Switches the body's capsule and navigation agent on while it lives, and makes its body kinematic while dead.
class AIHieght final : public engine::Component {
 public:
  engine::Ref<HealthCore> health;
  engine::Ref<engine::Component> CapsuleC;  ///< The capsule collider.
  engine::Ref<engine::Component> NavAgent;
  engine::Ref<engine::Rigidbody> rb;

 private:
  void on_start() override;
  void on_frame() override;
};

/// Lets the bones' physics take over from the animator when the body dies, and gives it back when it lives.
class RagdollManager final : public engine::Component {
 public:
  bool Ragdoll = false;
  std::vector<engine::Ref<engine::Rigidbody>> BoneRig;  ///< The bones' bodies.

 private:
  void on_frame() override;
  bool limp_ = false;  // the bones were last left physical
  bool set_ = false;   // they have been set at least once
};

/// Removes a temporary body once it is farther than Distancia from the player.
class MAS_AIManager final : public engine::Component {
 public:
  bool TemporaryAI = false;
  float Distancia = 100;  ///< Metres.
  engine::Ref<engine::Object> Player;

 private:
  void on_start() override;
  void on_frame() override;
};

}  // namespace game
