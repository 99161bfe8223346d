#pragma once
// Screen hooks that force a control scheme, or turn automatic switching off, and a refresh when a screen opens.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class SceneInputManager;
class SwitchScheme;

/// Button and toggle targets that choose the scheme by hand.
class ManualSwitch final : public engine::Component {
 public:
  engine::Ref<SceneInputManager> sceneinput;

  /// Whether the scene's input manager holds a scheme switcher.
  bool checkSwitchScheme() const;
  game::SwitchScheme* switchScheme() const;
  void SET_AUTO_SWITCH(bool value);
  void Switch_Gamepad();
  void Switch_Keyboard();
  void Switch_Touch();
};

/// Sorts the devices again when its screen opens.
class InputRefresh final : public engine::Component {
 public:
  engine::Ref<game::SwitchScheme> SwitchScheme;

 private:
  void on_start() override;
  void on_enable() override;
};

}  // namespace game
