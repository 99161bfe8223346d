#include "game/character/camera_far.h"

#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"

namespace game {

void CameraFar::on_start() {
  if (auto* camera = object().get<engine::Camera>())
    camera->far_clip = engine::settings().get_float(kFarKey, 1.0f) * Valor_Maximo;
}

}  // namespace game
