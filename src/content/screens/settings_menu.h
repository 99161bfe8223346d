#pragma once
// The main menu's settings tabs: graphics with the camera and view distance, and the language.

namespace game {
class MenuConfig;
class IdiomaGlobal;
class NumeroEntrados;
}  // namespace game

namespace content::screens {

class Panel;

/// Fills the panel with a row of choices for each graphics setting and the camera sensitivity and view distance
/// sliders; returns the settings component, which applies the saved values when the menu loads.
game::MenuConfig& build_graphics_settings(Panel& panel, game::NumeroEntrados& first_run);

/// Fills the panel with one button per language, each named in its own language, wired to the language holder.
void build_language_settings(Panel& panel, game::IdiomaGlobal& languages);

}  // namespace content::screens
