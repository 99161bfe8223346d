#include "content/screens/kit.h"

#include "engine/ui/layout.h"

namespace content::screens {

const ui::Theme& theme() {
  static ui::Theme t;
  return t;
}

namespace {

ui::LayoutGroup& vertical(engine::Object& o, float padding) {
  auto& layout = o.add<ui::LayoutGroup>();
  layout.kind = ui::LayoutKind::Vertical;
  layout.padding = {padding, padding, padding, padding};
  layout.spacing = theme().spacing;
  layout.control_child_width = true;
  layout.control_child_height = true;
  layout.force_expand_width = true;
  layout.force_expand_height = false;
  return layout;
}

void height_of(engine::Object& o, float h) {
  auto& e = o.get<ui::LayoutElement>() ? *o.get<ui::LayoutElement>() : o.add<ui::LayoutElement>();
  e.preferred_height = h;
  e.min_height = h;
}

}  // namespace

ui::Text& Panel::title(std::string text) {
  auto& t = ui::make_text(*object_, theme(), std::move(text), theme().title_size, ui::TextAnchor::MiddleLeft);
  t.style.font = ui::FontStyle::Bold;
  height_of(t.object(), theme().title_size * 1.5f);
  return t;
}

ui::Text& Panel::text(std::string text, float size, int lines) {
  auto& t = ui::make_text(*object_, theme(), std::move(text), size, ui::TextAnchor::UpperLeft);
  if (lines > 0) height_of(t.object(), lines * (size > 0 ? size : theme().body_size) * 1.4f);
  return t;
}

ui::Button& Panel::button(std::string label, std::function<void()> on_click, std::string icon, bool accent) {
  auto& b = ui::make_button(*object_, theme(), std::move(label), std::move(icon), accent);
  b.on_click.add(std::move(on_click));
  height_of(b.object(), theme().control_height);
  return b;
}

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
  mark.raycast_target = false;
  mark.object().get<ui::Rect>()->stretch({-outset, -outset, -outset, -outset});
  mark.object().set_active(false);
  return mark.object();
}

Kit::Kit(std::string name, int sort_order) : canvas_(&ui::make_canvas(theme(), std::move(name), sort_order)) {}

Panel Kit::panel(Vec2 anchor, Vec2 size, std::string name) {
  ui::Image& p = ui::make_panel(*canvas_, theme(), std::move(name));
  auto* rect = p.object().get<ui::Rect>();
  rect->set_anchor(anchor, size);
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
  Panel p = panel({0.5f, 0.5f}, size, "Dialog");
  p.title(std::move(title));
  return p;
}

}  // namespace content::screens
