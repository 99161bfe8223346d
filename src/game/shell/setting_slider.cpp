/*
 * Shows, saves and nudges a slider's value for the settings screens; saving also refreshes the
 * display.
 */
#include "game/shell/setting_slider.h"

#include <fmt/format.h>

#include "engine/storage/settings.h"

namespace game {

void show_slider_value(const engine::ui::Slider& slider, engine::ui::Text* display) {
  // Only the text is rounded: 0.74 shows as 0.7, while save_slider_value stores 0.74.
  if (display) display->set(fmt::format("{:.1f}", slider.value()));
}

void save_slider_value(const engine::ui::Slider& slider, const char* key, engine::ui::Text* display) {
  engine::settings().set_float(key, slider.value());
  show_slider_value(slider, display);
}

void nudge_slider(engine::ui::Slider* slider, float amount) {
  if (slider) slider->set_value(slider->value() + amount);
}

}  // namespace game
