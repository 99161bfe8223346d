#pragma once
// Automatic placement of children in rows, columns and grids, and rectangles that fit their content.

#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/world.h"

namespace engine::ui {

/// Overrides the sizes that layout groups read from an element. Negative values mean "no opinion".
class LayoutElement final : public Component {
 public:
  bool ignore_layout = false;
  float min_width = -1, min_height = -1;              ///< Canvas units.
  float preferred_width = -1, preferred_height = -1;  ///< Canvas units.
  float flexible_width = -1, flexible_height = -1;    ///< Shares of the space left over.
};

/// Padding inside a layout group, canvas units.
struct Padding {
  float left = 0, right = 0, top = 0, bottom = 0;
};

enum class LayoutKind { Vertical, Horizontal, Grid };
enum class GridConstraint { Flexible, FixedColumnCount, FixedRowCount };

/// Places its active children one after another (vertical, horizontal) or in cells (grid).
class LayoutGroup final : public Component {
 public:
  LayoutKind kind = LayoutKind::Vertical;
  Padding padding;
  float spacing = 0;  ///< Canvas units between children (both axes for a grid).
  /// Where the children sit when they take less room than the group: 0 upper left … 8 lower right.
  int child_alignment = 0;
  bool control_child_width = true;  ///< Sets the children's widths from their preferred sizes.
  bool control_child_height = true;
  bool force_expand_width = true;  ///< Children share all the room along that axis.
  bool force_expand_height = false;
  Vec2 cell_size{100, 100};  ///< Grid only.
  GridConstraint constraint = GridConstraint::Flexible;
  int constraint_count = 2;

  LayoutGroup() = default;
  explicit LayoutGroup(LayoutKind k) : kind(k) {}
};

enum class FitMode { Unconstrained, MinSize, PreferredSize };

/// Resizes its own rectangle to its content's preferred size (a list that grows with its rows).
class ContentSizeFitter final : public Component {
 public:
  FitMode horizontal_fit = FitMode::Unconstrained;
  FitMode vertical_fit = FitMode::PreferredSize;
};

/// Clips the drawing and the hits of everything under it to its rectangle.
class RectMask final : public Component {};

/// Clips like a RectMask, to the rectangle of its own graphic, which it may hide.
class Mask final : public Component {
 public:
  bool show_mask_graphic = true;
};

/// Rows and grids place their children from the right while `query` says so (for a right-to-left language);
/// without one they run from the left. Columns are not affected.
void set_rows_right_to_left(std::function<bool()> query);
bool rows_right_to_left();

/// The active children with rectangles that a layout group places, in order.
std::vector<Object*> layout_children(const Object& object);
/// How many columns a grid group makes in a rectangle of this width with n cells.
int grid_columns(const LayoutGroup& group, float width, size_t n);

/// The preferred size of an element as layout groups see it, canvas units.
Vec2 preferred_size(Object& object, float available_width);
/// The minimum size of an element, from its LayoutElement (zero otherwise).
Vec2 min_size(Object& object);

}  // namespace engine::ui
