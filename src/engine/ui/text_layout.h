#pragma once
// Breaking and placing shaped lines inside a rectangle; shared by texts and the debug label.

#include <string>
#include <vector>

#include "engine/ui/font.h"
#include "engine/ui/mesh_builder.h"

namespace engine::ui {

enum class TextAnchor {
  UpperLeft,
  UpperCenter,
  UpperRight,
  MiddleLeft,
  MiddleCenter,
  MiddleRight,
  LowerLeft,
  LowerCenter,
  LowerRight
};
enum class HorizontalOverflow { Wrap, Overflow };
enum class VerticalOverflow { Truncate, Overflow };

struct TextStyle {
  float size = 32;  ///< Canvas units.
  FontStyle font = FontStyle::Regular;
  TextAnchor alignment = TextAnchor::MiddleCenter;
  HorizontalOverflow horizontal = HorizontalOverflow::Wrap;
  VerticalOverflow vertical = VerticalOverflow::Overflow;
  float line_spacing = 1;
  bool best_fit = false;
  float min_size = 10;
  float max_size = 40;
  bool operator==(const TextStyle&) const = default;
};

/// A glyph placed by the layout: its pen position in canvas units from the rectangle's bottom left.
struct PlacedGlyph {
  int face;
  uint32_t glyph;
  Vec2 pen;
  float advance;  ///< Canvas units.
  uint32_t cluster;
};

struct PlacedLine {
  float x = 0, baseline = 0, width = 0;  ///< Canvas units.
  uint32_t first_byte = 0, end_byte = 0;
  bool rtl = false;
};

struct TextLayout {
  std::vector<PlacedGlyph> glyphs;
  std::vector<PlacedLine> lines;
  int pixel_size = 0;  ///< Pixels of the glyphs.
  float size = 0;      ///< Canvas units of the font after best fit.
  Vec2 extent{0, 0};   ///< Widest line and total height, canvas units.
  float line_height = 0;
  float scale = 1;  ///< Pixels per canvas unit it was made for.
};

/// Lays text out in a box of canvas units; scale is pixels per canvas unit.
TextLayout layout_text(const std::string& text, const TextStyle& style, Vec2 box, float scale);
/// Adds the quads of a layout placed at origin (the box's bottom left).
void emit_text(MeshBuilder& mesh, const TextLayout& layout, Vec2 origin, const Color& color);

}  // namespace engine::ui
