/*
 * Applies the graphics and camera settings and keeps the settings screen in step with them. The
 * saved graphics can be applied without any screen through apply_saved_graphics(), while
 * InitializeSettings() does the same through the button handlers, which also light the chosen
 * buttons. A handler applies its option, stores the index and updates its row. Choosing a quality
 * level overwrites the shadow, antialiasing and anisotropic choices with those of the level.
 */
#include "game/shell/menu_config.h"

#include <algorithm>

#include "engine/core/display.h"
#include "engine/core/log.h"
#include "engine/render/render_settings.h"
#include "engine/storage/settings.h"
#include "game/character/camera_rig.h"
#include "game/shell/anuncios.h"
#include "game/shell/saved_keys.h"
#include "game/shell/setting_slider.h"

namespace game {

namespace {

/// A saved option index, or the default when it lies outside [0, count).
int saved_index(const char* key, int fallback, int count) {
  int v = engine::settings().get_int(key, fallback);
  return v >= 0 && v < count ? v : fallback;
}

constexpr int kShadowOptions = 3, kAnisotropicOptions = 3;
constexpr std::array<int, 4> kSamples{0, 2, 4, 8};
// The index runs from coarse to full: 0 draws at a quarter of the width and height, 3 at full
// size.
constexpr std::array<int, 4> kDivisors{4, 3, 2, 1};

/// The full drawing resolution, saved from the display the first time it is asked for.
engine::Vec2 full_resolution() {
  auto& s = engine::settings();
  // Both sizes are written together, so testing one key is enough. Later calls return this first
  // size even if the display has changed.
  if (!s.has_key(keys::kResDefaultX)) {
    s.set_int(keys::kResDefaultX, engine::display().width);
    s.set_int(keys::kResDefaultY, engine::display().height);
  }
  return {static_cast<float>(s.get_int(keys::kResDefaultX)), static_cast<float>(s.get_int(keys::kResDefaultY))};
}

void apply_shadows(int a) {
  engine::quality_settings().shadows = a == 0   ? engine::ShadowMode::None
                                       : a == 1 ? engine::ShadowMode::Hard
                                                : engine::ShadowMode::Soft;
}

void apply_anisotropic(int a) {
  // Clamping keeps the cast within the three modes for a number from outside.
  engine::quality_settings().anisotropic = static_cast<engine::AnisotropicMode>(std::clamp(a, 0, 2));
}

void apply_resolution(engine::Vec2 full, int divisor) {
  // The size is only logged; the scale is what takes effect. For 1920 x 1080 and divisor 2 it logs
  // 960 x 540 and sets 0.5.
  const int width = static_cast<int>(full.x / static_cast<float>(divisor));
  const int height = static_cast<int>(full.y / static_cast<float>(divisor));
  // The scene is drawn at that size and stretched over the whole screen; the interface stays sharp.
  engine::quality_settings().render_scale = 1.0f / static_cast<float>(divisor);
  engine::log_info("drawing resolution {} x {}", width, height);
}

}  // namespace

void apply_saved_graphics() {
  const engine::Vec2 full = full_resolution();
  auto& q = engine::quality_settings();
  // The level goes first so that the separate choices below have the last word.
  q.set_level(saved_index(keys::kQuality, MenuConfig::kDefaultQuality, static_cast<int>(q.levels.size())));
  apply_shadows(saved_index(keys::kShadow, 0, kShadowOptions));
  apply_anisotropic(saved_index(keys::kAnisotropic, 0, kAnisotropicOptions));
  q.msaa = kSamples[saved_index(keys::kAntialiasing, 0, static_cast<int>(kSamples.size()))];
  apply_resolution(
      full,
      kDivisors[saved_index(keys::kResolution, MenuConfig::kDefaultResolution, static_cast<int>(kDivisors.size()))]);
}

void MenuConfig::on_start() {
  if (AnunciosInitialize::instance) AnunciosInitialize::instance->HideBanner();
}

void MenuConfig::InitializeSettings() {
  defaultResolution = full_resolution();
  auto& q = engine::quality_settings();
  int quality = saved_index(keys::kQuality, kDefaultQuality, static_cast<int>(q.levels.size()));
  // Sets the level directly instead of calling btn_Quality(), which would overwrite the saved
  // shadow, antialiasing and anisotropic choices before they are read below.
  q.set_level(quality);
  setBtnColor(btns_quality, quality);
  // The handlers store the index again, so an invalid saved value is replaced by its default.
  btn_Sombra(saved_index(keys::kShadow, 0, kShadowOptions));
  btn_AntrostopicFilter(saved_index(keys::kAnisotropic, 0, kAnisotropicOptions));
  btn_Antialiasing(saved_index(keys::kAntialiasing, 0, static_cast<int>(antLArr.size())));
  btn_Resolucao(saved_index(keys::kResolution, kDefaultResolution, static_cast<int>(setLArr.size())));
  if (!SensibilidadeCamera) return;
  // Filling in the slider should not count as the player moving it, so the number beside it is
  // updated by hand afterwards.
  SensibilidadeCamera->set_value_without_notify(
      engine::settings().get_float(OrbitCameraRig::kSensitivityKey, kDefaultSensitivity));
  show_slider_value(*SensibilidadeCamera, ExibirNum.get());
}

void MenuConfig::setBtnColor(const std::vector<engine::Ref<engine::ui::Image>>& buttons, int active) {
  // An index that matches no button leaves the whole row off.
  for (size_t i = 0; i < buttons.size(); ++i)
    if (buttons[i]) buttons[i]->sprite = static_cast<int>(i) == active ? ToggleOn : ToggleOff;
}

void MenuConfig::btn_Sombra(int a) {
  apply_shadows(a);
  engine::settings().set_int(keys::kShadow, a);
  setBtnColor(btns_shadow, a);
}

void MenuConfig::btn_AntrostopicFilter(int a) {
  apply_anisotropic(a);
  engine::settings().set_int(keys::kAnisotropic, a);
  setBtnColor(btns_anisotropic, a);
}

void MenuConfig::btn_Antialiasing(int a) {
  // Rejected before anything is applied or stored, because the index is used directly on the
  // array.
  if (a < 0 || a >= static_cast<int>(antLArr.size())) return;
  engine::quality_settings().msaa = antLArr[a];
  engine::settings().set_int(keys::kAntialiasing, a);
  setBtnColor(btns_antialiasing, a);
}

void MenuConfig::btn_Resolucao(int a) {
  if (a < 0 || a >= static_cast<int>(setLArr.size())) return;
  engine::settings().set_int(keys::kResolution, a);
  apply_resolution(defaultResolution, setLArr[a]);
  setBtnColor(btns_resolucao, a);
}

void MenuConfig::btn_Quality(int a) {
  auto& q = engine::quality_settings();
  q.set_level(a);
  setBtnColor(btns_quality, a);
  auto& s = engine::settings();
  s.set_int(keys::kQuality, a);
  // Reads back what the level has set, so that the next load does not bring back the older
  // choices. The stored numbers are the enum values, which therefore have to match the button
  // order. The resolution is left alone.
  s.set_int(keys::kShadow, static_cast<int>(q.shadows));
  s.set_int(keys::kAntialiasing, antialiasingIndex());
  s.set_int(keys::kAnisotropic, static_cast<int>(q.anisotropic));
  setBtnColor(btns_shadow, static_cast<int>(q.shadows));
  setBtnColor(btns_antialiasing, antialiasingIndex());
  setBtnColor(btns_anisotropic, static_cast<int>(q.anisotropic));
}

int MenuConfig::antialiasingIndex() const {
  // Turns a sample count back into its button: 4 samples give button 2. Other counts, such as 0 or
  // 1, light the first button.
  switch (engine::quality_settings().msaa) {
    case 2: return 1;
    case 4: return 2;
    case 8: return 3;
    default: return 0;
  }
}

void MenuConfig::MudarSensiCam() {
  // InitializeSettings() reads the same key back, so the two must stay equal.
  if (SensibilidadeCamera) save_slider_value(*SensibilidadeCamera, OrbitCameraRig::kSensitivityKey, ExibirNum.get());
}

void MenuConfig::MudarValor(float amount) { nudge_slider(SensibilidadeCamera.get(), amount); }

}  // namespace game
