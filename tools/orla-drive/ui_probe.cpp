/*
 * Reads the UI's laid-out frames to report what is drawn and to find points for simulated input.
 * The text and control reports both filter graphics through drawn(), by way of each_drawn().
 * find_clickable() uses the same filter to choose a control, then raycasts at its centre to
 * confirm that a press would reach it. find_touchable() goes by the object's active state instead,
 * and raycasts only for a landing.
 */
#include "orla-drive/ui_probe.h"

#include "engine/core/display.h"
#include "engine/ui/canvas_tree.h"
#include "engine/ui/event_system.h"
#include "engine/ui/rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"

namespace drive {

namespace ui = engine::ui;

namespace {

engine::Rect screen() {
  return {0, 0, static_cast<float>(engine::display().width), static_cast<float>(engine::display().height)};
}

// The comparisons are strict, so rectangles that only share an edge do not overlap: x 0 to 10
// against x 10 to 15 is false.
bool overlaps(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

/// Whether the graphic is drawn this frame, on screen, not clipped away and not see-through.
bool drawn(const ui::CanvasFrame& frame, const ui::DrawItem& item) {
  if (!item.visible || !item.graphic) return false;
  // The two alphas multiply, so 0.1 on the item and 0.1 on the graphic give 0.01, which counts as
  // unseen.
  if (item.alpha * item.graphic->drawn_color().a < 0.02f) return false;
  engine::Rect r = item.rect;
  if (item.clipped && !overlaps(r, item.clip)) return false;
  if (frame.mode != engine::ui::RenderMode::ScreenOverlay) return true;
  // Item rects are in canvas units and the screen is in pixels. At scale 2, an item at x 1000
  // starts at pixel 2000, outside a screen 1920 wide.
  engine::Rect px{r.x * frame.scale, r.y * frame.scale, r.w * frame.scale, r.h * frame.scale};
  return overlaps(px, screen());
}

template <typename F>
void each_drawn(F&& fn) {
  for (const auto& frame : ui::LayoutPass::frames())
    for (const auto& item : frame.items)
      if (drawn(frame, item)) fn(*item.graphic);
}

std::string caption_of(const ui::Selectable& s) {
  // Icon is a kind of Text, so it has to be skipped for the caption to be words. Without any other
  // text the caption is empty.
  for (ui::Text* t : s.object().get_all_in_children<ui::Text>())
    if (!dynamic_cast<ui::Icon*>(t)) return t->text;
  return {};
}

bool is_drawn(const engine::Object& o) {
  bool found = false;
  // A control may draw nothing itself, so a drawn graphic on any descendant counts too.
  each_drawn([&](ui::Graphic& g) { found = found || &g.object() == &o || g.object().is_child_of(o); });
  return found;
}

/// Whether a press at the point lands on the object or one of its children.
bool uncovered(const engine::Object& o, engine::Vec2 point, const std::string& target, std::string& error) {
  ui::Graphic* hit = ui::EventSystem::current().raycast(point);
  if (hit && (&hit->object() == &o || hit->object().is_child_of(o))) return true;
  error = "\"" + target + "\" is covered" + (hit ? " by " + hit->name() : std::string());
  return false;
}

}  // namespace

nlohmann::json visible_texts() {
  nlohmann::json out = nlohmann::json::array();
  each_drawn([&](ui::Graphic& g) {
    if (auto* t = dynamic_cast<ui::Text*>(&g); t && !dynamic_cast<ui::Icon*>(t) && !t->text.empty())
      out.push_back(t->text);
  });
  return out;
}

nlohmann::json visible_controls() {
  nlohmann::json out = nlohmann::json::array();
  for (ui::Selectable* s : engine::world().find_all<ui::Selectable>()) {
    if (!is_drawn(s->object())) continue;
    out.push_back({{"name", s->name()}, {"caption", caption_of(*s)}, {"interactable", s->is_interactable()}});
  }
  return out;
}

bool find_clickable(const std::string& target, engine::Vec2& point, std::string& error) {
  ui::Selectable* found = nullptr;
  // Captions are tried on every control before any name, so a control captioned "Play" wins over
  // one merely named "Play", whatever their order.
  for (int pass = 0; pass < 2 && !found; ++pass)
    for (ui::Selectable* s : engine::world().find_all<ui::Selectable>())
      if ((pass == 0 ? caption_of(*s) : s->name()) == target && is_drawn(s->object())) {
        found = s;
        break;
      }
  if (!found) {
    error = "no visible control \"" + target + "\"";
    return false;
  }
  if (!found->is_interactable()) {
    error = "\"" + target + "\" is locked";
    return false;
  }
  auto* rect = found->object().get<ui::Rect>();
  if (!rect) {
    error = "\"" + target + "\" has no place on screen";
    return false;
  }
  // The point is filled in before the cover check, so it is set even when that check returns
  // false.
  point = rect->screen_rect().center();
  return uncovered(found->object(), point, target, error);
}

bool find_touchable(const std::string& target, bool landing, engine::Vec2& point, std::string& error) {
  for (ui::Rect* rect : engine::world().find_all<ui::Rect>()) {
    if (rect->object().name != target || !rect->object().active()) continue;
    point = rect->screen_rect().center();
    // The first active match decides the result; a covered one does not lead to a search for
    // another.
    return !landing || uncovered(rect->object(), point, target, error);
  }
  error = "no shown element \"" + target + "\"";
  return false;
}

}  // namespace drive
