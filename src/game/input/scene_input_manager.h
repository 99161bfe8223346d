#pragma once
// A gameplay scene's link to its player input: which action map is current, the live actions by key, and the
// persistent input object pointed at this scene.

#include <memory>
#include <string>

#include "engine/core/ref.h"
#include "engine/input/player_input.h"
#include "engine/scene/component.h"
#include "game/input/input_gameplay.h"

namespace game {

class CelularInput;
class SwitchScheme;

/// Which map GetAction looks in.
enum class ActionMapType { Character = 0, Vehicle = 1 };

/// The scene's input manager: map switches with a short block against double switches, and action lookup.
class SceneInputManager final : public engine::Component {
 public:
  static engine::Ref<SceneInputManager> instance;
  /// Map switches are dropped while set; it clears 0.2 s of game time after the last switch.
  static bool block_switchmap;

  /// The live input; its action set is "Gameplay".
  engine::Ref<engine::input::PlayerInput> localPlayerInput;
  std::string m_character = "Character";
  std::string m_vehicle = "Vehicle";
  engine::Ref<CelularInput> celularInput;
  /// The local character's controller, set when the character is bound. Held as a plain component until the
  /// controller's class exists on this side.
  engine::Ref<engine::Component> player;
  engine::Ref<game::SwitchScheme> SwitchScheme;
  bool enabledinputs = false;
  /// Typed keys for GetAction; never enabled.
  std::unique_ptr<InputGameplay> inputs;

  static engine::input::PlayerInput* getPlayerInput() { return instance->localPlayerInput.get(); }
  static const std::string& CharacterMap() { return instance->m_character; }
  static const std::string& VehicleMap() { return instance->m_vehicle; }
  static game::VehicleActions VehicleActions() { return instance->inputs->Vehicle(); }
  static game::CharacterActions CharacterActions() { return instance->inputs->Character(); }

  /// The live action of the key's name in the "Character" map (Character) or the "Vehicle" map; null when missing.
  static InputAction* GetAction(ActionMapType type, const InputAction& action);

  static void Switch_CHARACTER_MAP();
  static void Switch_VEHICLE_MAP();
  static void Switch_UI_MAP();
  /// The vehicle map while the local character sits in a vehicle, else the character map.
  static void Switch_CHARACTER_OR_VEHICLE_MAP();
  static void SwitchMap(const std::string& map);

  static constexpr float kSwitchBlockSeconds = 0.2f;

 private:
  void on_load() override;
  void on_start() override;
  void on_enable() override;

  void switch_map(const std::string& map);
  engine::Routine delayswitch();

  bool started_ = false;
};

/// Gives the phone screen its own navigation actions while the phone is open.
class CelularInput final : public engine::Component {
 public:
  /// The phone's actions: the "Celular" map's "Move UI", "selecionar" and "Voltar" of the live set.
  engine::Ref<InputAction> MoveUI;
  engine::Ref<InputAction> Submit;
  engine::Ref<InputAction> Cancel;

  /// Turns the phone's navigation actions on with the phone, and off again when it closes.
  void EnablePhone(bool value);
  bool phoneEnabled() const { return phoneEnabled_; }

 private:
  bool phoneEnabled_ = false;
};

/// Raises a scene event whenever the menu's cancel action fires.
class EventOnCancel final : public engine::Component {
 public:
  engine::Event<> TurnOnCancel;
  /// The live input whose "UI" map's "Cancel" is followed; found at load when unset.
  engine::Ref<engine::input::PlayerInput> playerInput;

  void cancel(const engine::input::InputActionContext& context);

 private:
  void on_load() override;
  void on_enable() override;
  void on_disable() override;

  engine::Ref<InputAction> cancelAction_;
  int subscription_ = 0;
};

}  // namespace game
