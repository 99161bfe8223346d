#pragma once
// The persistent holder of the current device type, which every touch-, gamepad- or keyboard-only path reads.

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/input/device_type.h"

namespace game {

/// The one live record of how the player is playing; it survives scene loads and announces every change.
class InputHandler final : public engine::Component {
 public:
  static engine::Ref<InputHandler> instance;
  /// Raised after every change, with the new type.
  static engine::Event<deviceType> OnChangeScheme;

  deviceType currenttype = deviceType::KeyboardAndMouse;

  /// The current type; reading it before a handler exists is a caller error.
  static deviceType currentType() { return instance->currenttype; }
  static void set_currentType(deviceType type) { instance->currenttype = type; }
  /// Sets the current type, then announces it.
  static void ChangeScheme(deviceType type);

 private:
  void on_load() override;
};

}  // namespace game
