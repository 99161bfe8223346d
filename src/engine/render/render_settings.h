#pragma once
// The world's look (sky, ambient light, haze) and the quality of drawing; both change at run time.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/light.h"

namespace engine {

/// The sky, the sun, the ambient light and the haze of the loaded world.
struct RenderSettings {
  Color sky_top = Color::rgb(0x3d7fd6);
  Color sky_horizon = Color::rgb(0xbfd8ee);
  Color sky_ground = Color::rgb(0x8a8f93);
  float sun_size = 1.5f;      ///< Degrees of the sun disc.
  float cloud_cover = 0.45f;  ///< 0 clear .. 1 overcast.
  float cloud_speed = 2.0f;   ///< Metres per second of drift at the cloud layer.
  Ref<Light> sun;             ///< The directional light; the sky's sun disc and the shadows follow it.
  // Cool light from the sky against the warm sun: what lies in shade turns a little blue.
  Color ambient_sky = Color::rgb(0x86a6d6);
  Color ambient_equator = Color::rgb(0x8e9aa8);
  Color ambient_ground = Color::rgb(0x6e6354);
  float ambient_intensity = 0.85f;
  bool fog = true;
  Color fog_color = Color::rgb(0xc4d6e6);
  float fog_start = 60.0f;  ///< Metres.
  float fog_end = 400.0f;   ///< Metres: beyond this only haze is seen.

  /// The sun light, or else the first enabled directional light.
  Light* sun_light() const;
};
RenderSettings& render_settings();

/// One named set of drawing quality.
struct QualityLevel {
  std::string name;
  ShadowMode shadows = ShadowMode::None;
  int msaa = 0;                   ///< Samples: 0, 2, 4 or 8.
  int anisotropy = 1;             ///< Samples of anisotropic filtering; 1 is off.
  float shadow_distance = 60.0f;  ///< Metres from the camera that shadows reach.
  int shadow_resolution = 2048;   ///< Pixels of the square shadow map.
};

enum class AnisotropicMode { Off, On, ForcedOn };

/// The current drawing quality: the chosen level's values, each of which may be changed on its own afterwards.
struct QualitySettings {
  std::vector<QualityLevel> levels;
  ShadowMode shadows = ShadowMode::None;
  int msaa = 0;
  AnisotropicMode anisotropic = AnisotropicMode::Off;
  int anisotropy = 1;  ///< Samples when the mode is on.
  float shadow_distance = 60.0f;
  int shadow_resolution = 2048;
  float render_scale = 1.0f;  ///< 0.1..1: draw into a smaller target and stretch it over the screen.

  QualitySettings();
  int level() const { return level_; }
  /// Selects a level and takes its values; an index outside the list is clamped.
  void set_level(int index);
  const std::string& level_name() const;
  /// The anisotropy a texture asking for `wanted` gets.
  int anisotropy_for(int wanted) const;

 private:
  int level_ = 0;
};
QualitySettings& quality_settings();

}  // namespace engine
