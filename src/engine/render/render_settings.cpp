/*
 * Holds the two process-wide settings objects, one for the world's look and one for drawing
 * quality, and resolves the sun light and texture anisotropy from them.
 */
#include "engine/render/render_settings.h"

#include "engine/scene/world.h"

namespace engine {

namespace {
constexpr int kForcedAnisotropy = 8;  // samples when every texture is forced to filter anisotropically
}

RenderSettings& render_settings() {
  static RenderSettings settings;
  return settings;
}

// A chosen sun that is inactive or disabled is passed over. The result is null when no directional
// light is found.
Light* RenderSettings::sun_light() const {
  if (Light* s = sun.get(); s && s->active_and_enabled()) return s;
  for (Light* l : world().find_all<Light>())
    if (l->type == LightType::Directional) return l;
  return nullptr;
}

QualitySettings::QualitySettings() {
  // From the cheapest to the finest; the default (2) draws what a software renderer keeps at 60 frames a second.
  levels = {
      {"Very Low", ShadowMode::None, 0, 1, 30.0f, 1024},  {"Low", ShadowMode::None, 0, 1, 40.0f, 1024},
      {"Medium", ShadowMode::Hard, 0, 2, 40.0f, 1024},    {"High", ShadowMode::Soft, 2, 4, 70.0f, 2048},
      {"Very High", ShadowMode::Soft, 4, 8, 90.0f, 2048}, {"Ultra", ShadowMode::Soft, 8, 16, 120.0f, 4096},
  };
  set_level(2);
}

// Index 9 selects the last of six levels and -1 the first. Values changed one by one are
// overwritten, except render_scale, which no level carries.
void QualitySettings::set_level(int index) {
  if (levels.empty()) return;
  level_ = std::clamp(index, 0, static_cast<int>(levels.size()) - 1);
  const QualityLevel& l = levels[level_];
  shadows = l.shadows;
  msaa = l.msaa;
  anisotropy = l.anisotropy;
  anisotropic = l.anisotropy > 1 ? AnisotropicMode::On : AnisotropicMode::Off;
  shadow_distance = l.shadow_distance;
  shadow_resolution = l.shadow_resolution;
}

// Returns a reference, so the empty name has to be a static.
const std::string& QualitySettings::level_name() const {
  static const std::string none;
  return levels.empty() ? none : levels[level_].name;
}

// With the mode On and a setting of 4, a texture wanting 2 gets 4 and one wanting 16 keeps 16. Off
// gives 1 whatever is wanted.
int QualitySettings::anisotropy_for(int wanted) const {
  switch (anisotropic) {
    case AnisotropicMode::Off: return 1;
    case AnisotropicMode::On: return std::max({1, wanted, anisotropy});
    case AnisotropicMode::ForcedOn: return std::max({kForcedAnisotropy, wanted, anisotropy});
  }
  return 1;
}

QualitySettings& quality_settings() {
  static QualitySettings settings;
  return settings;
}

}  // namespace engine
