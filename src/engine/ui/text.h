#pragma once
// Text on a canvas: UTF-8 in any of the game's languages, and icons by name.

#include <string>

#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine::ui {

/// A block of text shaped with font fallback and right-to-left support, wrapped and aligned in its rectangle.
class Text : public Graphic {
 public:
  std::string text;
  TextStyle style;
  bool outline = false;
  Color outline_color{0, 0, 0, 0.85f};
  float outline_width = 1.5f;  ///< Canvas units.
  bool shadow = false;
  Color shadow_color{0, 0, 0, 0.5f};
  Vec2 shadow_offset{2, -2};  ///< Canvas units.

  Text() { raycast_target = false; }
  void set(std::string value) { text = std::move(value); }
  const std::string& get() const { return text; }

  /// The font size after best fit, canvas units (valid after a layout).
  float rendered_size() const { return layout_.size; }
  const TextLayout& layout() const { return layout_; }
  /// Horizontal position of the caret before a byte offset of the text, canvas units from the left of the rect.
  float caret_x(size_t byte_offset) const;
  /// The text as drawn (an input field may mask it).
  virtual std::string shown_text() const { return text; }

  void populate(MeshBuilder& mesh, const engine::Rect& rect) override;
  Vec2 preferred_size(float available_width) override;
  /// Lays out for a rectangle size at a scale, reusing the last result when nothing changed.
  const TextLayout& relayout(Vec2 box, float scale);

 private:
  TextLayout layout_;
  std::string laid_text_;
  TextStyle laid_style_;
  Vec2 laid_box_{-1, -1};
  float laid_scale_ = 0;
  // The last preferred-size question and its answer; layout groups ask every frame.
  std::string sized_text_;
  TextStyle sized_style_;
  float sized_width_ = -2, sized_scale_ = 0;
  Vec2 sized_{0, 0};
};

/// An icon from the icon font, chosen by its ligature name ("local_gas_station").
class Icon final : public Text {
 public:
  Icon() {
    style.font = FontStyle::Icons;
    style.horizontal = HorizontalOverflow::Overflow;
  }
  /// The symbol, with an arrow along a row turned round while rows run right to left.
  std::string shown_text() const override;
};

}  // namespace engine::ui
