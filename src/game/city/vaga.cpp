#include "game/city/vaga.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"

namespace game {

void Vaga::on_enable() {
  if (auto* renderer = object().get<engine::Renderer>()) Invisivel = !renderer->is_visible();
}

}  // namespace game
