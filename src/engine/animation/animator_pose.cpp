// The animator's frame: poses from the states, layers over one another, events, root motion, matching and IK.

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/animation/inverse_kinematics.h"
#include "engine/core/fault.h"

namespace engine {

using animation::BonePose;
using animation::Pose;
using animation::PoseAccumulator;

namespace {

// Bounds the loops over clip passes when a clip is very short or a step very long. With a 0.01 s
// clip, 1000 passes cover 10 s of play; what lies beyond that in one frame is dropped.
constexpr int kMaxPassesPerFrame = 1000;
const Quat kIdentity{1, 0, 0, 0};

// Heading in radians: the turned forward vector is judged by x and z alone, so pitch does not
// count. A forward of (1, 0, 0) gives 90 degrees.
float yaw_of(const Quat& q) {
  Vec3 f = q * kForward;
  return std::atan2(f.x, f.z);
}

Quat yaw_at(const BoneTrack& track, float t) {
  return track.rotation.empty() ? kIdentity : glm::angleAxis(yaw_of(track.sample_rotation(t)), kUp);
}

/// The root's movement from clip time x to y within one pass, in the space of the object as it stood at x.
void root_segment(const AnimationClip& clip, const BoneTrack& track, float x, float y, Vec3& delta, Quat& turn) {
  const RootMotionSettings& rm = clip.root_motion;
  Vec3 d = track.sample_position(y) - track.sample_position(x);
  if (rm.bake_y) d.y = 0;
  if (rm.bake_rotation) {
    // A baked turn stays in the bone's pose and the object never takes it, so the movement needs
    // no change of frame.
    delta = d;
    turn = kIdentity;
    return;
  }
  // The object has already taken the turn up to x, so the clip's movement is seen from that turned frame.
  Quat taken = yaw_at(track, 0) * glm::inverse(yaw_at(track, x));
  // If the clip's heading went from 0 to 90 degrees by x, a step along the clip's +x becomes a
  // step along +z, straight ahead for the object that has turned with it.
  delta = taken * d;
  turn = glm::inverse(yaw_at(track, x)) * yaw_at(track, y);
}

/// Root movement between two playing times in clip seconds, across as many loop passes as they span.
void root_between(const AnimationClip& clip, const BoneTrack& track, float a, float b, Vec3& delta, Quat& turn) {
  delta = Vec3(0);
  turn = kIdentity;
  // Movement is summed forward in time and inverted at the end, so backward play retraces the same
  // path.
  bool reverse = b < a;
  if (reverse) std::swap(a, b);
  float len = clip.length;
  if (len <= 0 || a == b) return;
  if (!clip.loop) {
    // Past its end both times clamp to the same value, so a finished clip moves nothing.
    root_segment(clip, track, std::clamp(a, 0.0f, len), std::clamp(b, 0.0f, len), delta, turn);
  } else {
    // Cuts the span at the loop seams. For a 2 s clip from 1.5 to 4.5, the pieces within the clip
    // are 1.5 to 2, 0 to 2 and 0 to 0.5.
    float x = a;
    for (int pass = 0; x < b && pass < kMaxPassesPerFrame; ++pass) {
      float pass_start = std::floor(x / len) * len;
      float seg_end = std::min(b, pass_start + len);
      // Rounding at a seam can leave a piece with no length; stopping here avoids spinning without
      // progress.
      if (seg_end <= x) break;
      Vec3 d;
      Quat q;
      root_segment(clip, track, x - pass_start, seg_end - pass_start, d, q);
      // A piece is measured in the frame where the one before it ended, so the turn so far must be
      // applied before its own turn is added.
      delta += turn * d;
      turn = turn * q;
      x = seg_end;
    }
  }
  if (reverse) {
    // Inverts the whole movement. The turn goes first because the reversed delta is expressed in
    // the frame at the far end.
    turn = glm::inverse(turn);
    delta = -(turn * delta);
  }
}

/// The root bone's pose once its travel has been handed to the object.
Vec3 root_pose_position(const AnimationClip& clip, const BoneTrack& track, float t) {
  Vec3 p = track.sample_position(t), start = track.sample_position(0);
  // Height stays in the pose exactly when root_segment leaves it out of the travel, so it is
  // applied once, by the bone or by the object.
  return {start.x, clip.root_motion.bake_y ? p.y : start.y, start.z};
}

Quat root_pose_rotation(const AnimationClip& clip, const BoneTrack& track, float t) {
  Quat r = track.sample_rotation(t);
  if (clip.root_motion.bake_rotation) return r;
  // Takes out the heading gained since the start but keeps pitch and roll; root_segment hands that
  // same heading to the object.
  return glm::normalize(yaw_at(track, 0) * glm::inverse(yaw_at(track, t)) * r);
}

// Reflection through the body's middle (x = 0) plane.
Vec3 reflect(const Vec3& v) { return {-v.x, v.y, v.z}; }
// Turns about x survive the reflection, while those about y and z change direction: 30 degrees to
// the left becomes 30 to the right.
Quat reflect(const Quat& q) { return Quat(q.w, q.x, -q.y, -q.z); }

// A component whose first key is near zero has no usable ratio and counts as unchanged.
Vec3 safe_ratio(const Vec3& s, const Vec3& s0) {
  Vec3 r;
  for (int i = 0; i < 3; ++i) r[i] = std::abs(s0[i]) > 1e-6f ? s[i] / s0[i] : 1.0f;
  return r;
}

}  // namespace

// ---- poses ----

void Animator::sample_clip(const AnimationClip& clip, const StatePlayback& playback, float weight, Sampling mode,
                           PoseAccumulator& acc) const {
  auto found = clips_.find(&clip);
  if (found == clips_.end()) return;
  const ClipBinding& cb = found->second;
  float t = clip.wrap(playback.time * clip.length);
  bool additive = mode.additive;
  for (size_t k = 0; k < clip.tracks.size(); ++k) {
    int bone = cb.track_bones[k];
    if (bone < 0) continue;
    // The key goes to the paired bone and its value is reflected below, so a left hand's track
    // drives the right hand.
    if (mode.mirror) bone = bones_[bone].mirror;
    const BoneTrack& tr = clip.tracks[k];
    // With extraction on, travel is taken out of the root bone here and handed over through
    // add_root below; leaving it in both would move the body twice. Additive playback does
    // neither.
    bool root = extract_root_ && static_cast<int>(k) == cb.root_track && !additive;
    if (!tr.position.empty()) {
      Vec3 p = root ? root_pose_position(clip, tr, t) : tr.sample_position(t);
      if (additive) p -= tr.sample_position(0);
      acc.add_position(bone, mode.mirror ? reflect(p) : p, weight);
    }
    if (!tr.rotation.empty()) {
      Quat q = root ? root_pose_rotation(clip, tr, t) : tr.sample_rotation(t);
      // The change is expressed in the bone's own frame at the first key, which is why layer_over
      // multiplies it on the right.
      if (additive) q = glm::inverse(tr.sample_rotation(0)) * q;
      acc.add_rotation(bone, mode.mirror ? reflect(q) : q, weight);
    }
    if (!tr.scale.empty()) {
      Vec3 s = tr.sample_scale(t);
      // Additive scale is a ratio rather than a difference, to be multiplied in later: from 2 to 3
      // gives 1.5.
      acc.add_scale(bone, additive ? safe_ratio(s, tr.sample_scale(0)) : s, weight);
    }
  }
  for (size_t c = 0; c < clip.curves.size(); ++c) acc.add_curve(cb.curve_ids[c], clip.curves[c].evaluate(t), weight);
  // Uses the unwrapped times, so a step over the loop seam keeps its full travel: 0.9 to 1.1 of a
  // 2 s clip runs from 1.8 to 2.2 s.
  if (extract_root_ && cb.root_track >= 0 && !additive) {
    Vec3 delta;
    Quat turn;
    root_between(clip, clip.tracks[cb.root_track], playback.previous * clip.length, playback.time * clip.length, delta,
                 turn);
    acc.add_root(mode.mirror ? reflect(delta) : delta, mode.mirror ? reflect(turn) : turn, weight);
  }
}

// Walks nested trees by recursion, multiplying weights on the way down: a child at 0.4 in a tree
// at 0.5 adds 0.2. All children share one normalised time, so walk and run clips of different
// lengths stay in step. An empty motion adds nothing.
void Animator::sample_motion(const Motion& motion, const StatePlayback& playback, float weight, Sampling mode,
                             PoseAccumulator& acc) const {
  if (auto* clip = std::get_if<std::shared_ptr<const AnimationClip>>(&motion)) {
    if (*clip) sample_clip(**clip, playback, weight, mode, acc);
  } else if (auto* tree = std::get_if<std::shared_ptr<const BlendTree>>(&motion)) {
    if (!*tree) return;
    auto w = blend_weights(**tree);
    for (size_t i = 0; i < w.size(); ++i)
      if (w[i] > 0) sample_motion((*tree)->children[i].motion, playback, weight * w[i], mode, acc);
  }
}

// The accumulator is shared and reset here, so a state must be resolved into out before the next
// one is sampled.
void Animator::evaluate_state(int layer, const StatePlayback& playback, bool additive, Pose& out) {
  const AnimatorState& s = controller_->layers[layer].machine.states[playback.state];
  accumulator_.reset(bones_.size(), curve_names_.size());
  sample_motion(s.motion, playback, 1, {additive, s.mirror}, accumulator_);
  // The base supplies what the state does not animate: no change for additive layers, the rest
  // pose with write_defaults, otherwise the last pose kept from the base layer.
  const Pose& base = additive ? identity_pose_ : s.write_defaults ? rest_pose_ : last_base_pose_;
  accumulator_.resolve(base, out);
}

void Animator::layer_over(int layer, const Pose& layer_pose, Pose& final_pose) const {
  const AnimatorLayer& def = controller_->layers[layer];
  float w = clamp01(layers_[layer].weight);
  bool additive = def.blending == LayerBlending::additive;
  const std::vector<bool>& mask = layer_masks_[layer];
  for (size_t i = 0; i < final_pose.bones.size(); ++i) {
    // The mask is true for bones that the layer may move.
    if (!mask[i]) continue;
    const BonePose& l = layer_pose.bones[i];
    BonePose& f = final_pose.bones[i];
    // Channels that the layer did not set leave the result below untouched. With 2 below, 4 in the
    // layer and weight 0.25, override gives 2.5 and additive 3.
    if (l.channels & animation::kPosition)
      f.position = additive ? f.position + l.position * w : glm::mix(f.position, l.position, w);
    if (l.channels & animation::kRotation)
      f.rotation = additive ? glm::normalize(f.rotation * animation::nlerp_to(kIdentity, l.rotation, w))
                            : animation::nlerp_to(f.rotation, l.rotation, w);
    if (l.channels & animation::kScale)
      f.scale = additive ? f.scale * glm::mix(Vec3(1), l.scale, w) : glm::mix(f.scale, l.scale, w);
    f.channels |= l.channels;
  }
  for (size_t c = 0; c < final_pose.curves.size(); ++c) {
    // A curve that this layer does not play keeps the value from the layers below.
    if (!layer_pose.curve_set[c]) continue;
    float& v = final_pose.curves[c];
    v = additive ? v + layer_pose.curves[c] * w : v + (layer_pose.curves[c] - v) * w;
    final_pose.curve_set[c] = 1;
  }
}

void Animator::evaluate_layers(Pose& final_pose) {
  // If the base layer cannot play, the layers above still have the rest pose to go over.
  final_pose = rest_pose_;
  Pose current, next, blended;
  for (int li = 0; li < layer_count(); ++li) {
    const AnimatorLayer& def = controller_->layers[li];
    const LayerRuntime& rt = layers_[li];
    if (!rt.sound || def.machine.states.empty() || rt.current.state < 0) continue;
    // The weight is tested for upper layers only; the base layer plays in full whatever its weight
    // says.
    if (li > 0 && rt.weight <= 0) continue;
    bool additive = li > 0 && def.blending == LayerBlending::additive;
    evaluate_state(li, rt.current, additive, current);
    const Pose* layer_pose = &current;
    if (rt.in_transition) {
      evaluate_state(li, rt.next, additive, next);
      // The share of the next state grows linearly with time: 0.1 s into a 0.25 s transition it is
      // 0.4.
      animation::blend_poses(current, next, clamp01(rt.elapsed / rt.duration), blended);
      layer_pose = &blended;
    }
    if (li == 0) {
      // The whole pose is copied, root movement included. layer_over passes no root movement on,
      // so the object travels by the base layer alone.
      final_pose = *layer_pose;
      // Saved before other layers are added, so their changes do not feed back into the base next
      // frame. Upper layers that read it see this frame's base pose, while the base layer itself
      // saw the one before.
      last_base_pose_ = final_pose;
    } else {
      layer_over(li, *layer_pose, final_pose);
    }
  }
}

// Writes every bound bone that still exists, animated or not, so local transforms set elsewhere
// are overwritten on the next visible update.
void Animator::write_bones(const Pose& pose) {
  for (size_t i = 0; i < bones_.size(); ++i) {
    Object* b = bones_[i].bone.get();
    if (!b) continue;
    const BonePose& p = pose.bones[i];
    b->set_local_position(p.position);
    b->set_local_rotation(p.rotation);
    b->set_local_scale(p.scale);
  }
}

// Runs after the state machines have stepped, so transitions that test a curve's parameter see
// last frame's value. A value set by hand on such a parameter lasts until this point.
void Animator::publish_curves(const Pose& pose) {
  for (size_t c = 0; c < curve_parameters_.size(); ++c)
    if (curve_parameters_[c] >= 0) parameters_[curve_parameters_[c]].f = pose.curves[c];
}

// ---- events ----

void Animator::send_event(const AnimationEvent& e) {
  // References are gathered first because a listener may add or remove components while the event
  // goes round; each is checked again just before its call.
  std::vector<Ref<Component>> targets;
  for (const auto& c : object().components()) targets.emplace_back(c.get());
  for (auto& ref : targets)
    if (Component* c = ref.get(); c && c->active_and_enabled())
      Hooks::animation_event(*c, e.function, e.float_arg, e.int_arg, e.string_arg);
}

void Animator::fire_clip_events(const AnimationClip& clip, const StatePlayback& playback) {
  if (clip.events.empty() || clip.length <= 0) return;
  float a = playback.previous * clip.length, b = playback.time * clip.length;
  bool inclusive = playback.fresh;
  if (b < a) std::swap(a, b);
  // The range leaves out its start and includes its end, so an event at 0.5 fires in the frame
  // from 0.4 to 0.5 and not in the one from 0.5 to 0.6. A state just entered also includes its
  // start, or an event at time 0 would be lost.
  auto inside = [&](float t) { return (t > a || (inclusive && t == a)) && t <= b; };
  if (!clip.loop) {
    for (const auto& e : clip.events)
      if (inside(e.time)) send_event(e);
    return;
  }
  // Every pass that this frame covers delivers each of its events once; a time shared by the end of one pass and
  // the start of the next belongs to one of them only.
  float first = std::floor(a / clip.length), last = std::floor(b / clip.length);
  int passes = 0;
  for (float k = first; k <= last && passes < kMaxPassesPerFrame; k += 1, ++passes)
    for (const auto& e : clip.events)
      if (inside(k * clip.length + e.time)) send_event(e);
}

void Animator::fire_events() {
  const AnimatorController* playing = controller_.get();
  // The list is moved out so that listeners who drive this animator cannot alter it during the
  // walk.
  auto passes = std::move(passes_);
  passes_.clear();
  for (const auto& [layer, playback] : passes) {
    // A listener may swap the controller; what was left of this frame belonged to the old one.
    if (controller_.get() != playing) return;
    const AnimatorLayer& def = controller_->layers[layer];
    if (playback.state < 0) continue;
    // For a blend tree only the heaviest child's events are sent, so a walk and run blend does not
    // give every footstep twice.
    if (const AnimationClip* clip = main_clip(def.machine.states[playback.state].motion))
      fire_clip_events(*clip, playback);
  }
  // From the next frame on the start of the range is left out again, so an event at the entry time
  // is not repeated.
  for (auto& rt : layers_) rt.current.fresh = rt.next.fresh = false;
}

// ---- root motion ----

bool Animator::call_handlers(std::vector<Handler>& handlers, int arg) {
  handlers.erase(std::remove_if(handlers.begin(), handlers.end(), [](const Handler& h) { return !h.owner; }),
                 handlers.end());
  bool any = false;
  // Works on a copy because a handler may add or remove handlers, which would disturb a loop over
  // the list itself.
  auto copy = handlers;
  for (auto& h : copy) {
    Component* owner = h.owner.get();
    if (!owner || !owner->active_and_enabled()) continue;
    // Set before the call: a live owner counts as having handled the matter whatever its handler
    // does.
    any = true;
    guarded([owner] { return owner->describe(); }, [&] { h.fn(arg); });
  }
  return any;
}

// Applies the same test as call_handlers without calling anything, since update must know before
// sampling whether someone will take the root motion.
bool Animator::has_live_handler(const std::vector<Handler>& handlers) const {
  for (const auto& h : handlers)
    if (Component* o = h.owner.get(); o && o->active_and_enabled()) return true;
  return false;
}

void Animator::add_move_handler(Component& owner, std::function<void()> handler) {
  // The wrapper drops the integer argument so that both handler lists can share one type and one
  // calling routine.
  move_handlers_.push_back({Ref<Component>(owner), [fn = std::move(handler)](int) { fn(); }});
}

void Animator::add_ik_handler(Component& owner, std::function<void(int layer)> handler) {
  ik_handlers_.push_back({Ref<Component>(owner), std::move(handler)});
}

void Animator::remove_handlers(const Component& owner) {
  auto mine = [&](const Handler& h) { return h.owner.get() == &owner || !h.owner; };
  move_handlers_.erase(std::remove_if(move_handlers_.begin(), move_handlers_.end(), mine), move_handlers_.end());
  ik_handlers_.erase(std::remove_if(ik_handlers_.begin(), ik_handlers_.end(), mine), ik_handlers_.end());
}

void Animator::apply_root_motion_step(const Pose& pose, float dt) {
  Object& o = object();
  delta_position_ = pose.has_root ? o.transform_vector(pose.root_delta) : Vec3(0);
  Quat r = o.rotation();
  // Turns the object-space turn into a world-space one; multiplied by r from the left it equals r
  // * root_turn.
  delta_rotation_ = pose.has_root ? glm::normalize(r * pose.root_turn * glm::inverse(r)) : kIdentity;
  // Divides by the frame's own time, not the time scaled by speed, so double playback speed shows
  // as double velocity. A frame of no length reports zero.
  velocity_ = dt > 0 ? delta_position_ / dt : Vec3(0);
  // The deltas are stored first because move handlers read them through the accessors. One live
  // handler is enough to leave the object's movement to the handlers.
  if (call_handlers(move_handlers_, 0)) return;
  if (!apply_root_motion || !pose.has_root) return;
  o.set_position_and_rotation(o.position() + delta_position_, glm::normalize(delta_rotation_ * r));
}

// ---- target matching ----

Object* Animator::match_bone(AvatarTarget target) const {
  switch (target) {
    case AvatarTarget::root: return &object();
    case AvatarTarget::body: return humanoid.get_bone(HumanBone::hips);
    case AvatarTarget::left_foot: return humanoid.get_bone(HumanBone::left_foot);
    case AvatarTarget::right_foot: return humanoid.get_bone(HumanBone::right_foot);
    case AvatarTarget::left_hand: return humanoid.get_bone(HumanBone::left_hand);
    case AvatarTarget::right_hand: return humanoid.get_bone(HumanBone::right_hand);
  }
  return nullptr;
}

void Animator::match_target(const Vec3& position, const Quat& rotation, AvatarTarget target,
                            const MatchTargetWeightMask& mask, float start_normalized_time, float end_normalized_time) {
  // A match in progress runs to its end; asking again every frame, as callers do, changes nothing.
  if (match_.active || layers_.empty() || layers_[0].current.state < 0) return;
  const StatePlayback& now = layers_[0].current;
  // Times are not wrapped, so a window of 0.2 to 0.8 is already over for a looping state at 2.3,
  // and the request is ignored.
  if (end_normalized_time < start_normalized_time || now.time >= end_normalized_time) return;
  if (!match_bone(target)) {
    warn_once(string_to_hash("match_target"), "cannot match a bone that this body lacks");
    return;
  }
  match_ = {true, position, rotation, target, mask, start_normalized_time, end_normalized_time, now.state, now.time};
}

// Shifts the whole object so that the bone approaches the target; the bone's own local pose is not
// touched.
void Animator::move_toward_match(float fraction) {
  Object* bone = match_bone(match_.target);
  if (!bone) return;
  Object& o = object();
  float wr = clamp01(match_.mask.rotation_weight);
  // Rotation comes first because turning the object swings the bone to a new place, and the
  // position error must be measured from there.
  if (wr > 0) {
    Quat bone_rotation = bone->rotation();
    Quat wanted = glm::slerp(bone_rotation, match_.rotation, wr);
    Quat fix = wanted * glm::inverse(bone_rotation);
    o.set_rotation(glm::normalize(animation::nlerp_to(kIdentity, fix, fraction) * o.rotation()));
  }
  // Weights act per world axis: a y weight of 0 leaves the height to the animation.
  Vec3 error = (match_.position - bone->position()) * match_.mask.position_weight;
  o.set_position(o.position() + error * fraction);
}

void Animator::match_step() {
  if (!match_.active) return;
  const StatePlayback& now = layers_[0].current;
  // The window belongs to the state that was playing at the request; another state's time would
  // mean nothing here, so matching ends.
  if (now.state != match_.state) {
    match_.active = false;
    return;
  }
  if (now.time < match_.start) {
    match_.last_time = now.time;
    return;
  }
  // Close the gap in proportion to the time left in the window, so that the bone lands as the window ends.
  float from = std::max(match_.last_time, match_.start);
  // With a window ending at 0.6, the step from 0.4 to 0.5 closes half of the remaining gap and the
  // step from 0.5 to 0.6 all of it. The gap is measured afresh each frame, so movement by the clip
  // is corrected too.
  float fraction = match_.end > from ? clamp01((now.time - from) / (match_.end - from)) : 1.0f;
  move_toward_match(fraction);
  match_.last_time = now.time;
  if (now.time >= match_.end) match_.active = false;
}

void Animator::interrupt_match_target(bool complete) {
  if (match_.active && complete) move_toward_match(1);
  match_.active = false;
}

// ---- inverse kinematics ----

void Animator::set_ik_position(AvatarIKGoal goal, const Vec3& position) { ik_goals_[int(goal)].position = position; }
void Animator::set_ik_rotation(AvatarIKGoal goal, const Quat& rotation) { ik_goals_[int(goal)].rotation = rotation; }
void Animator::set_ik_position_weight(AvatarIKGoal goal, float weight) {
  ik_goals_[int(goal)].position_weight = clamp01(weight);
}
void Animator::set_ik_rotation_weight(AvatarIKGoal goal, float weight) {
  ik_goals_[int(goal)].rotation_weight = clamp01(weight);
}
// Reads back the stored goal, not where the limb's bone is in the current pose.
Vec3 Animator::get_ik_position(AvatarIKGoal goal) const { return ik_goals_[int(goal)].position; }
Quat Animator::get_ik_rotation(AvatarIKGoal goal) const { return ik_goals_[int(goal)].rotation; }

void Animator::set_look_at_position(const Vec3& position) { look_at_.position = position; }

void Animator::set_look_at_weight(float weight, float body, float head, float eyes, float clamp) {
  look_at_.weight = clamp01(weight);
  look_at_.body = clamp01(body);
  look_at_.head = clamp01(head);
  look_at_.eyes = clamp01(eyes);
  look_at_.clamp = clamp01(clamp);
}

std::vector<animation::GazeBone> Animator::gaze_chain(std::initializer_list<HumanBone> roles) const {
  std::vector<animation::GazeBone> chain;
  // The chain follows the order of the roles given, not the order of binding. Roles that this body
  // lacks are skipped, so a spine without an upper chest still works as a shorter chain.
  for (HumanBone role : roles)
    for (const auto& b : bones_)
      if (b.role == role && b.bone) chain.push_back({b.bone.get(), b.model_rotation});
  return chain;
}

void Animator::solve_look_at() {
  if (look_at_.weight <= 0) return;
  // clamp 0 lets the gaze turn all the way round; 1 holds it to the body's facing.
  float max_degrees = 180.0f * (1.0f - look_at_.clamp);
  const Vec3& target = look_at_.position;
  Object& body = object();
  // Works from the trunk outwards, so neck and head make up what the trunk left and the eyes what
  // the head left. Weights multiply: 0.8 overall with 0.5 for the body turns it by 0.4.
  animation::turn_chain_toward(gaze_chain({HumanBone::spine, HumanBone::chest, HumanBone::upper_chest}), body, target,
                               look_at_.weight * look_at_.body, max_degrees);
  animation::turn_chain_toward(gaze_chain({HumanBone::neck, HumanBone::head}), body, target,
                               look_at_.weight * look_at_.head, max_degrees);
  for (HumanBone eye : {HumanBone::left_eye, HumanBone::right_eye})
    animation::turn_chain_toward(gaze_chain({eye}), body, target, look_at_.weight * look_at_.eyes, max_degrees);
}

void Animator::solve_limbs() {
  struct Limb {
    AvatarIKGoal goal;
    HumanBone upper, lower, end;
    float hint;  // +1: the joint bends forward (knee), -1: backward (elbow)
  };
  static constexpr Limb kLimbs[] = {
      {AvatarIKGoal::left_foot, HumanBone::left_upper_leg, HumanBone::left_lower_leg, HumanBone::left_foot, 1},
      {AvatarIKGoal::right_foot, HumanBone::right_upper_leg, HumanBone::right_lower_leg, HumanBone::right_foot, 1},
      {AvatarIKGoal::left_hand, HumanBone::left_upper_arm, HumanBone::left_lower_arm, HumanBone::left_hand, -1},
      {AvatarIKGoal::right_hand, HumanBone::right_upper_arm, HumanBone::right_lower_arm, HumanBone::right_hand, -1},
  };
  for (const Limb& limb : kLimbs) {
    const IKGoal& g = ik_goals_[int(limb.goal)];
    // Either weight alone is enough to solve the limb; with both at zero the animated pose stands.
    if (g.position_weight <= 0 && g.rotation_weight <= 0) continue;
    Object* upper = humanoid.get_bone(limb.upper);
    Object* lower = humanoid.get_bone(limb.lower);
    Object* end = humanoid.get_bone(limb.end);
    // A limb needs all three bones; with one missing it keeps its animated pose.
    if (!upper || !lower || !end) continue;
    animation::LimbGoal goal{g.position, g.rotation, g.position_weight, g.rotation_weight};
    animation::solve_two_bone(*upper, *lower, *end, goal, object().forward() * limb.hint);
  }
}

// Handlers of all asking layers run before a single solve, so where two layers set the same goal,
// the later layer's value is used.
void Animator::ik_pass() {
  for (int li = 0; li < layer_count(); ++li)
    if (controller_->layers[li].ik_pass) call_handlers(ik_handlers_, li);
  // Gaze first: turning the chest moves the shoulders that the hands then reach from.
  solve_look_at();
  solve_limbs();
}

// Only weights are cleared. Goals and the gaze point stay stored, but have no effect until a
// weight is set again.
void Animator::clear_ik() {
  for (auto& g : ik_goals_) g.position_weight = g.rotation_weight = 0;
  look_at_.weight = 0;
}

// ---- the frame ----

void Animator::update(float dt) {
  if (!controller_ || !active_and_enabled()) return;
  bool unseen = !visible_ && culling_mode != AnimatorCullingMode::always_animate;
  // Returns before any time passes, so a fully culled animator resumes where it stopped.
  if (unseen && culling_mode == AnimatorCullingMode::cull_completely) return;
  ensure_bound();
  // Held for the frame: a listener or handler may swap the controller while its clips are being read.
  std::shared_ptr<const AnimatorController> playing = controller_;
  // Must be settled before sampling: it decides whether travel is taken out of the root bone. With
  // nobody to use it, the travel stays in the bone's pose.
  extract_root_ = apply_root_motion || has_live_handler(move_handlers_);
  float scaled = dt * speed;
  passes_.clear();
  for (int li = 0; li < layer_count(); ++li) step_layer(li, scaled);
  Pose pose;
  evaluate_layers(pose);
  publish_curves(pose);
  // The pose is evaluated even when unseen, because curves and root motion depend on it; only the
  // writing is saved.
  if (!unseen) write_bones(pose);
  // Events follow the bone writes, so listeners find the skeleton in this frame's pose when it is
  // visible.
  fire_events();
  apply_root_motion_step(pose, dt);
  // Matching corrects what is left after root motion has moved the object, so it has to come
  // second.
  match_step();
  // Comes last because its targets are in world space; moving the object afterwards would drag
  // hands and feet off them.
  if (!unseen) ik_pass();
  clear_ik();
}

}  // namespace engine
