#pragma once
// Follows the device the player used last: sorts the devices into keyboard and mouse, gamepad and touch, and switches
// the scene's player input to the matching control scheme.

#include <string>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/input/input.h"
#include "engine/input/input_device.h"
#include "engine/input/player_input.h"
#include "engine/scene/component.h"
#include "game/input/device_type.h"

namespace game {

/// The persistent scheme switcher that sits beside the InputHandler.
class SwitchScheme final : public engine::Component {
 public:
  using Devices = std::vector<engine::Ref<engine::input::InputDevice>>;

  deviceType defaultDevice = deviceType::KeyboardAndMouse;  ///< Used at start and as the fallback.
  bool autoSwitch = true;                                   ///< Follow the last used device every frame.
  bool useTouch = true;
  bool useGamepad = true;
  bool useKeyboard = true;
  bool useMouse = true;
  /// The object whose scheme is switched; set by the scene's input manager, else found in the scene.
  engine::Ref<engine::input::PlayerInput> playerInput;

  engine::Event<engine::input::InputDevice&> OnDeviceConnected;
  engine::Event<engine::input::InputDevice&> OnDeviceDisconnected;

  Devices TouchDevices;
  Devices KeyboardAndMouseDevices;
  Devices GamepadDevices;

  std::string m_keyboard = "Keyboard";
  std::string m_Gamepad = "Gamepad";
  std::string m_Touch = "Touch";

  void Switch(deviceType type);
  /// Takes the scene's player input if none is set, then disables and re-enables the switcher.
  void Refresh();
  void updateDevices();
  void updatePlugedDevices(engine::input::InputDevice& device);
  void returnToDefault();
  /// Whether the player input's current scheme is this one; without a player input, whether it is the default's.
  bool checkScheme(const std::string& scheme);
  static bool checkDevice(const engine::input::InputDevice& device, const std::string& s);
  /// Whether the mouse moved, scrolled or has a button down this frame.
  static bool MouseIsActual();

 private:
  void on_enable() override;
  void on_disable() override;
  void on_start() override;
  void on_frame() override;

  void find_player_input();
  void sort_device(engine::input::InputDevice& device);
  bool switch_to(bool allowed, const Devices& devices, const std::string& scheme);
  void on_device_change(engine::input::InputDevice& device, engine::input::DeviceChange change);
  void follow_gamepad();
  void follow_keyboard();
  void follow_mouse();
  void follow_touch();
  bool lists_keyboard_layout() const;

  engine::input::InputDevice* leaving_ = nullptr;  ///< A device that is going away, left out of the lists.
  int device_change_ = 0;
  int connected_ = 0;
  int disconnected_ = 0;
};

}  // namespace game
