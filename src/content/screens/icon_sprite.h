#pragma once
// Pictures of the icon font's symbols, for images that take a sprite rather than a text.

#include <string>

#include "engine/core/math.h"
#include "engine/ui/texture.h"

namespace content::screens {

/// The symbol of that ligature name ("shopping_cart"), white on clear, `pixels` tall; an empty sprite when the
/// fonts are missing.
engine::ui::Sprite icon_sprite(const std::string& name, int pixels = 96);

/// A square picture in one colour whose alpha a function of the point gives (x and y run -1..1 across it).
engine::ui::Sprite drawn_sprite(int pixels, engine::Color color, float (*alpha_at)(float x, float y));

}  // namespace content::screens
