/*
 * Rebuilds the list of laid-out canvases from scratch on each run, working from the top down. A
 * canvas gets its scale and root rectangle, then a recursive walk stores each object's rectangle,
 * lists its graphics and lets layout groups and fitters rewrite the child rects before it descends
 * into them. Clip, alpha and raycast state travel down by value, so one branch cannot affect its
 * siblings. Sorting comes last, once no walk holds a pointer into the list.
 */
#include "engine/ui/canvas_tree.h"

#include <algorithm>

#include "engine/ui/layout.h"
#include "engine/ui/rect.h"
#include "engine/ui/text.h"

namespace engine::ui {

namespace {

// The one list behind run() and frames(); the next run replaces what a kept reference shows.
std::vector<CanvasFrame>& frame_list() {
  static std::vector<CanvasFrame> frames;
  return frames;
}

struct WalkState {
  // Points into the frame list, so it holds only until the next push_back; each walk ends before
  // that.
  CanvasFrame* frame;
  Canvas* canvas;
  engine::Rect clip;
  bool clipped = false;
  float alpha = 1;
  bool blocks = true;
};

// Rectangles that do not meet give a zero width or height, never a negative one.
engine::Rect intersect(const engine::Rect& a, const engine::Rect& b) {
  float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
  float x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
  return {x0, y0, std::max(0.0f, x1 - x0), std::max(0.0f, y1 - y0)};
}

// Puts a child's lower-left corner at lo (canvas units) with this size, relative to the parent's rectangle.
void place(Object& child, const engine::Rect& parent, Vec2 lo, Vec2 size) {
  Rect& r = *child.get<Rect>();
  r.anchor_min = r.anchor_max = {0, 0};
  r.size_delta = size;
  // With both anchors on the parent's lower-left corner, this is the pivot's offset from it: lo
  // 110, width 40, pivot 0.5 and parent x 100 give 30.
  r.anchored_position = lo + size * r.pivot - Vec2{parent.x, parent.y};
}

// A lower-left corner reflected across the parent's vertical centre line, for rows that run right to left.
Vec2 mirrored(Vec2 lo, Vec2 size, const engine::Rect& parent) {
  // In a parent from 0 to 100, a box at 10 that is 20 wide moves to 70, which keeps its gap of 10
  // on the other side.
  return {2 * parent.x + parent.w - lo.x - size.x, lo.y};
}

void arrange_grid(const LayoutGroup& g, const std::vector<Object*>& kids, const engine::Rect& rect) {
  const bool rtl = rows_right_to_left();
  const Padding& p = g.padding;
  int cols = grid_columns(g, rect.w, kids.size());
  // Unfilled columns must not count in the used width, or alignment would be off; the floor of 1
  // keeps the division below valid with no children.
  cols = std::min<int>(cols, std::max<size_t>(1, kids.size()));
  int rows = static_cast<int>((kids.size() + cols - 1) / cols);
  Vec2 used{cols * g.cell_size.x + (cols - 1) * g.spacing, rows * g.cell_size.y + (rows - 1) * g.spacing};
  Vec2 inner{rect.w - p.left - p.right, rect.h - p.top - p.bottom};
  // Alignment counts in rows of three from the upper left: 5 gives ax 1 (right) and ay 0.5
  // (middle).
  float ax = (g.child_alignment % 3) * 0.5f, ay = (g.child_alignment / 3) * 0.5f;
  float left = rect.x + p.left + (inner.x - used.x) * ax;
  float top = rect.y + rect.h - p.top - (inner.y - used.y) * ay;
  for (size_t i = 0; i < kids.size(); ++i) {
    int c = static_cast<int>(i) % cols, r = static_cast<int>(i) / cols;
    // y grows upward and lo is a lower edge, so with cells 50 high and spacing 10, row 1 lies at
    // top - 110.
    Vec2 lo{left + c * (g.cell_size.x + g.spacing), top - (r + 1) * g.cell_size.y - r * g.spacing};
    place(*kids[i], rect, rtl ? mirrored(lo, g.cell_size, rect) : lo, g.cell_size);
  }
}

// Serves both directions by indexing sizes with main and cross. The first loop gathers sizes and
// weights, spare room is then shared out, and the second loop places the children.
void arrange_line(const LayoutGroup& g, const std::vector<Object*>& kids, const engine::Rect& rect) {
  bool vertical = g.kind == LayoutKind::Vertical;
  const bool rtl = !vertical && rows_right_to_left();
  const Padding& p = g.padding;
  Vec2 inner{rect.w - p.left - p.right, rect.h - p.top - p.bottom};
  int main = vertical ? 1 : 0, cross = 1 - main;
  bool control_main = vertical ? g.control_child_height : g.control_child_width;
  bool control_cross = vertical ? g.control_child_width : g.control_child_height;
  bool expand_main = vertical ? g.force_expand_height : g.force_expand_width;
  bool expand_cross = vertical ? g.force_expand_width : g.force_expand_height;

  std::vector<Vec2> sizes;
  std::vector<float> flex;
  float total = 0, total_flex = 0;
  for (Object* c : kids) {
    Vec2 pref = preferred_size(*c, vertical ? inner.x : -1);
    Vec2 cur = c->get<Rect>()->size_delta;
    Vec2 s;
    // An uncontrolled axis keeps size_delta, which equals the real size once place() has put both
    // anchors on one point.
    s[main] = control_main ? pref[main] : cur[main];
    s[cross] = control_cross ? (expand_cross ? inner[cross] : std::min(pref[cross], inner[cross])) : cur[cross];
    auto* le = c->get<LayoutElement>();
    float f = le ? (vertical ? le->flexible_height : le->flexible_width) : -1;
    // A child with no layout element, or a negative weight in it, follows the group's force-expand
    // setting.
    if (f < 0) f = expand_main ? 1 : 0;
    flex.push_back(f);
    total_flex += f;
    total += s[main];
    sizes.push_back(s);
  }
  total += kids.empty() ? 0 : g.spacing * static_cast<float>(kids.size() - 1);
  float spare = inner[main] - total;
  // Shares spare room by weight: 60 left over with weights 1 and 2 adds 20 and 40. Overfull lines
  // are not shrunk; they start at the padding and run past the far end.
  if (control_main && spare > 0 && total_flex > 0) {
    for (size_t i = 0; i < kids.size(); ++i) sizes[i][main] += spare * flex[i] / total_flex;
    total = inner[main];
    spare = 0;
  }
  float ax = (g.child_alignment % 3) * 0.5f, ay = (g.child_alignment / 3) * 0.5f;
  // Main axis runs down for a column and right for a row.
  float cursor =
      vertical ? rect.y + rect.h - p.top - std::max(0.0f, spare) * ay : rect.x + p.left + std::max(0.0f, spare) * ax;
  for (size_t i = 0; i < kids.size(); ++i) {
    Vec2 s = sizes[i];
    Vec2 lo;
    if (vertical) {
      cursor -= s.y;
      lo = {rect.x + p.left + (inner.x - s.x) * ax, cursor};
      cursor -= g.spacing;
    } else {
      lo = {cursor, rect.y + p.bottom + (inner.y - s.y) * (1 - ay)};
      cursor += s.x + g.spacing;
      // Only the placed corner is mirrored; the cursor still advances rightward, so the first
      // child ends up rightmost.
      if (rtl) lo = mirrored(lo, s, rect);
    }
    place(*kids[i], rect, lo, s);
  }
}

void apply_fitter(Object& o, Rect& r, const engine::Rect& parent) {
  auto* f = o.get<ContentSizeFitter>();
  if (!f || !f->enabled()) return;
  engine::Rect now = r.place_in(parent);
  Vec2 pref = preferred_size(o, now.w);
  Vec2 mins = min_size(o);
  // size_delta is added to what the anchors already span: anchors 0 to 1 in a parent 300 wide with
  // a preferred width of 120 need -180.
  Vec2 span = (r.anchor_max - r.anchor_min) * Vec2{parent.w, parent.h};
  if (f->horizontal_fit != FitMode::Unconstrained)
    r.size_delta.x = (f->horizontal_fit == FitMode::MinSize ? mins.x : pref.x) - span.x;
  if (f->vertical_fit != FitMode::Unconstrained)
    r.size_delta.y = (f->vertical_fit == FitMode::MinSize ? mins.y : pref.y) - span.y;
}

}  // namespace

class LayoutWalker {
 public:
  static void walk(Object& o, Rect& r, const engine::Rect& rect, Vec2 parent_size, WalkState s) {
    r.rect_ = rect;
    r.scale_ = s.frame->scale;
    r.canvas_ = s.canvas;
    r.parent_size_ = parent_size;
    r.laid_position_ = r.anchored_position;
    for (auto* g : o.get_all<CanvasGroup>()) {
      if (!g->enabled()) continue;
      if (g->ignore_parent_groups) {
        // Drops only what came from above: under a parent at 0.5, a group with alpha 0.8 gives
        // 0.8, not 0.4.
        s.alpha = 1;
        s.blocks = true;
      }
      s.alpha *= g->alpha;
      s.blocks = s.blocks && g->blocks_raycasts;
    }
    auto* mask = o.get<Mask>();
    for (auto* g : o.get_all<Graphic>()) {
      if (!g->active_and_enabled()) continue;
      bool visible = !(mask && mask->enabled() && !mask->show_mask_graphic);
      // Texts lay out here, with or without drawing, so that sizes, best fit and carets are known headless too.
      if (auto* t = dynamic_cast<Text*>(g)) t->relayout({rect.w, rect.h}, s.frame->scale);
      s.frame->items.push_back({g, rect, s.clip, s.clipped, s.alpha, s.blocks, visible});
    }
    auto* rect_mask = o.get<RectMask>();
    // Comes after the object's own graphics are listed, so a mask clips its children but not
    // itself.
    if ((mask && mask->enabled()) || (rect_mask && rect_mask->enabled())) {
      s.clip = s.clipped ? intersect(s.clip, rect) : rect;
      s.clipped = true;
    }
    if (auto* g = o.get<LayoutGroup>(); g && g->enabled()) {
      auto kids = layout_children(o);
      if (g->kind == LayoutKind::Grid)
        arrange_grid(*g, kids, rect);
      else
        arrange_line(*g, kids, rect);
    }
    for (Object* child : o.children()) {
      if (!child->active()) continue;
      Rect* cr = child->get<Rect>();
      if (!cr) continue;
      // Runs after the group has arranged the children and before place_in reads the rect, so a
      // child's fitter has the last word on its size.
      apply_fitter(*child, *cr, rect);
      walk(*child, *cr, cr->place_in(rect), {rect.w, rect.h}, s);
    }
  }
};

void LayoutPass::run(Vec2 screen) {
  auto& frames = frame_list();
  frames.clear();
  for (Canvas* c : world().find_all<Canvas>()) {
    // A canvas below an active one gets no frame; the outer canvas's walk covers its object.
    bool nested = false;
    for (Object* p = c->object().parent(); p && !nested; p = p->parent())
      if (auto* pc = p->get<Canvas>(); pc && pc->active_and_enabled()) nested = true;
    Rect* r = c->object().get<Rect>();
    if (nested || !r) continue;
    CanvasFrame f;
    f.canvas = c;
    f.mode = c->render_mode;
    f.sort_order = c->sort_order;
    engine::Rect root;
    if (c->render_mode == RenderMode::ScreenOverlay) {
      auto* scaler = c->object().get<CanvasScaler>();
      f.scale = scaler && scaler->enabled() ? scaler->scale_for(screen) : 1;
      root = {0, 0, screen.x / f.scale, screen.y / f.scale};
    } else {
      f.scale = c->world_pixels_per_unit;
      // Against an empty parent at the origin the anchors have no effect, leaving position, pivot
      // and size_delta.
      root = r->place_in({0, 0, 0, 0});
    }
    c->scale_factor_ = f.scale;
    frames.push_back(std::move(f));
    WalkState s{&frames.back(), c};
    LayoutWalker::walk(c->object(), *r, root, {root.w, root.h}, s);
  }
  // World canvases come before screen ones whatever their sort order; equal orders keep the order
  // in which they were found.
  std::stable_sort(frames.begin(), frames.end(), [](const CanvasFrame& a, const CanvasFrame& b) {
    bool as = a.mode == RenderMode::ScreenOverlay, bs = b.mode == RenderMode::ScreenOverlay;
    return as != bs ? bs : a.sort_order < b.sort_order;
  });
}

const std::vector<CanvasFrame>& LayoutPass::frames() { return frame_list(); }

}  // namespace engine::ui
