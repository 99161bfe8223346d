#pragma once
// An action: a named thing the player does ("Jump", "Movement"), fed by bindings, with phases and callbacks.

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/input/input_binding.h"
#include "engine/input/input_control.h"
#include "engine/input/interactions.h"

namespace engine::input {

class InputAction;
class InputActionMap;

/// Value: follows the strongest control, starts when it leaves zero and cancels when it returns.
/// Button: starts and performs at the press point, cancels on release. PassThrough: performs on every change.
enum class InputActionType { Value, Button, PassThrough };
enum class InputActionPhase { Disabled, Waiting, Started, Performed, Canceled };

/// What a callback learns about the change it is called for.
struct InputActionContext {
  InputAction* action = nullptr;
  InputActionPhase phase = InputActionPhase::Waiting;
  Vec2 value{0};
  InputControl* control = nullptr;           ///< The control that drove the change, if any.
  const Interaction* interaction = nullptr;  ///< The interaction behind it, if any.
  double time = 0;                           ///< Seconds of unscaled time.
  double start_time = 0;                     ///< When the action started.

  bool started() const { return phase == InputActionPhase::Started; }
  bool performed() const { return phase == InputActionPhase::Performed; }
  bool canceled() const { return phase == InputActionPhase::Canceled; }
  double duration() const { return time - start_time; }
  /// float reads x (so a 2D value read as a float gives its x), Vec2 the whole value, bool whether it is actuated.
  template <typename T>
  T read_value() const;
};

/// An action of a map, read by value or through its started, performed and canceled callbacks.
class InputAction final : public Tracked {
 public:
  using Callback = Event<const InputActionContext&>;

  InputAction(InputActionMap& map, std::string name, InputActionType type, std::string expected_control_type = {});
  ~InputAction() override;

  const std::string& name() const { return name_; }
  InputActionType type() const { return type_; }
  /// "Button", "Axis", "Vector2", "Digital"… as declared; values are read by read_value's type.
  const std::string& expected_control_type() const { return expected_control_type_; }
  InputActionMap& map() const { return *map_; }
  std::string describe() const override { return "action \"" + name_ + "\""; }

  std::string id;
  std::string interactions;  ///< Used by bindings that name none of their own.
  std::string processors;    ///< Applied after the binding's own.
  /// Whether a control already actuated when the action is enabled counts at once. Off: it must be let go first.
  bool initial_state_check = false;

  void enable();
  void disable();
  bool enabled() const { return phase_ != InputActionPhase::Disabled; }
  InputActionPhase phase() const { return phase_; }

  /// The value of the strongest bound control; zero while disabled.
  template <typename T>
  T read_value() const;
  bool is_pressed() const { return pressed_; }
  bool was_pressed_this_frame() const { return pressed_this_frame_; }
  bool was_released_this_frame() const { return released_this_frame_; }
  /// Performed this frame.
  bool triggered() const { return triggered_; }
  /// The control that counted most at the last update; null once a device has come or gone since.
  InputControl* active_control() const;
  /// The controls its bindings reached at the last update, under the asset's scheme and devices; none once a
  /// device has come or gone since.
  std::vector<InputControl*> controls() const;

  Callback started;
  Callback performed;
  Callback canceled;

  /// Evaluates the bindings and raises callbacks; the input module calls it once a frame for enabled actions.
  void update(double now);
  /// Asks the bindings to find their controls again (a scheme, device or binding change).
  void invalidate() { resolved_version_ = 0; }

 private:
  struct Part;
  struct Bound;
  struct Runner;

  void resolve();
  void evaluate(Bound& b) const;
  void feed(Runner& runner, double now, bool quiet);
  void on_event(Runner& runner, InteractionEvent event, double now);
  void set_phase(InputActionPhase phase, const Runner* runner, double now);
  float press_point() const;

  InputActionMap* map_;
  std::string name_;
  InputActionType type_;
  std::string expected_control_type_;

  InputActionPhase phase_ = InputActionPhase::Disabled;
  std::vector<std::unique_ptr<Bound>> bound_;
  std::vector<std::unique_ptr<Runner>> runners_;
  Runner* driver_ = nullptr;
  unsigned resolved_version_ = 0;
  Vec2 value_{0};
  InputControl* active_control_ = nullptr;
  double start_time_ = 0;
  bool pressed_ = false;
  bool pressed_this_frame_ = false;
  bool released_this_frame_ = false;
  bool triggered_ = false;
  bool prime_ = false;  ///< The next update takes what is already held as the resting state.
};

template <typename T>
T InputActionContext::read_value() const {
  if constexpr (std::is_same_v<T, Vec2>)
    return value;
  else if constexpr (std::is_same_v<T, bool>)
    return glm::length(value) >= InputControl::kDefaultPressPoint;
  else
    return static_cast<T>(value.x);
}

template <typename T>
T InputAction::read_value() const {
  InputActionContext c;
  c.value = enabled() ? value_ : Vec2(0);
  return c.read_value<T>();
}

/// Updates every enabled action, in the order they were enabled.
void update_actions(double now);
/// Makes every action find its controls again.
void invalidate_actions();

}  // namespace engine::input
