#include "game/input/scheme_events.h"

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "engine/ui/event_system.h"
#include "game/input/input_handler.h"

namespace game {

namespace {

bool has_handler() { return static_cast<bool>(InputHandler::instance); }

bool contains(const std::string& text, const std::string& part) {
  return !part.empty() && text.find(part) != std::string::npos;
}

}  // namespace

// ---- gamepad brands ----

bool GamepadHelper::checkGamepadLayout(const engine::input::InputDevice& device, const std::string& name,
                                       const std::string& layout, const std::string& manufacturer) {
  return contains(device.name(), name) || contains(device.layout(), layout) ||
         (!device.manufacturer().empty() && contains(device.manufacturer(), manufacturer));
}

gamepadType GamepadHelper::GetGamepadType(const engine::input::InputDevice& device) {
  // In this order: a pad that says both "XInput" and "PS4" is an Xbox pad.
  if (checkGamepadLayout(device, "Xbox", "XInput", "Microsoft")) return gamepadType::Xbox;
  if (checkGamepadLayout(device, "Switch", "Switch", "Nintendo")) return gamepadType::Switch;
  if (checkGamepadLayout(device, "PS4", "DualShock", "Sony")) return gamepadType::PS4;
  return gamepadType::Generic;
}

gamepadType GamepadHelper::GetGamepadType() {
  engine::input::Gamepad* pad = engine::input::Gamepad::current();
  return pad ? GetGamepadType(*pad) : gamepadType::Generic;
}

// ---- following the scheme ----

void SchemeListener::subscribe() {
  if (registered) return;
  subscription_ = InputHandler::OnChangeScheme.add([this](deviceType type) { OnScheme(type); });
  registered = true;
}

void SchemeListener::leave() {
  InputHandler::OnChangeScheme.remove(subscription_);
  subscription_ = 0;
  registered = false;
}

void SchemeListener::join_at_start() {
  if (!has_handler() || registered) return;
  subscribe();
  UpdateEvent();
}

// ---- by scheme ----

void EventOnScheme::on_enable() {
  if (has_handler()) subscribe();
  UpdateEvent();
}

void EventOnScheme::UpdateEvent() {
  if (!has_handler()) return;
  bool on = false;
  switch (InputHandler::currentType()) {
    case deviceType::Touchscreen: on = Touchscreen; break;
    case deviceType::Gamepad: on = Gamepad; break;
    case deviceType::KeyboardAndMouse: on = KeyboardAndMouse; break;
    default: return;
  }
  if (on)
    TurnOn();
  else
    TurnOff();
}

// ---- the first selection ----

void SelectOnEnable::on_enable() {
  engine::log_info("selecionou (Ativado)");
  if (!has_handler()) return;
  // Joining the event again here keeps it following the scheme after a hide and a show.
  subscribe();
  UpdateEvent();
}

void SelectOnEnable::OnScheme(deviceType type) {
  engine::log_info("Select On Enable: Foi atualizado device type = {}", type_name(type));
  UpdateEvent();
}

void SelectOnEnable::UpdateEvent() {
  if (!has_handler()) return;
  bool selects = InputHandler::currentType() != deviceType::Touchscreen;
  engine::ui::EventSystem::current().set_selected(selects ? select.get() : nullptr);
  engine::log_info("Selecionou = {}", selects ? "True" : "False");
}

// ---- the button ----

void selectableButton::on_pointer_click(engine::ui::PointerEvent&) {
  if (is_interactable()) m_OnClick();
}

void selectableButton::on_submit(engine::ui::NavigationEvent& e) {
  if (!is_interactable()) return;
  m_OnClick();
  // Pressed at once; once the fade's time has passed the look fades back to the state it is in then.
  flash_until_ = static_cast<float>(engine::time().unscaled_now) + colors.fade_duration;
  e.used = true;
}

void selectableButton::on_cancel(engine::ui::NavigationEvent&) { m_OnCancel(); }

void selectableButton::on_select() {
  Selectable::on_select();
  m_OnSelect();
}

void selectableButton::on_deselect() {
  Selectable::on_deselect();
  m_OnDeselect();
}

}  // namespace game

namespace InputTools {

using game::deviceType;
using game::gamepadType;
using game::InputHandler;

void EventOnDevice::register_() {
  // Without a handler it stays unregistered; it does not wait for one.
  if (InputHandler::instance) subscribe();
}

void EventOnDevice::on_start() {
  started_ = true;
  register_();
  if (registered) UpdateEvent();
}

void EventOnDevice::on_enable() {
  // After a hide and a show it joins the event again, so that it keeps following the scheme.
  if (started_) register_();
  if (registered) UpdateEvent();
}

void EventOnDevice::UpdateEvent() {
  if (!InputHandler::instance) return;
  deviceType type = InputHandler::currentType();
  auto pair = [](device& d, bool on) {
    if (on)
      d.On();
    else
      d.Off();
  };
  pair(Keyboard, type == deviceType::KeyboardAndMouse);
  pair(TouchScreen, type == deviceType::Touchscreen);
  if (type == deviceType::Gamepad) {
    gamepads.anyGamepad.On();
    gamepadType brand = game::GamepadHelper::GetGamepadType();
    for (GamepadDevice* d : {&gamepads.Generic, &gamepads.PS4, &gamepads.Switch, &gamepads.Xbox})
      pair(*d, brand == d->gamepadType);
    return;
  }
  for (GamepadDevice* d : {&gamepads.anyGamepad, &gamepads.Generic, &gamepads.PS4, &gamepads.Switch, &gamepads.Xbox})
    d->Off();
}

}  // namespace InputTools
