#include "content/screens/select_on_show.h"

#include "engine/scene/object.h"
#include "engine/ui/event_system.h"
#include "game/input/input_handler.h"

namespace content::screens {

namespace {

bool within(const engine::Object* o, const engine::Object& page) {
  for (; o; o = o->parent())
    if (o == &page) return true;
  return false;
}

}  // namespace

void SelectOnShow::on_enable() {
  // Under the keyboard a selection would take the jump's space bar as a press.
  if (!first || !game::InputHandler::instance || game::InputHandler::currentType() != game::deviceType::Gamepad) return;
  engine::ui::EventSystem::current().set_selected(first.get());
}

void SelectOnShow::on_disable() {
  auto& events = engine::ui::EventSystem::current();
  if (within(events.selected(), object())) events.set_selected(nullptr);
}

}  // namespace content::screens
