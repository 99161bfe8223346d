#pragma once
// Solvers that bend a finished pose toward goals: a two-bone limb and a gaze spread over a chain. Internal.

#include <vector>

#include "engine/scene/object.h"

namespace engine::animation {

struct LimbGoal {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  float position_weight = 0;  ///< 0..1
  float rotation_weight = 0;  ///< 0..1
};

/// Bends upper → lower → end so that end reaches the goal, or points straight at it when it lies out of reach.
/// bend_hint is a world direction toward which the middle joint bends when the limb starts out straight.
void solve_two_bone(Object& upper, Object& lower, Object& end, const LimbGoal& goal, const Vec3& bend_hint);

/// A bone of a gaze chain and the rotation, relative to the animator's object, that it has when facing forward.
struct GazeBone {
  Object* bone = nullptr;
  Quat model_rotation{1, 0, 0, 0};
};

/// Turns the chain toward target, in turn from its first bone, so that together they cover weight of the way.
/// The gaze may leave the body's facing by at most max_degrees.
void turn_chain_toward(const std::vector<GazeBone>& chain, const Object& body, const Vec3& target, float weight,
                       float max_degrees);

}  // namespace engine::animation
