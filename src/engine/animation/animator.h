#pragma once
// Plays an animator controller on the bones under its object: parameters in, bone local transforms, curve values,
// events, root motion and inverse kinematics out.

#include <array>
#include <cmath>
#include <functional>
#include <initializer_list>
#include <limits>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/animator_controller.h"
#include "engine/animation/humanoid.h"
#include "engine/animation/inverse_kinematics.h"
#include "engine/animation/pose.h"
#include "engine/scene/component.h"

namespace engine {

enum class AvatarIKGoal { left_foot, right_foot, left_hand, right_hand };
/// The part of the body that target matching puts on the target. root is the animator's object; body the hips.
enum class AvatarTarget { root, body, left_foot, right_foot, left_hand, right_hand };

enum class AnimatorCullingMode {
  always_animate,          ///< Animates whether seen or not.
  cull_update_transforms,  ///< Unseen: the state machine and root motion run, bones are not written.
  cull_completely,         ///< Unseen: nothing runs.
};

/// Which axes of the position, and how much of the rotation, target matching moves.
struct MatchTargetWeightMask {
  Vec3 position_weight{1};
  float rotation_weight = 0;
};

/// A snapshot of one state of one layer.
struct AnimatorStateInfo {
  int full_path_hash = 0;   ///< Of "Layer.State".
  int short_name_hash = 0;  ///< Of "State".
  int tag_hash = 0;
  float normalized_time = 0;  ///< Whole part: completed loops; fraction: progress in this one.
  float length = 0;           ///< Seconds of one pass at speed 1.
  float speed = 1;
  float speed_multiplier = 1;
  bool loop = false;

  /// True for the state's own name or its "Layer.State" path.
  bool is_name(std::string_view name) const;
  bool is_tag(std::string_view tag) const;
};

struct AnimatorClipInfo {
  const AnimationClip* clip = nullptr;
  float weight = 0;
};

/// Plays a shared controller on the skeleton under its object, one instance of parameters and state per character.
class Animator final : public Component {
 public:
  float speed = 1;                 ///< Multiplies every state's playback speed.
  bool apply_root_motion = false;  ///< Moves the object by the clips' root motion each frame.
  AnimatorCullingMode culling_mode = AnimatorCullingMode::always_animate;
  /// Roles of the skeleton under this object; set it before the first update (or call rebind).
  Humanoid humanoid;

  void set_controller(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* controller() const { return controller_.get(); }
  /// Re-reads the controller's clips against the bones (after the skeleton or the humanoid changed).
  void rebind();

  static int string_to_hash(std::string_view name) { return engine::string_to_hash(name); }

  // Parameters. A name that the controller lacks, or a wrong kind, is warned about once and otherwise ignored.
  void set_float(std::string_view name, float value);
  /// Moves toward value like a critically damped spring that takes about damp_time seconds.
  void set_float(std::string_view name, float value, float damp_time, float delta_time);
  /// A float parameter named like a clip curve reads that curve's blended value (0 where no playing clip has it).
  float get_float(std::string_view name) const;
  void set_bool(std::string_view name, bool value);
  bool get_bool(std::string_view name) const;
  void set_integer(std::string_view name, int value);
  int get_integer(std::string_view name) const;
  /// A trigger stays set until a transition consumes it or it is reset.
  void set_trigger(std::string_view name);
  void reset_trigger(std::string_view name);
  void set_float(int id, float value);
  void set_float(int id, float value, float damp_time, float delta_time);
  float get_float(int id) const;
  void set_bool(int id, bool value);
  bool get_bool(int id) const;
  void set_integer(int id, int value);
  int get_integer(int id) const;
  void set_trigger(int id);
  void reset_trigger(int id);

  // States.
  int layer_count() const;
  int get_layer_index(std::string_view layer_name) const;
  float get_layer_weight(int layer) const;
  void set_layer_weight(int layer, float weight);
  AnimatorStateInfo get_current_state_info(int layer) const;
  /// The state being blended in; empty (hash 0) outside a transition.
  AnimatorStateInfo get_next_state_info(int layer) const;
  bool is_in_transition(int layer) const;
  std::vector<AnimatorClipInfo> get_current_clip_info(int layer) const;
  std::vector<AnimatorClipInfo> get_next_clip_info(int layer) const;
  static constexpr float kKeepTime = -std::numeric_limits<float>::infinity();
  /// Jumps to a state. Without a time a state already playing goes on, another starts at its beginning.
  void play(std::string_view state, int layer = -1, float normalized_time = kKeepTime);
  /// Blends into a state over a fraction of the current state's length.
  void cross_fade(std::string_view state, float normalized_duration, int layer = -1, float normalized_time = kKeepTime);

  // Root motion of the last update, in world space.
  Vec3 delta_position() const { return delta_position_; }
  Quat delta_rotation() const { return delta_rotation_; }
  Vec3 velocity() const { return velocity_; }  ///< Metres per second.
  /// While an enabled owner has a handler, the animator calls it instead of moving its object by root motion.
  void add_move_handler(Component& owner, std::function<void()> handler);
  /// Called after the pose of each layer that asks for an inverse-kinematics pass, with the layer index.
  void add_ik_handler(Component& owner, std::function<void(int layer)> handler);
  void remove_handlers(const Component& owner);

  // Target matching on the base layer's current state, within a window of its normalised time.
  void match_target(const Vec3& position, const Quat& rotation, AvatarTarget target, const MatchTargetWeightMask& mask,
                    float start_normalized_time, float end_normalized_time = 1);
  bool is_matching_target() const { return match_.active; }
  /// Stops matching; with complete the object jumps to where the match would have ended.
  void interrupt_match_target(bool complete = true);

  // Inverse kinematics for this frame; weights clamp to 0..1 and clear after each update.
  void set_ik_position(AvatarIKGoal goal, const Vec3& position);
  void set_ik_rotation(AvatarIKGoal goal, const Quat& rotation);
  void set_ik_position_weight(AvatarIKGoal goal, float weight);
  void set_ik_rotation_weight(AvatarIKGoal goal, float weight);
  Vec3 get_ik_position(AvatarIKGoal goal) const;
  Quat get_ik_rotation(AvatarIKGoal goal) const;
  void set_look_at_position(const Vec3& position);
  /// weight scales the others; body, head and eyes share the turn; clamp 0 lets the gaze turn freely, 1 not at all.
  void set_look_at_weight(float weight, float body = 0, float head = 1, float eyes = 0, float clamp = 0.5f);

  /// The bone playing that role, or null.
  Object* get_bone_transform(HumanBone bone) const { return humanoid.get_bone(bone); }

  /// One frame of animation: state machines, blending, events, root motion, target matching, then IK.
  void update(float dt);

 private:
  struct Binding {
    Ref<Object> bone;
    std::optional<HumanBone> role;
    Quat model_rotation{1, 0, 0, 0};  // rest rotation relative to the animator's object, for the gaze
    int mirror = -1;                  // the bone on the other side, for mirrored states; itself in the middle
  };
  struct ClipBinding {
    std::vector<int> track_bones;  // per track: bone index, or -1 when this body lacks the bone
    std::vector<int> curve_ids;    // per curve
    int root_track = -1;
  };
  struct StatePlayback {
    int state = -1;
    float time = 0;      // normalised, growing past 1 as passes complete
    float previous = 0;  // time before this frame's advance
    bool fresh = true;   // entered since the last evaluation: events at the very start still fire
  };
  struct LayerRuntime {
    StatePlayback current, next;
    bool in_transition = false;
    float elapsed = 0;                   // seconds into the transition
    float duration = 0;                  // seconds
    const Transition* active = nullptr;  // null for a cross-fade asked by code
    float weight = 1;
    bool sound = true;  // false when the machine names states it lacks: the layer then stays still
  };
  struct ParameterValue {
    ParameterType type = ParameterType::float_value;
    float f = 0;
    int i = 0;
    bool b = false;
    float velocity = 0;  // of damped writes
  };
  struct Handler {
    Ref<Component> owner;
    std::function<void(int)> fn;
  };
  struct IKGoal {
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    float position_weight = 0;
    float rotation_weight = 0;
  };
  struct LookAt {
    Vec3 position{0};
    float weight = 0, body = 0, head = 1, eyes = 0, clamp = 0.5f;
  };
  struct Match {
    bool active = false;
    Vec3 position{0};
    Quat rotation{1, 0, 0, 0};
    AvatarTarget target = AvatarTarget::root;
    MatchTargetWeightMask mask;
    float start = 0, end = 1;
    int state = -1;
    float last_time = 0;
  };

  void on_became_visible() override { visible_ = true; }
  void on_became_invisible() override { visible_ = false; }

  // Set-up.
  void ensure_bound();
  void bind_clip(const AnimationClip& clip);
  void bind_motion(const Motion& motion);
  int bind_bone(Object& bone, std::optional<HumanBone> role);
  int curve_index(const std::string& name);
  void reset_runtime();

  // Parameters.
  ParameterValue* lookup(int id, std::string_view label, ParameterType type, const char* action);
  const ParameterValue* lookup(int id, std::string_view label, ParameterType type, const char* action) const;
  void warn_once(int id, std::string_view message) const;
  void set_float_named(int id, std::string_view label, float value);
  void set_float_damped(int id, std::string_view label, float value, float damp_time, float delta_time);
  float get_float_named(int id, std::string_view label) const;
  void set_bool_named(int id, std::string_view label, bool value);
  bool get_bool_named(int id, std::string_view label) const;
  void set_integer_named(int id, std::string_view label, int value);
  int get_integer_named(int id, std::string_view label) const;
  void set_trigger_named(int id, std::string_view label, bool on);
  /// A float or int parameter's value for blend trees and speed multipliers; 0 when missing.
  float float_value(const std::string& parameter_name) const;
  bool conditions_met(const std::vector<Condition>& conditions) const;
  void consume_triggers(const std::vector<Condition>& conditions);

  // State machines.
  std::vector<float> blend_weights(const BlendTree& tree) const;
  float motion_length(const Motion& motion) const;
  /// The clip that speaks for a motion: itself, or a blend tree's heaviest child.
  const AnimationClip* main_clip(const Motion& motion) const;
  float state_length(const AnimatorLayer& def, int state) const;
  float state_speed(const AnimatorState& state) const;
  bool state_loops(const AnimatorLayer& def, int state) const;
  int entry_state(const StateMachine& machine) const;
  void enter(const AnimatorLayer& def, StatePlayback& playback, int state, float normalized_time);
  void advance(const AnimatorLayer& def, StatePlayback& playback, float dt);
  bool transition_ready(const AnimatorLayer& def, const StatePlayback& from, const Transition& t) const;
  const Transition* find_transition(int layer) const;
  void begin_blend(int layer, int to, float seconds, float normalized_time);
  void start_transition(int layer, const Transition& t);
  void step_layer(int layer, float dt);
  bool valid_layer(int layer) const;
  AnimatorStateInfo state_info(int layer, const StatePlayback& playback) const;
  void collect_clips(const Motion& motion, float weight, std::vector<AnimatorClipInfo>& out) const;
  std::vector<AnimatorClipInfo> clip_info(int layer, const StatePlayback& playback) const;
  bool find_state(std::string_view state, int& layer, int& index) const;

  // Poses.
  struct Sampling {
    bool additive = false;  // changes since each clip's first key, not poses
    bool mirror = false;
  };
  void sample_clip(const AnimationClip& clip, const StatePlayback& playback, float weight, Sampling mode,
                   animation::PoseAccumulator& acc) const;
  void sample_motion(const Motion& motion, const StatePlayback& playback, float weight, Sampling mode,
                     animation::PoseAccumulator& acc) const;
  void evaluate_state(int layer, const StatePlayback& playback, bool additive, animation::Pose& out);
  void layer_over(int layer, const animation::Pose& layer_pose, animation::Pose& final_pose) const;
  void evaluate_layers(animation::Pose& final_pose);
  void write_bones(const animation::Pose& pose);
  void publish_curves(const animation::Pose& pose);

  // Events, root motion, matching and IK.
  void send_event(const AnimationEvent& e);
  void fire_clip_events(const AnimationClip& clip, const StatePlayback& playback);
  void fire_events();
  bool call_handlers(std::vector<Handler>& handlers, int arg);
  bool has_live_handler(const std::vector<Handler>& handlers) const;
  void apply_root_motion_step(const animation::Pose& pose, float dt);
  Object* match_bone(AvatarTarget target) const;
  void move_toward_match(float fraction);
  void match_step();
  std::vector<animation::GazeBone> gaze_chain(std::initializer_list<HumanBone> roles) const;
  void solve_look_at();
  void solve_limbs();
  void ik_pass();
  void clear_ik();

  std::shared_ptr<const AnimatorController> controller_;
  bool bound_ = false;
  bool visible_ = true;
  std::vector<Binding> bones_;
  std::unordered_map<const AnimationClip*, ClipBinding> clips_;
  std::vector<std::string> curve_names_;
  std::vector<int> curve_parameters_;  // the float parameter that each curve drives, or -1
  std::vector<ParameterValue> parameters_;
  std::unordered_map<int, int> parameter_by_hash_;
  std::vector<LayerRuntime> layers_;
  std::vector<std::vector<bool>> layer_masks_;
  animation::Pose rest_pose_, identity_pose_;
  animation::Pose last_base_pose_;  // the base layer's pose of the last frame, for states that keep unanimated bones
  animation::PoseAccumulator accumulator_;
  std::vector<std::pair<int, StatePlayback>> passes_;  // playbacks that ran this frame, for their events
  bool extract_root_ = false;
  mutable std::unordered_set<int> warned_;
  std::vector<Handler> move_handlers_, ik_handlers_;
  std::array<IKGoal, 4> ik_goals_{};
  LookAt look_at_;
  Match match_;
  Vec3 delta_position_{0};
  Quat delta_rotation_{1, 0, 0, 0};
  Vec3 velocity_{0};
};

}  // namespace engine
