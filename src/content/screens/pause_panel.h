#pragma once
// The pause panel of a single-player map.

namespace game {
class PauseMenu;
}

namespace content::screens {

/// Builds the pause panel (the controls of each device, "Continuar" and "Menu principal") and the component that
/// opens it on the pause button.
game::PauseMenu& build_pause_panel();

}  // namespace content::screens
