/*
 * Drives input actions from their bindings to their callbacks. resolve() turns the map's bindings
 * into Bound entries that point at live controls, and groups those into Runners, one for each
 * interaction plus a shared one for bindings without any. Each update() evaluates the bounds, sets
 * the polled value and press flags, then feeds the runners, whose events pass through on_event()
 * to set_phase() and the callbacks. One runner at a time drives the phase. Control pointers hold
 * only while the devices version matches, so a changed version forces a new resolve first.
 */
#include "engine/input/input_action.h"

#include <algorithm>
#include <optional>

#include "engine/core/fault.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/composites.h"
#include "engine/input/input.h"
#include "engine/input/input_action_asset.h"
#include "engine/input/path_match.h"
#include "engine/input/processors.h"

namespace engine::input {
namespace {
// Holds the enabled actions only: enable() adds an action, disable() and the destructor take it
// out.
std::vector<Ref<InputAction>>& live_actions() {
  static std::vector<Ref<InputAction>> live;
  return live;
}

void forget(InputAction* action) {
  // Entries whose action is already gone are swept out in the same pass.
  std::erase_if(live_actions(), [action](const Ref<InputAction>& r) { return !r || r.get() == action; });
}

float magnitude(Vec2 v, bool vector) { return vector ? glm::length(v) : std::abs(v.x); }

// The strongest of several controls after the same processors, as (value, actuation, control).
struct Strongest {
  Vec2 value{0};
  float actuation = 0;
  InputControl* control = nullptr;
  void offer(Vec2 v, bool vector, InputControl* c) {
    float a = magnitude(v, vector);
    // The first offer is taken even at zero actuation, so a control at rest can still be named;
    // after that only a strictly stronger one replaces it, and ties keep the earlier binding.
    if (!control || a > actuation) {
      value = v;
      actuation = a;
      control = c;
    }
  }
};

std::vector<Processor> processors_of(std::string_view text, const std::string& where) {
  // Text that cannot be parsed costs only a warning: the binding stays in use, with its values
  // unprocessed.
  if (auto p = parse_processors(text)) return *p;
  log_warning("{}: cannot read the processors \"{}\"", where, text);
  return {};
}

std::vector<Interaction> interactions_of(std::string_view text, const std::string& where) {
  if (auto i = parse_interactions(text)) return *i;
  log_warning("{}: cannot read the interactions \"{}\"", where, text);
  return {};
}

std::vector<InputDevice*> usable_devices(const InputActionAsset* asset) {
  std::vector<InputDevice*> out;
  // Without an asset every enabled device qualifies; with one, the asset has a say too.
  for (InputDevice* d : devices())
    if (d->enabled() && (!asset || asset->uses_device(*d))) out.push_back(d);
  return out;
}

std::vector<InputControl*> controls_at(std::string_view path, const std::vector<InputDevice*>& devices) {
  std::vector<InputControl*> out;
  auto parsed = parse_control_path(path);
  if (!parsed) return out;
  for (InputDevice* d : devices) find_controls(*d, *parsed, out);
  return out;
}
}  // namespace

// One binding, or one composite with its parts, tied to controls, together with its latest result.
// The control pointers are not owned and may dangle once the devices version moves on.
struct InputAction::Bound {
  std::optional<Composite> composite;
  std::vector<InputControl*> controls;
  std::vector<CompositePart> parts;
  std::vector<Processor> processors;
  Vec2 value{0};
  float actuation = 0;
  bool vector = false;  ///< Its value has two dimensions.
  InputControl* control = nullptr;
};

// Turns the strongest of its inputs into events. The inputs point into bound_, whose entries are
// held by unique_ptr and so stay put as the vector grows; both vectors must be cleared together.
struct InputAction::Runner {
  std::vector<Bound*> inputs;
  std::optional<Interaction> interaction;  ///< Without one, the action's type decides.
  Vec2 value{0};
  InputControl* control = nullptr;
  Vec2 last{0};
  bool active = false;
  bool held = false;
};

InputAction::InputAction(InputActionMap& map, std::string name, InputActionType type, std::string expected_control_type)
    : initial_state_check(type == InputActionType::Value),
      map_(&map),
      name_(std::move(name)),
      type_(type),
      expected_control_type_(std::move(expected_control_type)) {}

InputAction::~InputAction() { forget(this); }

void InputAction::enable() {
  if (enabled()) return;
  phase_ = InputActionPhase::Waiting;
  live_actions().emplace_back(this);
  resolve();
  if (initial_state_check) return;
  // What is held already is the resting state: it must be let go before it counts.
  prime_ = true;
  update(time().unscaled_now);
}

void InputAction::disable() {
  if (!enabled()) return;
  bool in_progress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  Runner* driver = driver_;
  // State is cleared before the callback, so canceled handlers already see a disabled action. The
  // old driver is kept aside only to name its interaction, and the context is built here because
  // set_phase() would overwrite Disabled.
  driver_ = nullptr;
  phase_ = InputActionPhase::Disabled;
  forget(this);
  value_ = Vec2(0);
  pressed_ = pressed_this_frame_ = released_this_frame_ = triggered_ = false;
  for (auto& r : runners_) {
    if (r->interaction) r->interaction->reset();
    r->active = r->held = false;
  }
  if (in_progress) {
    InputActionContext c{this,
                         InputActionPhase::Canceled,
                         Vec2(0),
                         active_control(),
                         driver && driver->interaction ? &*driver->interaction : nullptr,
                         time().unscaled_now,
                         start_time_};
    guarded([&] { return describe() + " canceled"; }, [&] { canceled(c); });
  }
}

float InputAction::press_point() const {
  // The first Press interaction among the runners sets the threshold for the polled pressed_ state
  // of the whole action.
  for (const auto& r : runners_)
    if (r->interaction && r->interaction->kind() == Interaction::Kind::Press) return r->interaction->press_point();
  return InputControl::kDefaultPressPoint;
}

InputControl* InputAction::active_control() const {
  // A device may have gone since the last resolve, so an older pointer is withheld instead of
  // returned.
  return resolved_version_ == devices_version() ? active_control_ : nullptr;
}

std::vector<InputControl*> InputAction::controls() const {
  std::vector<InputControl*> out;
  if (resolved_version_ != devices_version()) return out;
  for (const auto& b : bound_) {
    out.insert(out.end(), b->controls.begin(), b->controls.end());
    for (const auto& p : b->parts) out.insert(out.end(), p.controls.begin(), p.controls.end());
  }
  return out;
}

void InputAction::resolve() {
  // The controls may be gone with their device, so the cancel names none.
  active_control_ = nullptr;
  if (phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed) {
    set_phase(InputActionPhase::Canceled, nullptr, time().unscaled_now);
    // The callback may have disabled the action; writing Waiting regardless would switch it back
    // on.
    if (enabled()) phase_ = InputActionPhase::Waiting;
  }
  driver_ = nullptr;
  bound_.clear();
  runners_.clear();
  resolved_version_ = devices_version();
  const InputActionAsset* asset = map_->asset();
  const std::string mask = asset ? asset->binding_mask() : std::string();
  auto devices = usable_devices(asset);
  auto action_processors = processors_of(processors, describe());
  auto action_interactions = interactions_of(interactions, describe());
  auto default_runner = std::make_unique<Runner>();

  const auto& list = map_->bindings();
  for (size_t i = 0; i < list.size(); ++i) {
    const InputBinding& head = list[i];
    // Parts are skipped here because their composite's head collects them below. With a composite
    // at 0, parts at 1 and 2 and a plain binding at 3, index 0 takes 1 and 2, and the loop next
    // acts on 3.
    if (head.is_part_of_composite || !equals_ignoring_case(head.action, name_)) continue;
    auto b = std::make_unique<Bound>();
    std::string where = describe() + " binding \"" + head.path + "\"";
    if (head.is_composite) {
      b->composite = Composite::make(head.path);
      if (!b->composite) log_warning("{}: no such composite", where);
      for (size_t j = i + 1; j < list.size() && list[j].is_part_of_composite; ++j)
        if (list[j].in_group(mask))
          add_part(b->parts, list[j].name, controls_at(list[j].path, devices),
                   processors_of(list[j].processors, where));
      if (!b->composite) continue;
      b->vector = b->composite->is_vector();
    } else {
      if (!head.in_group(mask)) continue;
      b->controls = controls_at(head.path, devices);
      for (auto* c : b->controls) b->vector |= c->type() == ControlType::Vector2;
    }
    b->processors = processors_of(head.processors, where);
    // Processors add up, the binding's own first and then the action's. Interactions do not: a
    // binding that has its own replaces the action's.
    b->processors.insert(b->processors.end(), action_processors.begin(), action_processors.end());
    auto own = head.interactions.empty() ? action_interactions : interactions_of(head.interactions, where);
    if (own.empty()) default_runner->inputs.push_back(b.get());
    for (auto& interaction : own) {
      // Each interaction gets a copy and a runner of its own, so several on one binding keep
      // separate progress while reading the same value.
      auto r = std::make_unique<Runner>();
      r->inputs.push_back(b.get());
      r->interaction = interaction;
      runners_.push_back(std::move(r));
    }
    bound_.push_back(std::move(b));
  }
  // Placed first, so bindings without an interaction are fed first and get the first chance to
  // drive the phase.
  if (!default_runner->inputs.empty()) runners_.insert(runners_.begin(), std::move(default_runner));
}

void InputAction::evaluate(Bound& b) const {
  Strongest best;
  if (b.composite) {
    best.value = b.composite->evaluate(b.parts, &best.control);
  } else {
    // Plain controls are processed before they are compared, so a processor can change which one
    // wins; a composite is processed after its parts are combined.
    for (InputControl* c : b.controls) best.offer(apply_all(b.processors, c->value()), b.vector, c);
  }
  b.value = b.composite ? apply_all(b.processors, best.value) : best.value;
  b.actuation = magnitude(b.value, b.vector);
  b.control = best.control;
}

void InputAction::update(double now) {
  if (!enabled()) return;
  if (resolved_version_ != devices_version()) resolve();
  pressed_this_frame_ = released_this_frame_ = triggered_ = false;
  Strongest all;
  for (auto& b : bound_) {
    evaluate(*b);
    all.offer(b->value, b->vector, b->control);
  }
  value_ = all.value;
  active_control_ = all.control;
  float point = press_point();
  bool was = pressed_;
  // A held action needs less to stay pressed than to become pressed, which keeps a wavering
  // trigger from flickering. With a point of 0.5 and a release share of 0.8, say, it would stay
  // pressed down to 0.4.
  pressed_ = all.actuation >= (was ? point * Interaction::kReleaseShare : point);
  if (!prime_) {
    pressed_this_frame_ = pressed_ && !was;
    released_this_frame_ = !pressed_ && was;
  }
  bool quiet = prime_;
  prime_ = false;
  // A callback may disable the action, so enabled() is tested again before each runner.
  for (size_t i = 0; i < runners_.size() && enabled(); ++i) feed(*runners_[i], now, quiet);
}

void InputAction::feed(Runner& r, double now, bool quiet) {
  Strongest best;
  for (Bound* b : r.inputs) best.offer(b->value, b->vector, b->control);
  r.value = best.value;
  r.control = best.control;
  auto emit = [&](InteractionEvent e) {
    // A quiet update drops events only here, after the runner or interaction has already advanced
    // its state.
    if (!quiet && enabled()) on_event(r, e, now);
  };
  if (r.interaction) {
    r.interaction->update(best.actuation, now, emit);
    return;
  }
  switch (type_) {
    case InputActionType::Value:
      // Values of 0, 0.4, 0.4, 0.7 and 0 in turn give nothing, Started and Performed, nothing,
      // Performed, then Canceled.
      if (best.actuation > 0) {
        if (!r.active) emit(InteractionEvent::Started);
        if (!r.active || r.value != r.last) emit(InteractionEvent::Performed);
        r.active = true;
      } else if (r.active) {
        r.active = false;
        emit(InteractionEvent::Canceled);
      }
      break;
    case InputActionType::Button: {
      // Uses the default point, not press_point(): a Press interaction's threshold belongs to its
      // own runner.
      float point = InputControl::kDefaultPressPoint;
      bool down = !r.held && best.actuation >= point;
      bool up = r.held && best.actuation < point * Interaction::kReleaseShare;
      if (down) {
        r.held = true;
        emit(InteractionEvent::Started);
        emit(InteractionEvent::Performed);
      }
      if (up) {
        r.held = false;
        emit(InteractionEvent::Canceled);
      }
      break;
    }
    case InputActionType::PassThrough:
      // Every change is reported, including the return to zero, with no Started or Canceled around
      // it.
      if (r.value != r.last) emit(InteractionEvent::Performed);
      break;
  }
  r.last = r.value;
}

void InputAction::on_event(Runner& r, InteractionEvent e, double now) {
  bool in_progress = phase_ == InputActionPhase::Started || phase_ == InputActionPhase::Performed;
  bool pass_through = type_ == InputActionType::PassThrough && !r.interaction;
  // While one runner drives, events from the others are dropped until it cancels or finishes.
  // Pass-through events skip this rule and leave no driver behind.
  if (in_progress && driver_ && driver_ != &r && !pass_through) return;
  switch (e) {
    case InteractionEvent::Started:
      if (in_progress && driver_ == &r) return;
      driver_ = &r;
      start_time_ = now;
      set_phase(InputActionPhase::Started, &r, now);
      break;
    case InteractionEvent::Performed:
    case InteractionEvent::PerformedAndDone:
      // A Performed that follows Started keeps the earlier start time, so callbacks can tell how
      // long the input took; one that comes alone starts now.
      if (!in_progress) start_time_ = now;
      driver_ = pass_through ? nullptr : &r;
      triggered_ = true;
      set_phase(InputActionPhase::Performed, &r, now);
      // Returning to Waiting at once lets another runner start without waiting for this control to
      // be released.
      if (e == InteractionEvent::PerformedAndDone && enabled()) {
        phase_ = InputActionPhase::Waiting;
        driver_ = nullptr;
      }
      break;
    case InteractionEvent::Canceled:
      // A runner that never took the lead, or already gave it up, has nothing to cancel.
      if (driver_ != &r) return;
      driver_ = nullptr;
      set_phase(InputActionPhase::Canceled, &r, now);
      if (enabled()) phase_ = InputActionPhase::Waiting;
      break;
  }
}

void InputAction::set_phase(InputActionPhase phase, const Runner* r, double now) {
  // Stored before the callback runs, so a handler that reads the action's phase sees the new one.
  // Without a runner, the context falls back on the action's own value and control.
  phase_ = phase;
  InputActionContext c{this,
                       phase,
                       r ? r->value : value_,
                       r ? r->control : active_control_,
                       r && r->interaction ? &*r->interaction : nullptr,
                       now,
                       start_time_};
  Callback& callback = phase == InputActionPhase::Started     ? started
                       : phase == InputActionPhase::Performed ? performed
                                                              : canceled;
  guarded([&] { return describe() + (c.started()     ? " started"
                                     : c.performed() ? " performed"
                                                     : " canceled"); },
          [&] { callback(c); });
}

void update_actions(double now) {
  // Iterates over a copy, since callbacks may enable or disable actions and so change the list.
  // One enabled during the pass waits for the next pass; one disabled or destroyed meanwhile is
  // passed over.
  auto live = live_actions();
  for (auto& ref : live)
    if (InputAction* a = ref.get()) a->update(now);
}

void invalidate_actions() {
  // Disabled actions are not in the list and need no call, as enable() resolves afresh.
  for (auto& ref : live_actions())
    if (InputAction* a = ref.get()) a->invalidate();
}

}  // namespace engine::input
