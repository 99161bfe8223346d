#include "game/vehicle/wheel_pack.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/vehicle/vehicle_keys.h"

namespace game {

const std::string* RodasSO::variation(int model, int variation) const {
  if (model < 0 || model >= static_cast<int>(rodasObj.size())) return nullptr;
  const auto& variations = rodasObj[model].Variacoes;
  if (variation < 0 || variation >= static_cast<int>(variations.size())) return nullptr;
  return &variations[variation];
}

namespace {

/// The wheel model a parent shows: its first child that is not on its way out.
engine::Object* shown_wheel(engine::Object& parent) {
  for (engine::Object* child : parent.children())
    if (!child->destroying()) return child;
  return nullptr;
}

}  // namespace

void WheelLoaderCore::TrocarRoda(int model, int variation) {
  if (!packRodas) return;
  const std::string* wheel = packRodas->variation(model, variation);
  // A saved choice from a pack that has since changed must not leave the car on bare hubs.
  if (!wheel) wheel = packRodas->variation(RodaPadrao, 0);
  if (!wheel) {
    engine::log_error("LoadRodas: the wheel pack has no standard model {} for {}", RodaPadrao, NomeCarro);
    return;
  }
  for (auto& parent : RodasParent) {
    if (!parent) continue;
    if (engine::Object* old = shown_wheel(*parent)) engine::world().destroy(*old);
    engine::templates().instantiate(*wheel, parent->position(), parent->rotation(), parent.get());
  }
}

void LoadRodas::on_start() {
  const engine::Settings& saved = engine::settings();
  TrocarRoda(saved.get_int(vehicle_keys::wheel_model(NomeCarro), RodaPadrao),
             saved.get_int(vehicle_keys::wheel_variation(NomeCarro), 0));
}

}  // namespace game
