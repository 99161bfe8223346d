/*
 * Makes the clips of a person in code, from poses given as hip positions, bone angles and targets
 * for the wrists and ankles. The `add_` functions fill one map of clip makers by name, and
 * `avatar_clips` then builds each of them for the height asked for. Clips meant for the base layer
 * also pass through `base`, which supplies the curves that the game reads back. Clips that follow
 * one another share their end and start poses, so a change to a shared pose alters several moves
 * at once. `add_locomotion` has to run first, while the map is empty, because it gives base curves
 * to everything it finds there.
 */
#include "content/templates/avatar_clips.h"

#include <cmath>
#include <stdexcept>

#include "content/templates/key_poses.h"

namespace content::templates {

namespace {

using B = HumanBone;
using engine::kPi;

constexpr float kStandingCollider = 1.76f;  ///< Metres: the capsule of a standing body of reference height.

// ---- poses ----

KeyPose crouched() {
  // Spine and chest bend forward by 22 degrees together and the head tips back by 18, so the face
  // stays nearly level.
  KeyPose p;
  p.hips = {0, 0.66f, -0.04f};
  p[B::spine] = {14, 0, 0};
  p[B::chest] = {8, 0, 0};
  p[B::head] = {-18, 0, 0};
  p[B::left_upper_arm] = {-15, 0, -10};
  p[B::right_upper_arm] = {-15, 0, 10};
  p[B::left_lower_arm] = {-45, 0, 0};
  p[B::right_lower_arm] = {-45, 0, 0};
  place_foot(p, Side::left, {-0.13f, kAnkleHeight, 0.12f});
  place_foot(p, Side::right, {0.13f, kAnkleHeight, -0.1f});
  return p;
}

KeyPose breathing_in() {
  // Differs from `standing` by a few degrees only: the chest tips back by 2 and the head forward
  // by 1.5, so the face hardly moves with the breath.
  KeyPose p = standing();
  p[B::chest] = {-2, 0, 0};
  p[B::head] = {1.5f, 0, 0};
  p[B::left_upper_arm] = {3, 0, -8};
  p[B::right_upper_arm] = {3, 0, 8};
  return p;
}

// Hips at `hips` and both feet flat where given: the base of the parkour and seat poses.
KeyPose body(Vec3 hips, float lean, Vec3 left_ankle, Vec3 right_ankle, float left_toe = 0, float right_toe = 0) {
  KeyPose p;
  p.hips = hips;
  // The lean is shared 60 to 40 between spine and chest, and the head takes back 70% of it so that
  // the eyes stay ahead. A lean of 25 gives 15, 10 and -17.5 degrees.
  p[B::spine] = {lean * 0.6f, 0, 0};
  p[B::chest] = {lean * 0.4f, 0, 0};
  p[B::head] = {-lean * 0.7f, 0, 0};
  // The feet are placed after the hips are set, because the ankle targets are positions in the
  // same space as the hips and the legs have to span the distance between them.
  place_foot(p, Side::left, left_ankle, left_toe);
  place_foot(p, Side::right, right_ankle, right_toe);
  return p;
}

// Takes the pose by value, so the caller's pose is unchanged unless the result is assigned back.
// Call it once the hips, spine and chest are set: bending them afterwards carries the hands away
// from their targets.
KeyPose hands(KeyPose p, Vec3 left_wrist, Vec3 right_wrist) {
  place_hand(p, Side::left, left_wrist);
  place_hand(p, Side::right, right_wrist);
  return p;
}

// Wrist positions relative to the hips, for poses that move the hips.
Vec3 near_hips(const KeyPose& p, Vec3 offset) { return p.hips + offset; }

// ---- base layer curves ----

// Every base clip says whether the body is free ("BZWep" 0) or busy (1), whether a parkour move plays, and how tall
// the capsule is, so that blends between clips give exact values once a clip plays alone.
ClipMaker& base(ClipMaker& clip, float busy, float parkour = 0, float hands_busy = 0) {
  // Each curve is added only if the clip lacks it, so a clip with a curve of its own, such as the
  // capsule of a parkour move, must set it before coming here.
  if (!clip.has_curve("BZWep")) clip.curve("BZWep", {{0, busy}});
  if (!clip.has_curve("ParkourState")) clip.curve("ParkourState", {{0, parkour}});
  if (!clip.has_curve("ForcePosition")) clip.curve("ForcePosition", {{0, hands_busy}});
  // The capsule's centre is half its height, 1.76 / 2 = 0.88, which puts its bottom at the feet.
  // These two are lengths and use `length_curve`; "ColOff" is a switch and stays a plain curve.
  if (!clip.has_curve("ColY")) clip.length_curve("ColY", {{0, kStandingCollider / 2}});
  if (!clip.has_curve("ColH")) clip.length_curve("ColH", {{0, kStandingCollider}});
  if (!clip.has_curve("ColOff")) clip.curve("ColOff", {{0, 0}});
  return clip;
}

// A parkour move: "ParkourState" is on until the body is back on its feet, and the capsule lifts clear of the
// obstacle from `lift_from` to `lift_to` seconds, its bottom `clearance` metres up (none for a jump in place).
ClipMaker& parkour(ClipMaker& clip, float length, float lift_from, float lift_to, float clearance) {
  const float top = kStandingCollider;
  const float h = top - clearance;
  // For a vault of 1.2 s the flag holds until 1.08 s and is 0 from 1.104 s. The animator leaves
  // "Jump_Action" at the same 0.92, so the flag is down when the blend out begins.
  clip.curve("ParkourState", {{0, 1}, {length * 0.9f, 1}, {length * 0.92f, 0}});
  if (clearance <= 0) return base(clip, 1, 1);  // nothing to clear: the capsule keeps its size
  // While lifted, the capsule's bottom is at `clearance` and its top still at 1.76. With a
  // clearance of 0.9 the height is 0.86 and the centre 0.9 + 0.43 = 1.33.
  clip.length_curve("ColY", {{0, top / 2},
                             {lift_from, top / 2},
                             {lift_from + 0.05f, clearance + h / 2},
                             {lift_to, clearance + h / 2},
                             {lift_to + 0.05f, top / 2}});
  // Uses the same key times as "ColY", so that centre and height change together. Moving one
  // without the other would push the capsule into the ground or off the body for a moment.
  clip.length_curve("ColH", {{0, top}, {lift_from, top}, {lift_from + 0.05f, h}, {lift_to, h}, {lift_to + 0.05f, top}});
  return base(clip, 1, 1);
}

// ---- locomotion ----

Gait walk_gait() { return {.speed = kWalkSpeed, .arm_swing = 22}; }

// Each foot is down for a third of the cycle only. Two such spells do not fill it, so there are
// moments with both feet in the air, which makes this a run and not a fast walk.
Gait jog_gait() {
  return {.speed = kJogSpeed,
          .cycle = 0.66f,
          .stance = 0.33f,
          .lift = 0.2f,
          .hips_top = 0.925f,
          .reach = 0.98f,
          .dip = 0.03f,
          .lean = 8,
          .arm_swing = 32,
          .elbow = 75,
          .elbow_swing = 12};
}

Gait sprint_gait() {
  return {.speed = kSprintSpeed,
          .cycle = 0.56f,
          .stance = 0.25f,
          .lift = 0.3f,
          .hips_top = 0.9f,
          .reach = 0.98f,
          .dip = 0.03f,
          .lean = 14,
          .arm_swing = 48,
          .elbow = 85,
          .elbow_swing = 12};
}

// The hips' height and the width between the feet stay close to those of `crouched`, 0.68 against
// 0.66 and the same 0.13, so blending between standing still and walking does not make the body
// bob.
Gait crouch_gait() {
  return {.speed = kCrouchSpeed,
          .cycle = 1.3f,
          .stance = 0.62f,
          .lift = 0.08f,
          .hips_top = 0.68f,
          .lean = 24,
          .arm_swing = 10,
          .elbow = 40,
          .stride_width = 0.13f};
}

Gait strafe_gait(Vec3 direction, float speed) {
  Gait g;
  g.direction = direction;
  g.speed = speed;
  // Two speeds are passed in, kStrafeSpeed and twice that, and the limit of 1.5 times lies between
  // them. The fast strafe thus gets quicker steps, less time on the ground and a higher lift
  // without comparing floats for equality.
  g.cycle = speed > 1.5f * kStrafeSpeed ? 0.75f : 1.0f;
  g.stance = speed > 1.5f * kStrafeSpeed ? 0.42f : 0.6f;
  g.lift = speed > 1.5f * kStrafeSpeed ? 0.14f : 0.09f;
  g.hips_top = 0.92f;
  g.arm_swing = 6;
  // Steps to the side get a wider stance than steps forward or back, which leaves more room
  // between the feet.
  g.stride_width = direction.x != 0 ? 0.15f : 0.11f;
  return g;
}

// Sprinting with a rifle held across the chest instead of swinging the arms.
ClipMaker rifle_sprint() {
  Gait g = sprint_gait();
  // Takes its length from the sprint's own cycle, so the legs of "Sprint" and "SprintRifle" stay
  // in step when SprintStyle blends the two.
  ClipMaker clip("SprintRifle", g.cycle, true);
  clip.keys(16, [g](float u) {
    KeyPose p = gait_pose(g, u);
    // The hips move during the stride, so the wrists are set relative to them. Fixed heights would
    // make the rifle slide up and down against the chest.
    return hands(p, near_hips(p, {-0.08f, 0.42f, 0.36f}), near_hips(p, {0.16f, 0.28f, 0.2f}));
  });
  return clip;
}

void add_locomotion(std::map<std::string, ClipMaker>& out) {
  // The first and last keys are the same pose, which lets the loop close without a jump. The other
  // looping clips made of single keys do the same.
  out.emplace("Idle", ClipMaker("Idle", 3, true).key(0, standing()).key(1.5f, breathing_in()).key(3, standing()));
  out.emplace("Walk", gait_clip("Walk", walk_gait()));
  out.emplace("Jog", gait_clip("Jog", jog_gait()));
  out.emplace("Sprint", gait_clip("Sprint", sprint_gait()));
  out.emplace("SprintRifle", rifle_sprint());
  KeyPose low = crouched(), low_breath = crouched();
  low_breath[B::chest] = {6, 0, 0};
  out.emplace("CrouchIdle", ClipMaker("CrouchIdle", 2.5f, true).key(0, low).key(1.25f, low_breath).key(2.5f, low));
  out.emplace("CrouchWalk", gait_clip("CrouchWalk", crouch_gait()));
  const std::pair<const char*, Vec3> ways[] = {
      {"Forward", {0, 0, 1}}, {"Back", {0, 0, -1}}, {"Left", {-1, 0, 0}}, {"Right", {1, 0, 0}}};
  // Gives eight clips, such as "StrafeLeft" and "StrafeFastLeft". The aiming tree looks them up by
  // these joined names and puts the fast ones at distance 2, in line with their doubled speed.
  for (auto [name, dir] : ways) {
    out.emplace(std::string("Strafe") + name, gait_clip(std::string("Strafe") + name, strafe_gait(dir, kStrafeSpeed)));
    out.emplace(std::string("StrafeFast") + name,
                gait_clip(std::string("StrafeFast") + name, strafe_gait(dir, 2 * kStrafeSpeed)));
  }
  // Runs over the whole map, not just the names added above. Called after the upper body and the
  // flinches, it would give them curves that belong to the base layer.
  for (auto& [name, clip] : out) base(clip, 0);
}

// ---- jumps, falls and parkour ----

ClipMaker hop() {
  KeyPose ready = body({0, 0.8f, 0}, 15, {-0.12f, kAnkleHeight, 0.05f}, {0.12f, kAnkleHeight, -0.02f});
  ready[B::left_upper_arm] = {35, 0, -10};
  ready[B::right_upper_arm] = {35, 0, 10};
  KeyPose air = body({0, 1.2f, 0.25f}, 5, {-0.12f, 0.55f, 0.35f}, {0.12f, 0.5f, 0.15f}, -10, 10);
  air[B::left_upper_arm] = {-120, 0, -15};
  air[B::right_upper_arm] = {-120, 0, 15};
  KeyPose land = body({0, 0.78f, 0.5f}, 18, {-0.12f, kAnkleHeight, 0.55f}, {0.12f, kAnkleHeight, 0.48f});
  land[B::left_upper_arm] = {-40, 0, -25};
  land[B::right_upper_arm] = {-40, 0, 25};
  // The hop ends 0.55 m ahead of where it began. `standing` is made at the origin, so the hips are
  // moved first and the feet are then placed around them.
  KeyPose end = standing();
  end.hips.z = 0.55f;
  place_foot(end, Side::left, {-0.11f, kAnkleHeight, 0.58f});
  place_foot(end, Side::right, {0.11f, kAnkleHeight, 0.53f});
  ClipMaker clip("Hop", 0.9f, false);
  clip.key(0, standing()).key(0.18f, ready).key(0.42f, air).key(0.65f, land).key(0.9f, end);
  // With a clearance of 0 `parkour` returns before it reads the two lift times, so 0.25 and 0.55
  // have no effect here and the capsule keeps its standing size.
  return parkour(clip, 0.9f, 0.25f, 0.55f, 0);
}

// Up a step: the right foot lands on the step by 0.3 of the move; the pose sinks as the body is carried up to it.
ClipMaker step_up() {
  const float h = kStepHeight;
  KeyPose lift = body({0, 0.9f, 0.15f}, 8, {-0.11f, kAnkleHeight, -0.05f}, {0.11f, 0.35f, 0.4f}, 10, 0);
  // By this key the body's origin is level with the top of the step. The right ankle is at its
  // normal height there, while the left, still on the ground below, is a whole step lower at
  // kAnkleHeight - h. The key is at 0.27 s, 0.3 of the 0.9 s move.
  KeyPose on =
      body({0, 0.935f - h + 0.06f, 0.25f}, 14, {-0.11f, kAnkleHeight - h, -0.05f}, {0.11f, kAnkleHeight, 0.4f}, 25, 0);
  KeyPose rise = body({0, 0.92f, 0.45f}, 8, {-0.11f, 0.2f, 0.3f}, {0.11f, kAnkleHeight, 0.42f});
  KeyPose end = standing();
  end.hips.z = 0.6f;
  place_foot(end, Side::left, {-0.11f, kAnkleHeight, 0.63f});
  place_foot(end, Side::right, {0.11f, kAnkleHeight, 0.55f});
  // The three poses in between share one arm position; the first and last keep the arms of
  // `standing`.
  for (KeyPose* p : {&lift, &on, &rise}) {
    (*p)[B::left_upper_arm] = {-15, 0, -8};
    (*p)[B::right_upper_arm] = {20, 0, 8};
  }
  ClipMaker clip("StepUp", 0.9f, false);
  clip.key(0, standing()).key(0.14f, lift).key(0.27f, on).key(0.55f, rise).key(0.9f, end);
  // The capsule's bottom rises by the height of the step from 0.05 s, before the foot lands at
  // 0.27 s, so that the step's edge does not stop the body.
  return parkour(clip, 0.9f, 0.05f, 0.5f, h);
}

// Over a waist-high wall: the left hand plants on its top by 0.47 of the move, the legs swing over to the right.
ClipMaker vault(bool dense) {
  // The targets are wrists, not palms, so a hand resting on the wall has its target 9 cm above the
  // top.
  const float h = kVaultHeight, grip = h + 0.09f;
  // Starts from a jogging stride so that the move flows out of a run. The stride's sideways and
  // forward offset is dropped, because a move has to begin at the origin.
  KeyPose run = gait_pose(jog_gait(), 0.25f);
  run.hips = {0, run.hips.y, 0};
  KeyPose plant = body({0.05f, 0.85f, 0.25f}, 25, {-0.12f, kAnkleHeight, 0.2f}, {0.12f, 0.3f, 0.0f}, 20, 10);
  plant = hands(plant, {-0.25f, 1.3f, 0.5f}, {0.2f, 1.0f, 0.2f});
  // A dense obstacle is crossed with both hands planted and the legs tucked straight over. On an
  // ordinary wall the legs pass on the right and the right hand swings free.
  KeyPose over = dense ? body({0, h + 0.35f, 0.6f}, 35, {-0.12f, h + 0.15f, 0.55f}, {0.12f, h + 0.15f, 0.6f}, -20, -20)
                       : body({0.15f, h + 0.4f, 0.55f}, 20, {0.35f, h + 0.25f, 0.75f}, {0.45f, h + 0.2f, 0.55f});
  over = hands(over, {-0.22f, grip, 0.62f}, dense ? Vec3(0.22f, grip, 0.62f) : Vec3(0.3f, h + 0.55f, 0.75f));
  KeyPose clear = body({0.1f, h + 0.25f, 1.15f}, 5, {-0.05f, 0.55f, 1.45f}, {0.15f, 0.5f, 1.35f}, -15, -15);
  // The left hand has let go by now: its wrist is 10 cm above the grip, while the hips are already
  // 1.15 m ahead and on their way down.
  clear = hands(clear, {-0.25f, grip + 0.1f, 0.75f}, {0.35f, h + 0.7f, 1.0f});
  KeyPose land = body({0, 0.75f, 1.7f}, 20, {-0.12f, kAnkleHeight, 1.78f}, {0.12f, kAnkleHeight, 1.65f});
  land[B::left_upper_arm] = {-40, 0, -30};
  land[B::right_upper_arm] = {-40, 0, 30};
  KeyPose end = standing();
  end.hips.z = 2.0f;
  place_foot(end, Side::left, {-0.11f, kAnkleHeight, 2.03f});
  place_foot(end, Side::right, {0.11f, kAnkleHeight, 1.98f});
  ClipMaker clip(dense ? "VaultDense" : "Vault", 1.2f, false);
  clip.key(0, run).key(0.25f, plant).key(0.56f, over).key(0.8f, clear).key(1.0f, land).key(1.2f, end);
  // The capsule clears the top by 5 cm and is lifted from 0.3 to 0.85 s, which takes in the key
  // over the wall at 0.56 s and the one past it at 0.8 s.
  return parkour(clip, 1.2f, 0.3f, 0.85f, h + 0.05f);
}

engine::FloatCurve climb_curve() {
  // The keys are in frames, 60 to the second: frame 120 is the end of the 2 second climb. The body
  // is at full height from frame 105, 1.75 s in, and the curve is level from there on.
  engine::FloatCurve c{"Parkour4Y", engine::Interpolation::linear, {}};
  for (auto [frame, y] : std::initializer_list<std::pair<float, float>>{
           {0, 0}, {18, 0}, {30, 0.5f}, {66, 1.2f}, {90, 1.9f}, {105, kClimbHeight}, {120, kClimbHeight}})
    c.keys.push_back({frame, y});
  return c;
}

// Up a high wall. The body is lifted by the climb curve, so the pose keeps the hands on the ledge as it rises.
ClipMaker climb() {
  const engine::FloatCurve rise = climb_curve();
  // Gives the wrist's height on the ledge as seen from the rising body. At 1.1 s the curve is read
  // at frame 66, where the body is 1.2 up, so the wrist goes to kClimbHeight + 0.09 - 1.2. The
  // hands thus stay put while the body passes them.
  auto ledge = [&](float t) { return kClimbHeight + 0.09f - rise.evaluate(t * 60); };
  KeyPose ready = body({0, 0.78f, 0}, 15, {-0.12f, kAnkleHeight, 0.05f}, {0.12f, kAnkleHeight, -0.05f});
  ready[B::left_upper_arm] = {30, 0, -10};
  ready[B::right_upper_arm] = {30, 0, 10};
  // Each pose subtracts the rise at its own key: 0.5 s is frame 30, 1.1 s frame 66 and 1.5 s frame
  // 90. If a key is moved, the frame and the time given to `ledge` must move with it, or the hands
  // slide on the ledge.
  KeyPose reach = body({0, 1.08f - rise.evaluate(30), 0.1f}, -5, {-0.12f, 0.1f, 0.15f}, {0.12f, 0.05f, 0.2f}, 20, 20);
  reach = hands(reach, {-0.2f, ledge(0.5f), 0.35f}, {0.2f, ledge(0.5f), 0.35f});
  KeyPose pull = body({0, 1.5f - rise.evaluate(66), 0.05f}, 10, {-0.12f, -0.25f, 0.2f}, {0.12f, -0.15f, 0.25f}, 30, 30);
  pull = hands(pull, {-0.22f, ledge(1.1f), 0.35f}, {0.22f, ledge(1.1f), 0.35f});
  KeyPose knee =
      body({0, 2.3f - rise.evaluate(90), 0.15f}, 35, {-0.12f, 0.0f, 0.05f}, {0.12f, ledge(1.5f), 0.45f}, 40, 0);
  knee = hands(knee, {-0.22f, ledge(1.5f), 0.45f}, {0.22f, ledge(1.5f), 0.45f});
  // At 1.8 s the curve stands at its full height, so the ground under the origin is the top of the
  // wall and the feet are placed at the plain ankle height.
  KeyPose up = crouched();
  up.hips.z = 0.35f;
  place_foot(up, Side::left, {-0.13f, kAnkleHeight, 0.45f});
  place_foot(up, Side::right, {0.13f, kAnkleHeight, 0.4f});
  KeyPose end = standing();
  end.hips.z = 0.5f;
  place_foot(end, Side::left, {-0.11f, kAnkleHeight, 0.53f});
  place_foot(end, Side::right, {0.11f, kAnkleHeight, 0.48f});
  ClipMaker clip("Climb", 2.0f, false);
  clip.key(0, standing())
      .key(0.3f, ready)
      .key(0.5f, reach)
      .key(1.1f, pull)
      .key(1.5f, knee)
      .key(1.8f, up)
      .key(2.0f, end);
  return parkour(clip, 2.0f, 0.35f, 1.75f, 0.9f);
}

ClipMaker fall() {
  KeyPose a = body({0, 0.95f, 0}, -5, {-0.13f, 0.3f, 0.2f}, {0.13f, 0.2f, -0.05f}, -10, 10);
  a[B::left_upper_arm] = {-30, 0, -65};
  a[B::right_upper_arm] = {-10, 0, 60};
  a[B::left_lower_arm] = {-30, 0, 0};
  a[B::right_lower_arm] = {-30, 0, 0};
  // The second half is the first with left and right exchanged, so arms and legs flail in turn,
  // and the loop closes on the pose it began with.
  KeyPose b = mirrored(a);
  ClipMaker clip("Fall", 0.8f, true);
  clip.key(0, a).key(0.4f, b).key(0.8f, a);
  return base(clip, 0);
}

ClipMaker land() {
  KeyPose impact = body({0, 0.68f, 0.05f}, 25, {-0.14f, kAnkleHeight, 0.12f}, {0.14f, kAnkleHeight, -0.02f});
  impact[B::left_upper_arm] = {-35, 0, -30};
  impact[B::right_upper_arm] = {-35, 0, 30};
  ClipMaker clip("Land", 0.6f, false);
  // Begins on the impact itself, with the knees already bent; the short blend from "Falling" takes
  // the body into it.
  clip.key(0, impact).key(0.6f, standing());
  return base(clip, 0);
}

void add_parkour(std::map<std::string, ClipMaker>& out) {
  out.emplace("Hop", hop());
  out.emplace("StepUp", step_up());
  out.emplace("Vault", vault(false));
  out.emplace("VaultDense", vault(true));
  out.emplace("Climb", climb());
  out.emplace("Fall", fall());
  out.emplace("Land", land());
}

// ---- ladders ----

// Climbing: each hand and the foot on the other side step two rungs up while the other pair holds. The body
// rises by root motion, so what holds stays put on the rungs.
KeyPose ladder_pose(float u) {
  // One cycle goes up two rungs. `u` runs from 0 to 1 over it, and `travel` is how far the body
  // has risen by then.
  const float rise = 2 * kRungSpacing;
  KeyPose p;
  const float travel = rise * u;
  p.hips = {0, 0.9f + travel, 0.02f};
  p[B::spine] = {4, 0, 0};
  p[B::head] = {-8, 0, 0};
  auto limb = [&](float phase) {  // height relative to the body, of a limb that holds for half the cycle
    float f = std::fmod(phase, 1.0f);
    // In the half where a limb holds, it sinks against the body exactly as fast as the body rises:
    // `travel` adds 2 * kRungSpacing * f and this takes it away, so the hand or foot stays on its
    // rung.
    if (f < 0.5f) return kRungSpacing / 2 - rise * f;
    float s = (f - 0.5f) / 0.5f;
    // In the other half the limb eases from half a rung below its middle to half a rung above. The
    // body rises one rung meanwhile, so the limb lands two rungs higher.
    return -kRungSpacing / 2 + kRungSpacing * (0.5f - 0.5f * std::cos(kPi * s));
  };
  auto lift = [](float phase) {
    float f = std::fmod(phase, 1.0f);
    // Draws a moving limb back from the ladder, by 5 cm at the middle of its step, so that it
    // passes in front of the rungs. A limb that holds gets 0 and stays in contact.
    return f < 0.5f ? 0.0f : 0.05f * std::sin(kPi * (f - 0.5f) / 0.5f);
  };
  // The left foot and right hand use `u`, the right foot and left hand `u + 0.5`. One diagonal
  // pair therefore holds whenever the other moves.
  place_foot(p, Side::left, {-0.12f, travel + 0.25f + limb(u), kLadderReach - 0.08f - lift(u)}, -10);
  place_foot(p, Side::right, {0.12f, travel + 0.25f + limb(u + 0.5f), kLadderReach - 0.08f - lift(u + 0.5f)}, -10);
  place_hand(p, Side::left, {-0.2f, travel + 1.5f + limb(u + 0.5f), kLadderReach - lift(u + 0.5f)});
  place_hand(p, Side::right, {0.2f, travel + 1.5f + limb(u), kLadderReach - lift(u)});
  return p;
}

KeyPose shifted(KeyPose p, Vec3 by) {
  // Moves the whole body, since the limbs hang from the hips by angles. Hands and feet go along,
  // so those that must stay on something have to be placed again.
  p.hips += by;
  return p;
}

void add_ladders(std::map<std::string, ClipMaker>& out) {
  // Two rungs of rise divided by the climbing speed gives the length, so changing either constant
  // keeps the hands in step with the motion.
  ClipMaker climb_clip("LadderClimb", 2 * kRungSpacing / kLadderSpeed, true);
  climb_clip.keys(16, ladder_pose).vertical_root_motion();
  out.emplace("LadderClimb", climb_clip);
  // The climb's first pose. The clips that get on end in it and those that get off start from it,
  // which lets them join the climb without a jump.
  const KeyPose hold = ladder_pose(0);
  // Holds are re-placed against where each pose has the hips, so that the hands and feet land on rungs.
  auto on_rungs = [](KeyPose p, float rise) {
    // Replaces the right foot and both hands but leaves the left foot where `body` put it, on the
    // ground.
    place_foot(p, Side::right, {0.12f, rise + 0.4f, kLadderReach - 0.08f}, -10);
    return hands(p, {-0.2f, rise + 1.5f, kLadderReach}, {0.2f, rise + 1.35f, kLadderReach});
  };
  KeyPose grab = on_rungs(body({0, 0.92f, 0}, 4, {-0.12f, kAnkleHeight, 0}, {0.12f, 0.4f, 0.22f}), 0);
  out.emplace("LadderOnBottom", ClipMaker("LadderOnBottom", 1.2f, false)
                                    .key(0, standing())
                                    .key(0.55f, grab)
                                    .key(1.2f, shifted(hold, {0, 0, -0.02f}))
                                    .vertical_root_motion());
  // Off at the top: hands on the roof's edge, a knee over it, standing on the roof.
  const float roof = 1.45f;
  KeyPose pull = body({0, 1.45f, 0.05f}, 10, {-0.12f, 0.45f, 0.22f}, {0.12f, 0.75f, 0.22f}, -10, -10);
  pull = hands(pull, {-0.22f, roof + 0.09f, 0.4f}, {0.22f, roof + 0.09f, 0.4f});
  KeyPose knee = body({0, roof + 0.55f, 0.3f}, 30, {-0.12f, roof - 0.2f, 0.15f}, {0.12f, roof + kAnkleHeight, 0.45f});
  knee = hands(knee, {-0.22f, roof + 0.09f, 0.55f}, {0.22f, roof + 0.09f, 0.55f});
  // The body ends 1.45 m up and 0.6 m forward, standing on the roof. That height goes into the
  // root motion, so it is where the object itself ends up.
  KeyPose atop = shifted(standing(), {0, roof, 0.6f});
  place_foot(atop, Side::left, {-0.11f, roof + kAnkleHeight, 0.63f});
  place_foot(atop, Side::right, {0.11f, roof + kAnkleHeight, 0.58f});
  out.emplace("LadderOffTop", ClipMaker("LadderOffTop", 1.5f, false)
                                  .key(0, hold)
                                  .key(0.6f, pull)
                                  .key(1.1f, knee)
                                  .key(1.5f, atop)
                                  .vertical_root_motion()
                                  // The capsule would catch on the roof's edge as the body goes over it.
                                  .curve("ColOff", {{0, 0}, {0.2f, 0}, {0.25f, 1}, {1.4f, 1}, {1.45f, 0}}));
  // On from the top: crouch at the edge, the left foot down onto a rung, then the hands.
  KeyPose edge = crouched();
  edge = hands(edge, {-0.22f, 0.12f, 0.4f}, {0.22f, 0.12f, 0.4f});
  KeyPose down = body({0, 0.55f, 0.05f}, 20, {-0.12f, -0.45f, kLadderReach - 0.08f}, {0.12f, kAnkleHeight, 0.1f});
  down = hands(down, {-0.22f, 0.12f, 0.42f}, {0.22f, 0.12f, 0.42f});
  // Ends in the climbing pose lowered by `roof`, the same 1.45 m that getting off at the top
  // gains. The two moves therefore cover the same height in opposite directions.
  out.emplace("LadderOnTop", ClipMaker("LadderOnTop", 1.6f, false)
                                 .key(0, standing())
                                 .key(0.5f, edge)
                                 .key(0.8f, down)
                                 .key(1.6f, shifted(hold, {0, -roof, 0}))
                                 .vertical_root_motion());
  // Off at the bottom: the left foot down to the ground, then stand back from the ladder.
  KeyPose step = body({0, 0.8f, -0.05f}, 5, {-0.12f, kAnkleHeight - kRungSpacing, 0.05f}, {0.12f, 0.4f, 0.22f});
  step = hands(step, {-0.2f, 1.35f, kLadderReach}, {0.2f, 1.5f, kLadderReach});
  // The ground is taken to be one rung below the origin of the climbing pose, so the body and both
  // ankles go down by kRungSpacing, and it stands 15 cm back from the ladder.
  KeyPose ground = shifted(standing(), {0, -kRungSpacing, -0.15f});
  place_foot(ground, Side::left, {-0.11f, kAnkleHeight - kRungSpacing, -0.12f});
  place_foot(ground, Side::right, {0.11f, kAnkleHeight - kRungSpacing, -0.17f});
  out.emplace(
      "LadderOffBottom",
      ClipMaker("LadderOffBottom", 1.0f, false).key(0, hold).key(0.5f, step).key(1.0f, ground).vertical_root_motion());
  // The body counts as busy on the ladder throughout. "LadderOffTop" keeps the "ColOff" curve it
  // set above, because `base` does not replace one.
  for (const char* name : {"LadderClimb", "LadderOnBottom", "LadderOffTop", "LadderOnTop", "LadderOffBottom"})
    base(out.at(name), 1);
}

// ---- water ----
// A swimmer is held kSwimDepth below the surface: treading water the head is just out, crawling the back is just
// under it.
constexpr float kTreadingHips = 1.2f;   ///< Metres above the held point.
constexpr float kCrawlingHips = 1.55f;  ///< Metres above the held point.

ClipMaker tread_water() {
  ClipMaker clip("SwimIdle", 1.6f, true);
  clip.keys(8, [](float u) {
    float w = std::sin(2 * kPi * u);
    // The feet paddle in opposition about a point 0.73 m below the hips: with w at 1 the left one
    // is 8 cm up and the right one 8 cm down.
    KeyPose p = body({0, kTreadingHips, 0}, 5, {-0.15f, kTreadingHips - 0.73f + 0.08f * w, 0.1f},
                     {0.15f, kTreadingHips - 0.73f - 0.08f * w, 0.05f}, 20, 20);
    p[B::left_upper_arm] = {-20, 25 * w, -50};
    p[B::right_upper_arm] = {-20, -25 * w, 50};
    p[B::left_lower_arm] = {-40, 0, 0};
    p[B::right_lower_arm] = {-40, 0, 0};
    return p;
  });
  return clip;
}

// The crawl: the body lies along the water, arms turning over in opposition, legs kicking.
ClipMaker crawl(const std::string& name, float speed, float cycle) {
  ClipMaker clip(name, cycle, true);
  clip.keys(16, [speed, cycle](float u) {
    KeyPose p;
    // The hips go forward by speed * cycle over one loop, the distance covered at that speed in
    // that time, so the stroke and the travel agree.
    p.hips = {0, kCrawlingHips, speed * cycle * u};
    // The body is pitched to 80 degrees, nearly flat on its front, and the head raised by 35 to
    // look ahead.
    p[B::hips] = {80, 0, 0};
    p[B::head] = {-35, 0, 0};
    // Each arm makes a full turn per loop. They start at -170 and 10 degrees, half a turn apart,
    // so that one pulls while the other reaches.
    p[B::left_upper_arm] = {-170 + 360 * u, 0, -10};
    p[B::right_upper_arm] = {10 + 360 * u, 0, 10};
    p[B::left_lower_arm] = {-20, 0, 0};
    p[B::right_lower_arm] = {-20, 0, 0};
    // The sine runs through two periods in a loop, so the legs kick twice for each turn of the
    // arms.
    float kick = 15 * std::sin(4 * kPi * u);
    p[B::left_upper_leg] = {kick, 0, 0};
    p[B::right_upper_leg] = {-kick, 0, 0};
    p[B::left_lower_leg] = {10, 0, 0};
    p[B::right_lower_leg] = {10, 0, 0};
    p[B::left_foot] = {50, 0, 0};
    p[B::right_foot] = {50, 0, 0};
    return p;
  });
  return clip;
}

void add_water(std::map<std::string, ClipMaker>& out) {
  out.emplace("SwimIdle", tread_water());
  out.emplace("Swim", crawl("Swim", kSwimSpeed, 1.3f));
  out.emplace("SwimFast", crawl("SwimFast", 1.7f * kSwimSpeed, 0.95f));
  for (const char* name : {"SwimIdle", "Swim", "SwimFast"}) base(out.at(name), 0);
}

// ---- seats, beds and the rest of the body's everyday poses ----

KeyPose seated(float hips_height, float hips_back) {
  // Everything is measured from the hips: the feet are a little over 0.4 m ahead and the wrists
  // just above the thighs, so one pose serves both a chair and the edge of a bed.
  KeyPose p = body({0, hips_height, hips_back}, -4, {-0.12f, kAnkleHeight, hips_back + 0.42f},
                   {0.12f, kAnkleHeight, hips_back + 0.45f});
  return hands(p, {-0.18f, hips_height + 0.1f, hips_back + 0.3f}, {0.18f, hips_height + 0.1f, hips_back + 0.32f});
}

KeyPose lying(float bed) {
  KeyPose p;
  // The hips are 12 cm above the surface, to leave room for the body's thickness, and turning them
  // by -88 degrees lays the body on its back.
  p.hips = {0, bed + 0.12f, -0.3f};
  p[B::hips] = {-88, 0, 0};
  p[B::head] = {20, 0, 0};
  p[B::left_upper_arm] = {0, 0, -12};
  p[B::right_upper_arm] = {0, 0, 12};
  p[B::left_lower_arm] = {-25, 0, 0};
  p[B::right_lower_arm] = {-25, 0, 0};
  p[B::left_upper_leg] = {-2, 0, 2};
  p[B::right_upper_leg] = {-2, 0, -2};
  p[B::left_lower_leg] = {5, 0, 0};
  p[B::right_lower_leg] = {5, 0, 0};
  p[B::left_foot] = {20, 0, 0};
  p[B::right_foot] = {20, 0, 0};
  return p;
}

ClipMaker breathing(const std::string& name, KeyPose p, float length) {
  KeyPose in = p;
  // Takes 2 degrees off whatever chest angle the pose has, so seated, lying and riding poses can
  // all breathe without losing their own lean.
  in[B::chest] = in.at(B::chest) + Vec3(-2, 0, 0);
  // Without root motion the hips' offset remains part of the pose. A sitter whose hips are 0.3 m
  // back stays there and does not push the object backwards.
  return ClipMaker(name, length, true).key(0, p).key(length / 2, in).key(length, p).no_root_motion();
}

void add_everyday(std::map<std::string, ClipMaker>& out) {
  const float seat = 0.47f, bed = 0.5f;
  KeyPose turn = standing();
  // The half-lowered pose is used on the way into the seat, out of it and into the bed, so a
  // change here affects all three.
  KeyPose lower = body({0, 0.7f, -0.15f}, 28, {-0.12f, kAnkleHeight, 0.1f}, {0.12f, kAnkleHeight, 0.12f});
  lower = hands(lower, {-0.25f, 0.6f, -0.1f}, {0.25f, 0.6f, -0.1f});
  KeyPose sit = seated(seat, -0.3f);
  out.emplace("GetInSit",
              ClipMaker("GetInSit", 1.4f, false).key(0, turn).key(0.8f, lower).key(1.4f, sit).no_root_motion());
  out.emplace("Sitting", breathing("Sitting", sit, 4));
  out.emplace("StandUp",
              ClipMaker("StandUp", 1.1f, false).key(0, sit).key(0.5f, lower).key(1.1f, standing()).no_root_motion());
  KeyPose edge = seated(bed, -0.25f);
  KeyPose down = lying(bed);
  // Sits on the edge first and then lies back. "GetOutBed" goes through the same `edge` in the
  // other direction.
  out.emplace("GetInBed", ClipMaker("GetInBed", 2.0f, false)
                              .key(0, turn)
                              .key(0.6f, lower)
                              .key(1.1f, edge)
                              .key(2.0f, down)
                              .no_root_motion());
  out.emplace("Sleeping", breathing("Sleeping", down, 5));
  out.emplace("GetOutBed",
              ClipMaker("GetOutBed", 1.8f, false).key(0, down).key(0.9f, edge).key(1.8f, standing()).no_root_motion());
  KeyPose piss = body({0, 0.93f, 0}, 4, {-0.15f, kAnkleHeight, 0.02f}, {0.15f, kAnkleHeight, 0.0f});
  piss = hands(piss, {-0.05f, 0.88f, 0.2f}, {0.05f, 0.88f, 0.2f});
  piss[B::head] = {20, 0, 0};
  out.emplace("Pissing", breathing("Pissing", piss, 2.5f));
  KeyPose reach = body({0, 0.62f, -0.05f}, 40, {-0.14f, kAnkleHeight, 0.12f}, {0.14f, kAnkleHeight, -0.12f});
  // The right wrist goes down to 12 cm above the ground, 38 cm ahead, which is where the picked-up
  // thing is expected to lie.
  reach = hands(reach, {-0.2f, 0.75f, 0.2f}, {0.15f, 0.12f, 0.38f});
  out.emplace(
      "PickUp",
      ClipMaker("PickUp", 1.1f, false).key(0, standing()).key(0.5f, reach).key(1.1f, standing()).no_root_motion());
  KeyPose kneel = body({0, 0.55f, -0.1f}, 25, {-0.14f, kAnkleHeight, 0.1f}, {0.12f, 0.1f, -0.45f});
  kneel[B::left_upper_arm] = {-30, 0, -20};
  kneel[B::right_upper_arm] = {-20, 0, 20};
  // Reuses the lying pose on a surface at height 0, then moves the hips further back and spreads
  // the limbs so that it does not look like sleep.
  KeyPose dead = lying(0.0f);
  dead.hips = {0, 0.12f, -0.7f};
  dead[B::left_upper_arm] = {-20, 0, -70};
  dead[B::right_upper_arm] = {10, 0, 55};
  dead[B::head] = {10, 25, 0};
  dead[B::left_upper_leg] = {-10, 0, 8};
  dead[B::left_lower_leg] = {25, 0, 0};
  // The last pose is keyed twice, at 1.2 and 1.4 s, so the body has come to rest before the clip
  // ends.
  out.emplace("Death", ClipMaker("Death", 1.4f, false)
                           .key(0, standing())
                           .key(0.5f, kneel)
                           .key(1.2f, dead)
                           .key(1.4f, dead)
                           .no_root_motion());
  // Getting in and out counts as busy, while "Sitting" and "Sleeping" count as free, so "BZWep"
  // returns to 0 once the body has settled.
  base(out.at("GetInSit"), 1);
  base(out.at("Sitting"), 0);
  base(out.at("StandUp"), 1);
  base(out.at("GetInBed"), 1);
  base(out.at("Sleeping"), 0);
  base(out.at("GetOutBed"), 1);
  base(out.at("Pissing"), 1);
  base(out.at("PickUp"), 1);
  base(out.at("Death"), 1);
}

// ---- vehicles ----
// Posed for a door that opens to the left: the body stands at the door facing the car's front, the seat on its
// right. Doors that open to the right play the same clips mirrored. Seated, the near foot rests on the seat's sit
// point, where the entry carries it, and the body sits where the vehicle entry holds it from that point; so the
// seated poses put that foot at kCarSitPoint or kBikeSitPoint from the animated object.

KeyPose car_seated() {
  const Vec3 foot = kCarSitPoint;
  // Worked back from the right foot on the sit point: the hips are 12 cm to its left and the other
  // foot 24 cm, so the feet lie evenly on both sides of the body.
  KeyPose p = body({foot.x - 0.12f, foot.y + 0.38f, foot.z - 0.43f}, -12, {foot.x - 0.24f, foot.y, foot.z - 0.03f},
                   foot, -15, -15);
  // The wheel follows the hips, so moving the seat takes the hands with it. The same offsets are
  // written out again for the right hand in the poses for closing the door and getting out.
  const float wheel_y = p.hips.y + 0.45f, wheel_z = p.hips.z + 0.42f;
  return hands(p, {p.hips.x - 0.19f, wheel_y, wheel_z}, {p.hips.x + 0.19f, wheel_y, wheel_z});
}

KeyPose bike_seated(float lean, bool foot_down) {
  const Vec3 peg = kBikeSitPoint;  // the right foot's peg
  KeyPose p;
  // The hips are midway between the pegs: the right one is the sit point, the left one 0.4 m from
  // it, and the hips 0.2 m.
  p.hips = {peg.x - 0.2f, peg.y + 0.5f, peg.z - 0.09f};
  // The lean rolls the whole body from the hips, and the head turns back by half of it: a lean of
  // 18 gives the head -9, so the rider looks more upright than the bike.
  p[B::hips] = {0, 0, lean};
  p[B::spine] = {25, 0, 0};
  p[B::chest] = {10, 0, 0};
  p[B::head] = {-30, 0, -lean * 0.5f};
  // The ground lies a peg's height below the pegs.
  const Vec3 down{peg.x - 0.55f, peg.y - 0.3f + kAnkleHeight, peg.z + 0.05f};
  // At a stop the left foot is on the ground, wider than the peg at 0.55 m from the right foot
  // instead of 0.4 m.
  place_foot(p, Side::left, foot_down ? down : Vec3(peg.x - 0.4f, peg.y, peg.z));
  place_foot(p, Side::right, peg);
  const float grip_y = p.hips.y + 0.3f, grip_z = p.hips.z + 0.7f;
  return hands(p, {p.hips.x - 0.3f, grip_y, grip_z}, {p.hips.x + 0.3f, grip_y, grip_z});
}

void add_vehicles(std::map<std::string, ClipMaker>& out) {
  KeyPose stand = standing();
  KeyPose handle = hands(standing(), {-0.18f, 0.85f, 0.15f}, {0.35f, 1.0f, 0.35f});
  KeyPose pull = hands(body({-0.1f, 0.92f, -0.1f}, -5, {-0.15f, kAnkleHeight, -0.1f}, {0.1f, kAnkleHeight, 0.0f}),
                       {-0.18f, 0.85f, 0.1f}, {0.3f, 1.0f, 0.0f});
  // The event comes just after the hand has reached the handle at 0.45 s, so the lock answers to
  // the touch.
  out.emplace("UnlockDoor", ClipMaker("UnlockDoor", 0.9f, false)
                                .key(0, stand)
                                .key(0.45f, handle)
                                .key(0.9f, stand)
                                .event(0.5f, "UnlockTheCar")
                                .no_root_motion());
  // The door is told to open at 0.35 s, just after the hand arrives. "CancelCar" is sent at 0.6 s,
  // before the state moves on to getting in at 0.95 of the clip, about 0.86 s.
  out.emplace("OpenDoor", ClipMaker("OpenDoor", 0.9f, false)
                              .key(0, stand)
                              .key(0.3f, handle)
                              .key(0.9f, pull)
                              .event(0.35f, "OpenDoor")
                              .event(0.6f, "CancelCar")
                              .no_root_motion());
  // Stooping in: the right leg goes in first, the head ducks under the roof, then the body drops onto the seat.
  KeyPose step_in = body({0.15f, 0.8f, 0.1f}, 25, {-0.1f, kAnkleHeight, 0.0f}, {0.35f, 0.35f, 0.35f});
  step_in[B::head] = {10, 0, 0};
  step_in = hands(step_in, {0.05f, 1.2f, 0.35f}, {0.45f, 1.25f, 0.45f});
  // Takes over from the last pose of "OpenDoor" and ends in the seated pose with which closing the
  // door begins, so the three clips run on without a jump.
  out.emplace(
      "GetInCar",
      ClipMaker("GetInCar", 1.3f, false).key(0, pull).key(0.6f, step_in).key(1.3f, car_seated()).no_root_motion());
  KeyPose reach_out = car_seated();
  const Vec3 seat = reach_out.hips;
  // Only the left hand reaches for the door. The right one gets the same place on the wheel that
  // it has in `car_seated`.
  reach_out = hands(reach_out, {seat.x - 0.55f, seat.y + 0.5f, seat.z + 0.2f},
                    {seat.x + 0.19f, seat.y + 0.45f, seat.z + 0.42f});
  reach_out[B::spine] = {-5, -15, -10};
  out.emplace("CloseDoorSitting", ClipMaker("CloseDoorSitting", 0.8f, false)
                                      .key(0, car_seated())
                                      .key(0.4f, reach_out)
                                      .key(0.8f, car_seated())
                                      .event(0.5f, "CloseDoor")
                                      .no_root_motion());
  out.emplace("SitInCar", breathing("SitInCar", car_seated(), 4));
  // Out: the left leg swings out to the ground, the body rises beside the door.
  KeyPose leg_out = car_seated();
  leg_out = hands(leg_out, {leg_out.hips.x - 0.4f, leg_out.hips.y + 0.3f, leg_out.hips.z + 0.1f},
                  {leg_out.hips.x + 0.19f, leg_out.hips.y + 0.45f, leg_out.hips.z + 0.42f});
  place_foot(leg_out, Side::left, {leg_out.hips.x - 0.5f, kAnkleHeight, leg_out.hips.z + 0.2f});
  KeyPose rising = body({-0.05f, 0.8f, 0.05f}, 20, {-0.12f, kAnkleHeight, 0.05f}, {0.2f, 0.3f, 0.25f});
  // Standing is keyed at both 1.1 and 1.4 s, so the event that reports the exit comes when the
  // body is upright, with 0.3 s left for the blend to walking.
  out.emplace("GetOutCar", ClipMaker("GetOutCar", 1.4f, false)
                               .key(0, car_seated())
                               .key(0.45f, leg_out)
                               .key(0.8f, rising)
                               .key(1.1f, standing())  // up by the end of the feet's match to the door
                               .key(1.4f, standing())
                               .event(1.1f, "GetOut")
                               .no_root_motion());
  // The motorbike: a leg swung over the saddle, riding with the body leaning into turns, a foot down at a stop.
  const Vec3 peg = kBikeSitPoint;
  KeyPose swing = body({peg.x - 0.2f, 0.9f, peg.z - 0.1f}, 15, {peg.x - 0.45f, kAnkleHeight, peg.z},
                       {peg.x + 0.05f, 0.75f, peg.z - 0.25f}, 0, -20);
  swing = hands(swing, {peg.x - 0.5f, 1.02f, peg.z + 0.45f}, {peg.x + 0.1f, 1.02f, peg.z + 0.45f});
  // Stands still for 0.4 s and sends no events. It fills the "OpenDoor" state for a bike, so that
  // the way to the saddle has the same steps as the way into a car.
  out.emplace("BikeStep", ClipMaker("BikeStep", 0.4f, false).key(0, stand).key(0.4f, stand).no_root_motion());
  out.emplace("GetOnBike", ClipMaker("GetOnBike", 1.0f, false)
                               .key(0, stand)
                               .key(0.5f, swing)
                               .key(1.0f, bike_seated(0, true))
                               .no_root_motion());
  // Off to the left: the hips' travel carries the body clear of the bike before it stands.
  KeyPose off = standing();
  // The hips start 0.2 m left of the peg, as in `bike_seated`, and end a further kBikeStepOff to
  // the left. The pose in the middle has covered half of that.
  off.hips.x = peg.x - 0.2f - kBikeStepOff;
  off.hips.z = peg.z - 0.09f;
  place_foot(off, Side::left, {off.hips.x - 0.11f, kAnkleHeight, off.hips.z});
  place_foot(off, Side::right, {off.hips.x + 0.11f, kAnkleHeight, off.hips.z});
  KeyPose swing_off = swing;
  swing_off.hips.x = peg.x - 0.2f - kBikeStepOff * 0.5f;
  // Left without `no_root_motion`, unlike getting on, because here the hips' travel has to move
  // the object itself away from the bike.
  out.emplace("GetOffBike", ClipMaker("GetOffBike", 1.0f, false)
                                .key(0, bike_seated(0, true))
                                .key(0.5f, swing_off)
                                .key(1.0f, off)
                                .event(0.8f, "GetOut"));
  out.emplace("RideStop", breathing("RideStop", bike_seated(0, true), 3));
  // Minus 18 leans left and plus 18 right, to match DIR at -1 and 1 in the riding tree.
  out.emplace("RideLeft", breathing("RideLeft", bike_seated(-18, false), 3));
  out.emplace("RideStraight", breathing("RideStraight", bike_seated(0, false), 3));
  out.emplace("RideRight", breathing("RideRight", bike_seated(18, false), 3));
  // Pulled from the driver's seat by a carjacker.
  KeyPose dragged = body({-0.3f, 0.7f, 0}, -20, {-0.2f, 0.3f, 0.3f}, {0.1f, 0.4f, 0.4f});
  dragged[B::left_upper_arm] = {-60, 0, -40};
  dragged[B::right_upper_arm] = {-70, 0, 30};
  KeyPose thrown = shifted(crouched(), {-0.9f, 0, -0.2f});
  // The last two poses have the same offset, 0.9 m to the left, so the victim gets up where he was
  // thrown and does not slide back to the seat.
  out.emplace("Jacked", ClipMaker("Jacked", 1.6f, false)
                            .key(0, car_seated())
                            .key(0.6f, dragged)
                            .key(1.2f, thrown)
                            .key(1.6f, shifted(standing(), {-0.9f, 0, -0.2f}))
                            .no_root_motion());
  // All nine hold "ForcePosition" at 1, but closing the door counts as free in "BZWep" because the
  // body is already seated. This loop has to come before the mirroring below, since nothing calls
  // `base` on the "Right" clips.
  for (const char* name : {"UnlockDoor", "OpenDoor", "GetInCar", "GetOutCar", "BikeStep", "GetOnBike", "GetOffBike",
                           "Jacked", "CloseDoorSitting"})
    base(out.at(name), std::string(name) == "CloseDoorSitting" ? 0.0f : 1.0f, 0, 1);
  // Adds the names that `by_side` asks for, such as "UnlockDoorRight". The bike's clips are not
  // here, because the animator uses them without a side.
  for (const char* name : {"UnlockDoor", "OpenDoor", "GetInCar", "CloseDoorSitting", "GetOutCar", "Jacked"})
    out.emplace(std::string(name) + "Right", out.at(name).mirrored(std::string(name) + "Right"));
  for (const char* name : {"SitInCar", "RideStop", "RideLeft", "RideStraight", "RideRight"}) base(out.at(name), 0);
}

// ---- the upper body: weapons, fists, the phone ----

struct Grip {
  Vec3 left, right;  // wrists
  float head = 0;    // degrees of pitch
};

KeyPose upper(const Grip& g, float chest_pitch = 0, float chest_turn = 0) {
  KeyPose p = standing();
  p[B::chest] = {chest_pitch, chest_turn, 0};
  // The head turns back by as much as the chest turns, so the face stays on the target: a punch
  // with the chest at -20 has the head at 20.
  p[B::head] = {g.head, -chest_turn, 0};
  // The hands are placed last, after the chest has turned, so the wrists reach the given points
  // whatever the twist.
  return hands(p, g.left, g.right);
}

ClipMaker held(const std::string& name, const Grip& g, float length = 2) {
  // Both keys are the same pose, so the clip is a still one that can loop.
  return ClipMaker(name, length, true).key(0, upper(g)).key(length, upper(g)).no_root_motion();
}

ClipMaker recoil(const std::string& name, const Grip& g, float kick) {
  Grip back = g;
  // The right hand takes the full kick and also rises by half of it, the left follows with 80%.
  // For the pistol's 0.05 that is 5 cm back, 2.5 cm up and 4 cm.
  back.right.z -= kick;
  back.left.z -= kick * 0.8f;
  back.right.y += kick * 0.5f;
  // The hands jump back within 0.06 s and take the remaining 0.14 s to return. The clip loops, so
  // holding the trigger repeats the kick every 0.2 s.
  return ClipMaker(name, 0.2f, true).key(0, upper(g)).key(0.06f, upper(back, -3)).key(0.2f, upper(g)).no_root_motion();
}

ClipMaker reload(const std::string& name, const Grip& g) {
  Grip low = g;
  low.right = g.right + Vec3(0, -0.15f, -0.05f);
  low.left = {-0.1f, 1.0f, 0.15f};
  low.head = 25;
  Grip seat = low;
  // The left hand is set from the lowered right one, so it meets the weapon wherever the grip
  // passed in holds it.
  seat.left = low.right + Vec3(-0.12f, -0.05f, 0.05f);
  // The weapon is lowered by 0.35 s and kept still until 0.8 s, then the left hand comes up to it.
  // Ending on `g` returns the weapon to the aim it left.
  return ClipMaker(name, 1.5f, false)
      .key(0, upper(g))
      .key(0.35f, upper(low))
      .key(0.8f, upper(low))
      .key(1.1f, upper(seat))
      .key(1.5f, upper(g))
      .no_root_motion();
}

ClipMaker punch(const std::string& name, Vec3 left, Vec3 right, float turn) {
  // The same numbers as "MeleeGuard" below. A blow starts and ends in this pose, so changing one
  // without the other makes the fists jump when the fight settles.
  const Grip guard{{-0.12f, 1.38f, 0.28f}, {0.12f, 1.33f, 0.25f}, 5};
  Grip hit = guard;
  hit.left = left;
  hit.right = right;
  // The damage event is on the key where the arm is fully out, 0.16 s, and has to move with it if
  // the timing changes.
  return ClipMaker(name, 0.55f, false)
      .key(0, upper(guard))
      .key(0.16f, upper(hit, 4, turn))
      .key(0.55f, upper(guard))
      .event(0.16f, "DetectMeleeDamage")
      .no_root_motion();
}

// These clips do not pass through `base`: they play in a layer over the body, and the curves for
// the capsule and the parkour are left to the base layer.
void add_upper_body(std::map<std::string, ClipMaker>& out) {
  const Grip pistol_aim{{0.0f, 1.4f, 0.45f}, {0.04f, 1.42f, 0.5f}, 3};
  const Grip rifle_aim{{-0.03f, 1.36f, 0.55f}, {0.18f, 1.28f, 0.34f}, 8};
  const Grip launcher_aim{{0.02f, 1.3f, 0.45f}, {0.15f, 1.35f, 0.12f}, 6};
  const Grip pistol_hold{{-0.22f, 0.86f, 0.04f}, {0.2f, 0.95f, 0.22f}, 0};
  const Grip rifle_hold{{-0.06f, 1.12f, 0.36f}, {0.14f, 1.06f, 0.3f}, 0};
  const Grip launcher_hold{{0.02f, 1.25f, 0.3f}, {0.2f, 1.32f, 0.0f}, 0};
  out.emplace("AimPistol", held("AimPistol", pistol_aim));
  out.emplace("AimRifle", held("AimRifle", rifle_aim));
  out.emplace("AimLauncher", held("AimLauncher", launcher_aim));
  out.emplace("ShootPistol", recoil("ShootPistol", pistol_aim, 0.05f));
  out.emplace("ShootRifle", recoil("ShootRifle", rifle_aim, 0.04f));
  out.emplace("ShootLauncher", recoil("ShootLauncher", launcher_aim, 0.1f));
  out.emplace("ReloadPistol", reload("ReloadPistol", pistol_aim));
  out.emplace("ReloadRifle", reload("ReloadRifle", rifle_aim));
  out.emplace("HoldPistol", held("HoldPistol", pistol_hold));
  out.emplace("HoldRifle", held("HoldRifle", rifle_hold));
  out.emplace("HoldLauncher", held("HoldLauncher", launcher_hold));
  out.emplace("PhoneCamera", held("PhoneCamera", {{-0.04f, 1.42f, 0.36f}, {0.04f, 1.42f, 0.36f}, 0}));
  out.emplace("PhoneHold", held("PhoneHold", {{-0.22f, 0.86f, 0.04f}, {0.08f, 1.14f, 0.27f}, 25}));
  out.emplace("MeleeGuard", held("MeleeGuard", {{-0.12f, 1.38f, 0.28f}, {0.12f, 1.33f, 0.25f}, 5}));
  // The blows alternate: right hand forward with the chest at -20, left hand with 25, then the
  // right again, higher and with a wider turn. The animator chains them in this order.
  out.emplace("Punch1", punch("Punch1", {-0.12f, 1.38f, 0.28f}, {0.03f, 1.42f, 0.62f}, -20));
  out.emplace("Punch2", punch("Punch2", {-0.02f, 1.42f, 0.55f}, {0.14f, 1.3f, 0.2f}, 25));
  out.emplace("Punch3", punch("Punch3", {-0.14f, 1.35f, 0.22f}, {0.06f, 1.55f, 0.45f}, -30));
}

// Flinches, played on top of whatever the body does: a blow from the front, the left, the right, or to the head.
void add_flinches(std::map<std::string, ClipMaker>& out) {
  // The index is the value of HitReactID: 0 front, 1 left, 2 right, 3 head. A blow from the left,
  // 1, turns the chest by 18 and tilts it by 8, and 2 is its mirror image.
  const Vec3 chest[] = {{-14, 0, 0}, {-4, 18, 8}, {-4, -18, -8}, {-6, 0, 0}};
  const Vec3 head[] = {{-10, 0, 0}, {0, 15, 10}, {0, -15, -10}, {-30, 10, 0}};
  for (int i = 0; i < 4; ++i) {
    // `rest` sets no angles. The flinch layer is additive, so the clip begins and ends by adding
    // nothing, and just the hit at 0.1 s shows.
    KeyPose rest, hit;
    hit[B::chest] = chest[i];
    hit[B::head] = head[i];
    hit[B::left_upper_arm] = {-10, 0, -15};
    hit[B::right_upper_arm] = {-10, 0, 15};
    std::string name = "Flinch" + std::to_string(i);
    out.emplace(name, ClipMaker(name, 0.5f, false).key(0, rest).key(0.1f, hit).key(0.5f, rest).no_root_motion());
  }
}

// ---- jobs in the street ----

// A vendor at a stall: weight on one leg, one hand on the hip, the other waving to passers-by as the head follows.
ClipMaker vending() {
  auto pose = [](float wave, float look) {
    KeyPose p = body({0.02f, 0.93f, 0}, 3, {-0.13f, kAnkleHeight, 0.03f}, {0.12f, kAnkleHeight, -0.02f}, 0, 8);
    // `wave` goes from -1 to 1 and moves the right wrist from 0.24 to 0.36 m out to the side; the
    // left wrist stays at the hip.
    p = hands(p, {-0.24f, 0.98f, -0.02f}, {0.3f + 0.06f * wave, 1.5f, 0.12f + 0.04f * wave});
    p[B::head] = {-4, look, 0};
    // The chest follows 30% of the head's turn, so the vendor looks round with the body and not
    // with the neck alone.
    p[B::chest] = {0, look * 0.3f, 0};
    return p;
  };
  // The hand waves twice in a loop while the head looks to one side and then the other, so the two
  // waves are not alike.
  return ClipMaker("Vend", 2.4f, true)
      .key(0, pose(-1, 10))
      .key(0.6f, pose(1, 18))
      .key(1.2f, pose(-1, 10))
      .key(1.8f, pose(1, -12))
      .key(2.4f, pose(-1, 10))
      .no_root_motion();
}

void add_jobs(std::map<std::string, ClipMaker>& out) {
  out.emplace("Vend", vending());
  base(out.at("Vend"), 0);
}

}  // namespace

ClipPtr AvatarClips::operator[](const std::string& name) const {
  auto it = all.find(name);
  // A misspelt name throws here instead of giving an empty clip, so a mistake in the animator's
  // tables shows as soon as a controller is made.
  if (it == all.end()) throw std::out_of_range("no avatar clip named " + name);
  return it->second;
}

// Hands out the very curve the climbing poses were worked out against. Lifting the body by any
// other would make the hands leave the ledge.
engine::FloatCurve climb_height_curve() { return climb_curve(); }

AvatarClips avatar_clips(float height) {
  // The map is filled with `emplace`, which keeps the first entry under a name, so a second clip
  // of the same name would be dropped silently. Names must differ across all the `add_` functions.
  std::map<std::string, ClipMaker> made;
  add_locomotion(made);
  add_parkour(made);
  add_ladders(made);
  add_water(made);
  add_everyday(made);
  add_vehicles(made);
  add_upper_body(made);
  add_flinches(made);
  add_jobs(made);
  AvatarClips clips;
  // The makers hold poses for the reference body, and the height comes in only here, so the
  // numbers above need no scaling by hand.
  for (auto& [name, maker] : made) clips.all[name] = maker.build(height);
  return clips;
}

}  // namespace content::templates
