#pragma once
// Local transforms for the bones an animator drives, and the weighted sums that blend them. Internal to the module.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine::animation {

enum Channel : uint8_t { kPosition = 1, kRotation = 2, kScale = 4 };

struct BonePose {
  Vec3 position{0};
  Quat rotation{1, 0, 0, 0};
  Vec3 scale{1};
  uint8_t channels = 0;  ///< Which of position, rotation and scale some motion animated.
};

/// A full pose: bones, curve values, and the root's motion over the frame in the object's own space.
struct Pose {
  std::vector<BonePose> bones;
  std::vector<float> curves;
  std::vector<uint8_t> curve_set;
  Vec3 root_delta{0};  ///< Metres, in the space of the root bone's parent.
  Quat root_turn{1, 0, 0, 0};
  bool has_root = false;

  void reset(size_t bone_count, size_t curve_count);
};

/// Weighted sums of many samples; resolve() turns them into a pose, taking unanimated channels from a base.
class PoseAccumulator {
 public:
  void reset(size_t bone_count, size_t curve_count);
  void add_position(int bone, const Vec3& p, float w);
  void add_rotation(int bone, const Quat& q, float w);
  void add_scale(int bone, const Vec3& s, float w);
  void add_curve(int curve, float v, float w);
  void add_root(const Vec3& delta, const Quat& turn, float w);
  /// Writes the blended result into out; channels nobody animated take base's values and stay unmarked.
  void resolve(const Pose& base, Pose& out) const;

 private:
  struct Sum {
    Vec3 position{0};
    Vec4 rotation{0};
    Vec3 scale{0};
    float wp = 0, wr = 0, ws = 0;
  };
  std::vector<Sum> bones_;
  std::vector<float> curves_;
  std::vector<float> curve_weights_;
  Vec3 root_delta_{0};
  Vec4 root_turn_{0};
  float root_weight_ = 0;
};

Quat nlerp_to(const Quat& a, const Quat& b, float t);
/// out = a blended toward b by t, channel by channel; a channel counts as animated if either side animates it.
void blend_poses(const Pose& a, const Pose& b, float t, Pose& out);

}  // namespace engine::animation
