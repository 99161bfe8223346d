#pragma once
// Key poses of the human rig and the clips made from them. A pose names a turn for each bone and where the hips
// stand; limbs can also be placed by where the ankle or wrist should be, which is how planted feet stay planted.
//
// Numbers are for a body of the rig's reference height and scale with the body. Angles are degrees, applied z, then
// x, then y: positive x swings a hanging limb backwards and tips the spine forwards; on the left side negative z
// lifts a limb outwards, on the right positive z.

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/animation_clip.h"

namespace content::templates {

using engine::HumanBone;
using engine::Vec3;

inline constexpr float kReferenceHeight = 1.75f;  ///< Metres: the poses' numbers are for this height.
inline constexpr float kAnkleHeight = 0.08f;      ///< Metres from the ground to the ankle of a foot flat on it.
inline constexpr float kStandingHips = 0.935f;    ///< Metres: the hips of a body standing easy, knees soft.

enum class Side { left, right };

/// One key pose: the hips' place and each bone's turn. Bones left out stay at rest.
struct KeyPose {
  Vec3 hips{0, kStandingHips, 0};  ///< Metres in the animated object's space; x and z travel become root motion.
  std::map<HumanBone, Vec3> turn;  ///< Degrees.

  Vec3& operator[](HumanBone bone) { return turn[bone]; }
  Vec3 at(HumanBone bone) const;
};

/// The same pose with left and right swapped, as if seen in a mirror.
KeyPose mirrored(const KeyPose& pose);
/// a blended toward b by t, bone by bone.
KeyPose mix(const KeyPose& a, const KeyPose& b, float t);

/// Bends the leg so that its ankle reaches `ankle` (the object's space) with the foot pitched by `toe` degrees
/// (positive lifts the heel); the knee points forwards. Call after the hips and spine are set.
void place_foot(KeyPose& pose, Side side, const Vec3& ankle, float toe = 0);
/// Bends the arm so that its wrist reaches `wrist` (the object's space); the elbow points back and down.
void place_hand(KeyPose& pose, Side side, const Vec3& wrist);
/// Where a bone stands in the object's space for a pose (the rig at reference height).
Vec3 bone_position(const KeyPose& pose, HumanBone bone);

/// The stance that most poses start from: feet under the hips, arms hanging a little away from the body.
KeyPose standing();

/// Builds one clip from key poses, curves and events.
class ClipMaker {
 public:
  ClipMaker(std::string name, float length, bool loop);

  ClipMaker& key(float time, const KeyPose& pose);
  /// Evenly spaced keys over the clip from a pose function of normalised time; the last key repeats the first
  /// when the clip loops.
  ClipMaker& keys(int count, const std::function<KeyPose(float)>& pose_at);
  ClipMaker& curve(const std::string& name, std::vector<std::pair<float, float>> keys);
  /// A curve of lengths in metres, which scale with the body.
  ClipMaker& length_curve(const std::string& name, std::vector<std::pair<float, float>> keys);
  bool has_curve(const std::string& name) const;
  ClipMaker& event(float time, std::string function);
  ClipMaker& vertical_root_motion();  ///< The hips' rise and fall move the object too (ladders).
  ClipMaker& no_root_motion();
  /// The same clip for the other side of the body.
  ClipMaker mirrored(std::string name) const;
  /// The finished clip for a body `height` metres tall.
  std::shared_ptr<engine::AnimationClip> build(float height) const;

 private:
  std::string name_;
  float length_;
  bool loop_;
  std::vector<std::pair<float, KeyPose>> keys_;
  std::vector<engine::FloatCurve> curves_;
  std::vector<std::string> length_curves_;
  std::vector<engine::AnimationEvent> events_;
  engine::RootMotionSettings root_;
};

/// A gait cycle: both feet step once, each planted while the body passes over it.
struct Gait {
  float speed = 1.3f;              ///< Metres per second along `direction`.
  Vec3 direction{0, 0, 1};         ///< In the body's space.
  float cycle = 1.0f;              ///< Seconds for a left and a right step.
  float stance = 0.6f;             ///< Share of the cycle that each foot is planted.
  float lift = 0.1f;               ///< Metres the swinging foot rises.
  float hips_top = kStandingHips;  ///< Metres: the hips rise no higher.
  float reach = 0.985f;            ///< Share of the leg's length that a planted leg stretches to at most.
  float dip = 0;                   ///< Metres the hips sink at mid-stance (running).
  float lean = 3;                  ///< Degrees the spine tips forwards.
  float arm_swing = 18;            ///< Degrees each arm swings either way.
  float elbow = 12;                ///< Degrees the elbows bend.
  float elbow_swing = 6;           ///< Further degrees as the arm swings forwards.
  float stride_width = 0.1f;       ///< Metres from the middle to each foot.
};

/// The body's pose at normalised time u of a gait cycle; the left foot touches down at u = 0.
KeyPose gait_pose(const Gait& gait, float u);
/// A looping clip of a gait, with its travel as root motion.
ClipMaker gait_clip(const std::string& name, const Gait& gait, int keys = 16);

}  // namespace content::templates
