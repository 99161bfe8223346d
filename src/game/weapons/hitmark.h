#pragma once
// Hit boxes: a body collider of a character or pedestrian that names the body's hit points.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class HealthCore;

/// A hit box of a body in a single-player scene: shots and explosions that strike its collider hurt HealthScript.
class Hitmark final : public engine::Component {
 public:
  engine::Ref<HealthCore> HealthScript;
};

}  // namespace game
