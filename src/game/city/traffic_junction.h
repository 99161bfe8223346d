#pragma once
// The box of a crossing that traffic shares by turns: a car may drive in only while every car already inside came
// from the same approach and none of them heads for the same exit lane from another lane. Paths that cross never
// meet, so cars waiting on each other inside a crossing cannot lock each other up.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

/// One way through a crossing: the road it comes in on and the lanes it joins.
struct JunctionPath {
  int approach = -1;  ///< The road arrived on.
  int entry = -1;     ///< The lane arrived on.
  int exit = -1;      ///< The lane left on.
};

/// A crossing's turns: who holds it, and whether another car may join them.
class TrafficJunction final : public engine::Component {
 public:
  /// A hold is forgotten after this many seconds, or once its car is this far from the crossing: a car knocked out
  /// of its way must not keep the crossing.
  static constexpr float kHoldSeconds = 30;
  static constexpr float kHoldReach = 30;  ///< Metres.

  /// The approaches take turns here: three roads or more meet without lights, so that their ways cross. At a bend
  /// they never cross, and at lights the lights give the turns.
  bool crossing = true;

  /// Whether `car` may drive through on `path`; when it may, it holds the crossing until it lets go.
  bool Enter(const engine::Object& car, const JunctionPath& path);
  /// The car has left the crossing, or will not drive through.
  void Leave(const engine::Object& car);
  /// Cars holding the crossing now.
  int holders() const;
  /// Cars other than `except` holding the crossing on their way into lane `exit`.
  int heading_for(int exit, const engine::Object& except) const;

 private:
  struct Hold {
    engine::Ref<const engine::Object> car;
    JunctionPath path;
    double since = 0;
  };
  void forget_stale();
  bool compatible(const JunctionPath& a, const JunctionPath& b) const;

  std::vector<Hold> holds_;
};

}  // namespace game
