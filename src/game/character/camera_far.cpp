#include "game/character/camera_far.h"

#include "engine/render/camera.h"
#include "engine/render/render_settings.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"

namespace game {

void CameraFar::on_start() {
  auto* camera = object().get<engine::Camera>();
  if (!camera) return;
  camera->far_clip = engine::settings().get_float(kFarKey, 1.0f) * Valor_Maximo;
  // The haze thickens to the far plane, keeping its shape: the view distance shows as far as it reaches, and
  // nothing is cut off against the sky.
  auto& look = engine::render_settings();
  if (look.fog && look.fog_end > 0) {
    const float start_share = look.fog_start / look.fog_end;
    look.fog_end = camera->far_clip;
    look.fog_start = camera->far_clip * start_share;
  }
}

}  // namespace game
