/*
 * Keeps one device type across scene loads and gives it two kinds of name. on_load picks the
 * instance that the static accessors go through, so it must have run before ChangeScheme.
 */
#include "game/input/input_handler.h"

#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"

namespace game {

engine::Ref<InputHandler> InputHandler::instance;
engine::Event<deviceType> InputHandler::OnChangeScheme;

std::string scheme_name(deviceType type) {
  switch (type) {
    case deviceType::KeyboardAndMouse: return "Keyboard";
    case deviceType::Gamepad: return "Gamepad";
    case deviceType::Touchscreen: return "Touch";
  }
  return {};
}

std::string type_name(deviceType type) {
  switch (type) {
    case deviceType::KeyboardAndMouse: return "KeyboardAndMouse";
    case deviceType::Gamepad: return "Gamepad";
    case deviceType::Touchscreen: return "Touchscreen";
  }
  return std::to_string(static_cast<int>(type));
}

void InputHandler::ChangeScheme(deviceType type) {
  set_currentType(type);
  // The field is set first, so a listener that reads currentType() gets the new type; passing the
  // current type again still raises the event.
  OnChangeScheme(type);
}

void InputHandler::on_load() {
  if (instance && instance.get() != this && !instance->object().destroying()) {
    engine::world().destroy(object());
    return;
  }
  instance = this;
  engine::scenes().keep_across_loads(object());
}

}  // namespace game
