#pragma once
// The keyboard scheme binds no aim: on foot, the right mouse button presses and lets go of the aim button instead.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/player_input.h"
#include "engine/scene/component.h"

namespace game {

/// Presses the aim button (OnAim true) while the right mouse button is held on foot under the keyboard scheme.
class MouseAimButton final : public engine::Component {
 public:
  engine::Ref<engine::input::PlayerInput> playerInput;
  /// The aim button's target; raised with true on press and false on release.
  engine::Event<bool> OnAim;

 private:
  void on_frame() override;
  bool held_ = false;
};

}  // namespace game
