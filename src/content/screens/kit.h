#pragma once
// The one widget kit of every screen, over the interface's builders and the theme, so that a screen reads as a
// description: "a dialog with these buttons", "a column of cards".

#include <functional>
#include <string>

#include "engine/ui/builders.h"
#include "engine/ui/layout.h"

namespace content::screens {

namespace ui = engine::ui;
using engine::Vec2;

/// The theme every screen shares.
const ui::Theme& theme();

/// An icon of the icon font (by ligature name) painted in one colour into a picture of `pixels` square, for an image
/// that shows a sprite, such as a shop article's icon. Invalid when the fonts cannot be opened.
ui::Sprite icon_sprite(const std::string& name, engine::Color color, int pixels = 128);

/// The layout rectangle of a screen element.
inline ui::Rect& rect_of(engine::Object& o) { return *o.get<ui::Rect>(); }

/// Places an element by a point of the screen (0..1, e.g. a corner): anchor and pivot at that same fraction, moved
/// by `offset` canvas units.
inline void pin(engine::Object& o, Vec2 corner, Vec2 size, Vec2 offset = {0, 0}) {
  ui::Rect& r = rect_of(o);
  r.set_anchor(corner, size, offset);
  r.pivot = corner;
}

/// A panel or column that widgets are added to, top to bottom. Its titles, paragraphs and buttons take their
/// translations from the text table when it has a row for them.
class Panel {
 public:
  explicit Panel(engine::Object& object) : object_(&object) {}
  engine::Object& object() const { return *object_; }

  ui::Text& title(std::string text);
  /// A paragraph; give the lines it wraps to when the layout cannot tell.
  ui::Text& text(std::string text, float size = 0, int lines = 0);
  ui::Button& button(std::string label, std::function<void()> on_click, std::string icon = "", bool accent = false);
  template <typename T>
  ui::Button& button(std::string label, T& target, void (T::*method)(), std::string icon = "", bool accent = false) {
    return button(
        std::move(label), [ref = engine::Ref<T>(&target), method] { (ref.operator->()->*method)(); }, std::move(icon),
        accent);
  }
  /// A row of children side by side, as tall as a control.
  Panel row(float height = 0);
  /// Empty room of this height.
  void gap(float height);

 private:
  engine::Object* object_;
};

/// The accent ring round a chosen card or row, hidden until it is shown.
engine::Object& selection_ring(engine::Object& around, float outset = 8);

class Kit {
 public:
  /// A new screen canvas.
  explicit Kit(std::string name, int sort_order = 0);
  engine::Object& canvas() const { return *canvas_; }

  /// A centred panel with a title and a column for its widgets.
  Panel dialog(std::string title, Vec2 size);
  /// A panel anchored at a point of the screen (0..1), its pivot at the same fraction of itself.
  Panel panel(Vec2 anchor, Vec2 size, std::string name = "Panel");
  /// A see-through column with no panel behind it.
  Panel column(Vec2 anchor, Vec2 size, std::string name = "Column");

 private:
  engine::Object* canvas_;
};

}  // namespace content::screens
