/*
 * Swaps two objects by the main camera's ground distance, checked each frame.
 */
#include "content/scenes/block_detail.h"

#include "engine/render/camera.h"

namespace content {

void BlockDetail::on_frame() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  const engine::Vec3 p = camera->object().position();
  const engine::Vec2 at{p.x, p.z};
  // Overshoot per axis, zero inside: with min 0 and max 10, (13, 14) gives (3, 4), length 5.
  const engine::Vec2 outside = glm::max(glm::max(min - at, at - max), engine::Vec2(0));
  bool close = glm::length(outside) < detail_to;
  if (near && near->active_self() != close) near->set_active(close);
  if (far && far->active_self() == close) far->set_active(!close);
}

}  // namespace content
