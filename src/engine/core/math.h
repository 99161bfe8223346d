#pragma once
// Vectors, rotations and the engine's space: left-handed, x right, y up, z forward; metres and degrees.

#define GLM_FORCE_XYZW_ONLY
#define GLM_ENABLE_EXPERIMENTAL
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtx/quaternion.hpp>

#include <algorithm>
#include <cmath>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDeg2Rad = kPi / 180.0f;
inline constexpr float kRad2Deg = 180.0f / kPi;

inline const Vec3 kForward{0, 0, 1};
inline const Vec3 kUp{0, 1, 0};
inline const Vec3 kRight{1, 0, 0};

inline float clamp01(float t) { return std::clamp(t, 0.0f, 1.0f); }
/// Interpolation factors clamp to 0..1.
inline float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
inline Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * clamp01(t); }
inline float lerp_unclamped(float a, float b, float t) { return a + (b - a) * t; }
inline float inverse_lerp(float a, float b, float v) { return a == b ? 0.0f : clamp01((v - a) / (b - a)); }
/// The shortest difference between two angles, in -180..180 degrees.
float delta_angle(float from, float to);
float lerp_angle(float a, float b, float t);
float move_towards(float current, float target, float max_delta);
Vec3 move_towards(const Vec3& current, const Vec3& target, float max_delta);
float move_towards_angle(float current, float target, float max_delta);
/// A critically damped spring towards target; velocity is kept between calls.
float smooth_damp(float current, float target, float& velocity, float smooth_time, float dt, float max_speed = 1e30f);
Vec3 smooth_damp(const Vec3& current, const Vec3& target, Vec3& velocity, float smooth_time, float dt,
                 float max_speed = 1e30f);
float repeat(float t, float length);
float ping_pong(float t, float length);
float sign(float v);  ///< 1 for zero and above, -1 below.

/// Rotation from Euler angles in degrees, applied z, then x, then y. Positive y turns right, positive x looks down.
Quat euler(float x, float y, float z);
inline Quat euler(const Vec3& e) { return euler(e.x, e.y, e.z); }
/// Euler angles in degrees, each in 0..360, such that euler(result) == q.
Vec3 to_euler(const Quat& q);
Quat angle_axis(float degrees, const Vec3& axis);
/// Rotation that looks along forward with the given up.
Quat look_rotation(const Vec3& forward, const Vec3& up = kUp);
Quat from_to_rotation(const Vec3& from, const Vec3& to);
Quat rotate_towards(const Quat& from, const Quat& to, float max_degrees);
Quat slerp(const Quat& a, const Quat& b, float t);
float angle_between(const Quat& a, const Quat& b);  ///< Degrees.
/// Unsigned angle between two directions, degrees.
float angle_between(const Vec3& a, const Vec3& b);
float signed_angle(const Vec3& from, const Vec3& to, const Vec3& axis);
Vec3 project_on_plane(const Vec3& v, const Vec3& normal);
Vec3 clamp_magnitude(const Vec3& v, float max_length);
inline float length(const Vec3& v) { return glm::length(v); }
inline float distance(const Vec3& a, const Vec3& b) { return glm::length(a - b); }
Vec3 normalized(const Vec3& v);  ///< Zero for a zero vector.
/// Left-handed cross product: cross(right, up) == forward.
inline Vec3 cross(const Vec3& a, const Vec3& b) { return glm::cross(a, b); }
inline float dot(const Vec3& a, const Vec3& b) { return glm::dot(a, b); }

Mat4 trs(const Vec3& position, const Quat& rotation, const Vec3& scale);

/// An axis-aligned box.
struct Bounds {
  Vec3 min{0};
  Vec3 max{0};
  Vec3 center() const { return (min + max) * 0.5f; }
  Vec3 size() const { return max - min; }
  void encapsulate(const Vec3& p) {
    min = glm::min(min, p);
    max = glm::max(max, p);
  }
  bool contains(const Vec3& p) const {
    return p.x >= min.x && p.y >= min.y && p.z >= min.z && p.x <= max.x && p.y <= max.y && p.z <= max.z;
  }
  Bounds transformed(const Mat4& m) const;
};

/// A half-line from an origin along a unit direction.
struct Ray {
  Vec3 origin{0};
  Vec3 direction{0, 0, 1};
  Vec3 point(float distance) const { return origin + direction * distance; }
};

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  static Color rgb(unsigned hex, float alpha = 1.0f) {
    return {((hex >> 16) & 255) / 255.0f, ((hex >> 8) & 255) / 255.0f, (hex & 255) / 255.0f, alpha};
  }
  Vec4 vec() const { return {r, g, b, a}; }
  Color with_alpha(float alpha) const { return {r, g, b, alpha}; }
  bool operator==(const Color&) const = default;
};
Color lerp(const Color& a, const Color& b, float t);

/// A screen or texture rectangle; y grows upwards from the bottom left.
struct Rect {
  float x = 0, y = 0, w = 0, h = 0;
  bool contains(Vec2 p) const { return p.x >= x && p.y >= y && p.x < x + w && p.y < y + h; }
  Vec2 center() const { return {x + w * 0.5f, y + h * 0.5f}; }
};

}  // namespace engine
