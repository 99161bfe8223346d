#pragma once
// A short sensor ahead of the walking character that holds a parked vehicle still, so that walking into it cannot
// push it away.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace game {

class OnFootControl;

/// What the single-player sensor and its networked twin share: the whole of it.
class LimitarMovimentoCore : public engine::Component {
 public:
  static constexpr float kCheckSeconds = 0.05f;

  engine::Vec3 origemSensor{0, 0.5f, 0};  ///< In the character's right, up and forward axes, metres.
  float distanciaSensor = 0.5f;           ///< Metres.
  uint32_t layerCarros = engine::kDefaultRaycastLayers;
  engine::Ray ray;
  engine::RaycastHit hit;
  engine::Ref<engine::Rigidbody> carroRB;  ///< The vehicle last frozen; never cleared.
  engine::Ref<OnFootControl> controle;

  void ChecarColisao();

 protected:
  void on_start() override;

 private:
  void release();
  bool first_hit_ahead();
};

/// The single-player character's vehicle freeze sensor.
class LimitarMovimento final : public LimitarMovimentoCore {};

}  // namespace game
