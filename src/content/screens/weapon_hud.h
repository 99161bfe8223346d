#pragma once
// The weapons on the heads-up display: the crosshair with its scope and kill mark, the gun in hand with its rounds,
// and the weapon wheel.

namespace engine {
class Object;
}

namespace game {
class GlobalObjects;
class UIManager;
}  // namespace game

namespace content::screens {

/// Builds the crosshair, the ammunition panel and the weapon wheel on the display's canvas and hands them to the
/// hub; the wheel's slots select through the bridge and close the wheel.
void build_weapon_hud(engine::Object& canvas, game::GlobalObjects& hub, game::UIManager& bridge);

}  // namespace content::screens
