#pragma once
// The guns' pictures on the display: each gun's own model drawn from its right side, and the icon of each slot.

#include <array>
#include <string>

#include "engine/ui/texture.h"

namespace content::screens {

/// The gun of that model kind (content/art/guns.h) seen from its right, lit from above, on clear; made once.
engine::ui::Sprite gun_icon(const std::string& kind);
/// By slot: none for unarmed, then a typical gun of each slot.
std::array<engine::ui::Sprite, 7> slot_icons();

}  // namespace content::screens
