#include "game/shell/pause_menu.h"

#include "engine/core/routine.h"
#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/input/player_input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/carregar.h"
#include "game/shell/global_objects.h"

namespace game {

engine::Ref<PauseMenu> PauseMenu::instance;

void PauseMenu::on_load() {
  instance = this;
  if (Painel) Painel->set_active(false);
}

void PauseMenu::on_destroy() {
  // Leaving the scene while paused must not leave the next one frozen.
  if (open()) engine::time().scale = 1;
}

bool PauseMenu::open() const { return Painel && Painel->active(); }

void PauseMenu::Toggle() {
  if (open())
    Close();
  else
    Open();
}

void PauseMenu::Open() {
  if (!Painel || open()) return;
  auto* hub = engine::world().find_first<GlobalObjects>();
  // Another panel (a store, the phone) already has the input; it closes first.
  if (hub && hub->InHardMenu) return;
  cancel_calls();
  stop_routines();
  // The switch first: its short block runs on scaled time, which stops next.
  if (SceneInputManager::instance) SceneInputManager::Switch_UI_MAP();
  engine::time().scale = 0;
  Painel->set_active(true);
  opened_frame_ = engine::time().frame;
  if (PrimeiroBotao) engine::ui::EventSystem::current().set_selected(PrimeiroBotao.get());
}

void PauseMenu::Close() {
  if (!open()) return;
  Painel->set_active(false);
  engine::ui::EventSystem::current().set_selected(nullptr);
  engine::time().scale = 1;
  start_routine(back_to_play());
}

engine::Routine PauseMenu::back_to_play() {
  // The switch made on opening still blocks others until 0.2 s of play have passed.
  co_await engine::wait_until([] { return !SceneInputManager::block_switchmap; });
  if (SceneInputManager::instance && !open()) SceneInputManager::Switch_CHARACTER_OR_VEHICLE_MAP();
}

void PauseMenu::VoltarMenu() {
  if (open()) Painel->set_active(false);
  engine::time().scale = 1;
  if (auto* loader = engine::world().find_first<Carregar>()) loader->Cena("Menu");
}

bool PauseMenu::escape_pressed() const { return engine::input::keyboard().was_pressed_this_frame("escape"); }

bool PauseMenu::pause_pressed() const {
  if (engine::input::keyboard().was_pressed_this_frame("m")) return true;
  for (engine::input::Gamepad* pad : engine::input::gamepads())
    if (pad->was_pressed_this_frame(engine::input::GamepadButton::Start)) return true;
  return false;
}

void PauseMenu::on_frame() {
  // The pause button closes the panel again, like its cancel does.
  if (open()) {
    if (engine::time().frame != opened_frame_ && pause_pressed()) Close();
    return;
  }
  // Escape opens it only from play, so the press that cancelled the panel cannot reopen it.
  if (!escape_pressed() || !SceneInputManager::instance) return;
  engine::input::InputActionMap* map = SceneInputManager::getPlayerInput()->current_action_map();
  if (map && (map->name() == SceneInputManager::CharacterMap() || map->name() == SceneInputManager::VehicleMap()))
    Open();
}

}  // namespace game
