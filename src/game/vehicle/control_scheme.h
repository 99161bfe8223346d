#pragma once
// Keeps a vehicle controller's input source in step with the way the player plays.

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/input/device_type.h"
#include "game/vehicle/drivetrain.h"

namespace game {

/// Beside a controller: under the keyboard the controller reads the keys itself (simple), under the gamepad and
/// the touch screen the heads-up display writes its inputs (touch). Follows every change of scheme.
class ControlModeByScheme final : public engine::Component {
 public:
  engine::Ref<Drivetrain> controller;  ///< Found on the same object when unset.

  static ControlMode mode_for(deviceType type);

 private:
  void on_load() override;
  void on_enable() override;
  void on_disable() override;
  void apply(deviceType type);

  int subscription_ = 0;
};

}  // namespace game
