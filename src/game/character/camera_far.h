#pragma once
// The view distance of a camera, from the player's setting.

#include "engine/scene/component.h"

namespace game {

/// Sets the far clip plane of the camera on its object from the saved view distance when it starts.
class CameraFar final : public engine::Component {
 public:
  static constexpr const char* kFarKey = "Far";
  /// Metres of far clip at full view distance; the first run's setting of 0.2 still reaches 300 m.
  float Valor_Maximo = 1500;

 private:
  void on_start() override;
};

}  // namespace game
