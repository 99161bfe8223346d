#pragma once
// Screens that change with the way of playing: on/off events by scheme, by device kind and gamepad brand, a first
// selection that touch goes without, and a button that flashes when submitted.

#include <string>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/selectable.h"
#include "game/input/device_type.h"

namespace engine::input {
class InputDevice;
}

namespace game {

/// A gamepad's brand, for its button prompts.
enum class gamepadType { Generic = 0, Xbox = 1, PS4 = 2, Switch = 3, Any = 4 };

/// Tells a gamepad's brand from its name, layout and manufacturer.
class GamepadHelper {
 public:
  /// The brand of the current gamepad; Generic without one.
  static gamepadType GetGamepadType();
  static gamepadType GetGamepadType(const engine::input::InputDevice& device);
  static bool checkGamepadLayout(const engine::input::InputDevice& device, const std::string& name,
                                 const std::string& layout, const std::string& manufacturer);
};

/// What the screen parts below share: a subscription to the scheme-change event and a step that applies the
/// current type.
class SchemeListener : public engine::Component {
 public:
  bool registered = false;

  /// Applies the current type.
  virtual void UpdateEvent() = 0;
  /// The handler of the scheme-change event.
  virtual void OnScheme(deviceType) { UpdateEvent(); }

 protected:
  /// Joins the event unless already in it.
  void subscribe();
  /// Leaves the event and clears `registered`.
  void leave();
  /// The start step: with a handler and not yet in the event, joins it and applies the current type.
  void join_at_start();

 private:
  int subscription_ = 0;
};

/// Raises TurnOn under the schemes it is set for and TurnOff under the others, at every change.
class EventOnScheme final : public SchemeListener {
 public:
  bool Gamepad = false;
  bool KeyboardAndMouse = false;
  bool Touchscreen = false;
  engine::Event<> TurnOn, TurnOff;

  void UpdateEvent() override;

 private:
  void on_enable() override;
  void on_start() override { join_at_start(); }
  void on_disable() override { leave(); }
};

}  // namespace game

namespace InputTools {

/// On/off events per device kind and per gamepad brand, raised at every change of scheme.
class EventOnDevice final : public game::SchemeListener {
 public:
  /// A device kind and its two events.
  struct device {
    game::deviceType type;
    engine::Event<> On, Off;
    explicit device(game::deviceType t) : type(t) {}
  };
  /// A gamepad brand and its two events.
  struct GamepadDevice : device {
    game::gamepadType gamepadType;
    explicit GamepadDevice(game::gamepadType brand) : device(game::deviceType::Gamepad), gamepadType(brand) {}
  };
  struct Gamepads {
    GamepadDevice anyGamepad{game::gamepadType::Any};
    GamepadDevice Generic{game::gamepadType::Generic};
    GamepadDevice Xbox{game::gamepadType::Xbox};
    GamepadDevice PS4{game::gamepadType::PS4};
    GamepadDevice Switch{game::gamepadType::Switch};
  };

  device Keyboard{game::deviceType::KeyboardAndMouse};
  device TouchScreen{game::deviceType::Touchscreen};
  Gamepads gamepads;

  void UpdateEvent() override;
  void register_();
  void unregister() { leave(); }

 private:
  void on_start() override;
  void on_enable() override;
  void on_disable() override { unregister(); }
  void on_destroy() override { unregister(); }

  bool started_ = false;
};

}  // namespace InputTools

namespace game {

/// Gives `select` the interface's selection whenever it shows, unless the player is using touch.
class SelectOnEnable final : public SchemeListener {
 public:
  engine::Ref<engine::Object> select;

  void UpdateEvent() override;
  void OnScheme(deviceType type) override;

 private:
  void on_enable() override;
  void on_start() override { join_at_start(); }
  void on_disable() override { leave(); }
};

/// A selectable control with scene events for click, cancel, select and deselect; a submit shows it pressed for the
/// length of its colour fade, then lets it fade back to its state.
class selectableButton final : public engine::ui::Selectable,
                               public engine::ui::PointerClickHandler,
                               public engine::ui::SubmitHandler,
                               public engine::ui::CancelHandler {
 public:
  engine::Event<> m_OnClick, m_OnCancel, m_OnSelect, m_OnDeselect;

  void on_pointer_click(engine::ui::PointerEvent& e) override;
  void on_submit(engine::ui::NavigationEvent& e) override;
  void on_cancel(engine::ui::NavigationEvent& e) override;
  void on_select() override;
  void on_deselect() override;
};

}  // namespace game
