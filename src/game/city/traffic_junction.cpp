/*
 * Keeps a list of the cars holding the crossing, each with its path and the time it entered. Enter
 * first drops stale holds, then admits a car only if its path suits every holder's; Leave gives
 * the hold back.
 */
#include "game/city/traffic_junction.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/scene/object.h"

namespace game {

bool TrafficJunction::compatible(const JunctionPath& a, const JunctionPath& b) const {
  // With ways that do not cross, two approaches still may not share an exit lane.
  if (a.approach != b.approach) return !crossing && a.exit != b.exit;
  // Two lanes of one approach that merge into one exit lane would squeeze side by side.
  return a.exit != b.exit || a.entry == b.entry;
}

void TrafficJunction::forget_stale() {
  const double now = engine::time().now;
  const engine::Vec3 here = object().position();
  std::erase_if(holds_, [&](const Hold& h) {
    return !h.car || now - h.since > kHoldSeconds || engine::distance(h.car->position(), here) > kHoldReach;
  });
}

bool TrafficJunction::Enter(const engine::Object& car, const JunctionPath& path) {
  forget_stale();
  auto mine = std::find_if(holds_.begin(), holds_.end(), [&](const Hold& h) { return h.car.get() == &car; });
  // A holder may ask again at will: its first path and time stand, so asking does not prolong the
  // hold.
  if (mine != holds_.end()) return true;
  for (const Hold& h : holds_)
    if (!compatible(h.path, path)) return false;
  holds_.push_back({&car, path, engine::time().now});
  return true;
}

void TrafficJunction::Leave(const engine::Object& car) {
  std::erase_if(holds_, [&](const Hold& h) { return !h.car || h.car.get() == &car; });
}

// Counts the list as it stands; stale holds are cleared by the next Enter, not here.
int TrafficJunction::holders() const { return static_cast<int>(holds_.size()); }

int TrafficJunction::heading_for(int exit, const engine::Object& except) const {
  return static_cast<int>(std::count_if(holds_.begin(), holds_.end(),
                                        [&](const Hold& h) { return h.path.exit == exit && h.car.get() != &except; }));
}

}  // namespace game
