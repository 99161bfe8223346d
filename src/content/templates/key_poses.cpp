/*
 * Turns poses, given as bone angles and a hips position, into animation clips. Forward kinematics
 * follows a bone's parents up to the hips to find where it stands, and the limb solver uses that
 * to bend an arm or leg until its tip reaches a point. A gait works out its ankle points and hips
 * height first and has the legs solved to fit them. ClipMaker gathers keys, curves and events, and
 * build() writes them out as tracks. All poses are worked out at the reference height; lengths are
 * scaled only in build().
 */
#include "content/templates/key_poses.h"

#include <algorithm>
#include <cmath>

#include "content/art/humanoid.h"

namespace content::templates {

namespace {

using engine::Quat;

constexpr float kPi = engine::kPi;

struct RoleBone {
  HumanBone role;
  const char* rig_name;
  HumanBone parent;  // the hips are their own parent
};

// The rig's bones by role, parents first.
const RoleBone kBones[] = {
    {HumanBone::hips, "hips", HumanBone::hips},
    {HumanBone::spine, "spine", HumanBone::hips},
    {HumanBone::chest, "chest", HumanBone::spine},
    {HumanBone::neck, "neck", HumanBone::chest},
    {HumanBone::head, "head", HumanBone::neck},
    {HumanBone::left_shoulder, "left_shoulder", HumanBone::chest},
    {HumanBone::left_upper_arm, "left_arm", HumanBone::left_shoulder},
    {HumanBone::left_lower_arm, "left_forearm", HumanBone::left_upper_arm},
    {HumanBone::left_hand, "left_hand", HumanBone::left_lower_arm},
    {HumanBone::right_shoulder, "right_shoulder", HumanBone::chest},
    {HumanBone::right_upper_arm, "right_arm", HumanBone::right_shoulder},
    {HumanBone::right_lower_arm, "right_forearm", HumanBone::right_upper_arm},
    {HumanBone::right_hand, "right_hand", HumanBone::right_lower_arm},
    {HumanBone::left_upper_leg, "left_thigh", HumanBone::hips},
    {HumanBone::left_lower_leg, "left_shin", HumanBone::left_upper_leg},
    {HumanBone::left_foot, "left_foot", HumanBone::left_lower_leg},
    {HumanBone::right_upper_leg, "right_thigh", HumanBone::hips},
    {HumanBone::right_lower_leg, "right_shin", HumanBone::right_upper_leg},
    {HumanBone::right_foot, "right_foot", HumanBone::right_lower_leg},
};

// A role missing from the table gets the hips' entry, so callers need no null check.
const RoleBone& entry(HumanBone role) {
  for (const RoleBone& b : kBones)
    if (b.role == role) return b;
  return kBones[0];
}

// A bone's offset from its parent at rest, reference height.
Vec3 rest_offset(HumanBone role) {
  // Built once, on first use, and kept at the reference height whatever the height of the clip
  // being made.
  static const art::Rig rig = art::humanoid_rig(kReferenceHeight);
  int i = rig.find(entry(role).rig_name);
  return i >= 0 ? rig.bones[i].local_position : Vec3(0);
}

Quat turn_of(const KeyPose& pose, HumanBone role) { return engine::euler(pose.at(role)); }

// Brings an angle into [-180, 180): 270 becomes -90, and 180 becomes -180. fmod keeps the sign of
// its input, so a negative remainder needs a full turn added: -190 gives -10, then 350, then 170.
float wrap180(float degrees) {
  float d = std::fmod(degrees + 180.0f, 360.0f);
  if (d < 0) d += 360.0f;
  return d - 180.0f;
}

Vec3 degrees_of(const Quat& q) {
  Vec3 e = engine::to_euler(q);
  return {wrap180(e.x), wrap180(e.y), wrap180(e.z)};
}

// World rotation and position of a bone in the object's space.
void forward_kinematics(const KeyPose& pose, HumanBone role, Quat& rotation, Vec3& position) {
  // The recursion ends here. The hips take their position from the pose, not from the rig's rest
  // offset.
  if (role == HumanBone::hips) {
    rotation = turn_of(pose, role);
    position = pose.hips;
    return;
  }
  Quat parent_rotation;
  Vec3 parent_position;
  forward_kinematics(pose, entry(role).parent, parent_rotation, parent_position);
  // Only the parent's rotation moves a joint; the bone's own turn affects just the bones below it.
  position = parent_position + parent_rotation * rest_offset(role);
  rotation = parent_rotation * turn_of(pose, role);
}

float degrees(float radians) { return radians * 180.0f / kPi; }

// Two-bone reach: the upper bone turns about its x and z, the lower bends about its x. `knee_forward` bends like a
// leg (the joint ahead of the line from root to tip), else like an arm.
void solve_limb(KeyPose& pose, HumanBone upper, HumanBone lower, HumanBone tip, const Vec3& target, bool knee_forward) {
  // An offset is stored on the child bone, so the upper bone's length is the lower bone's offset,
  // and the lower bone's length is the tip's.
  const float a = glm::length(rest_offset(lower)), b = glm::length(rest_offset(tip));
  Vec3 aim = target;
  // One solution can miss slightly, so each pass measures where the tip landed and shifts the aim
  // by the miss. The target itself stays fixed.
  for (int pass = 0; pass < 4; ++pass) {
    Quat parent_rotation, ignored;
    Vec3 joint, parent_position;
    forward_kinematics(pose, entry(upper).parent, parent_rotation, parent_position);
    joint = parent_position + parent_rotation * rest_offset(upper);
    Vec3 v = glm::inverse(parent_rotation) * (aim - joint);
    // Keeps the distance within what the two bones can span, so that the triangle below exists and
    // d is never zero. With two bones of 0.4 m the range is 0.01 to 0.7992 m; an unreachable
    // target leaves the limb almost straight, pointing towards it.
    float d = std::clamp(glm::length(v), std::abs(a - b) + 0.01f, 0.999f * (a + b));
    float side = std::atan2(v.x, std::sqrt(v.y * v.y + v.z * v.z));
    // Measured from a limb hanging along -y: a target straight below gives 0, and one equally far
    // ahead and below gives -45 degrees, as negative x swings forwards.
    float swing = std::atan2(-v.z, -v.y);
    // Law of cosines: alpha is the angle between the upper bone and the line to the target, bend
    // the lower bone's turn away from straight. With a, b and d all 0.4, alpha is 60 and bend 120
    // degrees, so a leg's thigh goes 60 forward of the line and the shin folds back 120.
    float alpha = std::acos(std::clamp((a * a + d * d - b * b) / (2 * a * d), -1.0f, 1.0f));
    float bend = kPi - std::acos(std::clamp((a * a + b * b - d * d) / (2 * a * b), -1.0f, 1.0f));
    // Overwrites whatever turns the two bones had, including any twist about y.
    pose[upper] = {degrees(knee_forward ? swing - alpha : swing + alpha), 0, degrees(side)};
    pose[lower] = {degrees(knee_forward ? bend : -bend), 0, 0};
    Vec3 reached;
    forward_kinematics(pose, tip, ignored, reached);
    aim += target - reached;
  }
}

bool left(Side s) { return s == Side::left; }

}  // namespace

// Looks up without inserting, unlike operator[], so reading a pose never marks a bone as named in
// it.
Vec3 KeyPose::at(HumanBone bone) const {
  auto it = turn.find(bone);
  return it == turn.end() ? Vec3(0) : it->second;
}

// Reflection across the body's middle plane keeps turns about x and reverses those about y and z.
// A left arm at {2, 0, -7} becomes a right arm at {2, 0, 7}.
KeyPose mirrored(const KeyPose& pose) {
  KeyPose out;
  out.hips = {-pose.hips.x, pose.hips.y, pose.hips.z};
  for (const auto& [role, e] : pose.turn) out.turn[engine::mirror_of(role)] = {e.x, -e.y, -e.z};
  return out;
}

KeyPose mix(const KeyPose& a, const KeyPose& b, float t) {
  KeyPose out;
  out.hips = glm::mix(a.hips, b.hips, t);
  for (const RoleBone& bone : kBones) {
    Quat q = glm::slerp(turn_of(a, bone.role), turn_of(b, bone.role), t);
    // A bone named in only one pose blends from or to rest; one named in neither stays out of the
    // result.
    if (a.turn.count(bone.role) || b.turn.count(bone.role)) out.turn[bone.role] = degrees_of(q);
  }
  return out;
}

Vec3 bone_position(const KeyPose& pose, HumanBone bone) {
  Quat rotation;
  Vec3 position;
  forward_kinematics(pose, bone, rotation, position);
  return position;
}

void place_foot(KeyPose& pose, Side side, const Vec3& ankle, float toe) {
  HumanBone thigh = left(side) ? HumanBone::left_upper_leg : HumanBone::right_upper_leg;
  HumanBone shin = left(side) ? HumanBone::left_lower_leg : HumanBone::right_lower_leg;
  HumanBone foot = left(side) ? HumanBone::left_foot : HumanBone::right_foot;
  solve_limb(pose, thigh, shin, foot, ankle, true);
  // The foot keeps the body's heading and its own pitch whatever the leg above it does.
  Quat shin_rotation;
  Vec3 ignored;
  // Read after the leg is solved, because the foot's turn is stored relative to the shin and has
  // to cancel the shin's new rotation.
  forward_kinematics(pose, shin, shin_rotation, ignored);
  Quat heading = glm::angleAxis(glm::radians(pose.at(HumanBone::hips).y), engine::kUp);
  pose[foot] = degrees_of(glm::inverse(shin_rotation) * heading * engine::euler(toe, 0, 0));
}

void place_hand(KeyPose& pose, Side side, const Vec3& wrist) {
  HumanBone arm = left(side) ? HumanBone::left_upper_arm : HumanBone::right_upper_arm;
  HumanBone forearm = left(side) ? HumanBone::left_lower_arm : HumanBone::right_lower_arm;
  HumanBone hand = left(side) ? HumanBone::left_hand : HumanBone::right_hand;
  solve_limb(pose, arm, forearm, hand, wrist, false);
}

KeyPose standing() {
  KeyPose p;
  p[HumanBone::left_upper_arm] = {2, 0, -7};
  p[HumanBone::right_upper_arm] = {2, 0, 7};
  p[HumanBone::left_lower_arm] = {-10, 0, 0};
  p[HumanBone::right_lower_arm] = {-10, 0, 0};
  // The feet are slightly staggered, the left 3 cm ahead and the right 2 cm behind.
  place_foot(p, Side::left, {-0.11f, kAnkleHeight, 0.03f});
  place_foot(p, Side::right, {0.11f, kAnkleHeight, -0.02f});
  return p;
}

// ---- clips ----

ClipMaker::ClipMaker(std::string name, float length, bool loop) : name_(std::move(name)), length_(length), loop_(loop) {
  root_.bake_rotation = true;  // the body's sway stays in the pose; the game turns the body
}

// Keys may be added in any order, as build() sorts them by time.
ClipMaker& ClipMaker::key(float time, const KeyPose& pose) {
  keys_.push_back({time, pose});
  return *this;
}

// Adds count + 1 keys, both ends included: 16 over one second gives 17 keys, 0.0625 s apart. The
// count must be at least 1, since it is divided by.
ClipMaker& ClipMaker::keys(int count, const std::function<KeyPose(float)>& pose_at) {
  for (int i = 0; i <= count; ++i) {
    float u = float(i) / float(count);
    keys_.push_back({u * length_, pose_at(u)});
  }
  return *this;
}

ClipMaker& ClipMaker::curve(const std::string& name, std::vector<std::pair<float, float>> keys) {
  engine::FloatCurve c{name, engine::Interpolation::linear, {}};
  for (auto [t, v] : keys) c.keys.push_back({t, v});
  // A second curve of the same name replaces the first, so a clip holds one curve per name.
  for (auto& existing : curves_)
    if (existing.name == name) {
      existing = std::move(c);
      return *this;
    }
  curves_.push_back(std::move(c));
  return *this;
}

ClipMaker& ClipMaker::length_curve(const std::string& name, std::vector<std::pair<float, float>> keys) {
  // Only the name is noted here; the values stay at reference height until build() multiplies
  // them.
  length_curves_.push_back(name);
  return curve(name, std::move(keys));
}

bool ClipMaker::has_curve(const std::string& name) const {
  return std::any_of(curves_.begin(), curves_.end(), [&](const auto& c) { return c.name == name; });
}

ClipMaker& ClipMaker::event(float time, std::string function) {
  engine::AnimationEvent e;
  e.time = time;
  e.function = std::move(function);
  events_.push_back(std::move(e));
  return *this;
}

ClipMaker& ClipMaker::vertical_root_motion() {
  root_.bake_y = false;
  return *this;
}

ClipMaker& ClipMaker::no_root_motion() {
  root_.enabled = false;
  return *this;
}

// Only the poses are swapped; curves, events and root motion settings are copied as they are.
ClipMaker ClipMaker::mirrored(std::string name) const {
  ClipMaker out = *this;
  out.name_ = std::move(name);
  for (auto& [t, pose] : out.keys_) pose = content::templates::mirrored(pose);
  return out;
}

std::shared_ptr<engine::AnimationClip> ClipMaker::build(float height) const {
  // Turns are the same for any height, but hips positions and length curves grow with it: a body
  // of 2.1 m gives 1.2, so hips at 0.935 m end up at 1.122 m.
  const float s = height / kReferenceHeight;
  auto clip = std::make_shared<engine::AnimationClip>();
  clip->name = name_;
  clip->length = length_;
  clip->loop = loop_;
  clip->root_motion = root_;
  auto sorted = keys_;
  // Keys at the same time keep the order in which they were added.
  std::stable_sort(sorted.begin(), sorted.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  // Dense keys (a gait) are already a curve; a few key poses hold for a moment each.
  auto interpolation = sorted.size() > 8 ? engine::Interpolation::linear : engine::Interpolation::smooth;
  // Each bone in the table gets a key for each pose, so a bone that a pose leaves out returns to
  // rest there.
  for (const RoleBone& bone : kBones) {
    engine::BoneTrack& track = clip->track(bone.role);
    track.bone = bone.rig_name;
    track.interpolation = interpolation;
    for (const auto& [t, pose] : sorted) {
      track.rotation.push_back({t, turn_of(pose, bone.role)});
      if (bone.role == HumanBone::hips) track.position.push_back({t, pose.hips * s});
    }
  }
  clip->curves = curves_;
  for (auto& c : clip->curves)
    if (std::find(length_curves_.begin(), length_curves_.end(), c.name) != length_curves_.end())
      for (auto& k : c.keys) k.value *= s;
  for (const auto& e : events_) clip->add_event(e);
  return clip;
}

// ---- gaits ----

KeyPose gait_pose(const Gait& g, float u) {
  const float leg =
      glm::length(rest_offset(HumanBone::left_lower_leg)) + glm::length(rest_offset(HumanBone::left_foot));
  const float hip_drop = -rest_offset(HumanBone::left_upper_leg).y;
  const float hip_side = std::abs(rest_offset(HumanBone::left_upper_leg).x);
  // The ground the body covers while one foot is planted: 1.3 m/s over a 1 s cycle with 0.6 stance
  // gives 0.78 m.
  const float stance_length = g.speed * g.cycle * g.stance;
  const Vec3 dir = glm::length(g.direction) > 0 ? glm::normalize(g.direction) : engine::kForward;
  const Vec3 travel = dir * (g.speed * g.cycle * u);
  KeyPose p;
  float hips_y = g.hips_top;
  Vec3 ankles[2];
  for (int side = 0; side < 2; ++side) {
    // The right foot runs half a cycle behind the left.
    float f = std::fmod(u + (side == 0 ? 0.0f : 0.5f), 1.0f);
    float along, rise = 0;
    if (f < g.stance) {
      // Slides the foot back relative to the body exactly as fast as travel carries the body
      // forwards, so the planted ankle stays at one spot.
      along = stance_length * (0.5f - f / g.stance);
      float lateral = g.stride_width - hip_side;
      // Pythagoras on the stretched leg: what remains of its squared length after the forward and
      // sideways offsets is the height left for the hips.
      float room = (g.reach * leg) * (g.reach * leg) - along * along - lateral * lateral;
      float highest = kAnkleHeight + hip_drop + std::sqrt(std::max(room, 0.0f));
      // The lower limit wins when both feet are planted; a swinging foot sets none.
      hips_y = std::min(hips_y, highest - g.dip * std::sin(kPi * f / g.stance));
    } else {
      float s = (f - g.stance) / (1 - g.stance);
      // Starts and ends where the planted phase ends and starts, easing between, with no lift at
      // either end, so the two phases join up.
      along = stance_length * (-0.5f + (0.5f - 0.5f * std::cos(kPi * s)));
      rise = g.lift * std::sin(kPi * s);
    }
    ankles[side] = travel + dir * along + Vec3((side == 0 ? -1 : 1) * g.stride_width, kAnkleHeight + rise, 0);
  }
  const float swing = std::cos(2 * kPi * u);  // +1 with the left foot ahead
  p.hips = travel + Vec3(0, hips_y, 0);
  // Scaling by dir.z reverses the twist when walking backwards and removes it when moving
  // sideways.
  p[HumanBone::hips] = {0, 4 * swing * dir.z, 0};
  p[HumanBone::spine] = {g.lean * 0.6f, -7 * swing * dir.z, 0};
  p[HumanBone::chest] = {g.lean * 0.4f, 0, 0};
  // Spine and chest share the lean, and the head takes back most of it: a lean of 3 degrees leaves
  // the head tipped by 0.6.
  p[HumanBone::head] = {-g.lean * 0.8f, 0, 0};
  // Positive x swings the arm backwards, so each arm moves opposite to the leg on its side.
  p[HumanBone::left_upper_arm] = {g.arm_swing * swing * dir.z, 0, -7};
  p[HumanBone::right_upper_arm] = {-g.arm_swing * swing * dir.z, 0, 7};
  p[HumanBone::left_lower_arm] = {-(g.elbow + g.elbow_swing * std::max(0.0f, -swing)), 0, 0};
  p[HumanBone::right_lower_arm] = {-(g.elbow + g.elbow_swing * std::max(0.0f, swing)), 0, 0};
  // The legs come last because they are solved from the hips' final height and turn, which depend
  // on both ankles.
  for (int side = 0; side < 2; ++side) {
    float f = std::fmod(u + (side == 0 ? 0.0f : 0.5f), 1.0f);
    // The heel lifts as the foot pushes off and the toes rise as it reaches forward to land.
    float toe = f < g.stance ? 0.0f : 20.0f * std::sin(kPi * (f - g.stance) / (1 - g.stance)) * (f < 0.8f ? 1 : -0.5f);
    place_foot(p, side == 0 ? Side::left : Side::right, ankles[side], toe);
  }
  return p;
}

ClipMaker gait_clip(const std::string& name, const Gait& gait, int keys) {
  ClipMaker clip(name, gait.cycle, true);
  // The last key matches the first except that the hips are one cycle's travel further on, 1.3 m
  // for the default gait.
  clip.keys(keys, [&](float u) { return gait_pose(gait, u); });
  return clip;
}

}  // namespace content::templates
