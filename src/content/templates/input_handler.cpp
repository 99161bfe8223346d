#include "content/templates/input_handler.h"

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "game/input/input_handler.h"
#include "game/input/switch_scheme.h"

namespace content {

void register_input_handler_template() {
  if (engine::templates().has("InputHandler")) return;
  engine::templates().add("InputHandler", [](engine::Object& root) {
    root.add<game::InputHandler>();
    auto& switcher = root.add<game::SwitchScheme>();
    // A desktop starts on keyboard and mouse; the first press of another device moves it over.
    switcher.defaultDevice = game::deviceType::KeyboardAndMouse;
    switcher.useTouch = switcher.useGamepad = switcher.useKeyboard = switcher.useMouse = true;
  });
}

void make_input_handler() {
  register_input_handler_template();
  if (!game::InputHandler::instance) engine::templates().instantiate("InputHandler");
}

}  // namespace content
