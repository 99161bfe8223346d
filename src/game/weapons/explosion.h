#pragma once
// Explosions: what a launcher's shot spawns where it lands, and the push of the particles it throws.

#include <vector>

#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace game {

/// On an explosion with a trigger volume: pushes what enters, hurts live hit boxes, calls the police on a police
/// car, and pushes every body around. Each body is pushed once by a blast, however many of its colliders it reaches.
class ExplosionDeath final : public engine::Component {
 public:
  static constexpr float kHitBoxDamage = 100;
  static constexpr float kEntryUpwards = 3;  ///< Metres of lift of the push of what enters.

  float radius = 5;           ///< Metres.
  float power = 10000000;     ///< Force of the push.
  float upwardsModifier = 1;  ///< Metres of lift of the push around.
  engine::ForceMode forcemode = engine::ForceMode::Force;

 private:
  void on_trigger_enter(engine::Collider& other) override;
  /// True the first time the blast reaches `body`, which it then counts as pushed.
  bool first_push(engine::Rigidbody& body);

  std::vector<engine::Ref<engine::Rigidbody>> pushed_;
};

/// On a particle system whose particles collide: pushes the body a particle strikes away from the emitter.
class Launcher final : public engine::Component {
 public:
  static constexpr float kPush = 5;

  /// A particle struck this object.
  void OnParticleCollision(engine::Object& other);

 private:
  static constexpr float kStruckReach = 0.05f;  ///< Metres around a particle's hit point that count as struck.
  void on_start() override;
};

}  // namespace game
