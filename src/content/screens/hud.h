#pragma once
// The on-foot heads-up display of a single-player map.

namespace engine {
class Object;
}

namespace game {
class GlobalObjects;
class HealthCore;
}  // namespace game

namespace content::screens {

/// Builds the cash display, the money pop-up, the health, hunger and thirst bars with their warnings and the death
/// screen, and hands them to the hub (and to the player's health when it is known). Returns the canvas.
engine::Object& build_hud(game::GlobalObjects& hub, game::HealthCore* health = nullptr);

}  // namespace content::screens
