/*
 * Paints square RGBA textures and wraps them as sprites, either by copying one glyph's coverage
 * out of the font atlas or by asking a function for the alpha at each pixel. In both cases the
 * colour is constant over the visible part and only the alpha shapes the picture.
 */
#include "content/screens/icon_sprite.h"

#include <algorithm>
#include <memory>

#include "engine/ui/font.h"

namespace content::screens {

namespace ui = engine::ui;

ui::Sprite icon_sprite(const std::string& name, int pixels) {
  ui::ShapedRun run = ui::shape_text(name, pixels, ui::FontStyle::Icons);
  // Only the first glyph is drawn, so a name has to shape into a single symbol to appear whole.
  if (run.glyphs.empty()) return {};
  const ui::ShapedGlyph& g = run.glyphs.front();
  std::optional<ui::AtlasGlyph> placed = ui::atlas_glyph(g.face, g.glyph, pixels);
  ui::GlyphAtlasPixels atlas = ui::glyph_atlas();
  if (!placed || !atlas.pixels) return {};
  auto texture = std::make_shared<ui::Texture>();
  texture->width = texture->height = pixels;
  texture->rgba.assign(size_t(pixels) * pixels * 4, 0);
  const engine::Rect& src = placed->pixels;
  // Centred in a square, the atlas's coverage as the alpha of white.
  const int ox = (pixels - int(src.w)) / 2, oy = (pixels - int(src.h)) / 2;
  for (int y = 0; y < int(src.h); ++y)
    for (int x = 0; x < int(src.w); ++x) {
      int tx = ox + x, ty = oy + y;
      // A glyph larger than the square has a negative offset and is cropped evenly: 100 wide in 96
      // pixels gives ox = -2, so columns 0, 1, 98 and 99 are skipped.
      if (tx < 0 || ty < 0 || tx >= pixels || ty >= pixels) continue;
      uint8_t a = (*atlas.pixels)[size_t(int(src.y) + y) * atlas.size + size_t(int(src.x) + x)];
      uint8_t* p = &texture->rgba[(size_t(ty) * pixels + tx) * 4];
      p[0] = p[1] = p[2] = 255;
      p[3] = a;
    }
  return ui::Sprite::of(texture);
}

ui::Sprite drawn_sprite(int pixels, engine::Color color, float (*alpha_at)(float x, float y)) {
  auto t = std::make_shared<ui::Texture>();
  t->width = t->height = pixels;
  t->rgba.resize(size_t(pixels) * pixels * 4);
  for (int y = 0; y < pixels; ++y)
    for (int x = 0; x < pixels; ++x) {
      // Samples at pixel centres: with 4 pixels, u takes -0.75, -0.25, 0.25 and 0.75, symmetric
      // about the middle and never quite -1 or 1.
      float u = (x + 0.5f) / pixels * 2 - 1, v = (y + 0.5f) / pixels * 2 - 1;
      uint8_t* p = &t->rgba[(size_t(y) * pixels + x) * 4];
      p[0] = uint8_t(color.r * 255);
      p[1] = uint8_t(color.g * 255);
      p[2] = uint8_t(color.b * 255);
      p[3] = uint8_t(std::clamp(alpha_at(u, v), 0.0f, 1.0f) * color.a * 255);
    }
  return ui::Sprite::of(t);
}

}  // namespace content::screens
