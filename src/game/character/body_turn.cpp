/*
 * Supplies the quaternion and signed-angle arithmetic for turning a body about its vertical axis.
 */
#include "game/character/body_turn.h"

#include <algorithm>
#include <cmath>

namespace game {

engine::Quat yaw_of(const engine::Quat& q) {
  engine::Quat y(q.w, 0, q.y, 0);
  float n = std::sqrt(y.w * y.w + y.y * y.y);
  // A half turn about x, (0, 1, 0, 0), leaves nothing to normalise and gives the identity.
  return n > 0 ? engine::Quat(y.w / n, 0, y.y / n, 0) : engine::Quat(1, 0, 0, 0);
}

float quat_dot(const engine::Quat& a, const engine::Quat& b) { return a.w * b.w + a.x * b.x + a.y * b.y + a.z * b.z; }

engine::Quat nlerp(const engine::Quat& a, const engine::Quat& b, float t) {
  t = engine::clamp01(t);
  // A quaternion and its negative are the same rotation; flipping b avoids the long way round.
  engine::Quat to = quat_dot(a, b) < 0 ? -b : b;
  engine::Quat mixed(a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t, a.z + (to.z - a.z) * t);
  return glm::normalize(mixed);
}

float turn_angle(const engine::Vec3& forward, const engine::Vec3& d, engine::Vec3& cross_out) {
  cross_out = engine::cross(forward, d);
  float lengths = engine::length(forward) * engine::length(d);
  if (lengths < 1e-15f) return 0;
  // Rounding can push the cosine past 1, where acos gives NaN.
  float cosine = std::clamp(engine::dot(forward, d) / lengths, -1.0f, 1.0f);
  float degrees = std::acos(cosine) * engine::kRad2Deg;
  return cross_out.y < 0 ? -degrees : degrees;
}

}  // namespace game
