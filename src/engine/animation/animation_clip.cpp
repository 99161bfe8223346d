/*
 * Samples key tracks and float curves at a clip time, and finds or creates the tracks and curves
 * of a clip under construction. One template picks the two keys around the time, eases the
 * fraction between them and blends through the overload for the value's type. It searches by
 * bisection, so keys must stand in ascending time order.
 */
#include "engine/animation/animation_clip.h"

#include <algorithm>

namespace engine {

namespace {

float ease(float u, Interpolation mode) { return mode == Interpolation::smooth ? u * u * (3 - 2 * u) : u; }

Vec3 mix(const Vec3& a, const Vec3& b, float u) { return a + (b - a) * u; }
// q and -q are the same rotation; flipping b on a negative dot product makes the slerp take the
// shorter arc.
Quat mix(const Quat& a, const Quat& b, float u) { return glm::slerp(a, glm::dot(a, b) < 0 ? -b : b, u); }
float mix(float a, float b, float u) { return a + (b - a) * u; }

/// The value between the two keys around t; before the first and after the last key the end keys hold.
template <typename T>
T sample(const std::vector<Key<T>>& keys, float t, Interpolation mode, T fallback) {
  if (keys.empty()) return fallback;
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  // The end checks above guarantee a later key and a predecessor. With keys at 0, 1 and 3 s, t =
  // 1.5 lies between 1 and 3, so u = 0.25, which smooth eases to 0.15625.
  auto after = std::upper_bound(keys.begin(), keys.end(), t, [](float v, const Key<T>& k) { return v < k.time; });
  auto before = after - 1;
  float span = after->time - before->time;
  float u = span > 0 ? (t - before->time) / span : 1.0f;
  return mix(before->value, after->value, ease(u, mode));
}

}  // namespace

Vec3 BoneTrack::sample_position(float t) const { return sample(position, t, interpolation, Vec3(0)); }
Quat BoneTrack::sample_rotation(float t) const {
  return glm::normalize(sample(rotation, t, interpolation, Quat(1, 0, 0, 0)));
}
Vec3 BoneTrack::sample_scale(float t) const { return sample(scale, t, interpolation, Vec3(1)); }

float FloatCurve::evaluate(float t) const { return sample(keys, t, interpolation, 0.0f); }

BoneTrack& AnimationClip::track(std::string bone) {
  for (auto& t : tracks)
    if (!t.role && t.bone == bone) return t;
  // Growing the vector can invalidate references that earlier calls returned.
  tracks.push_back({});
  tracks.back().bone = std::move(bone);
  return tracks.back();
}

BoneTrack& AnimationClip::track(HumanBone role) {
  for (auto& t : tracks)
    if (t.role == role) return t;
  tracks.push_back({});
  tracks.back().role = role;
  tracks.back().bone = std::string(human_bone_name(role));
  return tracks.back();
}

FloatCurve& AnimationClip::curve(std::string curve_name) {
  for (auto& c : curves)
    if (c.name == curve_name) return c;
  curves.push_back({});
  curves.back().name = std::move(curve_name);
  return curves.back();
}

void AnimationClip::add_event(AnimationEvent event) {
  // An event goes after those already at the same time, so equal times keep their order of adding.
  auto at = std::upper_bound(events.begin(), events.end(), event.time,
                             [](float t, const AnimationEvent& e) { return t < e.time; });
  events.insert(at, std::move(event));
}

float AnimationClip::wrap(float seconds) const {
  if (length <= 0) return 0;
  if (!loop) return std::clamp(seconds, 0.0f, length);
  // fmod keeps the sign: with length 2, -0.5 stays -0.5 and becomes 1.5 below.
  float t = std::fmod(seconds, length);
  return t < 0 ? t + length : t;
}

}  // namespace engine
