/*
 * Labels wait in one static list until a frame ends. Building the mesh reads the list without
 * emptying it, so the same labels can be built again. Text is laid out at scale 1, which makes
 * canvas units equal to pixels.
 */
#include "engine/ui/debug_label.h"

#include <vector>

#include "engine/ui/debug_labels.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

namespace {
struct Pending {
  engine::Rect rect;
  std::string text;
  float size;
  Color color;
  bool stale = false;  ///< Asked for in a frame that ended without drawing.
};
std::vector<Pending>& pending() {
  static std::vector<Pending> p;
  return p;
}
}  // namespace

void DebugLabel::label(const engine::Rect& screen_rect, std::string text, float size, Color color) {
  pending().push_back({screen_rect, std::move(text), size, color});
}

void build_debug_labels(MeshBuilder& mesh) {
  mesh.clear();
  mesh.scale = 1;
  mesh.alpha = 1;
  for (const auto& p : pending()) {
    TextStyle style;
    style.size = p.size;
    style.alignment = TextAnchor::UpperLeft;
    style.horizontal = HorizontalOverflow::Overflow;
    TextLayout l = layout_text(p.text, style, {p.rect.w, p.rect.h}, 1);
    emit_text(mesh, l, {p.rect.x, p.rect.y}, p.color);
  }
}

void clear_debug_labels() { pending().clear(); }

void end_debug_label_frame(bool drawn) {
  if (drawn) return clear_debug_labels();
  // Erasing must come before marking; the other way round, a label would go at the end of its
  // first undrawn frame.
  std::erase_if(pending(), [](const Pending& p) { return p.stale; });
  for (Pending& p : pending()) p.stale = true;
}
size_t debug_label_count() { return pending().size(); }

}  // namespace engine::ui
