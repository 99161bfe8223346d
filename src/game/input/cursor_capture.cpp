/*
 * Compares the wanted cursor state with the engine's on each frame and writes it only when they
 * differ. In wanted() any one failed condition vetoes capture, and disabling the component gives
 * the pointer back.
 */
#include "game/input/cursor_capture.h"

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/input/player_input.h"
#include "engine/ui/selectable.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/global_objects.h"

namespace game {

bool CursorCapture::wanted() {
  // A clock scale of zero frees the pointer even while a gameplay map is still current.
  if (!SceneInputManager::instance || engine::time().scale <= 0) return false;
  engine::input::PlayerInput* input = SceneInputManager::getPlayerInput();
  if (!input || input->current_control_scheme() != "Keyboard" || !input->current_action_map()) return false;
  const std::string& map = input->current_action_map()->name();
  if (map != SceneInputManager::CharacterMap() && map != SceneInputManager::VehicleMap()) return false;
  auto* hub = engine::world().find_first<GlobalObjects>();
  // A missing hub does not block capture.
  if (hub && hub->InHardMenu) return false;
  // Any panel with a control to press (a travel question, a stand's window) wants the pointer.
  return engine::ui::Selectable::first_on_screen() == nullptr;
}

void CursorCapture::on_frame() {
  bool capture = wanted();
  if (engine::input::cursor_captured() != capture) engine::input::set_cursor_captured(capture);
}

void CursorCapture::on_disable() {
  if (engine::input::cursor_captured()) engine::input::set_cursor_captured(false);
}

}  // namespace game
