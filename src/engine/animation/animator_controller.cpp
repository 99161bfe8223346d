/*
 * Builds the controller that animators share by appending to plain vectors of parameters, layers,
 * states and transitions. States are known by their index and parameters by name or hash, so the
 * order of adding fixes the numbers that transitions refer to. The builder calls on trees and
 * transitions return the object itself and can be chained. Nothing is validated while building;
 * check() reports the first bad index once a machine is put together.
 */
#include "engine/animation/animator_controller.h"

#include <fmt/format.h>

namespace engine {

int string_to_hash(std::string_view name) {
  // FNV-1a: cheap, stable across runs and platforms.
  uint32_t h = 2166136261u;
  // Bytes are read as unsigned so that characters above 127 hash alike whether or not the
  // platform's plain char is signed.
  for (unsigned char c : name) {
    h ^= c;
    h *= 16777619u;
  }
  return static_cast<int>(h);
}

// Both overloads fill both places: threshold 0.5 also gives the point (0.5, 0), and a point's x
// doubles as its threshold.
BlendTree& BlendTree::add(Motion motion, float threshold) {
  children.push_back({std::move(motion), threshold, Vec2(threshold, 0)});
  return *this;
}

BlendTree& BlendTree::add(Motion motion, Vec2 position) {
  children.push_back({std::move(motion), position.x, position});
  return *this;
}

Transition& Transition::when(ConditionMode mode, std::string parameter, float threshold) {
  conditions.push_back({mode, std::move(parameter), threshold});
  return *this;
}

Transition& Transition::exit_at(float normalized_time) {
  has_exit_time = true;
  exit_time = normalized_time;
  return *this;
}

Transition& Transition::blend(float seconds_or_fraction, bool fixed) {
  duration = seconds_or_fraction;
  fixed_duration = fixed;
  return *this;
}

int StateMachine::add_state(std::string name, Motion motion, std::string tag) {
  AnimatorState s;
  s.name = std::move(name);
  s.tag = std::move(tag);
  s.motion = std::move(motion);
  states.push_back(std::move(s));
  return static_cast<int>(states.size()) - 1;
}

// Appending may move the vector's storage, which is why the returned reference dies with the next
// addition.
Transition& StateMachine::add_transition(int from, int to) {
  Transition t;
  t.from = from;
  t.to = to;
  transitions.push_back(std::move(t));
  return transitions.back();
}

Transition& StateMachine::add_any_state_transition(int to) { return add_transition(kAnyState, to); }

int StateMachine::find(std::string_view state_name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == state_name) return static_cast<int>(i);
  return -1;
}

// Any State is accepted only as a source and Exit only as a destination; entries must name a real
// state. With 3 states, a transition to 3 or to -1 is reported. An empty machine skips the default
// state test.
std::string StateMachine::check() const {
  int n = static_cast<int>(states.size());
  auto bad = [n](int i) { return i < 0 || i >= n; };
  if (n > 0 && bad(default_state)) return fmt::format("default state {} of {}", default_state, n);
  for (const auto& t : transitions) {
    if (t.from != kAnyState && bad(t.from)) return fmt::format("a transition from state {} of {}", t.from, n);
    if (t.to != kExitState && bad(t.to)) return fmt::format("a transition to state {} of {}", t.to, n);
  }
  for (const auto& e : entry)
    if (bad(e.to)) return fmt::format("an entry to state {} of {}", e.to, n);
  return {};
}

// Adding a known name again changes its type in place, so its index holds and no duplicate
// appears.
AnimatorParameter& AnimatorController::add(std::string name, ParameterType type) {
  int existing = find_parameter(name);
  if (existing >= 0) {
    parameters[existing].type = type;
    return parameters[existing];
  }
  AnimatorParameter p;
  // The hash must be taken before the name is moved away.
  p.hash = string_to_hash(name);
  p.name = std::move(name);
  p.type = type;
  parameters.push_back(std::move(p));
  return parameters.back();
}

AnimatorParameter& AnimatorController::add_float(std::string name, float default_value) {
  auto& p = add(std::move(name), ParameterType::float_value);
  p.default_float = default_value;
  return p;
}

AnimatorParameter& AnimatorController::add_int(std::string name, int default_value) {
  auto& p = add(std::move(name), ParameterType::int_value);
  p.default_int = default_value;
  return p;
}

AnimatorParameter& AnimatorController::add_bool(std::string name, bool default_value) {
  auto& p = add(std::move(name), ParameterType::bool_value);
  p.default_bool = default_value;
  return p;
}

AnimatorParameter& AnimatorController::add_trigger(std::string name) {
  return add(std::move(name), ParameterType::trigger);
}

AnimatorLayer& AnimatorController::add_layer(std::string name, float weight) {
  AnimatorLayer l;
  l.name = std::move(name);
  l.default_weight = weight;
  layers.push_back(std::move(l));
  return layers.back();
}

int AnimatorController::find_parameter(std::string_view name) const {
  for (size_t i = 0; i < parameters.size(); ++i)
    if (parameters[i].name == name) return static_cast<int>(i);
  return -1;
}

}  // namespace engine
