#pragma once
// The unarmed blow's hit test, raised by the punch clips at the moment the fist lands.

#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace game {

class HealthCore;
class OnFootControl;

/// What the single-player blow and its networked twin share: a short ray from the low forward probe that hurts
/// whatever health it meets. Each final class says which health counts.
class ActionMeleeCore : public engine::Component {
 public:
  static constexpr float kDamage = 10;

  engine::Ref<OnFootControl> CTRL_Script;
  engine::Ray DamageRay;
  engine::RaycastHit DamageHit;  ///< Its collider holds only until the end of the frame of the probe.

  /// The hit test; true when it struck a body with health.
  bool DetectMeleeDamage();

 protected:
  void on_start() override;
  void on_animation_event(const std::string& name, float, int, const std::string&) override;
  /// The health that a blow on this object hurts, or null.
  virtual HealthCore* health_of(engine::Object& struck) const = 0;
};

/// The local player's fists.
class Action_Melee final : public ActionMeleeCore {
 private:
  HealthCore* health_of(engine::Object& struck) const override;
};

}  // namespace game
