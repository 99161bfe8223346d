/*
 * Restricts the feet's layer to contacts with the ground layer, then answers each trigger entry
 * there with dust and a sound at the foot.
 */
#include "game/character/foot_step.h"

#include "engine/audio/audio_source.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/render/particle_system.h"
#include "engine/scene/object.h"

namespace game {

void FootStep::set_up_layers() {
  engine::Physics::set_layer_name(kLevelLayer, "Level");
  // The last argument is true for ignored pairs, so layer 16 alone stays enabled.
  for (int layer = 0; layer < engine::kLayerCount; ++layer)
    engine::Physics::ignore_layer_collision(kFeetLayer, layer, layer != kLevelLayer);
}

void FootStep::on_trigger_enter(engine::Collider& other) {
  if (other.object().layer() != engine::Physics::name_to_layer("Level")) return;
  if (dustEffect) dustEffect->emit(1);
  if (ImpactSFX) engine::play_clip_at_point(ImpactSFX, object().position(), AudioLevel);
}

}  // namespace game
