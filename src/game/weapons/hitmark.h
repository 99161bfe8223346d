#pragma once
// Hit boxes: a body collider of a character or pedestrian that names the body's hit points.

#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace game {

class HealthCore;

/// Hit boxes lie on the layer that the camera, ground and obstacle casts skip; shots and the aim ray see it.
inline constexpr int kHitBoxLayer = engine::kIgnoreRaycastLayer;

/// What the hit boxes of both modes share: the body whose hit points a shot into this collider takes.
class HitmarkCore : public engine::Component {
 public:
  engine::Ref<HealthCore> HealthScript;

 protected:
  HitmarkCore() = default;
};

/// A hit box of a body in a single-player scene: shots and explosions that strike its collider hurt HealthScript.
class Hitmark final : public HitmarkCore {};

/// The body that a single-player hit box on this collider's object names, or null.
HealthCore* hitmark_health(const engine::Collider& collider);

}  // namespace game
