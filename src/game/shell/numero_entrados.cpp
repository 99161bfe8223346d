#include "game/shell/numero_entrados.h"

#include "engine/storage/settings.h"
#include "game/character/camera_far.h"
#include "game/shell/saved_keys.h"

namespace game {

void NumeroEntrados::on_load() {
  // The view distance's absence is the first-run test.
  if (engine::settings().has_key(CameraFar::kFarKey)) return;
  engine::settings().set_float(CameraFar::kFarKey, kFirstRunFar);
  engine::settings().set_int(keys::kDinheiroCash, DinheiroCash);
}

}  // namespace game
