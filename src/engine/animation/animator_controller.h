#pragma once
// What an animator plays: parameters, layers, and per layer a state machine of clips and blend trees. Content
// builds one controller in code and every animator of that kind of character shares it.

#include <memory>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/animation/humanoid.h"

namespace engine {

/// A stable number for a parameter or state name, so that hot code can skip the string lookup.
int string_to_hash(std::string_view name);

enum class ParameterType { float_value, int_value, bool_value, trigger };

struct AnimatorParameter {
  std::string name;
  ParameterType type = ParameterType::float_value;
  float default_float = 0;
  int default_int = 0;
  bool default_bool = false;
  int hash = 0;  ///< string_to_hash(name).
};

struct BlendTree;

/// A clip or a blend tree.
using Motion = std::variant<std::monostate, std::shared_ptr<const AnimationClip>, std::shared_ptr<const BlendTree>>;

enum class BlendTreeType {
  simple_1d,           ///< Children on a line of thresholds; the two around the parameter share the weight.
  freeform_cartesian,  ///< Children at points of a plane over two parameters.
};

struct BlendChild {
  Motion motion;
  float threshold = 0;  ///< Place on the line of a 1D tree.
  Vec2 position{0};     ///< Place on the plane of a 2D tree.
};

/// Blends its children by one or two float parameters.
struct BlendTree {
  BlendTreeType type = BlendTreeType::simple_1d;
  std::string parameter;    ///< 1D, and x of 2D.
  std::string parameter_y;  ///< y of 2D.
  std::vector<BlendChild> children;

  BlendTree& add(Motion motion, float threshold);
  BlendTree& add(Motion motion, Vec2 position);
};

enum class ConditionMode { greater, less, equals, not_equal, if_true, if_not };

/// A test of one parameter. For a trigger or a bool, if_true and if_not read its state.
struct Condition {
  ConditionMode mode = ConditionMode::if_true;
  std::string parameter;
  float threshold = 0;
};

/// Which transitions may cut into a running transition, besides those from Any State.
enum class InterruptionSource { none, current_state, next_state, current_then_next, next_then_current };

inline constexpr int kAnyState = -1;
inline constexpr int kExitState = -2;

struct Transition {
  int from = 0;  ///< A state index, or kAnyState.
  int to = 0;    ///< A state index, or kExitState (back to the layer's entry).
  std::vector<Condition> conditions;
  bool has_exit_time = false;
  float exit_time = 1;  ///< Normalised time of the source state.
  bool fixed_duration = false;
  float duration = 0.25f;  ///< Seconds when fixed, else a fraction of the source state's length.
  float offset = 0;        ///< Normalised time at which the destination starts.
  InterruptionSource interruption = InterruptionSource::none;
  bool can_transition_to_self = false;  ///< Any State only: may restart the state already playing.

  Transition& when(ConditionMode mode, std::string parameter, float threshold = 0);
  Transition& exit_at(float normalized_time);
  Transition& blend(float seconds_or_fraction, bool fixed = false);
};

struct AnimatorState {
  std::string name;
  std::string tag;
  Motion motion;
  float speed = 1;
  std::string speed_parameter;  ///< A float parameter that multiplies speed; empty: none.
  bool write_defaults = true;   ///< Bones this state does not animate go back to their rest pose.
  bool mirror = false;     ///< Plays left for right: paired bones swap and every pose reflects through the x = 0 plane.
  float cycle_offset = 0;  ///< Normalised time where the state starts when entered without an offset.
};

/// An entry transition picks the first state by conditions; without a match the default state plays.
struct EntryTransition {
  int to = 0;
  std::vector<Condition> conditions;
};

struct StateMachine {
  std::vector<AnimatorState> states;
  std::vector<Transition> transitions;  ///< Any State's first, in the order they are tested.
  std::vector<EntryTransition> entry;
  int default_state = 0;

  /// Adds a state; the first one becomes the default.
  int add_state(std::string name, Motion motion, std::string tag = {});
  /// The reference holds until the next transition is added.
  Transition& add_transition(int from, int to);
  Transition& add_any_state_transition(int to);
  int find(std::string_view state_name) const;  ///< -1 when missing.
  /// What is wrong with the machine (a transition or entry naming a state it lacks), or empty when it is sound.
  std::string check() const;
};

/// Which bones a layer may move: named bones and humanoid roles. An empty mask lets the layer move every bone.
struct AvatarMask {
  std::set<std::string> bones;
  std::set<HumanBone> roles;
  bool empty() const { return bones.empty() && roles.empty(); }
};

enum class LayerBlending { override_pose, additive };

struct AnimatorLayer {
  std::string name;
  float default_weight = 1;  ///< The base layer always weighs 1.
  LayerBlending blending = LayerBlending::override_pose;
  AvatarMask mask;
  bool ik_pass = false;  ///< Calls the animator's inverse-kinematics handlers after this layer's pose.
  StateMachine machine;
};

/// Parameters and layers shared by every animator that uses them.
class AnimatorController {
 public:
  std::vector<AnimatorParameter> parameters;
  std::vector<AnimatorLayer> layers;

  AnimatorParameter& add_float(std::string name, float default_value = 0);
  AnimatorParameter& add_int(std::string name, int default_value = 0);
  AnimatorParameter& add_bool(std::string name, bool default_value = false);
  AnimatorParameter& add_trigger(std::string name);
  AnimatorLayer& add_layer(std::string name, float weight = 1);
  int find_parameter(std::string_view name) const;  ///< -1 when missing.

 private:
  AnimatorParameter& add(std::string name, ParameterType type);
};

}  // namespace engine
