#pragma once
// The one look of every screen: colours, corner radii, type sizes and spacing that widgets take as defaults.

#include "engine/core/math.h"
#include "engine/ui/canvas.h"
#include "engine/ui/selectable.h"

namespace engine::ui {

/// Dark translucent rounded panels with one warm accent and large type. Sizes are canvas units on a canvas scaled
/// from the reference resolution, so a control of control_height stays a thumb's width on a phone.
struct Theme {
  Vec2 reference_resolution{1920, 1080};
  /// Every screen fits the reference rectangle, from 4:3 to 21:9; wider or taller displays get room at the sides.
  ScreenMatch screen_match = ScreenMatch::Expand;

  Color panel = Color::rgb(0x10151D, 0.88f);
  Color panel_raised = Color::rgb(0x1B222D, 0.94f);
  Color control = Color::rgb(0x2A3342, 1.0f);
  Color track = Color::rgb(0x3A4456, 1.0f);
  Color accent = Color::rgb(0xFFA630);
  Color on_accent = Color::rgb(0x1A1204);  ///< Text and icons drawn on the accent.
  Color text = Color::rgb(0xF3F5F8);
  Color text_dim = Color::rgb(0xA9B2C0);
  Color placeholder = Color::rgb(0x7E8898);
  Color outline = Color::rgb(0xFFC56E);  ///< The ring around the selected control.
  Color danger = Color::rgb(0xE5534B);

  float panel_radius = 32;
  float control_radius = 20;
  float outline_width = 5;
  float title_size = 60;
  float body_size = 40;
  float small_size = 30;
  float icon_size = 52;
  float spacing = 20;
  float padding = 36;
  float control_height = 120;  ///< At least 7 mm on a phone from 16:9 to 21:9: a thumb hits it.
  float control_min_width = 160;
  float toggle_box = 72;
  float slider_track = 16;
  float slider_handle = 64;

  /// The colour tints of a control drawn in `control` colour.
  ColorBlock control_colors() const;
  /// The tints of a control drawn in the accent colour.
  ColorBlock accent_colors() const;
};

}  // namespace engine::ui
