#pragma once
// The switch of the shared vehicle camera in the networked scenes.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace game {

/// While enabled, the networked scene's shared vehicle camera is on and follows `Car`; disabled, it is off.
class GuiaCameraVeh final : public engine::Component {
 public:
  engine::Ref<engine::Object> Car;

  /// The shared vehicle camera (the networked hub's), whose rig carries a `CameraCar`; none outside those scenes.
  static engine::Ref<engine::Object> camveh;

 private:
  void on_enable() override;
  void on_disable() override;
};

}  // namespace game
