/*
 * Builds an animator's run-time state from its controller, resolves the clips' tracks to scene
 * objects, and serves the parameters that conditions test. Setting a controller rebuilds
 * parameters and layers at once but only marks the binding stale; ensure_bound then rebuilds the
 * bone list, clip bindings, rest pose, curve links and layer masks, which all share the same bone
 * and curve indices. Parameters sit in a vector and are found by the hash of their name, so calls
 * by name and calls by id end in the same lookup.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include "engine/animation/inverse_kinematics.h"
#include "engine/core/fault.h"
#include "engine/core/log.h"

namespace engine {

namespace {

bool test_value(ConditionMode mode, float v, float threshold) {
  switch (mode) {
    case ConditionMode::greater: return v > threshold;
    case ConditionMode::less: return v < threshold;
    case ConditionMode::equals: return v == threshold;
    case ConditionMode::not_equal: return v != threshold;
    // The modes meant for bools and triggers land here, so such a condition on a float or an int
    // does not hold.
    default: return false;
  }
}

const char* type_name(ParameterType t) {
  switch (t) {
    case ParameterType::float_value: return "float";
    case ParameterType::int_value: return "int";
    case ParameterType::bool_value: return "bool";
    case ParameterType::trigger: return "trigger";
  }
  return "?";
}

}  // namespace

// Only hashes are compared, and either the short name or the full path matches.
bool AnimatorStateInfo::is_name(std::string_view name) const {
  int h = string_to_hash(name);
  return h == short_name_hash || h == full_path_hash;
}

bool AnimatorStateInfo::is_tag(std::string_view tag) const { return string_to_hash(tag) == tag_hash; }

// ---- set-up ----

void Animator::set_controller(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  // Clip bindings, curve links and masks follow the controller, so the old ones must not outlive
  // it.
  bound_ = false;
  reset_runtime();
}

// Parameters and layers keep their state, but the bones' local transforms at this moment become
// the new rest pose.
void Animator::rebind() {
  bound_ = false;
  ensure_bound();
}

void Animator::reset_runtime() {
  parameters_.clear();
  parameter_by_hash_.clear();
  layers_.clear();
  match_ = {};
  if (!controller_) return;
  for (const auto& p : controller_->parameters) {
    // The size before the push is the index of the slot filled next. If two parameters share a
    // hash, lookups find the later one.
    parameter_by_hash_[p.hash] = static_cast<int>(parameters_.size());
    parameters_.push_back({p.type, p.default_float, p.default_int, p.default_bool, 0});
  }
  for (size_t i = 0; i < controller_->layers.size(); ++i) {
    const AnimatorLayer& def = controller_->layers[i];
    LayerRuntime rt;
    // The first layer starts at full weight whatever its default_weight says.
    rt.weight = i == 0 ? 1.0f : def.default_weight;
    // A machine that names states it lacks is a content fault: reported, and the layer stays still.
    std::string wrong = def.machine.check();
    rt.sound = wrong.empty();
    if (!rt.sound)
      report_fault(describe(), fmt::format("layer \"{}\" of the controller has {}", def.name, wrong));
    else if (!def.machine.states.empty())
      enter(def, rt.current, entry_state(def.machine), kKeepTime);
    // Pushed even when the machine is faulty or empty, so that indices here match those of the
    // controller's layers.
    layers_.push_back(rt);
  }
}

// Returns the bone's index and adds it only if it is new, so tracks of several clips that drive
// one object share a slot. A given role replaces the stored one; without a role, a new bone asks
// the humanoid for its own.
int Animator::bind_bone(Object& bone, std::optional<HumanBone> role) {
  for (size_t i = 0; i < bones_.size(); ++i)
    if (bones_[i].bone.get() == &bone) {
      if (role) bones_[i].role = role;
      return static_cast<int>(i);
    }
  bones_.push_back({Ref<Object>(bone), role ? role : humanoid.role_of(bone), Quat(1, 0, 0, 0)});
  return static_cast<int>(bones_.size()) - 1;
}

// Curves of the same name in different clips share one index.
int Animator::curve_index(const std::string& name) {
  auto it = std::find(curve_names_.begin(), curve_names_.end(), name);
  if (it != curve_names_.end()) return static_cast<int>(it - curve_names_.begin());
  curve_names_.push_back(name);
  return static_cast<int>(curve_names_.size()) - 1;
}

void Animator::bind_clip(const AnimationClip& clip) {
  // Bindings are keyed by the clip's address, so a clip used by several states is bound once.
  if (clips_.count(&clip)) return;
  ClipBinding cb;
  Object* hips = humanoid.get_bone(HumanBone::hips);
  for (const auto& track : clip.tracks) {
    Object* bone = track.role ? humanoid.get_bone(*track.role) : nullptr;
    // A track whose role finds no bone still gets a chance by its name or path.
    if (!bone && !track.bone.empty()) bone = object().find(track.bone);
    const std::string& root_name = clip.root_motion.bone;
    // With no root bone named, the track that drives the hips is the root; otherwise the track's
    // own path or the found object's name must match.
    bool root = bone && (root_name.empty() ? bone == hips : track.bone == root_name || bone->name == root_name);
    // The first match wins. The size before the push is this track's index in the clip.
    if (root && cb.root_track < 0 && clip.root_motion.enabled) cb.root_track = static_cast<int>(cb.track_bones.size());
    // An unresolved track stores -1 instead of being left out, which keeps track_bones parallel to
    // the clip's tracks.
    cb.track_bones.push_back(bone ? bind_bone(*bone, track.role) : -1);
  }
  for (const auto& curve : clip.curves) cb.curve_ids.push_back(curve_index(curve.name));
  clips_[&clip] = std::move(cb);
}

// Recurses through blend trees, which may nest, down to their clips; empty motions are passed
// over.
void Animator::bind_motion(const Motion& motion) {
  if (auto* clip = std::get_if<std::shared_ptr<const AnimationClip>>(&motion)) {
    if (*clip) bind_clip(**clip);
  } else if (auto* tree = std::get_if<std::shared_ptr<const BlendTree>>(&motion)) {
    if (*tree)
      for (const auto& child : (*tree)->children) bind_motion(child.motion);
  }
}

void Animator::ensure_bound() {
  if (bound_) return;
  bound_ = true;
  bones_.clear();
  clips_.clear();
  curve_names_.clear();
  // Every humanoid bone is driven, animated or not, so that inverse kinematics starts each frame from the pose.
  for (int r = 0; r < kHumanBoneCount; ++r)
    if (Object* b = humanoid.get_bone(static_cast<HumanBone>(r))) bind_bone(*b, static_cast<HumanBone>(r));
  if (controller_)
    for (const auto& layer : controller_->layers)
      for (const auto& state : layer.machine.states) bind_motion(state.motion);

  // Sized only now, because binding the clips above can still add bones and curves.
  rest_pose_.reset(bones_.size(), curve_names_.size());
  identity_pose_.reset(bones_.size(), curve_names_.size());
  // Taking out the object's own rotation makes model_rotation independent of the way the object
  // faces while binding.
  Quat to_model = glm::inverse(object().rotation());
  for (size_t i = 0; i < bones_.size(); ++i) {
    Object& b = *bones_[i].bone;
    rest_pose_.bones[i] = {b.local_position(), b.local_rotation(), b.local_scale(), 0};
    bones_[i].model_rotation = to_model * b.rotation();
  }
  last_base_pose_ = rest_pose_;
  for (auto& b : bones_) {
    // Each bone starts as its own mirror and stays so if it has no role or its counterpart is
    // missing; the pointer difference is the bone's own index.
    b.mirror = static_cast<int>(&b - bones_.data());
    if (!b.role) continue;
    Object* other = humanoid.get_bone(mirror_of(*b.role));
    for (size_t j = 0; j < bones_.size() && other; ++j)
      if (bones_[j].bone.get() == other) b.mirror = static_cast<int>(j);
  }

  // Links each curve to the float parameter of the same name, or to -1 when there is none or it
  // has another type. This reads parameter_by_hash_, so reset_runtime must have filled it for the
  // current controller first.
  curve_parameters_.assign(curve_names_.size(), -1);
  for (size_t c = 0; c < curve_names_.size(); ++c) {
    auto it = parameter_by_hash_.find(string_to_hash(curve_names_[c]));
    if (it != parameter_by_hash_.end() && parameters_[it->second].type == ParameterType::float_value)
      curve_parameters_[c] = it->second;
  }
  layer_masks_.clear();
  if (!controller_) return;
  for (const auto& layer : controller_->layers) {
    // An empty mask lets the layer affect all bones. Otherwise a bone passes by name or by role:
    // one listed only by role passes whatever its object is called.
    std::vector<bool> mask(bones_.size(), true);
    if (!layer.mask.empty())
      for (size_t i = 0; i < bones_.size(); ++i) {
        const Object* b = bones_[i].bone.get();
        bool by_name = b && layer.mask.bones.count(b->name);
        bool by_role = bones_[i].role && layer.mask.roles.count(*bones_[i].role);
        mask[i] = by_name || by_role;
      }
    layer_masks_.push_back(std::move(mask));
  }
}

// ---- parameters ----

void Animator::warn_once(int id, std::string_view message) const {
  // Warns once per id, not per message: after a warning about a wrong type, a different complaint
  // about the same id stays silent. This keeps calls made every frame from flooding the log.
  if (warned_.insert(id).second) log_warning("Animator on {}: {}", name(), message);
}

Animator::ParameterValue* Animator::lookup(int id, std::string_view label, ParameterType type, const char* action) {
  // The const overload does the search; casting const away is valid because this overload runs on
  // a non-const animator.
  return const_cast<ParameterValue*>(std::as_const(*this).lookup(id, label, type, action));
}

// Returns null after a warning if the id is unknown or the type differs, so callers must check the
// result. The label serves only the message; without one, the number is shown.
const Animator::ParameterValue* Animator::lookup(int id, std::string_view label, ParameterType type,
                                                 const char* action) const {
  auto it = parameter_by_hash_.find(id);
  std::string shown = label.empty() ? std::to_string(id) : std::string(label);
  if (it == parameter_by_hash_.end()) {
    warn_once(id, fmt::format("cannot {} parameter \"{}\", which does not exist", action, shown));
    return nullptr;
  }
  const ParameterValue& p = parameters_[it->second];
  if (p.type != type) {
    warn_once(id, fmt::format("cannot {} parameter \"{}\" as a {}: it is a {}", action, shown, type_name(type),
                              type_name(p.type)));
    return nullptr;
  }
  return &p;
}

void Animator::set_float(int id, float value) { set_float_named(id, {}, value); }
void Animator::set_float_named(int id, std::string_view label, float value) {
  if (auto* p = lookup(id, label, ParameterType::float_value, "set")) {
    p->f = value;
    // Drops the speed left from damped calls, so the next damped change starts from rest.
    p->velocity = 0;
  }
}
void Animator::set_float(int id, float value, float damp_time, float delta_time) {
  set_float_damped(id, {}, value, damp_time, delta_time);
}
void Animator::set_float_damped(int id, std::string_view label, float value, float damp_time, float delta_time) {
  if (auto* p = lookup(id, label, ParameterType::float_value, "set")) {
    // The velocity is stored with the parameter so that smoothing carries on from call to call. A
    // damp time of zero or less takes the value at once.
    p->f = damp_time > 0 ? smooth_damp(p->f, value, p->velocity, damp_time, delta_time) : value;
  }
}
float Animator::get_float(int id) const { return get_float_named(id, {}); }
float Animator::get_float_named(int id, std::string_view label) const {
  auto* p = lookup(id, label, ParameterType::float_value, "get");
  return p ? p->f : 0.0f;
}
void Animator::set_bool(int id, bool value) { set_bool_named(id, {}, value); }
void Animator::set_bool_named(int id, std::string_view label, bool value) {
  if (auto* p = lookup(id, label, ParameterType::bool_value, "set")) p->b = value;
}
bool Animator::get_bool(int id) const { return get_bool_named(id, {}); }
bool Animator::get_bool_named(int id, std::string_view label) const {
  auto* p = lookup(id, label, ParameterType::bool_value, "get");
  return p && p->b;
}
void Animator::set_integer(int id, int value) { set_integer_named(id, {}, value); }
void Animator::set_integer_named(int id, std::string_view label, int value) {
  if (auto* p = lookup(id, label, ParameterType::int_value, "set")) p->i = value;
}
int Animator::get_integer(int id) const { return get_integer_named(id, {}); }
int Animator::get_integer_named(int id, std::string_view label) const {
  auto* p = lookup(id, label, ParameterType::int_value, "get");
  return p ? p->i : 0;
}
void Animator::set_trigger(int id) { set_trigger_named(id, {}, true); }
void Animator::reset_trigger(int id) { set_trigger_named(id, {}, false); }
// A trigger shares the bool's storage and stays set until it is reset or consume_triggers clears
// it.
void Animator::set_trigger_named(int id, std::string_view label, bool on) {
  if (auto* p = lookup(id, label, ParameterType::trigger, on ? "set" : "reset")) p->b = on;
}

// The overloads by name hash it and also pass it as the label, so that warnings show the name
// instead of a number.
void Animator::set_float(std::string_view n, float v) { set_float_named(string_to_hash(n), n, v); }
void Animator::set_float(std::string_view n, float v, float damp, float dt) {
  set_float_damped(string_to_hash(n), n, v, damp, dt);
}
float Animator::get_float(std::string_view n) const { return get_float_named(string_to_hash(n), n); }
void Animator::set_bool(std::string_view n, bool v) { set_bool_named(string_to_hash(n), n, v); }
bool Animator::get_bool(std::string_view n) const { return get_bool_named(string_to_hash(n), n); }
void Animator::set_integer(std::string_view n, int v) { set_integer_named(string_to_hash(n), n, v); }
int Animator::get_integer(std::string_view n) const { return get_integer_named(string_to_hash(n), n); }
void Animator::set_trigger(std::string_view n) { set_trigger_named(string_to_hash(n), n, true); }
void Animator::reset_trigger(std::string_view n) { set_trigger_named(string_to_hash(n), n, false); }

// Unlike get_float, this gives no warning: an unknown name reads as 0 and an int is converted.
float Animator::float_value(const std::string& parameter_name) const {
  auto it = parameter_by_hash_.find(string_to_hash(parameter_name));
  if (it == parameter_by_hash_.end()) return 0;
  const ParameterValue& p = parameters_[it->second];
  return p.type == ParameterType::int_value ? static_cast<float>(p.i) : p.f;
}

// All conditions must hold, so an empty list passes and an unknown parameter fails. Triggers are
// only read here, not cleared.
bool Animator::conditions_met(const std::vector<Condition>& conditions) const {
  for (const auto& c : conditions) {
    auto it = parameter_by_hash_.find(string_to_hash(c.parameter));
    if (it == parameter_by_hash_.end()) return false;
    const ParameterValue& p = parameters_[it->second];
    bool ok = false;
    switch (p.type) {
      case ParameterType::float_value: ok = test_value(c.mode, p.f, c.threshold); break;
      // Ints are compared as floats: greater with a threshold of 2.5 holds from 3 upwards.
      case ParameterType::int_value: ok = test_value(c.mode, static_cast<float>(p.i), c.threshold); break;
      case ParameterType::bool_value:
      case ParameterType::trigger:
        ok = (c.mode == ConditionMode::if_true && p.b) || (c.mode == ConditionMode::if_not && !p.b);
        break;
    }
    if (!ok) return false;
  }
  return true;
}

// Kept apart from the test because a later condition can still fail, and a trigger cleared by then
// would be lost.
void Animator::consume_triggers(const std::vector<Condition>& conditions) {
  for (const auto& c : conditions) {
    auto it = parameter_by_hash_.find(string_to_hash(c.parameter));
    if (it != parameter_by_hash_.end() && parameters_[it->second].type == ParameterType::trigger)
      parameters_[it->second].b = false;
  }
}

}  // namespace engine
