#pragma once
// One call makes a widget with its child objects, in the theme's look, so that a screen kit reads as a description.

#include <string>
#include <vector>

#include "engine/scene/world.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/graphic.h"
#include "engine/ui/input_field.h"
#include "engine/ui/rect.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/selectable.h"
#include "engine/ui/slider.h"
#include "engine/ui/text.h"
#include "engine/ui/theme.h"
#include "engine/ui/toggle.h"

namespace engine::ui {

/// An object with a rectangle of this size, centred in its parent. Place it by its Rect, or let a layout group.
Object& make_element(Object* parent, std::string name, Vec2 size = {100, 100});
/// A screen canvas scaled from the theme's reference resolution.
Object& make_canvas(const Theme& theme, std::string name, int sort_order = 0);
/// A canvas standing in the world (its object's transform places it); size in canvas units.
Object& make_world_canvas(std::string name, Vec2 size, float metres_per_unit = 0.01f);
/// A dark translucent rounded panel.
Image& make_panel(Object& parent, const Theme& theme, std::string name = "Panel");
/// A flat image of one colour.
Image& make_image(Object& parent, Color color, std::string name = "Image");
/// A text in the theme's colour; size 0 takes the body size.
Text& make_text(Object& parent, const Theme& theme, std::string text, float size = 0,
                TextAnchor alignment = TextAnchor::MiddleLeft);
/// An icon from the icon font by ligature name; size 0 takes the icon size.
Icon& make_icon(Object& parent, const Theme& theme, std::string name, float size = 0);
/// A rounded button with a label (shrunk to fit, never clipped) and an optional icon before it.
Button& make_button(Object& parent, const Theme& theme, std::string label, std::string icon = "", bool accent = false);
/// A check box with a label after it.
Toggle& make_toggle(Object& parent, const Theme& theme, std::string label, bool on = false);
/// A horizontal slider with an accent fill and a round handle.
Slider& make_slider(Object& parent, const Theme& theme, float min_value, float max_value, float value);
/// A single-line text field with a placeholder and a caret.
InputField& make_input_field(Object& parent, const Theme& theme, std::string placeholder);
/// A drop-down that shows the chosen option and opens its list below.
Dropdown& make_dropdown(Object& parent, const Theme& theme, std::vector<std::string> options, int value = 0);
/// A vertical list in a clipped viewport; add rows under scroll.content's object.
ScrollRect& make_scroll_list(Object& parent, const Theme& theme, Vec2 size);

}  // namespace engine::ui
