#pragma once
// Tilts a character's aim targets with the view, so that the hands raise and lower the gun with the crosshair.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
}

namespace game {

class OnFootControl;

/// The eye a character aims through: the view of the vehicle it sits in, else its own camera; or null.
engine::Object* aiming_eye(const OnFootControl& character);
/// The vehicle a character sits in, or null: its shell is no cover against its occupant's shots.
engine::Object* seated_vehicle(const OnFootControl& character);

/// On the object that carries the aim poses: each frame it takes the pitch of the character's
/// camera, within the body's reach; in a seat, where the body cannot turn, the yaw as well.
class AimPitch final : public engine::Component {
 public:
  static constexpr float kMaxPitch = 60;     ///< Degrees up or down.
  static constexpr float kMaxSeatYaw = 110;  ///< Degrees either side of the seat's facing.

  engine::Ref<OnFootControl> character;

 private:
  void on_start() override;
  void on_frame() override;
};

}  // namespace game
