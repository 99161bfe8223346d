#pragma once
// Shaping text in the nine languages through a chain of fallback fonts, and the glyph atlas that draws it.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

/// Which chain of faces a text uses. Icons takes ligature names such as "two_wheeler".
enum class FontStyle { Regular, Bold, Icons };

/// One shaped glyph; positions in pixels from the start of the line, y up.
struct ShapedGlyph {
  uint32_t glyph = 0;  ///< Glyph id in its face.
  int face = 0;        ///< Index of the face (see face_name).
  float x = 0, y = 0;  ///< Pen position plus offset.
  float advance = 0;
  uint32_t cluster = 0;  ///< Byte offset of the text that made it.
};

/// A line in visual order, left to right on screen.
struct ShapedRun {
  std::vector<ShapedGlyph> glyphs;
  float width = 0;   ///< Pixels.
  bool rtl = false;  ///< The line's direction, from its first strong character.
};

struct LineMetrics {
  float ascender = 0;   ///< Pixels above the baseline.
  float descender = 0;  ///< Pixels below it (negative).
  float height = 0;     ///< Baseline to baseline.
};

/// Shapes one line of UTF-8 at a pixel size; each character takes the first face of the chain that has it.
ShapedRun shape_text(std::string_view utf8, int pixel_size, FontStyle style = FontStyle::Regular);
LineMetrics line_metrics(int pixel_size, FontStyle style = FontStyle::Regular);
/// The family name of a face, for logs and checks.
std::string face_name(int face);
/// Whether the fonts could be opened; without them texts lay out empty.
bool fonts_available();

/// A glyph rasterised into the atlas: where it lies and how it sits on the pen position, in pixels.
struct AtlasGlyph {
  engine::Rect uv;
  float left = 0, top = 0, width = 0, height = 0;
};
/// Finds or rasterises a glyph; nothing for a glyph without pixels (a space).
std::optional<AtlasGlyph> atlas_glyph(int face, uint32_t glyph, int pixel_size);

/// The single-channel atlas that every text draws from.
struct GlyphAtlasPixels {
  int size = 0;  ///< Width and height in pixels.
  const std::vector<uint8_t>* pixels = nullptr;
  uint64_t version = 0;
};
GlyphAtlasPixels glyph_atlas();

/// UTF-8 to code points, with the byte offset where each starts. Invalid bytes read as U+FFFD.
struct CodePoint {
  char32_t value;
  uint32_t offset;
  uint32_t length;
};
std::vector<CodePoint> decode_utf8(std::string_view text);

}  // namespace engine::ui
