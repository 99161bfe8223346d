#include "content/scenes/block_detail.h"

#include "engine/render/camera.h"

namespace content {

void BlockDetail::on_frame() {
  engine::Camera* camera = engine::Camera::main();
  if (!camera) return;
  bool close = glm::distance(camera->object().position(), centre) - radius < detail_to;
  if (near && near->active_self() != close) near->set_active(close);
  if (far && far->active_self() == close) far->set_active(!close);
}

}  // namespace content
