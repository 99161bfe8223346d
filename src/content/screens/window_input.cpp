#include "content/screens/window_input.h"

#include <string>

#include "engine/core/time.h"
#include "engine/input/player_input.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/global_objects.h"

namespace content::screens {

namespace {

constexpr const char* kMenuMap = "UI";

std::string current_map() {
  engine::input::PlayerInput* input = game::SceneInputManager::getPlayerInput();
  engine::input::InputActionMap* map = input ? input->current_action_map() : nullptr;
  return map ? map->name() : std::string();
}

}  // namespace

void WindowInput::Close() {
  if (window) window->set_active(false);
}

void WindowInput::on_frame() {
  const bool shown = window && window->active();
  if (shown && !held_) take();
  if (!shown && held_) give_back();
  // Time stops once the menu map has the input: the map switch's short block runs on game time.
  if (held_ && freeze_time && !froze_ && (!game::SceneInputManager::instance || current_map() == kMenuMap)) {
    froze_ = engine::time().scale > 0;
    if (froze_) engine::time().scale = 0;
  }
  // Map switches are refused for a moment after the last one: keep asking until the right map is on.
  if (game::SceneInputManager::block_switchmap || !game::SceneInputManager::instance) return;
  if (held_ && current_map() != kMenuMap) game::SceneInputManager::Switch_UI_MAP();
  if (giving_back_) {
    giving_back_ = false;
    if (current_map() == kMenuMap) game::SceneInputManager::Switch_CHARACTER_OR_VEHICLE_MAP();
  }
}

void WindowInput::on_destroy() {
  if (froze_) engine::time().scale = 1;
}

void WindowInput::take() {
  held_ = true;
  giving_back_ = false;
  auto& events = engine::ui::EventSystem::current();
  selected_before_ = events.selected();
  if (game::GlobalObjects::instance) {
    over_menu_ = game::GlobalObjects::instance->InHardMenu;
    game::GlobalObjects::instance->InHardMenu = true;
  }
  if (first_button) events.set_selected(first_button.get());
}

void WindowInput::give_back() {
  held_ = false;
  // Shown over another window (the phone), the input goes back to that window, not to play.
  giving_back_ = !over_menu_;
  if (game::GlobalObjects::instance) game::GlobalObjects::instance->InHardMenu = over_menu_;
  engine::ui::EventSystem::current().set_selected(selected_before_.get());
  over_menu_ = false;
  if (froze_) engine::time().scale = 1;
  froze_ = false;
}

}  // namespace content::screens
