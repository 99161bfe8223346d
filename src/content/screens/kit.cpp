/*
 * Turns short calls into laid-out widgets. A Kit makes a canvas and hands out Panels, light
 * handles on objects that carry a layout group; each Panel method appends a child to that object
 * and, where needed, fixes its height through a layout element. Children therefore appear in the
 * order of the calls. Sizes and colours come from the one shared theme, and titles, paragraphs and
 * button labels go through the text table as they are made.
 */
#include "content/screens/kit.h"

#include <algorithm>

#include "content/lang/texts.h"
#include "engine/ui/font.h"
#include "engine/ui/layout.h"

namespace content::screens {

const ui::Theme& theme() {
  // Built on the first call and kept for the whole run, so references to it stay valid.
  static ui::Theme t;
  return t;
}

namespace {

/// Copies a glyph's coverage from the font atlas into the middle of an RGBA picture, as the alpha of `color`.
void paint_glyph(ui::Texture& picture, const ui::AtlasGlyph& glyph, engine::Color color) {
  const ui::GlyphAtlasPixels atlas = ui::glyph_atlas();
  // Limiting the copied size to the picture keeps the writes inside it; a glyph 140 wide in a 128
  // picture gives w = 128 and x0 = 0, losing its right end.
  const int w = std::min(static_cast<int>(glyph.width), picture.width);
  const int h = std::min(static_cast<int>(glyph.height), picture.height);
  const int x0 = (picture.width - w) / 2, y0 = (picture.height - h) / 2;
  const int ax = static_cast<int>(glyph.pixels.x), ay = static_cast<int>(glyph.pixels.y);
  // The added half rounds to nearest instead of down: 0.5 becomes 128.
  auto channel = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  for (int row = 0; row < h; ++row)
    for (int col = 0; col < w; ++col) {
      uint8_t coverage = (*atlas.pixels)[static_cast<size_t>(ay + row) * atlas.size + ax + col];
      uint8_t* px = &picture.rgba[(static_cast<size_t>(y0 + row) * picture.width + x0 + col) * 4];
      px[0] = channel(color.r);
      px[1] = channel(color.g);
      px[2] = channel(color.b);
      // Coverage already runs 0..255, so it is only scaled by the colour's alpha: 200 at alpha 0.5
      // gives 100.
      px[3] = static_cast<uint8_t>(coverage * std::clamp(color.a, 0.0f, 1.0f) + 0.5f);
    }
}

ui::LayoutGroup& vertical(engine::Object& o, float padding) {
  auto& layout = o.add<ui::LayoutGroup>();
  layout.kind = ui::LayoutKind::Vertical;
  layout.padding = {padding, padding, padding, padding};
  layout.spacing = theme().spacing;
  layout.control_child_width = true;
  layout.control_child_height = true;
  layout.force_expand_width = true;
  // Spare height is not shared out among the children, so they keep the heights that height_of
  // gives them.
  layout.force_expand_height = false;
  return layout;
}

void height_of(engine::Object& o, float h) {
  // Reuses a layout element the object already has, so that two of them never disagree about its
  // height.
  auto& e = o.get<ui::LayoutElement>() ? *o.get<ui::LayoutElement>() : o.add<ui::LayoutElement>();
  e.preferred_height = h;
  // The minimum equals the preferred height so that a crowded column does not squeeze the element.
  e.min_height = h;
}

}  // namespace

ui::Text& Panel::title(std::string text) {
  auto& t = ui::make_text(*object_, theme(), std::move(text), theme().title_size, ui::TextAnchor::MiddleLeft);
  t.style.font = ui::FontStyle::Bold;
  height_of(t.object(), theme().title_size * 1.5f);
  lang::translate(t);
  return t;
}

ui::Text& Panel::text(std::string text, float size, int lines) {
  auto& t = ui::make_text(*object_, theme(), std::move(text), size, ui::TextAnchor::UpperLeft);
  // With no line count the height is left to the layout. Three lines at size 20 reserve 3 * 20 *
  // 1.4 = 84 units; size 0 is measured with the theme's body size.
  if (lines > 0) height_of(t.object(), lines * (size > 0 ? size : theme().body_size) * 1.4f);
  lang::translate(t);
  return t;
}

ui::Button& Panel::button(std::string label, std::function<void()> on_click, std::string icon, bool accent) {
  auto& b = ui::make_button(*object_, theme(), std::move(label), std::move(icon), accent);
  b.on_click.add(std::move(on_click));
  height_of(b.object(), theme().control_height);
  lang::translate_all(b.object());
  return b;
}

// The row is itself a Panel, so the calls that stack widgets in a column set them side by side
// here.
Panel Panel::row(float height) {
  engine::Object& r = ui::make_element(object_, "Row");
  auto& layout = r.add<ui::LayoutGroup>();
  layout.kind = ui::LayoutKind::Horizontal;
  layout.spacing = theme().spacing;
  layout.force_expand_width = true;
  layout.force_expand_height = true;
  height_of(r, height > 0 ? height : theme().control_height);
  return Panel(r);
}

void Panel::gap(float height) { height_of(ui::make_element(object_, "Gap"), height); }

engine::Object& selection_ring(engine::Object& around, float outset) {
  ui::Image& mark = ui::make_image(around, theme().accent, "Selecionado");
  mark.sprite = ui::Sprite::ring();
  mark.type = ui::ImageType::Sliced;
  // The ring lies over the card, so it must let the pointer through to it.
  mark.raycast_target = false;
  // Negative insets push the ring outwards, `outset` units beyond each edge of the card.
  mark.object().get<ui::Rect>()->stretch({-outset, -outset, -outset, -outset});
  mark.object().set_active(false);
  return mark.object();
}

ui::Sprite icon_sprite(const std::string& name, engine::Color color, int pixels) {
  ui::ShapedRun run = ui::shape_text(name, pixels, ui::FontStyle::Icons);
  if (run.glyphs.empty()) return {};
  std::optional<ui::AtlasGlyph> glyph = ui::atlas_glyph(run.glyphs[0].face, run.glyphs[0].glyph, pixels);
  if (!glyph) return {};
  auto picture = std::make_shared<ui::Texture>();
  picture->width = picture->height = pixels;
  picture->rgba.assign(static_cast<size_t>(pixels) * pixels * 4, 0);
  paint_glyph(*picture, *glyph, color);
  return ui::Sprite::of(picture);
}

// The Kit only points at its canvas, so a builder can keep a Kit as a local while the screen lives
// on.
Kit::Kit(std::string name, int sort_order) : canvas_(&ui::make_canvas(theme(), std::move(name), sort_order)) {}

Panel Kit::panel(Vec2 anchor, Vec2 size, std::string name) {
  ui::Image& p = ui::make_panel(*canvas_, theme(), std::move(name));
  auto* rect = p.object().get<ui::Rect>();
  rect->set_anchor(anchor, size);
  // The matching pivot keeps the panel on the screen: anchor {1, 1} lays its top right corner on
  // the screen's top right corner.
  rect->pivot = anchor;
  vertical(p.object(), theme().padding);
  return Panel(p.object());
}

Panel Kit::column(Vec2 anchor, Vec2 size, std::string name) {
  engine::Object& c = ui::make_element(canvas_, std::move(name), size);
  auto* rect = c.get<ui::Rect>();
  rect->set_anchor(anchor, size);
  rect->pivot = anchor;
  vertical(c, 0);
  return Panel(c);
}

Panel Kit::dialog(std::string title, Vec2 size) {
  // A modal dialog dims what lies behind it and takes the pointers that miss it.
  ui::Image& dim = ui::make_image(*canvas_, engine::Color{0.01f, 0.02f, 0.04f, 0.55f}, "Dim");
  dim.object().get<ui::Rect>()->stretch();
  // Made after the dim, so that it lies over it and its buttons get the pointer first.
  Panel p = panel({0.5f, 0.5f}, size, "Dialog");
  p.title(std::move(title));
  return p;
}

}  // namespace content::screens
