/*
 * Switches a toggle and keeps its group to one choice. Clicks and submits go through flip to
 * set_is_on, which asks the group to turn the others off before it raises the event. The checkmark
 * is not touched there: on_frame brings it in line with the state.
 */
#include "engine/ui/toggle.h"

namespace engine::ui {

void Toggle::set_is_on(bool on) {
  if (on == on_) return;
  ToggleGroup* g = group.get();
  // The group's active toggle cannot be switched off by itself; only turning another one on
  // replaces it.
  if (!on && g && !g->allow_switch_off && g->active_toggle() == this) return;
  // The state and the group are settled before the event, so a listener already sees the others
  // off.
  on_ = on;
  if (on && g) g->notify_on(*this);
  on_value_changed(on_);
}

void Toggle::set_is_on_without_notify(bool on) {
  on_ = on;
  if (on)
    if (ToggleGroup* g = group.get()) g->notify_on(*this);
}

void Toggle::flip() {
  if (is_interactable() && active_and_enabled()) set_is_on(!on_);
}

void Toggle::on_pointer_click(PointerEvent&) { flip(); }

void Toggle::on_submit(NavigationEvent& e) {
  flash_pressed();
  flip();
  e.used = true;
}

void Toggle::on_frame() {
  Selectable::on_frame();
  if (Object* c = checkmark.get(); c && c->active_self() != on_) c->set_active(on_);
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : world().find_all<Toggle>(true))
    if (t->group.get() == this) out.push_back(t);
  return out;
}

Toggle* ToggleGroup::active_toggle() const {
  for (Toggle* t : toggles())
    if (t->is_on()) return t;
  return nullptr;
}

void ToggleGroup::notify_on(Toggle& toggle) {
  for (Toggle* t : toggles())
    if (t != &toggle && t->is_on()) {
      // Turned off directly: the group already has its one toggle on.
      Ref<ToggleGroup> keep = t->group;
      // Without a group, set_is_on(false) skips the check that could refuse it, yet still raises
      // the toggle's own event.
      t->group = nullptr;
      t->set_is_on(false);
      t->group = keep;
    }
}

}  // namespace engine::ui
