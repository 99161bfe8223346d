/*
 * Blends animated poses in two ways: an accumulator for many weighted samples, and a direct mix of
 * two poses. The accumulator has to be reset to size its sums, then fed through the add calls,
 * then resolved against a base pose. Rotations are summed as plain four-vectors and normalised at
 * the end, which is why their signs are aligned before each addition.
 */
#include "engine/animation/pose.h"

namespace engine::animation {

namespace {
Vec4 as_vec(const Quat& q) { return {q.x, q.y, q.z, q.w}; }

/// Adds q to a running sum of quaternions, flipped into the same hemisphere as the sum so far.
void add_quat(Vec4& sum, const Quat& q, float w) {
  Vec4 v = as_vec(q);
  // q and -q are the same rotation, but summing them would cancel out. An empty sum gives a dot of
  // 0, so the first sample keeps its sign.
  if (glm::dot(sum, v) < 0) v = -v;
  sum += v * w;
}

Quat to_quat(const Vec4& v) {
  float len = glm::length(v);
  // Opposed rotations can cancel to almost nothing; identity avoids a division by zero.
  if (len < 1e-8f) return Quat(1, 0, 0, 0);
  Vec4 n = v / len;
  return Quat(n.w, n.x, n.y, n.z);
}
}  // namespace

void Pose::reset(size_t bone_count, size_t curve_count) {
  bones.assign(bone_count, BonePose{});
  curves.assign(curve_count, 0.0f);
  curve_set.assign(curve_count, 0);
  root_delta = Vec3(0);
  root_turn = Quat(1, 0, 0, 0);
  has_root = false;
}

void PoseAccumulator::reset(size_t bone_count, size_t curve_count) {
  bones_.assign(bone_count, Sum{});
  curves_.assign(curve_count, 0.0f);
  curve_weights_.assign(curve_count, 0.0f);
  root_delta_ = Vec3(0);
  root_turn_ = Vec4(0);
  root_weight_ = 0;
}

void PoseAccumulator::add_position(int bone, const Vec3& p, float w) {
  bones_[bone].position += p * w;
  bones_[bone].wp += w;
}

void PoseAccumulator::add_rotation(int bone, const Quat& q, float w) {
  add_quat(bones_[bone].rotation, q, w);
  bones_[bone].wr += w;
}

void PoseAccumulator::add_scale(int bone, const Vec3& s, float w) {
  bones_[bone].scale += s * w;
  bones_[bone].ws += w;
}

void PoseAccumulator::add_curve(int curve, float v, float w) {
  curves_[curve] += v * w;
  curve_weights_[curve] += w;
}

void PoseAccumulator::add_root(const Vec3& delta, const Quat& turn, float w) {
  root_delta_ += delta * w;
  add_quat(root_turn_, turn, w);
  root_weight_ += w;
}

void PoseAccumulator::resolve(const Pose& base, Pose& out) const {
  // The copy gives out its size as well as its defaults, so base needs at least as many bones and
  // curves as the last reset asked for.
  out = base;
  for (size_t i = 0; i < bones_.size(); ++i) {
    const Sum& s = bones_[i];
    BonePose& b = out.bones[i];
    b.channels = 0;
    // Each channel divides by its own weight: a lone position of 4 at weight 0.5 sums to 2 and
    // resolves to 4.
    if (s.wp > 0) b.position = s.position / s.wp, b.channels |= kPosition;
    if (s.wr > 0) b.rotation = to_quat(s.rotation), b.channels |= kRotation;
    if (s.ws > 0) b.scale = s.scale / s.ws, b.channels |= kScale;
  }
  // A curve missing from some of the blended clips reads as zero there, as if that clip's curve were flat at zero.
  for (size_t i = 0; i < curves_.size(); ++i) {
    out.curve_set[i] = curve_weights_[i] > 0;
    // Not divided by the weight, unlike the bones: a value of 4 at weight 0.5 stays 2.
    out.curves[i] = out.curve_set[i] ? curves_[i] : 0.0f;
  }
  out.has_root = root_weight_ > 0;
  out.root_delta = out.has_root ? root_delta_ / root_weight_ : Vec3(0);
  out.root_turn = out.has_root ? to_quat(root_turn_) : Quat(1, 0, 0, 0);
}

Quat nlerp_to(const Quat& a, const Quat& b, float t) {
  // Flipping b takes the shorter way round.
  Quat bb = glm::dot(a, b) < 0 ? -b : b;
  return glm::normalize(
      Quat(a.w + (bb.w - a.w) * t, a.x + (bb.x - a.x) * t, a.y + (bb.y - a.y) * t, a.z + (bb.z - a.z) * t));
}

void blend_poses(const Pose& a, const Pose& b, float t, Pose& out) {
  // This wipes out first, so out must be neither a nor b; b needs at least as many bones and
  // curves as a.
  out.reset(a.bones.size(), a.curves.size());
  for (size_t i = 0; i < a.bones.size(); ++i) {
    const BonePose &x = a.bones[i], &y = b.bones[i];
    BonePose& o = out.bones[i];
    o.position = glm::mix(x.position, y.position, t);
    o.rotation = glm::slerp(x.rotation, glm::dot(x.rotation, y.rotation) < 0 ? -y.rotation : y.rotation, t);
    o.scale = glm::mix(x.scale, y.scale, t);
    o.channels = x.channels | y.channels;
  }
  for (size_t i = 0; i < a.curves.size(); ++i) {
    out.curves[i] = a.curves[i] + (b.curves[i] - a.curves[i]) * t;
    out.curve_set[i] = a.curve_set[i] | b.curve_set[i];
  }
  out.has_root = a.has_root || b.has_root;
  out.root_delta = glm::mix(a.root_delta, b.root_delta, t);
  out.root_turn = nlerp_to(a.root_turn, b.root_turn, t);
}

}  // namespace engine::animation
