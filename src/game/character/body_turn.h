#pragma once
// Rotation helpers for turning the avatar's body about its vertical axis.

#include "engine/core/math.h"

namespace game {

/// The rotation with its x and z quaternion components dropped, renormalised: what is left of a turn about y.
engine::Quat yaw_of(const engine::Quat& q);
/// Normalised linear interpolation from a toward b, t clamped to 0..1, along the shorter way.
engine::Quat nlerp(const engine::Quat& a, const engine::Quat& b, float t);
/// The 4-component dot product of two rotations.
float quat_dot(const engine::Quat& a, const engine::Quat& b);
/// Degrees from the body's forward to d, negative when d lies to the left; `cross_out` receives forward × d.
float turn_angle(const engine::Vec3& forward, const engine::Vec3& d, engine::Vec3& cross_out);

}  // namespace game
