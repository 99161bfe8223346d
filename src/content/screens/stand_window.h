#pragma once
// The window of the food and drink stands.

namespace game {
class StatusStoreUI;
}

namespace content::screens {

/// Builds the stands' window, hidden: the stand's name, a row for each article (icon, name, price and a buy
/// button) and a close button; and hands it to every stand of the scene. While it is shown the window holds the
/// input (the hub's modal flag, the menu map, the selection for a gamepad, a free mouse); closed, play comes back.
game::StatusStoreUI& build_stand_window();

}  // namespace content::screens
