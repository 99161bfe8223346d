#pragma once
// A gameplay scene's input wiring on the headless engine, with helpers that press and move the real devices.

#include <string>
#include <vector>

#include "content/templates/input_handler.h"
#include "engine/input/input.h"
#include "game/game_fixture.h"
#include "game/input/input_handler.h"
#include "game/input/scene_input_manager.h"
#include "game/input/switch_scheme.h"

class InputTest : public GameTest {
 protected:
  void TearDown() override {
    engine::input::detach_injected_gamepad();
    for (int id : listeners_) game::InputHandler::OnChangeScheme.remove(id);
    GameTest::TearDown();
  }

  /// A scene input manager in the open world, started, with the persistent input object made from its template.
  game::SceneInputManager& wire_scene() {
    game::SceneInputManager& manager = content::add_scene_input_manager();
    frames(2);
    return manager;
  }

  /// Collects every announced device type.
  std::vector<game::deviceType>& listen() {
    listeners_.push_back(
        game::InputHandler::OnChangeScheme.add([this](game::deviceType t) { announced_.push_back(t); }));
    return announced_;
  }

  static std::string scheme() { return game::SceneInputManager::getPlayerInput()->current_control_scheme(); }

  void press_key(const char* key) {
    engine::input::inject_key(key, true);
    frames(2);
    engine::input::inject_key(key, false);
    frames(2);
  }
  void pad(const char* control, float value) {
    engine::input::inject_gamepad(control, value);
    frames(2);
  }

  std::vector<game::deviceType> announced_;
  std::vector<int> listeners_;
};
