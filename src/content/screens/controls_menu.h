#pragma once
// The touch controls settings of the main menu: how cars and motorbikes are steered, and the game switches that go
// with them.

namespace game {
class ControlesMenu;
}

namespace content::screens {

class Panel;

/// Fills the panel with the three steering sets to choose from and the motorbike stick, traffic and survival
/// switches; returns the settings component that saves them.
game::ControlesMenu& build_controls_menu(Panel& panel);

}  // namespace content::screens
