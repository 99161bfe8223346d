#pragma once
// Pictures of the icon font's symbols, for images that take a sprite rather than a text.

#include <string>

#include "engine/ui/texture.h"

namespace content::screens {

/// The symbol of that ligature name ("shopping_cart"), white on clear, `pixels` tall; an empty sprite when the
/// fonts are missing.
engine::ui::Sprite icon_sprite(const std::string& name, int pixels = 96);

}  // namespace content::screens
