#pragma once
// Cash lying in the street: the player who walks over it earns it; anyone or anything else that touches it
// carries it off unpaid.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class HubCore;

/// What the single-player cash and its networked twin share: the amount drawn at start, paid to the hub's player
/// and gone at the first touch. Each final class says where the hub is and how the cash goes.
class MoneyPickupCore : public engine::Component {
 public:
  static constexpr int kLeastAmount = 15, kMostAmount = 199;

  int MoneyAmount = 0;  ///< Money units.

 protected:
  void on_start() override;
  void on_trigger_enter(engine::Collider& other) override;
  virtual HubCore* hub() const = 0;
  /// Removes the cash, the parent of this trigger.
  virtual void take_away(engine::Object& cash) = 0;

 private:
  bool taken_ = false;  ///< Set at the first touch: a body with two colliders touches twice in one step.
};

/// A note of cash in a single-player map.
class Action_MoneyPickup final : public MoneyPickupCore {
 public:
  engine::Ref<HubCore> Global_Script;

 private:
  void on_start() override;
  HubCore* hub() const override { return Global_Script.get(); }
  void take_away(engine::Object& cash) override;
};

}  // namespace game
