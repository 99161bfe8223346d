#pragma once
// The single-player on-foot camera rig.

#include "engine/core/ref.h"
#include "game/character/camera_rig.h"
#include "game/character/controller.h"

namespace game {

/// The one on-foot camera rig of a single-player scene: follows the object tagged "Player".
class CameraJogador final : public OrbitCameraRig {
 public:
  engine::Ref<Controller> player;
  engine::Ref<Controller> playerController;  ///< The same character, kept for the aim and fire flags.

 protected:
  OnFootControl* character() const override { return player.get(); }
  void find_player() override;
};

}  // namespace game
