/*
 * Answers the size questions behind automatic layout: which children take part, how many columns a
 * grid gets, and how large an element wants to be. preferred_size and group_preferred call each
 * other, so a nested group is measured from its innermost children outward. Nothing here moves or
 * resizes a rectangle.
 */
#include "engine/ui/layout.h"

#include <algorithm>

#include "engine/ui/canvas_tree.h"
#include "engine/ui/rect.h"

namespace engine::ui {

namespace {
// The function-local static is built on first use, so the query can be set even during static
// initialisation.
std::function<bool()>& right_to_left_query() {
  static std::function<bool()> query;
  return query;
}
}  // namespace

void set_rows_right_to_left(std::function<bool()> query) { right_to_left_query() = std::move(query); }
bool rows_right_to_left() { return right_to_left_query() && right_to_left_query()(); }

std::vector<Object*> layout_children(const Object& o) {
  std::vector<Object*> out;
  for (Object* c : o.children()) {
    if (!c->active() || !c->get<Rect>()) continue;
    if (auto* le = c->get<LayoutElement>(); le && le->ignore_layout) continue;
    out.push_back(c);
  }
  return out;
}

int grid_columns(const LayoutGroup& g, float width, size_t n) {
  if (g.constraint == GridConstraint::FixedColumnCount) return std::max(1, g.constraint_count);
  if (g.constraint == GridConstraint::FixedRowCount) {
    int rows = std::max(1, g.constraint_count);
    // Rounds up so that all cells fit: 7 cells in 3 rows need 3 columns.
    return std::max(1, static_cast<int>((n + rows - 1) / rows));
  }
  float inner = width - g.padding.left - g.padding.right;
  // The last column needs no gap after it, hence the added spacing: an inner width of 320 with
  // cells of 100 and gaps of 10 gives 330 / 110 = 3.
  return std::max(1, static_cast<int>(std::floor((inner + g.spacing) / (g.cell_size.x + g.spacing))));
}

namespace {

Vec2 group_preferred(const LayoutGroup& g, Object& o, float available_width) {
  auto kids = layout_children(o);
  Vec2 pad{g.padding.left + g.padding.right, g.padding.top + g.padding.bottom};
  if (g.kind == LayoutKind::Grid) {
    int cols = grid_columns(g, available_width, kids.size());
    int rows = static_cast<int>((kids.size() + cols - 1) / cols);
    return pad + Vec2{cols * g.cell_size.x + std::max(0, cols - 1) * g.spacing,
                      rows * g.cell_size.y + std::max(0, rows - 1) * g.spacing};
  }
  bool vertical = g.kind == LayoutKind::Vertical;
  Vec2 total{0, 0};
  float inner_width = available_width - pad.x;
  for (Object* c : kids) {
    // Only a column passes its inner width down; in a row, each child is asked with -1 as the
    // width.
    Vec2 p = preferred_size(*c, vertical ? inner_width : -1);
    if (vertical) {
      total.x = std::max(total.x, p.x);
      total.y += p.y;
    } else {
      total.x += p.x;
      total.y = std::max(total.y, p.y);
    }
  }
  float gaps = kids.empty() ? 0 : g.spacing * static_cast<float>(kids.size() - 1);
  (vertical ? total.y : total.x) += gaps;
  // A column of 100x20 and 80x30 children, with spacing 5 and padding 10 on every side, asks for
  // 120x75.
  return total + pad;
}

}  // namespace

Vec2 min_size(Object& o) {
  auto* le = o.get<LayoutElement>();
  return {le ? std::max(0.0f, le->min_width) : 0, le ? std::max(0.0f, le->min_height) : 0};
}

Vec2 preferred_size(Object& o, float available_width) {
  Vec2 size{-1, -1};
  auto* le = o.get<LayoutElement>();
  if (le) size = {le->preferred_width, le->preferred_height};
  // Each axis is settled separately: the LayoutElement's value wins, then the content's, then the
  // current size. An enabled group hides the object's own graphic from this choice.
  if (size.x < 0 || size.y < 0) {
    Vec2 content{-1, -1};
    if (auto* g = o.get<LayoutGroup>(); g && g->enabled()) {
      content = group_preferred(*g, o, available_width);
    } else if (auto* gr = o.get<Graphic>(); gr && gr->enabled()) {
      content = gr->preferred_size(available_width);
    }
    auto* r = o.get<Rect>();
    Vec2 current = r ? Vec2{r->rect().w, r->rect().h} : Vec2{0, 0};
    // With coinciding anchors the size doesn't depend on the parent, so size_delta can stand in
    // for a width that is still zero.
    if (r && r->rect().w <= 0 && r->anchor_min == r->anchor_max) current = r->size_delta;
    if (size.x < 0) size.x = content.x >= 0 ? content.x : current.x;
    if (size.y < 0) size.y = content.y >= 0 ? content.y : current.y;
  }
  // The minimum has the last word: a preferred width of 50 with a minimum of 80 gives 80.
  return glm::max(size, min_size(o));
}

}  // namespace engine::ui
