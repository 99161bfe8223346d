#pragma once
// The menu's character tab: one button per character with its name and price or lock, and the buy, choose and
// promotional controls of the shown character.

namespace game {
class Menu;
class SelecaoPersonagem;
}  // namespace game

namespace content::screens {

class Panel;

/// Fills `tab` with the character list and its controls, wired to a new character screen component on the tab.
/// `menu` shows the browsed character in the showcase; it may be null.
game::SelecaoPersonagem& build_character_panel(Panel& tab, game::Menu* menu);

}  // namespace content::screens
