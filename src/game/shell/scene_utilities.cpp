/*
 * Gives scene objects small motions and start-up choices, each run from its own start, frame or
 * physics callback and sharing no state with the others.
 */
#include "game/shell/scene_utilities.h"

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"

namespace game {

void GizmoCube::on_physics_step() {
  auto& r = engine::random();
  // Offsets reach half the size each way: with Centro.x 10 and Tamanho.x 4, x falls between 8 and
  // 12, while y stays at Centro.y.
  object().set_local_position(
      Centro + engine::Vec3(r.range(-Tamanho.x / 2, Tamanho.x / 2), 0, r.range(-Tamanho.z / 2, Tamanho.z / 2)));
}

void Otimization::on_start() {
  time = 0;
  engine::templates().instantiate(leblon, LeblonPosition, LeblonRotation);
}

void Otimization::on_frame() {
  if (time < 0) return;
  time += engine::time().delta;
  if (time >= kSecondPieceDelay) {
    engine::templates().instantiate(favela, favelaPosition, favelaRotation);
    // The negative value makes later frames return at the first test, so the piece is created
    // once.
    time = -1;
  }
}

void SpawnExtra::on_start() {
  const int count = object().child_count();
  if (count > 0) object().child(engine::random().range(0, count))->set_active(true);
}

void Movement::on_frame() { object().translate(movementVector * engine::time().delta, true); }

void Rotator::on_frame() { object().rotate(rotationVector * engine::time().delta); }

void UVAnimator::after_frame() {
  auto* renderer = object().get<engine::Renderer>();
  // Taken from the clock, not added up by frame: speed 0.5 at 10 s gives an offset of 5.
  if (engine::MaterialPtr m = renderer ? renderer->shared_material() : nullptr)
    m->set_texture_offset("_MainTex", animationSpeed * static_cast<float>(engine::time().now));
}

}  // namespace game
