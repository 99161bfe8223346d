#include "engine/animation/inverse_kinematics.h"

#include <cmath>

namespace engine::animation {

namespace {
constexpr float kTiny = 1e-5f;

float angle_rad(const Vec3& a, const Vec3& b) {
  float la = glm::length(a), lb = glm::length(b);
  if (la < kTiny || lb < kTiny) return 0;
  return std::acos(std::clamp(glm::dot(a, b) / (la * lb), -1.0f, 1.0f));
}

/// The rotation that turns direction a onto b; identity for degenerate input.
Quat turn_between(const Vec3& a, const Vec3& b) {
  if (glm::length(a) < kTiny || glm::length(b) < kTiny) return Quat(1, 0, 0, 0);
  return glm::rotation(glm::normalize(a), glm::normalize(b));
}

void rotate_world(Object& bone, const Quat& turn) { bone.set_rotation(glm::normalize(turn * bone.rotation())); }

Vec3 bend_axis(const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& hint) {
  Vec3 axis = glm::cross(b - a, c - b);
  if (glm::length(axis) > kTiny * kTiny) return glm::normalize(axis);
  // A straight limb has no bend of its own: pretend the joint sits a little toward the hint.
  Vec3 mid = (a + c) * 0.5f + hint * 0.01f;
  axis = glm::cross(mid - a, c - mid);
  if (glm::length(axis) > kTiny * kTiny) return glm::normalize(axis);
  Vec3 along = c - a;
  Vec3 any = std::abs(along.y) < 0.9f * glm::length(along) ? kUp : kRight;
  axis = glm::cross(along, any);
  return glm::length(axis) > kTiny ? glm::normalize(axis) : kRight;
}
}  // namespace

void solve_two_bone(Object& upper, Object& lower, Object& end, const LimbGoal& goal, const Vec3& bend_hint) {
  float wp = clamp01(goal.position_weight);
  if (wp > 0) {
    Vec3 a = upper.position(), b = lower.position(), c = end.position();
    Vec3 target = c + (goal.position - c) * wp;
    float la = glm::length(b - a), lb = glm::length(c - b);
    float reach = glm::length(target - a);
    if (la > kTiny && lb > kTiny && reach > kTiny) {
      // Law of cosines for the joint angle; out of reach the limb straightens toward the target.
      reach = std::clamp(reach, std::abs(la - lb), la + lb);
      float wanted = std::acos(std::clamp((la * la + lb * lb - reach * reach) / (2 * la * lb), -1.0f, 1.0f));
      float current = angle_rad(a - b, c - b);
      Vec3 axis = bend_axis(a, b, c, bend_hint);
      rotate_world(lower, glm::angleAxis(current - wanted, axis));
      rotate_world(upper, turn_between(end.position() - a, target - a));
    }
  }
  float wr = clamp01(goal.rotation_weight);
  if (wr > 0) end.set_rotation(glm::normalize(glm::slerp(end.rotation(), goal.rotation, wr)));
}

void turn_chain_toward(const std::vector<GazeBone>& chain, const Object& body, const Vec3& target, float weight,
                       float max_degrees) {
  weight = clamp01(weight);
  if (chain.empty() || weight <= 0) return;
  Vec3 facing = body.forward();
  int n = static_cast<int>(chain.size());
  for (int k = 0; k < n; ++k) {
    Object& bone = *chain[k].bone;
    Vec3 wanted = target - bone.position();
    if (glm::length(wanted) < kTiny) continue;
    float off = angle_rad(facing, wanted) * kRad2Deg;
    if (off > max_degrees && off > 0)
      wanted = glm::slerp(Quat(1, 0, 0, 0), turn_between(facing, wanted), max_degrees / off) * facing;
    Vec3 looking = bone.rotation() * glm::inverse(chain[k].model_rotation) * kForward;
    // Bone k covers its share of what is left, so the chain ends at weight of the whole turn.
    float done = weight * k / n;
    float share = (weight / n) / std::max(1.0f - done, kTiny);
    rotate_world(bone, glm::slerp(Quat(1, 0, 0, 0), turn_between(looking, wanted), clamp01(share)));
  }
}

}  // namespace engine::animation
