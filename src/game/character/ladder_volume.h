#pragma once
// A trigger volume at one end of a ladder: the player mounts on entering it and dismounts on entering the other.

#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace game {

/// Mounts the player on a ladder, or takes them off it, when they enter this end's volume. Shared by both modes.
class LadderVolume : public engine::Component {
 public:
  bool FromTop = false;  ///< This volume is the ladder's top end.
  engine::Ref<engine::Object> LadderPos, HandPos, FootPos;
  bool JogadorAqui = false;  ///< Occupied: entries are ignored until the player leaves.

 protected:
  LadderVolume() = default;
  /// The player's avatar, or null.
  virtual engine::Object* player() const = 0;

 private:
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;
};

/// A single-player ladder end. The player is the avatar tagged "Player".
class LaddeTriggers final : public LadderVolume {
 protected:
  engine::Object* player() const override;
};

}  // namespace game
