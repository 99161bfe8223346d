#pragma once
// Conversions between the engine's vectors and Bullet's. Internal to the physics module's sources; no public
// header includes it.

#include <btBulletDynamicsCommon.h>

#include "engine/core/math.h"

namespace engine::detail {

inline btVector3 bt(const Vec3& v) { return {v.x, v.y, v.z}; }
inline btQuaternion bt(const Quat& q) { return {q.x, q.y, q.z, q.w}; }
inline btTransform bt(const Vec3& p, const Quat& q) { return btTransform(bt(q), bt(p)); }
inline Vec3 vec(const btVector3& v) { return {float(v.x()), float(v.y()), float(v.z())}; }
inline Quat quat(const btQuaternion& q) { return Quat(float(q.w()), float(q.x()), float(q.y()), float(q.z())); }

/// Tags in a collision object's user index, saying what its user pointer is.
inline constexpr int kColliderTag = 1;
inline constexpr int kBodyTag = 2;

}  // namespace engine::detail
