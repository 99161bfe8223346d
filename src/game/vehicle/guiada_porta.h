#pragma once
// The door link of a networked vehicle.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class DoorInteraction_MP;

/// Carries the driver seat of a networked vehicle, so that the vehicle entry can reach it from the vehicle object.
class GuiadaPorta final : public engine::Component {
 public:
  engine::Ref<DoorInteraction_MP> porta;
};

}  // namespace game
