#pragma once
// Canvases: the roots of interface trees, drawn over the screen or standing in the world.

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine::ui {

enum class RenderMode { ScreenOverlay, World };

/// The root of an interface tree. A screen canvas covers the display and draws over the 3D view in sort order; a
/// world canvas is a flat panel placed by its object's transform (name tags, signs).
class Canvas final : public Component {
 public:
  RenderMode render_mode = RenderMode::ScreenOverlay;
  int sort_order = 0;                  ///< Higher draws later, on top, and is hit first.
  float world_units_per_unit = 0.01f;  ///< Metres per canvas unit, for a world canvas.
  float world_pixels_per_unit = 2;     ///< Glyph pixels per canvas unit, for a world canvas's text.

  /// Canvas units to screen pixels, from the scaler if the object has one (1 otherwise).
  float scale_factor() const { return scale_factor_; }

  /// The view-projection of the camera that world canvases are seen through.
  static void set_world_view_projection(const Mat4& view_projection);
  static const Mat4& world_view_projection();

 private:
  friend class LayoutPass;
  void on_load() override;
  float scale_factor_ = 1;
};

enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize };
/// How a scaled canvas meets a display whose shape differs from the reference.
enum class ScreenMatch {
  MatchWidthOrHeight,  ///< Blends the two by `match`.
  Expand,              ///< The whole reference rectangle stays on screen; the spare room goes to one side.
  Shrink,              ///< The reference rectangle covers the screen; it may be cut on one side.
};

/// Scales a screen canvas so that a layout made for one reference resolution holds on every display.
class CanvasScaler final : public Component {
 public:
  ScaleMode mode = ScaleMode::ScaleWithScreenSize;
  Vec2 reference_resolution{1920, 1080};  ///< Canvas units that the reference display spans.
  ScreenMatch screen_match = ScreenMatch::MatchWidthOrHeight;
  float match = 0.5f;        ///< 0 follows the width, 1 the height, between blends them.
  float constant_scale = 1;  ///< For ConstantPixelSize.

  /// Pixels per canvas unit on a display of this size.
  float scale_for(Vec2 screen) const;
};

/// Fades a subtree and decides whether it takes input.
class CanvasGroup final : public Component {
 public:
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
  bool ignore_parent_groups = false;
};

/// The product of the canvas groups from an object up to its canvas: alpha, interactable, blocks raycasts.
struct GroupState {
  float alpha = 1;
  bool interactable = true;
  bool blocks_raycasts = true;
};
GroupState group_state(const Object& object);

}  // namespace engine::ui
