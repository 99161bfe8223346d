#pragma once
// The marker that gives a vehicle's body its centre of mass.

#include "engine/scene/component.h"

namespace game {

/// On a child of a vehicle: at start the rigid body in its parents takes this object's local position as its
/// centre of mass.
class COM final : public engine::Component {
 private:
  void on_start() override;
};

}  // namespace game
