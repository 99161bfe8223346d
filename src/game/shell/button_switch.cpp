/*
 * Turns a click into a new picture, a new Active value and then an OnClick event, so listeners
 * already see the new state.
 */
#include "game/shell/button_switch.h"

#include "engine/scene/object.h"
#include "engine/ui/selectable.h"

namespace game {

void ButtonSwitch::on_load() {
  ButtonImg = get<engine::ui::Image>();
  if (auto* button = get<engine::ui::Button>()) {
    button->on_click.clear();
    button->on_click.add([ref = engine::Ref<ButtonSwitch>(this)] {
      if (ref) ref->Click();
    });
  }
}

void ButtonSwitch::SetFirstValue(bool value) {
  // Covers a call that arrives before on_load has found the image.
  if (!ButtonImg) ButtonImg = get<engine::ui::Image>();
  if (ButtonImg) ButtonImg->sprite = value ? Enabled : Desabled;
  Active = value;
}

void ButtonSwitch::Click() {
  if (OnClick.empty()) return;
  SetFirstValue(!Active);
  OnClick(Active);
}

}  // namespace game
