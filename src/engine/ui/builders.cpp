/*
 * Builds the interface's elements in code from a Theme. The builders make their objects through
 * make_element(), which gives each the Rect that later steps rely on, then add graphics and a
 * widget and point the widget's references at its parts. Initial values go in through the
 * without_notify setters, after the parts and ranges are set. None of the builders opens a
 * BuildScope, so component hooks wait for the finished tree only if the caller has one open.
 */
#include "engine/ui/builders.h"

#include "engine/ui/canvas.h"
#include "engine/ui/layout.h"

namespace engine::ui {

namespace {

Rect& rect_of(Object& o) { return *o.get<Rect>(); }

void prefer_height(Object& o, float height, float min_width) {
  auto& le = o.add<LayoutElement>();
  le.preferred_height = height;
  le.min_height = height;
  le.min_width = min_width;
}

// A ring just outside the control, shown while it is selected.
Object& add_outline(Object& control, const Theme& theme, Selectable& s) {
  Object& o = make_element(&control, "Outline");
  // How far the ring reaches beyond the control: an outline_width of 3 gives 6, and the negative
  // insets push each edge out by that much. The corner radius grows equally, so the two outlines
  // stay parallel.
  float out = theme.outline_width + 3;
  rect_of(o).stretch({-out, -out, -out, -out});
  Image& ring = o.add<Image>();
  ring.set_ring(theme.control_radius + out);
  ring.border_scale = (theme.control_radius + out) / Sprite::kRoundedRadius;
  ring.color = theme.outline;
  ring.raycast_target = false;
  o.set_active(false);
  s.selection_outline = &o;
  return o;
}

Image& add_background(Object& o, Color color, float radius) {
  Image& img = o.add<Image>();
  img.set_rounded(radius);
  img.color = color;
  return img;
}

Text& add_label(Object& parent, const Theme& theme, std::string text, Color color, TextAnchor alignment) {
  Text& t = make_text(parent, theme, std::move(text), theme.body_size, alignment);
  t.color = color;
  // Long translations shrink rather than clip.
  t.style.best_fit = true;
  // The text may shrink from body_size down to 0.7 of small_size; with a small_size of 20 that is
  // 14.
  t.style.max_size = theme.body_size;
  t.style.min_size = theme.small_size * 0.7f;
  return t;
}

// A rounded control of the theme's height with its background as the tinted graphic and a selection ring.
template <typename W>
W& make_control(Object& parent, const Theme& theme, std::string name, float width, Color background,
                const ColorBlock& colors) {
  Object& o = make_element(&parent, std::move(name), {width, theme.control_height});
  // A control narrower than the theme's minimum asks for no more than its own width: width 100
  // with a minimum of 160 gives 100, width 320 gives 160.
  prefer_height(o, theme.control_height, std::min(width, theme.control_min_width));
  Image& bg = add_background(o, background, theme.control_radius);
  W& w = o.template add<W>();
  w.target_graphic = &bg;
  w.colors = colors;
  add_outline(o, theme, w);
  return w;
}

}  // namespace

Object& make_element(Object* parent, std::string name, Vec2 size) {
  Object& o = world().create(std::move(name), parent);
  o.add<Rect>().size_delta = size;
  return o;
}

Object& make_canvas(const Theme& theme, std::string name, int sort_order) {
  Object& o = make_element(nullptr, std::move(name));
  o.add<Canvas>().sort_order = sort_order;
  auto& scaler = o.add<CanvasScaler>();
  scaler.reference_resolution = theme.reference_resolution;
  scaler.screen_match = theme.screen_match;
  return o;
}

Object& make_world_canvas(std::string name, Vec2 size, float metres_per_unit) {
  Object& o = make_element(nullptr, std::move(name), size);
  auto& c = o.add<Canvas>();
  c.render_mode = RenderMode::World;
  // The size is in canvas units: 800 units at 0.001 metres each make a canvas 0.8 metres wide. No
  // CanvasScaler is added, as the size does not follow the screen.
  c.world_units_per_unit = metres_per_unit;
  return o;
}

Image& make_panel(Object& parent, const Theme& theme, std::string name) {
  Object& o = make_element(&parent, std::move(name), {800, 600});
  return add_background(o, theme.panel, theme.panel_radius);
}

Image& make_image(Object& parent, Color color, std::string name) {
  Object& o = make_element(&parent, std::move(name));
  Image& img = o.add<Image>();
  img.color = color;
  return img;
}

Text& make_text(Object& parent, const Theme& theme, std::string text, float size, TextAnchor alignment) {
  Object& o = make_element(&parent, "Text", {400, theme.control_height});
  Text& t = o.add<Text>();
  t.text = std::move(text);
  t.color = theme.text;
  t.style.size = size > 0 ? size : theme.body_size;
  t.style.alignment = alignment;
  return t;
}

Icon& make_icon(Object& parent, const Theme& theme, std::string name, float size) {
  // One size serves for both the box and the glyph, so the icon fills its square; zero or less
  // takes the theme's.
  float s = size > 0 ? size : theme.icon_size;
  Object& o = make_element(&parent, "Icon", {s, s});
  Icon& icon = o.add<Icon>();
  icon.text = std::move(name);
  icon.color = theme.text;
  icon.style.size = s;
  return icon;
}

Button& make_button(Object& parent, const Theme& theme, std::string label, std::string icon, bool accent) {
  // Copies the name, since label and icon are still needed below. A button without a label is
  // named after its icon.
  Button& b = make_control<Button>(parent, theme, label.empty() ? icon : label, theme.control_min_width * 2,
                                   accent ? theme.accent : theme.control,
                                   accent ? theme.accent_colors() : theme.control_colors());
  Object& o = b.object();
  Color ink = accent ? theme.on_accent : theme.text;
  // The running left edge of the content. With a spacing of 16 and an icon_size of 48 it starts at
  // 24, the icon's centre lies at 24 + 24 = 48, and the label begins at 24 + 48 + 16 = 88.
  float left = theme.spacing * 1.5f;
  if (!icon.empty()) {
    Icon& ic = make_icon(o, theme, std::move(icon));
    ic.color = ink;
    b.content_graphics.emplace_back(&ic);
    Rect& r = rect_of(ic.object());
    if (label.empty()) {
      r.set_anchor({0.5f, 0.5f}, {theme.icon_size, theme.icon_size});
    } else {
      r.set_anchor({0, 0.5f}, {theme.icon_size, theme.icon_size}, {left + theme.icon_size * 0.5f, 0});
      left += theme.icon_size + theme.spacing;
    }
  }
  if (!label.empty()) {
    Text& t =
        add_label(o, theme, std::move(label), ink, icon.empty() ? TextAnchor::MiddleCenter : TextAnchor::MiddleLeft);
    t.object().name = "Label";
    rect_of(t.object()).stretch({left, 8, theme.spacing * 1.5f, 8});
    b.content_graphics.emplace_back(&t);
  }
  return b;
}

Toggle& make_toggle(Object& parent, const Theme& theme, std::string label, bool on) {
  Object& o = make_element(&parent, label, {theme.control_min_width * 3, theme.control_height});
  prefer_height(o, theme.control_height, theme.control_height);
  o.add<Image>().color = {0, 0, 0, 0};  // the whole row takes the touch
  Toggle& t = o.add<Toggle>();
  add_outline(o, theme, t);
  Object& box = make_element(&o, "Box");
  // Leaves 8 units free on the left: a toggle_box of 40 has its centre at 28 and covers 8 to 48.
  // The label's left inset further down is that same 48 plus the spacing.
  rect_of(box).set_anchor({0, 0.5f}, {theme.toggle_box, theme.toggle_box}, {theme.toggle_box * 0.5f + 8, 0});
  Image& bg = add_background(box, theme.track, theme.control_radius * 0.6f);
  t.target_graphic = &bg;
  t.colors = theme.control_colors();
  Object& check = make_element(&box, "Checkmark");
  rect_of(check).stretch();
  add_background(check, theme.accent, theme.control_radius * 0.6f).raycast_target = false;
  Icon& mark = make_icon(check, theme, "check", theme.toggle_box * 0.8f);
  mark.color = theme.on_accent;
  t.checkmark = &check;
  // Sets the state without calling listeners; the checkmark is shown or hidden to match on the
  // next line.
  t.set_is_on_without_notify(on);
  check.set_active(on);
  Text& text = add_label(o, theme, std::move(label), theme.text, TextAnchor::MiddleLeft);
  rect_of(text.object()).stretch({theme.toggle_box + 8 + theme.spacing, 4, 8, 4});
  t.content_graphics.emplace_back(&text);
  return t;
}

Slider& make_slider(Object& parent, const Theme& theme, float min_value, float max_value, float value) {
  Object& o = make_element(&parent, "Slider", {theme.control_min_width * 4, theme.control_height});
  prefer_height(o, theme.control_height, theme.control_min_width);
  o.add<Image>().color = {0, 0, 0, 0};
  Slider& s = o.add<Slider>();
  add_outline(o, theme, s);
  // Half a handle is left free at both ends, so that the knob stays inside the control at the
  // minimum and the maximum. Track and slide area share this inset, which keeps the end of the
  // fill under the knob's centre.
  float inset = theme.slider_handle * 0.5f;
  Object& track = make_element(&o, "Track");
  rect_of(track).stretch({inset, 0, inset, 0});
  // Has to follow stretch(), which sets the anchors for both axes. With both vertical anchors at
  // the middle, size_delta.y is the track's height itself and not a difference from the parent's.
  rect_of(track).anchor_min.y = rect_of(track).anchor_max.y = 0.5f;
  rect_of(track).size_delta.y = theme.slider_track;
  add_background(track, theme.track, theme.slider_track * 0.5f).raycast_target = false;
  Object& fill = make_element(&track, "Fill");
  rect_of(fill).stretch();
  add_background(fill, theme.accent, theme.slider_track * 0.5f).raycast_target = false;
  Object& area = make_element(&o, "Handle Slide Area");
  rect_of(area).stretch({inset, 0, inset, 0});
  Object& handle = make_element(&area, "Handle", {theme.slider_handle, theme.slider_handle});
  Image& knob = add_background(handle, theme.text, theme.slider_handle * 0.5f);
  s.target_graphic = &knob;
  s.colors = theme.control_colors();
  s.fill_rect = &rect_of(fill);
  s.handle_rect = &rect_of(handle);
  s.min_value = min_value;
  s.max_value = max_value;
  s.set_value_without_notify(value);
  return s;
}

InputField& make_input_field(Object& parent, const Theme& theme, std::string placeholder) {
  InputField& f = make_control<InputField>(parent, theme, "InputField", theme.control_min_width * 4, theme.control,
                                           theme.control_colors());
  Object& o = f.object();
  Object& area = make_element(&o, "Text Area");
  rect_of(area).stretch({theme.spacing * 1.5f, 6, theme.spacing * 1.5f, 6});
  // The text below overflows sideways instead of wrapping, and this mask cuts it off at the edge
  // of the field.
  area.add<RectMask>();
  Text& hint = make_text(area, theme, std::move(placeholder), theme.body_size);
  hint.color = theme.placeholder;
  hint.style.horizontal = HorizontalOverflow::Overflow;
  hint.object().name = "Placeholder";
  rect_of(hint.object()).stretch();
  Text& text = make_text(area, theme, "", theme.body_size);
  text.style.horizontal = HorizontalOverflow::Overflow;
  rect_of(text.object()).stretch();
  Image& caret = make_image(text.object(), theme.accent, "Caret");
  caret.raycast_target = false;
  caret.set_enabled(false);
  f.text_component = &text;
  f.content_graphics = {Ref<Graphic>(&text), Ref<Graphic>(&hint)};
  f.placeholder = &hint;
  f.caret = &caret;
  return f;
}

Dropdown& make_dropdown(Object& parent, const Theme& theme, std::vector<std::string> options, int value) {
  Dropdown& d = make_control<Dropdown>(parent, theme, "Dropdown", theme.control_min_width * 3, theme.control,
                                       theme.control_colors());
  Object& o = d.object();
  d.theme = theme;
  Text& caption = add_label(o, theme, "", theme.text, TextAnchor::MiddleLeft);
  caption.object().name = "Label";
  // The right inset leaves room for the arrow: with an icon_size of 48 and a spacing of 16 it is
  // 80, while the arrow covers 16 to 64 from the right edge, so 16 stay free between them.
  rect_of(caption.object()).stretch({theme.spacing * 1.5f, 6, theme.icon_size + theme.spacing * 2, 6});
  Icon& arrow = make_icon(o, theme, "expand_more");
  rect_of(arrow.object())
      .set_anchor({1, 0.5f}, {theme.icon_size, theme.icon_size}, {-(theme.icon_size * 0.5f + theme.spacing), 0});
  d.caption_text = &caption;
  d.content_graphics = {Ref<Graphic>(&caption), Ref<Graphic>(&arrow)};
  d.options = std::move(options);
  // The value picks one of the options, so they have to be there first.
  d.set_value_without_notify(value);
  return d;
}

ScrollRect& make_scroll_list(Object& parent, const Theme& theme, Vec2 size) {
  Object& o = make_element(&parent, "Scroll View", size);
  add_background(o, theme.panel_raised, theme.control_radius);
  ScrollRect& s = o.add<ScrollRect>();
  Object& viewport = make_element(&o, "Viewport");
  rect_of(viewport).stretch({theme.spacing, theme.spacing, theme.spacing, theme.spacing});
  viewport.add<RectMask>();
  viewport.add<Image>().color = {0, 0, 0, 0};  // drags on the gaps between rows scroll too
  Object& content = make_element(&viewport, "Content");
  Rect& cr = rect_of(content);
  // Anchors and pivot at the top edge pin the content there, so it grows downwards as rows are
  // added. The anchors span the full width, so a size_delta.x of 0 means as wide as the viewport.
  cr.anchor_min = {0, 1};
  cr.anchor_max = {1, 1};
  cr.pivot = {0.5f, 1};
  cr.size_delta = {0, 0};
  auto& g = content.add<LayoutGroup>(LayoutKind::Vertical);
  g.spacing = theme.spacing * 0.5f;
  // Rows belong under this object, the ScrollRect's content, and not under the one the ScrollRect
  // sits on: only here do the layout group and the fitter reach them.
  content.add<ContentSizeFitter>();
  s.content = &cr;
  s.viewport = &rect_of(viewport);
  return s;
}

}  // namespace engine::ui
