/*
 * Implements the angle, easing, rotation and box helpers on top of GLM, with degrees at the
 * interface and radians only inside. The angle functions build on repeat and delta_angle, which
 * bring a difference into one turn and then pick the shorter way. The rotation functions normalize
 * their inputs or results, so small drift does not build up. Degenerate input, such as a zero
 * vector, mostly gets a defined result instead of a division by zero.
 */
#include "engine/core/math.h"

namespace engine {

// From 350 to 10, repeat(-340, 360) gives 20, which stays. From 10 to 350 it gives 340, which
// becomes -20. An exact half turn comes out as +180.
float delta_angle(float from, float to) {
  float d = repeat(to - from, 360.0f);
  if (d > 180.0f) d -= 360.0f;
  return d;
}

// The result is not wrapped: halfway from 350 to 10 is 360, not 0.
float lerp_angle(float a, float b, float t) { return a + delta_angle(a, b) * clamp01(t); }

float move_towards(float current, float target, float max_delta) {
  if (std::abs(target - current) <= max_delta) return target;
  return current + sign(target - current) * max_delta;
}

Vec3 move_towards(const Vec3& current, const Vec3& target, float max_delta) {
  Vec3 d = target - current;
  float len = glm::length(d);
  // With a negative max_delta the first test does not catch a zero distance, so the second one
  // prevents the division by zero.
  if (len <= max_delta || len == 0.0f) return target;
  return current + d / len * max_delta;
}

float move_towards_angle(float current, float target, float max_delta) {
  float d = delta_angle(current, target);
  // Within reach, the target is returned as given: from 350 towards 10 by 30 gives 10, not 370. By
  // 5 it gives 355.
  if (-max_delta < d && d < max_delta) return target;
  return move_towards(current, current + d, max_delta);
}

float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt, float max_speed) {
  smooth_time = std::max(0.0001f, smooth_time);
  float omega = 2.0f / smooth_time;
  float x = omega * dt;
  // Approximates e^-x. For x of zero or more it stays between 0 and 1, so a long dt cannot make
  // the spring blow up.
  float exp = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
  float change = current - target;
  float original_to = target;
  float max_change = max_speed * smooth_time;
  // Limiting the distance limits the speed. The target is then moved to match the shortened
  // distance, and original_to keeps the real one for the overshoot test.
  change = std::clamp(change, -max_change, max_change);
  target = current - change;
  float temp = (velocity + omega * change) * dt;
  velocity = (velocity - omega * temp) * exp;
  float output = target + (change + temp) * exp;
  // True when the step reached or passed the real target: land on it and stop. The lower bound on
  // dt avoids 0 / 0 when dt is zero.
  if ((original_to - current > 0.0f) == (output > original_to)) {
    output = original_to;
    velocity = (output - original_to) / std::max(dt, 1e-6f);
  }
  return output;
}

Vec3 smooth_damp(const Vec3& current, const Vec3& target, Vec3& velocity, float smooth_time, float dt,
                 float max_speed) {
  Vec3 out;
  for (int i = 0; i < 3; ++i) out[i] = smooth_damp(current[i], target[i], velocity[i], smooth_time, dt, max_speed);
  return out;
}

// floor makes negative input wrap upwards: repeat(-30, 360) is 330. The clamp absorbs rounding
// error, so length itself can come out. length must be above zero.
float repeat(float t, float length) { return std::clamp(t - std::floor(t / length) * length, 0.0f, length); }

// With length 3, t = 4 gives 3 - |4 - 3| = 2, on the way back down.
float ping_pong(float t, float length) {
  t = repeat(t, length * 2.0f);
  return length - std::abs(t - length);
}

float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }

Quat angle_axis(float degrees, const Vec3& axis) { return glm::angleAxis(degrees * kDeg2Rad, normalized(axis)); }

Quat euler(float x, float y, float z) { return angle_axis(y, kUp) * angle_axis(x, kRight) * angle_axis(z, kForward); }

Vec3 to_euler(const Quat& q) {
  Mat3 m = glm::mat3_cast(glm::normalize(q));
  // GLM stores columns first, so at() swaps the indices to read as row, column.
  auto at = [&](int row, int col) { return m[col][row]; };
  float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx);
  float y, z;
  if (std::abs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down, y and z turn about the same axis and cannot be told apart, so y
    // takes the whole turn and z is zero.
    y = std::atan2(-at(2, 0), at(0, 0));
    z = 0.0f;
  }
  auto wrap = [](float deg) {
    deg = std::fmod(deg, 360.0f);
    if (deg < 0) deg += 360.0f;
    // Keeps a tiny negative rounding error from showing up as almost a full turn.
    if (deg >= 359.9999f) deg = 0.0f;
    return deg;
  };
  return {wrap(x * kRad2Deg), wrap(y * kRad2Deg), wrap(z * kRad2Deg)};
}

Quat look_rotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = normalized(forward);
  if (glm::length(f) < 1e-6f) return Quat(1, 0, 0, 0);
  Vec3 r = glm::cross(up, f);
  // up is zero or parallel to forward, so take another one: world up, unless forward is itself
  // nearly vertical.
  if (glm::length(r) < 1e-6f) r = glm::cross(std::abs(f.y) < 0.99f ? kUp : kForward, f);
  r = glm::normalize(r);
  Vec3 u = glm::cross(f, r);
  Mat3 m(r, u, f);  // columns: the local x, y and z axes in world space
  return glm::normalize(glm::quat_cast(m));
}

Quat from_to_rotation(const Vec3& from, const Vec3& to) { return glm::rotation(normalized(from), normalized(to)); }

Quat rotate_towards(const Quat& from, const Quat& to, float max_degrees) {
  float angle = angle_between(from, to);
  // Also avoids dividing by zero below. Otherwise, 90 degrees apart with a limit of 30 gives a
  // slerp factor of 1/3.
  if (angle == 0.0f) return to;
  return slerp(from, to, std::min(1.0f, max_degrees / angle));
}

Quat slerp(const Quat& a, const Quat& b, float t) { return glm::normalize(glm::slerp(a, b, clamp01(t))); }

float angle_between(const Quat& a, const Quat& b) {
  // q and -q are the same rotation, hence the absolute value. The upper limit keeps rounding from
  // pushing acos out of its domain.
  float d = std::min(std::abs(glm::dot(glm::normalize(a), glm::normalize(b))), 1.0f);
  // Differences below about 0.16 degrees count as none, which lets rotate_towards land exactly on
  // its goal.
  return d > 0.999999f ? 0.0f : 2.0f * std::acos(d) * kRad2Deg;
}

float angle_between(const Vec3& a, const Vec3& b) {
  float denom = std::sqrt(glm::dot(a, a) * glm::dot(b, b));
  if (denom < 1e-15f) return 0.0f;
  return std::acos(std::clamp(glm::dot(a, b) / denom, -1.0f, 1.0f)) * kRad2Deg;
}

float signed_angle(const Vec3& from, const Vec3& to, const Vec3& axis) {
  float a = angle_between(from, to);
  // From kForward to kRight about kUp the cross product points up, so the angle is +90.
  return glm::dot(axis, glm::cross(from, to)) < 0 ? -a : a;
}

Vec3 project_on_plane(const Vec3& v, const Vec3& normal) {
  float sq = glm::dot(normal, normal);
  if (sq < 1e-12f) return v;
  // Dividing by the squared length means the normal need not be a unit vector.
  return v - normal * glm::dot(v, normal) / sq;
}

Vec3 clamp_magnitude(const Vec3& v, float max_length) {
  float len = glm::length(v);
  return len > max_length ? v / len * max_length : v;
}

Vec3 normalized(const Vec3& v) {
  float len = glm::length(v);
  return len > 1e-12f ? v / len : Vec3(0);
}

Mat4 trs(const Vec3& position, const Quat& rotation, const Vec3& scale) {
  Mat4 m = glm::mat4_cast(rotation);
  // Scaling the columns applies scale first, then rotation, then translation.
  m[0] *= scale.x;
  m[1] *= scale.y;
  m[2] *= scale.z;
  m[3] = Vec4(position, 1.0f);
  return m;
}

Bounds Bounds::transformed(const Mat4& m) const {
  // Starts inside out, so the first corner sets both ends.
  Bounds out{Vec3(1e30f), Vec3(-1e30f)};
  for (int i = 0; i < 8; ++i) {
    // The bits of i pick the corner: i = 5 is max x, min y, max z.
    Vec3 c{(i & 1) ? max.x : min.x, (i & 2) ? max.y : min.y, (i & 4) ? max.z : min.z};
    out.encapsulate(Vec3(m * Vec4(c, 1.0f)));
  }
  return out;
}

Color lerp(const Color& a, const Color& b, float t) {
  t = clamp01(t);
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

}  // namespace engine
