#pragma once
// Tilts a character's aim targets with the view, so that the hands raise and lower the gun with the crosshair.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class OnFootControl;

/// On the object that carries the aim poses: each frame it takes the pitch of the character's
/// camera, within the body's reach.
class AimPitch final : public engine::Component {
 public:
  static constexpr float kMaxPitch = 60;  ///< Degrees up or down.

  engine::Ref<OnFootControl> character;

 private:
  void on_start() override;
  void on_frame() override;
};

}  // namespace game
