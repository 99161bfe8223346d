// The animator's state machines: time, transitions, and what the game asks of the states.

#include <algorithm>
#include <cmath>

#include "engine/animation/animator.h"
#include "engine/core/log.h"

namespace engine {

namespace {

/// Whether playback reached a transition's exit time during this frame. A looping state with an exit time below 1
/// offers the exit once every pass; otherwise the exit stays open from that time on.
bool exit_reached(float previous, float now, float exit_time, bool loops) {
  // With exit time 0.75, a frame going from 0.70 to 0.80 moves the floor from -1 to 0 and returns
  // true, and the next frame from 0.80 to 0.90 stays at 0 and returns false. The following chance
  // comes at 1.75. This needs playback time that keeps growing past 1 instead of wrapping.
  if (loops && exit_time < 1) return std::floor(now - exit_time) > std::floor(previous - exit_time);
  return now >= exit_time;
}

}  // namespace

// Returns one weight per child, in child order, adding up to 1 unless the tree has no children. A
// 1D tree shares the weight between the two thresholds around the parameter and gives it all to
// the end child when the value is outside the range.
std::vector<float> Animator::blend_weights(const BlendTree& tree) const {
  size_t n = tree.children.size();
  std::vector<float> w(n, 0.0f);
  if (n == 0) return w;
  if (tree.type == BlendTreeType::simple_1d) {
    float v = float_value(tree.parameter);
    std::vector<size_t> order(n);
    for (size_t i = 0; i < n; ++i) order[i] = i;
    // Sorting indices instead of children keeps each weight in the slot of its own child, whatever
    // order the thresholds were listed in.
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return tree.children[a].threshold < tree.children[b].threshold; });
    if (v <= tree.children[order.front()].threshold) {
      w[order.front()] = 1;
    } else if (v >= tree.children[order.back()].threshold) {
      w[order.back()] = 1;
    } else {
      for (size_t k = 0; k + 1 < n; ++k) {
        float lo = tree.children[order[k]].threshold, hi = tree.children[order[k + 1]].threshold;
        if (v >= lo && v <= hi) {
          // With thresholds 0 and 2 and a value of 0.5, u is 0.25, so the lower child gets 0.75
          // and the upper one 0.25.
          float u = hi > lo ? (v - lo) / (hi - lo) : 0;
          w[order[k]] = 1 - u;
          w[order[k + 1]] = u;
          break;
        }
      }
    }
    return w;
  }
  // Gradient bands: each child's influence falls off linearly toward every other child.
  Vec2 p(float_value(tree.parameter), float_value(tree.parameter_y));
  float total = 0;
  for (size_t i = 0; i < n; ++i) {
    float h = 1;
    Vec2 pi = tree.children[i].position;
    // Only the smallest limit counts, so the scan can stop once h reaches zero.
    for (size_t j = 0; j < n && h > 0; ++j) {
      if (j == i) continue;
      Vec2 pij = tree.children[j].position - pi;
      float len2 = glm::dot(pij, pij);
      // Children at the same position have no direction between them, and dividing by len2 would
      // fail. Skipping the pair lets both keep equal influence.
      if (len2 <= 0) continue;
      // With children at (0,0) and (2,0) and the point at (0.5,0), the projection is 1 / 4, which
      // leaves the first child 0.75. Seen from the second child it is 3 / 4, which leaves 0.25.
      h = std::min(h, clamp01(1 - glm::dot(p - pi, pij) / len2));
    }
    w[i] = h;
    total += h;
  }
  // More than two children can add up to something other than 1, hence the division. If every
  // influence is zero, the first child plays alone so that the weights still total 1.
  if (total > 0) {
    for (float& x : w) x /= total;
  } else {
    w[0] = 1;
  }
  return w;
}

// A blend tree's length is the weighted mean of its children, worked out recursively: clips of 1 s
// and 2 s at weights 0.75 and 0.25 give 1.25 s. It therefore shifts as the blend parameters
// change. Missing motions count as 0.
float Animator::motion_length(const Motion& motion) const {
  if (auto* clip = std::get_if<std::shared_ptr<const AnimationClip>>(&motion)) return *clip ? (*clip)->length : 0;
  auto* tree = std::get_if<std::shared_ptr<const BlendTree>>(&motion);
  if (!tree || !*tree) return 0;
  auto w = blend_weights(**tree);
  float len = 0;
  for (size_t i = 0; i < w.size(); ++i)
    if (w[i] > 0) len += w[i] * motion_length((*tree)->children[i].motion);
  return len;
}

// Follows the heaviest child down through nested trees until it meets a clip; on a tie the earlier
// child wins. The pointer is borrowed from the motion and is null when there is no clip.
const AnimationClip* Animator::main_clip(const Motion& motion) const {
  if (auto* clip = std::get_if<std::shared_ptr<const AnimationClip>>(&motion)) return clip->get();
  auto* tree = std::get_if<std::shared_ptr<const BlendTree>>(&motion);
  if (!tree || !*tree || (*tree)->children.empty()) return nullptr;
  auto w = blend_weights(**tree);
  size_t best = std::max_element(w.begin(), w.end()) - w.begin();
  return main_clip((*tree)->children[best].motion);
}

// Never returns zero or less, because advance divides by the result. Empty motions and invalid
// state indices count as one second long.
float Animator::state_length(const AnimatorLayer& def, int state) const {
  if (state < 0 || state >= static_cast<int>(def.machine.states.size())) return 1;
  float len = motion_length(def.machine.states[state].motion);
  return len > 0 ? len : 1;
}

float Animator::state_speed(const AnimatorState& state) const {
  float multiplier = state.speed_parameter.empty() ? 1.0f : float_value(state.speed_parameter);
  return state.speed * multiplier;
}

// A blend tree loops if its heaviest clip does, so the answer can change while the state is
// playing.
bool Animator::state_loops(const AnimatorLayer& def, int state) const {
  if (state < 0 || state >= static_cast<int>(def.machine.states.size())) return false;
  const AnimationClip* clip = main_clip(def.machine.states[state].motion);
  return clip && clip->loop;
}

// Entries are tried in order and the first whose conditions hold wins, so their order is their
// priority.
int Animator::entry_state(const StateMachine& machine) const {
  for (const auto& e : machine.entry)
    if (conditions_met(e.conditions)) return e.to;
  return machine.default_state;
}

// Setting previous equal to time means no span has been crossed yet, so an exit time cannot appear
// to have been passed on entry. Here kKeepTime stands for the state's own cycle offset.
void Animator::enter(const AnimatorLayer& def, StatePlayback& playback, int state, float normalized_time) {
  playback.state = state;
  float t = normalized_time;
  if (t == kKeepTime) t = state >= 0 ? def.machine.states[state].cycle_offset : 0;
  playback.time = playback.previous = t;
  playback.fresh = true;
}

// Time is measured in passes through the motion, not seconds: 0.5 s at speed 2 in a 4 s state adds
// 0.25. It is not wrapped at 1, which exit_reached relies on to tell one pass from the next.
void Animator::advance(const AnimatorLayer& def, StatePlayback& playback, float dt) {
  playback.previous = playback.time;
  if (playback.state < 0) return;
  const AnimatorState& s = def.machine.states[playback.state];
  playback.time += dt * state_speed(s) / state_length(def, playback.state);
}

// A transition with neither an exit time nor conditions has nothing to wait for and is never
// taken.
bool Animator::transition_ready(const AnimatorLayer& def, const StatePlayback& from, const Transition& t) const {
  if (!t.has_exit_time && t.conditions.empty()) return false;
  if (t.has_exit_time && !exit_reached(from.previous, from.time, t.exit_time, state_loops(def, from.state)))
    return false;
  return conditions_met(t.conditions);
}

// Any-state transitions come first and can cut into a running blend whatever its interruption
// setting. After them, an idle layer looks at its current state, while a blending one looks only
// where the active transition allows. The result points into the controller's transition list and
// is later kept as rt.active, so that list must stay in place.
const Transition* Animator::find_transition(int layer) const {
  const AnimatorLayer& def = controller_->layers[layer];
  const LayerRuntime& rt = layers_[layer];
  for (const auto& t : def.machine.transitions) {
    if (t.from != kAnyState) continue;
    // During a blend the target counts as playing too; otherwise an any-state transition whose
    // condition stays true would restart its own blend every frame.
    bool playing = t.to == rt.current.state || (rt.in_transition && t.to == rt.next.state);
    if (playing && !t.can_transition_to_self) continue;
    if (transition_ready(def, rt.current, t)) return &t;
  }
  auto from_state = [&](const StatePlayback& pb) -> const Transition* {
    // The running transition is recognised by address and skipped, so it cannot interrupt itself.
    for (const auto& t : def.machine.transitions)
      if (t.from == pb.state && &t != rt.active && transition_ready(def, pb, t)) return &t;
    return nullptr;
  };
  if (!rt.in_transition) return from_state(rt.current);
  // A blend begun by cross_fade has no active transition and so counts as none: only any-state
  // transitions can cut it short.
  InterruptionSource source = rt.active ? rt.active->interruption : InterruptionSource::none;
  const Transition* found = nullptr;
  switch (source) {
    case InterruptionSource::none: break;
    case InterruptionSource::current_state: found = from_state(rt.current); break;
    case InterruptionSource::next_state: found = from_state(rt.next); break;
    case InterruptionSource::current_then_next:
      found = from_state(rt.current);
      if (!found) found = from_state(rt.next);
      break;
    case InterruptionSource::next_then_current:
      found = from_state(rt.next);
      if (!found) found = from_state(rt.current);
      break;
  }
  return found;
}

// Both start_transition and cross_fade start their blends here. A duration of zero or less
// switches at once, with the new state becoming current and no blend left running.
void Animator::begin_blend(int layer, int to, float seconds, float normalized_time) {
  const AnimatorLayer& def = controller_->layers[layer];
  LayerRuntime& rt = layers_[layer];
  // Cut into a running blend: carry on from whichever state dominated it.
  if (rt.in_transition && rt.duration > 0 && rt.elapsed / rt.duration >= 0.5f) rt.current = rt.next;
  enter(def, rt.next, to, normalized_time);
  rt.active = nullptr;
  rt.elapsed = 0;
  rt.duration = seconds;
  rt.in_transition = seconds > 0;
  if (!rt.in_transition) rt.current = rt.next;
}

void Animator::start_transition(int layer, const Transition& t) {
  const AnimatorLayer& def = controller_->layers[layer];
  LayerRuntime& rt = layers_[layer];
  consume_triggers(t.conditions);
  int to = t.to == kExitState ? entry_state(def.machine) : t.to;
  // A relative duration is a fraction of the current state's length, so 0.25 of a 2 s state blends
  // for 0.5 s. It has to be computed before begin_blend, which may replace rt.current.
  float seconds = t.fixed_duration ? t.duration : t.duration * state_length(def, rt.current.state);
  begin_blend(layer, to, seconds, t.offset);
  // begin_blend clears active, so this must come after it. An instant switch leaves it null.
  if (rt.in_transition) rt.active = &t;
}

// Moves the layer's playback first, then finishes a blend that has run its time, and only then
// looks for a transition. At most one transition starts per call.
void Animator::step_layer(int layer, float dt) {
  const AnimatorLayer& def = controller_->layers[layer];
  LayerRuntime& rt = layers_[layer];
  if (!rt.sound || def.machine.states.empty() || rt.current.state < 0) return;
  advance(def, rt.current, dt);
  passes_.push_back({layer, rt.current});
  if (rt.in_transition) {
    advance(def, rt.next, dt);
    passes_.push_back({layer, rt.next});
    // The absolute value lets a blend finish even when time runs backwards.
    rt.elapsed += std::abs(dt);
    if (rt.elapsed >= rt.duration) {
      // Promoting the target before the search below lets the new current state's own transitions
      // start in this same step.
      rt.current = rt.next;
      rt.in_transition = false;
      rt.active = nullptr;
    }
  }
  if (const Transition* t = find_transition(layer)) {
    start_transition(layer, *t);
    // The state just entered plays its first instant this frame, so events at its very start are not lost.
    passes_.push_back({layer, rt.in_transition ? rt.next : rt.current});
  }
}

// ---- what the game asks of the states ----

int Animator::layer_count() const { return controller_ ? static_cast<int>(controller_->layers.size()) : 0; }

int Animator::get_layer_index(std::string_view layer_name) const {
  for (int i = 0; i < layer_count(); ++i)
    if (controller_->layers[i].name == layer_name) return i;
  return -1;
}

// Checks against the runtime layers, yet callers go on to index controller_->layers with the same
// number, so the two lists must correspond.
bool Animator::valid_layer(int layer) const { return layer >= 0 && layer < static_cast<int>(layers_.size()); }

float Animator::get_layer_weight(int layer) const { return valid_layer(layer) ? layers_[layer].weight : 0.0f; }

// Layer 0 keeps its weight: requests to change it are ignored, as are invalid indices.
void Animator::set_layer_weight(int layer, float weight) {
  if (valid_layer(layer) && layer > 0) layers_[layer].weight = clamp01(weight);
}

AnimatorStateInfo Animator::state_info(int layer, const StatePlayback& playback) const {
  AnimatorStateInfo info;
  if (!valid_layer(layer) || playback.state < 0) return info;
  const AnimatorLayer& def = controller_->layers[layer];
  const AnimatorState& s = def.machine.states[playback.state];
  info.full_path_hash = string_to_hash(def.name + "." + s.name);
  info.short_name_hash = string_to_hash(s.name);
  info.tag_hash = string_to_hash(s.tag);
  // Whole passes are included, so 2.25 means a quarter of the way through the third pass.
  info.normalized_time = playback.time;
  info.length = state_length(def, playback.state);
  info.speed = s.speed;
  info.speed_multiplier = s.speed_parameter.empty() ? 1.0f : float_value(s.speed_parameter);
  info.loop = state_loops(def, playback.state);
  return info;
}

AnimatorStateInfo Animator::get_current_state_info(int layer) const {
  return valid_layer(layer) ? state_info(layer, layers_[layer].current) : AnimatorStateInfo{};
}

AnimatorStateInfo Animator::get_next_state_info(int layer) const {
  if (!valid_layer(layer) || !layers_[layer].in_transition) return {};
  return state_info(layer, layers_[layer].next);
}

bool Animator::is_in_transition(int layer) const { return valid_layer(layer) && layers_[layer].in_transition; }

// Weights multiply on the way down: a clip at 0.4 inside a subtree at 0.5 is reported at 0.2.
// Clips with no weight are left out, and the reported clip pointers are borrowed from the motion.
void Animator::collect_clips(const Motion& motion, float weight, std::vector<AnimatorClipInfo>& out) const {
  if (auto* clip = std::get_if<std::shared_ptr<const AnimationClip>>(&motion)) {
    if (*clip && weight > 0) out.push_back({clip->get(), weight});
  } else if (auto* tree = std::get_if<std::shared_ptr<const BlendTree>>(&motion)) {
    if (!*tree) return;
    auto w = blend_weights(**tree);
    for (size_t i = 0; i < w.size(); ++i) collect_clips((*tree)->children[i].motion, weight * w[i], out);
  }
}

std::vector<AnimatorClipInfo> Animator::clip_info(int layer, const StatePlayback& playback) const {
  std::vector<AnimatorClipInfo> out;
  if (!valid_layer(layer) || playback.state < 0) return out;
  collect_clips(controller_->layers[layer].machine.states[playback.state].motion, 1, out);
  return out;
}

std::vector<AnimatorClipInfo> Animator::get_current_clip_info(int layer) const {
  return valid_layer(layer) ? clip_info(layer, layers_[layer].current) : std::vector<AnimatorClipInfo>{};
}

std::vector<AnimatorClipInfo> Animator::get_next_clip_info(int layer) const {
  if (!valid_layer(layer) || !layers_[layer].in_transition) return {};
  return clip_info(layer, layers_[layer].next);
}

// A negative layer searches all layers in order and the first match wins; otherwise only the given
// one is tried. On success layer and index are overwritten, and on failure both keep their values.
bool Animator::find_state(std::string_view state, int& layer, int& index) const {
  for (int li = 0; li < layer_count(); ++li) {
    if ((layer >= 0 && li != layer) || !layers_[li].sound) continue;
    const AnimatorLayer& def = controller_->layers[li];
    std::string_view short_name = state;
    // "Layer.State" names the layer as well.
    if (state.size() > def.name.size() && state.substr(0, def.name.size()) == def.name && state[def.name.size()] == '.')
      short_name = state.substr(def.name.size() + 1);
    int found = def.machine.find(short_name);
    if (found >= 0) {
      layer = li;
      index = found;
      return true;
    }
  }
  warn_once(string_to_hash(state), fmt::format("no state \"{}\" to play", state));
  return false;
}

void Animator::play(std::string_view state, int layer, float normalized_time) {
  int index = -1;
  if (!find_state(state, layer, index)) return;
  LayerRuntime& rt = layers_[layer];
  // Must be read before the blend flag is cleared below. A state that is current but still
  // blending away does not count as the same, so it restarts.
  bool same = !rt.in_transition && rt.current.state == index;
  rt.in_transition = false;
  rt.active = nullptr;
  if (same && normalized_time == kKeepTime) return;
  // Unlike a transition, play turns kKeepTime into 0 here, so the state's cycle offset is not
  // applied.
  enter(controller_->layers[layer], rt.current, index, normalized_time == kKeepTime ? 0.0f : normalized_time);
}

// The duration is a fraction of the current state's length, not the target's: 0.1 while in a 3 s
// state blends for 0.3 s.
void Animator::cross_fade(std::string_view state, float normalized_duration, int layer, float normalized_time) {
  int index = -1;
  if (!find_state(state, layer, index)) return;
  const AnimatorLayer& def = controller_->layers[layer];
  float seconds = normalized_duration * state_length(def, layers_[layer].current.state);
  begin_blend(layer, index, seconds, normalized_time == kKeepTime ? 0.0f : normalized_time);
}

}  // namespace engine
