#pragma once
// What the settings' sliders share: each saves a float setting and shows its value beside it.

#include "engine/ui/slider.h"
#include "engine/ui/text.h"

namespace game {

/// Writes a slider's value into its display, with one decimal place.
void show_slider_value(const engine::ui::Slider& slider, engine::ui::Text* display);
/// Saves a slider's value under `key` and shows it.
void save_slider_value(const engine::ui::Slider& slider, const char* key, engine::ui::Text* display);
/// Moves a slider by `amount` within its limits, as its plus and minus buttons do; its change handler follows.
void nudge_slider(engine::ui::Slider* slider, float amount);

}  // namespace game
