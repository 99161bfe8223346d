/*
 * Finds a vehicle's headlight unit through its first flare, switches it, and tints the flares with
 * the saved colour; LampGlow separately ties a lamp's glass to its light.
 */
#include "game/vehicle/headlights.h"

#include "engine/render/renderer.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "game/shell/saved_keys.h"

namespace game {

engine::Object* headlight_unit(const std::vector<engine::Ref<engine::LensFlare>>& flares) {
  // Only the first flare is looked at, so an empty first entry means no unit even if later ones
  // are set.
  if (flares.empty() || !flares[0]) return nullptr;
  return flares[0]->object().parent();
}

void set_headlight_unit(const std::vector<engine::Ref<engine::LensFlare>>& flares, bool on) {
  if (engine::Object* unit = headlight_unit(flares)) unit->set_active(on);
}

void colour_headlights(const std::vector<engine::Ref<engine::LensFlare>>& flares, const std::string& template_name) {
  std::string prefix = template_name + keys::kWorkshopSuffix;
  const engine::Settings& saved = engine::settings();
  engine::Color colour{saved.get_float(prefix + keys::kFarolR, 1), saved.get_float(prefix + keys::kFarolG, 1),
                       saved.get_float(prefix + keys::kFarolB, 1), 1};
  for (auto& flare : flares)
    if (flare) flare->color = colour;
}

void LampGlow::on_frame() {
  auto* glass = get<engine::MeshRenderer>();
  if (!glass) return;
  auto* light = get<engine::Light>();
  // A light at 0.05 intensity or less counts as dark, so its glass is hidden.
  glass->set_enabled(light && light->enabled() && light->intensity > 0.05f);
}

}  // namespace game
