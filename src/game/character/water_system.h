#pragma once
// A water volume: the character swims in it at a fixed depth, and a vehicle driven into it loses its driver.

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/collider.h"
#include "engine/scene/component.h"

namespace game {

class ActionCarCore;

/// The height the swimmer is held at in a water volume whose collider has these world bounds: 1.65 m below its top.
float swimming_height(const engine::Collider& water);

/// What the single-player water and its networked twin share: the swimming.
class WaterSystemCore : public engine::Component {
 public:
  static constexpr float kSwimDepth = 1.65f;  ///< Metres below the top of the water.
  static constexpr float kPullRate = 5;       ///< Share of the way to the swimming point, per second.
  static constexpr float kEjectDelaySeconds = 0.2f;

  engine::Ref<engine::BoxCollider> WaterCol;
  engine::Vec3 WaterPoint{0};         ///< The swimming goal.
  engine::Ref<ActionCarCore> player;  ///< The driver to throw out.

 protected:
  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_stay(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  /// The driver whose vehicle part has just entered, or null.
  virtual ActionCarCore* driver_entering(engine::Collider& other) const = 0;
  /// Throws `player` out of the vehicle.
  virtual void sair() = 0;

 private:
  void swim(engine::Collider& swimmer);
};

/// A single-player water volume on an object with a box trigger.
class WaterSystem final : public WaterSystemCore {
 protected:
  ActionCarCore* driver_entering(engine::Collider& other) const override;
  void sair() override;
};

}  // namespace game
