#pragma once
// The places the player's character comes back to after death (the hospitals of the map), each with a spot for the
// player's vehicle.

#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

/// A place to come back to: where the character stands and where its vehicle is put.
struct LugarRespawn {
  engine::Ref<engine::Object> Player;
  engine::Ref<engine::Object> Veiculo;
};

/// The respawn places the player's character carries, filled by the character spawner.
class LugaresRespawn final : public engine::Component {
 public:
  std::vector<LugarRespawn> Locais;

  /// The place whose player point lies nearest to this object; the first of equally near places wins. Null when
  /// there is none.
  const LugarRespawn* LocalProximo() const;
};

}  // namespace game
