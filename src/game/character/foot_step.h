#pragma once
// A foot's step on the ground: a puff of dust and the sound of the sole.

#include "engine/audio/audio_clip.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class ParticleSystem;
}

namespace game {

/// On each foot's trigger: every landing on the walkable ground raises dust and plays a step.
class FootStep final : public engine::Component {
 public:
  /// The layer of the walkable ground, named "Level".
  static constexpr int kLevelLayer = 16;
  /// The layer of the feet's triggers, which meet only the walkable ground.
  static constexpr int kFeetLayer = 22;

  engine::Ref<engine::ParticleSystem> dustEffect;
  engine::AudioClipPtr ImpactSFX;
  float AudioLevel = 1;  ///< Volume, 0..1.

  /// Names the ground's layer and keeps the feet from meeting anything else.
  static void set_up_layers();

 private:
  void on_trigger_enter(engine::Collider& other) override;
};

}  // namespace game
