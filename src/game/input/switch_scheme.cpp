/*
 * Sorts the connected input devices into three lists and moves the player input to the control
 * scheme of the kind used last. The lists have to be built before a switch, because Switch hands
 * the matching list to the player input and then reports the type through
 * InputHandler::ChangeScheme. Each frame the follow steps look for fresh input and call Switch
 * only when another scheme is current. Plugging or unplugging a device returns to the default
 * scheme first and then rebuilds the lists through the two device events.
 */
#include "game/input/switch_scheme.h"

#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/input/input_handler.h"

namespace game {

namespace {

using engine::input::InputDevice;

// An empty part is found in every text, so it matches every device.
bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// One device can pass several tests in sort_device, such as both the keyboard and the mouse one,
// and must still be listed once. Devices are compared by address.
void add_once(SwitchScheme::Devices& list, InputDevice& device) {
  for (const auto& d : list)
    if (d.get() == &device) return;
  list.emplace_back(device);
}

// A reference whose device is gone gives null and is dropped, so a list that is not empty can
// still yield no devices.
std::vector<InputDevice*> live(const SwitchScheme::Devices& list) {
  std::vector<InputDevice*> out;
  for (const auto& d : list)
    if (InputDevice* device = d.get()) out.push_back(device);
  return out;
}

}  // namespace

// A case-sensitive substring test: "Touch" also matches a class called "Touchscreen".
bool SwitchScheme::checkDevice(const InputDevice& device, const std::string& s) {
  return contains(device.device_class(), s);
}

bool SwitchScheme::MouseIsActual() {
  using engine::input::MouseButton;
  const auto& m = engine::input::mouse();
  return m.delta() != engine::Vec2(0) || m.scroll() != engine::Vec2(0) || m.is_pressed(MouseButton::Left) ||
         m.is_pressed(MouseButton::Right) || m.is_pressed(MouseButton::Middle);
}

void SwitchScheme::find_player_input() {
  if (!playerInput) playerInput = engine::world().find_first<engine::input::PlayerInput>();
}

void SwitchScheme::sort_device(InputDevice& device) {
  // A device that is not native counts as touch whatever its class, so an on-screen control that
  // writes into a gamepad does not end up among the gamepads. The enabled test below does not
  // apply to it.
  if (!device.native()) {
    // Devices that on-screen controls write into.
    if (useTouch) add_once(TouchDevices, device);
    return;
  }
  if (!device.enabled()) return;
  if (useTouch && checkDevice(device, "Touch")) add_once(TouchDevices, device);
  if (useKeyboard && checkDevice(device, "Keyboard")) add_once(KeyboardAndMouseDevices, device);
  if (useMouse && checkDevice(device, "Mouse")) add_once(KeyboardAndMouseDevices, device);
  const std::string& layout = device.layout();
  // Pads are also recognised by layout, for devices whose class names neither a gamepad nor a
  // joystick.
  bool pad = checkDevice(device, "Gamepad") || checkDevice(device, "Joystick") || contains(layout, "XInput") ||
             contains(layout, "Controller") || contains(layout, "Gamepad");
  if (useGamepad && pad) add_once(GamepadDevices, device);
}

// Rebuilds from scratch, so it can be called repeatedly. It does not change the current scheme.
void SwitchScheme::updateDevices() {
  TouchDevices.clear();
  KeyboardAndMouseDevices.clear();
  GamepadDevices.clear();
  for (InputDevice* device : engine::input::devices())
    if (device != leaving_) sort_device(*device);
}

void SwitchScheme::updatePlugedDevices(InputDevice&) { updateDevices(); }

bool SwitchScheme::checkScheme(const std::string& scheme) {
  // A player input found here is used for this one answer and not stored; find_player_input is
  // what stores it.
  engine::input::PlayerInput* input = playerInput.get();
  if (!input) input = engine::world().find_first<engine::input::PlayerInput>();
  if (input) return input->current_control_scheme() == scheme;
  return scheme == scheme_name(defaultDevice);
}

void SwitchScheme::returnToDefault() {
  // This compares with scheme_name, while Switch passes the m_ strings. The two spellings have to
  // agree for the default to be recognised as already current.
  if (!checkScheme(scheme_name(defaultDevice))) Switch(defaultDevice);
}

// False when the type may not be used or has no device, so that the caller falls back to the default.
bool SwitchScheme::switch_to(bool allowed, const Devices& devices, const std::string& scheme) {
  std::vector<InputDevice*> chosen = live(devices);
  if (!allowed || chosen.empty()) return false;
  // A refusal by the player input is only logged. The result stays true, since false is kept for a
  // type that is not allowed or has no device.
  if (!playerInput->switch_current_control_scheme(scheme, chosen))
    engine::log_warning("WARNING: SwitchScheme could not switch current control scheme");
  return true;
}

void SwitchScheme::Switch(deviceType type) {
  if (!playerInput) return;
  engine::log_info("switch alterou {}", type_name(type));
  bool switched = false;
  switch (type) {
    case deviceType::KeyboardAndMouse: switched = switch_to(useKeyboard, KeyboardAndMouseDevices, m_keyboard); break;
    case deviceType::Gamepad: switched = switch_to(useGamepad, GamepadDevices, m_Gamepad); break;
    case deviceType::Touchscreen: switched = switch_to(useTouch, TouchDevices, m_Touch); break;
    default: switched = true; break;
  }
  // Asking for the gamepad with no pad listed ends here and goes to the default instead. The
  // comparison with defaultDevice stops the recursion: returnToDefault calls Switch again, and a
  // default without devices must not fall back to itself. It goes on to ChangeScheme.
  if (!switched && type != defaultDevice) {
    returnToDefault();
    return;
  }
  InputHandler::ChangeScheme(type);
  engine::log_info("Player input Scheme changed to {} : {}", playerInput->current_control_scheme(), type_name(type));
}

void SwitchScheme::Refresh() {
  find_player_input();
  set_enabled(false);
  set_enabled(true);
}

void SwitchScheme::on_device_change(InputDevice& device, engine::input::DeviceChange change) {
  // Any change other than Removed takes the path of an added device.
  bool removed = change == engine::input::DeviceChange::Removed;
  engine::log_info("Plug device : {}", removed ? "Removed" : "Added");
  // The device is still listed while it goes away; the lists are rebuilt without it.
  if (removed) leaving_ = &device;
  // Runs before the events below, so it still works with the lists from before the change.
  returnToDefault();
  if (removed)
    OnDeviceDisconnected(device);
  else
    OnDeviceConnected(device);
  // Cleared only after the handlers have rebuilt the lists. If it stayed set, a later device at
  // the same address would be left out.
  leaving_ = nullptr;
}

void SwitchScheme::on_enable() {
  if (object().destroying()) return;
  find_player_input();
  engine::log_info("{} player input is null", playerInput ? "False" : "True");
  // The lists come first, because Switch finds no device in empty ones.
  updateDevices();
  Switch(defaultDevice);
  device_change_ = engine::input::on_device_change().add(
      [this](InputDevice& device, engine::input::DeviceChange change) { on_device_change(device, change); });
  // The switcher listens to its own events, so raising them in on_device_change is what rebuilds
  // the lists.
  connected_ = OnDeviceConnected.add([this](InputDevice& device) { updatePlugedDevices(device); });
  disconnected_ = OnDeviceDisconnected.add([this](InputDevice& device) { updatePlugedDevices(device); });
}

void SwitchScheme::on_disable() {
  engine::input::on_device_change().remove(device_change_);
  OnDeviceConnected.remove(connected_);
  OnDeviceDisconnected.remove(disconnected_);
  device_change_ = connected_ = disconnected_ = 0;
}

void SwitchScheme::on_start() {
  if (object().destroying()) return;
  updateDevices();
  // Another chance to find a player input that was absent on enabling; without one Switch does
  // nothing.
  find_player_input();
  Switch(defaultDevice);
}

void SwitchScheme::on_frame() {
  if (object().destroying() || (!autoSwitch && playerInput)) return;
  // Each step checks the scheme afresh, so with several inputs in one frame the later step wins: a
  // pad button and a key pressed together end on the keyboard.
  follow_gamepad();
  follow_keyboard();
  follow_mouse();
  follow_touch();
}

void SwitchScheme::follow_gamepad() {
  // The current pad must be native to switch, so presses written by on-screen controls do not
  // count as a gamepad player.
  engine::input::Gamepad* pad = engine::input::Gamepad::current();
  if (GamepadDevices.empty() || !pad) return;
  // Stick directions are synthetic buttons, so a stick alone never switches.
  if (pad->any_button_pressed() && pad->native() && useGamepad && !checkScheme(m_Gamepad)) Switch(deviceType::Gamepad);
}

void SwitchScheme::follow_keyboard() {
  const auto& keyboard = engine::input::keyboard();
  if (KeyboardAndMouseDevices.empty()) return;
  if (keyboard.any_key_pressed() && keyboard.native() && useKeyboard && !checkScheme(m_keyboard))
    Switch(deviceType::KeyboardAndMouse);
}

// A mouse alone does not switch the scheme; the list must also hold a device whose layout names a
// keyboard.
bool SwitchScheme::lists_keyboard_layout() const {
  for (const auto& d : KeyboardAndMouseDevices)
    if (d && contains(d->layout(), "Keyboard")) return true;
  return false;
}

void SwitchScheme::follow_mouse() {
  if (KeyboardAndMouseDevices.empty()) return;
  if (MouseIsActual() && engine::input::mouse().native() && useMouse && lists_keyboard_layout() &&
      !checkScheme(m_keyboard))
    Switch(deviceType::KeyboardAndMouse);
}

void SwitchScheme::follow_touch() {
  bool finger = false;
  // The mouse standing in for a finger on a desktop is still the keyboard-and-mouse player.
  const int pointer = engine::input::desktop_mouse_finger();
  for (const auto& t : engine::input::touchscreen().touches()) finger = finger || (t.down() && t.finger_id != pointer);
  if (!finger) return;
  engine::input::Gamepad* pad = engine::input::Gamepad::current();
  // While the gamepad scheme is current and a native pad is present, touches do not take over.
  // Once the pad is unplugged the list empties and a finger can switch again.
  bool gamepad_holds = useGamepad && !GamepadDevices.empty() && pad && pad->native() && checkScheme(m_Gamepad);
  if (useTouch && !gamepad_holds && !checkScheme(m_Touch)) Switch(deviceType::Touchscreen);
}

}  // namespace game
