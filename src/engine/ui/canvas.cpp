/*
 * Turns a screen size into canvas units and folds the canvas groups above an object into one
 * state. The view-projection is one matrix shared by all world canvases, the identity until it is
 * set.
 */
#include "engine/ui/canvas.h"

#include "engine/ui/rect.h"

namespace engine::ui {

namespace {
Mat4& world_vp() {
  static Mat4 m{1};
  return m;
}
}  // namespace

void Canvas::set_world_view_projection(const Mat4& view_projection) { world_vp() = view_projection; }
const Mat4& Canvas::world_view_projection() { return world_vp(); }

void Canvas::on_load() {
  if (!object().get<Rect>()) object().add<Rect>();
}

float CanvasScaler::scale_for(Vec2 screen) const {
  if (mode == ScaleMode::ConstantPixelSize) return constant_scale;
  if (reference_resolution.x <= 0 || reference_resolution.y <= 0 || screen.x <= 0 || screen.y <= 0) return 1;
  float kw = screen.x / reference_resolution.x, kh = screen.y / reference_resolution.y;
  if (screen_match == ScreenMatch::Expand) return std::min(kw, kh);
  if (screen_match == ScreenMatch::Shrink) return std::max(kw, kh);
  // Blend in log space so that halving one side and doubling the other meet at 1.
  float lw = std::log2(kw), lh = std::log2(kh);
  // With a 1920x1080 reference, a 3840x1080 screen has logs 1 and 0, so match 0.5 gives 2^0.5,
  // about 1.41.
  return std::exp2(lerp_unclamped(lw, lh, clamp01(match)));
}

GroupState group_state(const Object& object) {
  GroupState s;
  for (const Object* o = &object; o; o = o->parent()) {
    for (auto* g : o->get_all<CanvasGroup>()) {
      if (!g->enabled()) continue;
      s.alpha *= g->alpha;
      s.interactable = s.interactable && g->interactable;
      s.blocks_raycasts = s.blocks_raycasts && g->blocks_raycasts;
      if (g->ignore_parent_groups) return s;
    }
    // The canvas's own groups are already folded in when the walk stops here.
    if (o->get<Canvas>()) break;
  }
  return s;
}

}  // namespace engine::ui
