#pragma once
// The action set "Gameplay": every keyboard, mouse, gamepad and on-screen input of play as named actions in four maps
// under three control schemes, and typed access to those maps and actions.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/input/input_action_asset.h"

namespace game {

class InputGameplay;
using engine::input::InputAction;
using engine::input::InputActionContext;
using engine::input::InputActionMap;

/// Receives every phase of the "Vehicle" map's actions.
class IVehicleActions {
 public:
  virtual ~IVehicleActions() = default;
  virtual void OnMusicacarro(const InputActionContext& context) = 0;
  virtual void OnVolanteDirecao(const InputActionContext& context) = 0;
  virtual void OnPauseStart(const InputActionContext& context) = 0;
  virtual void On_1pessoa(const InputActionContext& context) = 0;
  virtual void OnBotaoaçãoY(const InputActionContext& context) = 0;
  virtual void OnFreio(const InputActionContext& context) = 0;
  virtual void OnCameraMovement(const InputActionContext& context) = 0;
  virtual void OnAcelerador(const InputActionContext& context) = 0;
  virtual void OnGraumoto(const InputActionContext& context) = 0;
  virtual void OnFreiodeMao(const InputActionContext& context) = 0;
  virtual void OnZoomCamera(const InputActionContext& context) = 0;
};

/// Receives every phase of the "Character" map's actions.
class ICharacterActions {
 public:
  virtual ~ICharacterActions() = default;
  virtual void OnBotaopularX(const InputActionContext& context) = 0;
  virtual void OnAgaixarB(const InputActionContext& context) = 0;
  virtual void OnBotaocorrerA(const InputActionContext& context) = 0;
  virtual void OnBotaoaçãoY(const InputActionContext& context) = 0;
  virtual void On_1pessoa(const InputActionContext& context) = 0;
  virtual void OnMirar(const InputActionContext& context) = 0;
  virtual void OnFire(const InputActionContext& context) = 0;
  virtual void OnInventarioarmas(const InputActionContext& context) = 0;
  virtual void OnCelular(const InputActionContext& context) = 0;
  virtual void OnPauseStart(const InputActionContext& context) = 0;
  virtual void OnCameraMovement(const InputActionContext& context) = 0;
  virtual void OnMovement(const InputActionContext& context) = 0;
};

/// Receives every phase of the "Celular" map's actions.
class ICelularActions {
 public:
  virtual ~ICelularActions() = default;
  virtual void OnSelecionar(const InputActionContext& context) = 0;
  virtual void OnVoltar(const InputActionContext& context) = 0;
  virtual void OnMoveUI(const InputActionContext& context) = 0;
};

/// Receives every phase of the "UI" map's actions.
class IUIActions {
 public:
  virtual ~IUIActions() = default;
  virtual void OnNavigate(const InputActionContext& context) = 0;
  virtual void OnSubmit(const InputActionContext& context) = 0;
  virtual void OnCancel(const InputActionContext& context) = 0;
  virtual void OnPoint(const InputActionContext& context) = 0;
  virtual void OnClick(const InputActionContext& context) = 0;
  virtual void OnScrollWheel(const InputActionContext& context) = 0;
  virtual void OnMiddleClick(const InputActionContext& context) = 0;
  virtual void OnRightClick(const InputActionContext& context) = 0;
  virtual void OnTrackedDevicePosition(const InputActionContext& context) = 0;
  virtual void OnTrackedDeviceOrientation(const InputActionContext& context) = 0;
};

/// The receivers registered on one map, with the subscriptions each holds on its actions.
template <typename Receiver>
class MapCallbacks {
 public:
  using Handler = void (Receiver::*)(const InputActionContext&);
  struct Entry {
    InputAction* action;
    Handler handler;
  };

  void add(Receiver* receiver, const std::vector<Entry>& table);
  void unregister(Receiver* receiver);
  void remove(Receiver* receiver);
  void set(Receiver* receiver, const std::vector<Entry>& table);

 private:
  struct Subscription {
    InputAction* action;
    int started, performed, canceled;
  };
  struct Registered {
    Receiver* receiver;
    std::vector<Subscription> subscriptions;
  };
  std::vector<Registered> registered_;
};

/// Typed access to the "Vehicle" map.
struct VehicleActions {
  InputGameplay* m_Wrapper;
  InputAction& musicacarro() const;
  InputAction& VolanteDirecao() const;
  InputAction& PauseStart() const;
  InputAction& _1pessoa() const;
  InputAction& BotaoaçãoY() const;
  InputAction& Freio() const;
  InputAction& CameraMovement() const;
  InputAction& Acelerador() const;
  InputAction& Graumoto() const;
  InputAction& FreiodeMao() const;
  InputAction& ZoomCamera() const;
  InputActionMap& Get() const;
  void Enable() const;
  void Disable() const;
  bool enabled() const;
  operator InputActionMap&() const { return Get(); }
  void AddCallbacks(IVehicleActions* instance) const;
  void UnregisterCallbacks(IVehicleActions* instance) const;
  void RemoveCallbacks(IVehicleActions* instance) const;
  void SetCallbacks(IVehicleActions* instance) const;
};

/// Typed access to the "Character" map.
struct CharacterActions {
  InputGameplay* m_Wrapper;
  InputAction& BotaopularX() const;
  InputAction& AgaixarB() const;
  InputAction& BotaocorrerA() const;
  InputAction& BotaoaçãoY() const;
  InputAction& _1pessoa() const;
  InputAction& Mirar() const;
  InputAction& Fire() const;
  InputAction& inventarioarmas() const;
  InputAction& celular() const;
  InputAction& PauseStart() const;
  InputAction& CameraMovement() const;
  InputAction& Movement() const;
  InputActionMap& Get() const;
  void Enable() const;
  void Disable() const;
  bool enabled() const;
  operator InputActionMap&() const { return Get(); }
  void AddCallbacks(ICharacterActions* instance) const;
  void UnregisterCallbacks(ICharacterActions* instance) const;
  void RemoveCallbacks(ICharacterActions* instance) const;
  void SetCallbacks(ICharacterActions* instance) const;
};

/// Typed access to the "Celular" map, the phone screen's navigation.
struct CelularActions {
  InputGameplay* m_Wrapper;
  InputAction& selecionar() const;
  InputAction& Voltar() const;
  InputAction& MoveUI() const;
  InputActionMap& Get() const;
  void Enable() const;
  void Disable() const;
  bool enabled() const;
  operator InputActionMap&() const { return Get(); }
  void AddCallbacks(ICelularActions* instance) const;
  void UnregisterCallbacks(ICelularActions* instance) const;
  void RemoveCallbacks(ICelularActions* instance) const;
  void SetCallbacks(ICelularActions* instance) const;
};

/// Typed access to the "UI" map, the menu actions.
struct UIActions {
  InputGameplay* m_Wrapper;
  InputAction& Navigate() const;
  InputAction& Submit() const;
  InputAction& Cancel() const;
  InputAction& Point() const;
  InputAction& Click() const;
  InputAction& ScrollWheel() const;
  InputAction& MiddleClick() const;
  InputAction& RightClick() const;
  InputAction& TrackedDevicePosition() const;
  InputAction& TrackedDeviceOrientation() const;
  InputActionMap& Get() const;
  void Enable() const;
  void Disable() const;
  bool enabled() const;
  operator InputActionMap&() const { return Get(); }
  void AddCallbacks(IUIActions* instance) const;
  void UnregisterCallbacks(IUIActions* instance) const;
  void RemoveCallbacks(IUIActions* instance) const;
  void SetCallbacks(IUIActions* instance) const;
};

/// The action set "Gameplay" with typed maps and actions. A scene's copy serves as keys for looking actions up in the
/// live set that the player-input object runs; it is never enabled itself.
class InputGameplay {
 public:
  /// Builds the set; throws std::runtime_error if a map or action it looks up is missing.
  InputGameplay();
  InputGameplay(const InputGameplay&) = delete;
  InputGameplay& operator=(const InputGameplay&) = delete;

  /// A fresh copy of the set, for a player-input object to run.
  static std::unique_ptr<engine::input::InputActionAsset> build_asset();

  engine::input::InputActionAsset& asset() const { return *asset_; }
  /// Destroys the set; the wrapper must not be used afterwards.
  void Dispose();

  const std::string& bindingMask() const { return asset_->binding_mask(); }
  void set_bindingMask(std::string group) { asset_->set_binding_mask(std::move(group)); }
  const std::optional<std::vector<engine::Ref<engine::input::InputDevice>>>& devices() const {
    return asset_->devices();
  }
  void set_devices(std::optional<std::vector<engine::input::InputDevice*>> devices) {
    asset_->set_devices(std::move(devices));
  }
  const std::vector<engine::input::ControlScheme>& controlSchemes() const { return asset_->control_schemes; }
  bool Contains(const InputAction& action) const { return asset_->contains(action); }
  /// Every action of every map, in order.
  std::vector<InputAction*> actions() const;
  /// Every binding of every map, in order.
  std::vector<engine::input::InputBinding> bindings() const;
  void Enable() { asset_->enable(); }
  void Disable() { asset_->disable(); }
  /// "Map/Action", or a name or id in any map; throws std::runtime_error when missing and asked to.
  InputAction* FindAction(std::string_view nameOrId, bool throwIfNotFound = false) const;

  const engine::input::ControlScheme& GamepadScheme();
  const engine::input::ControlScheme& TouchScheme();
  const engine::input::ControlScheme& KeyboardScheme();

  VehicleActions Vehicle() { return {this}; }
  CharacterActions Character() { return {this}; }
  CelularActions Celular() { return {this}; }
  UIActions UI() { return {this}; }

 private:
  friend struct VehicleActions;
  friend struct CharacterActions;
  friend struct CelularActions;
  friend struct UIActions;

  const engine::input::ControlScheme& scheme(int& cached_index, std::string_view name) const;

  std::unique_ptr<engine::input::InputActionAsset> asset_;

  InputActionMap* m_Vehicle;
  InputAction* m_Vehicle_musicacarro;
  InputAction* m_Vehicle_VolanteDirecao;
  InputAction* m_Vehicle_PauseStart;
  InputAction* m_Vehicle__1pessoa;
  InputAction* m_Vehicle_BotaoaçãoY;
  InputAction* m_Vehicle_Freio;
  InputAction* m_Vehicle_CameraMovement;
  InputAction* m_Vehicle_Acelerador;
  InputAction* m_Vehicle_Graumoto;
  InputAction* m_Vehicle_FreiodeMao;
  InputAction* m_Vehicle_ZoomCamera;

  InputActionMap* m_Character;
  InputAction* m_Character_BotaopularX;
  InputAction* m_Character_AgaixarB;
  InputAction* m_Character_BotaocorrerA;
  InputAction* m_Character_BotaoaçãoY;
  InputAction* m_Character__1pessoa;
  InputAction* m_Character_Mirar;
  InputAction* m_Character_Fire;
  InputAction* m_Character_inventarioarmas;
  InputAction* m_Character_celular;
  InputAction* m_Character_PauseStart;
  InputAction* m_Character_CameraMovement;
  InputAction* m_Character_Movement;

  InputActionMap* m_Celular;
  InputAction* m_Celular_selecionar;
  InputAction* m_Celular_Voltar;
  InputAction* m_Celular_MoveUI;

  InputActionMap* m_UI;
  InputAction* m_UI_Navigate;
  InputAction* m_UI_Submit;
  InputAction* m_UI_Cancel;
  InputAction* m_UI_Point;
  InputAction* m_UI_Click;
  InputAction* m_UI_ScrollWheel;
  InputAction* m_UI_MiddleClick;
  InputAction* m_UI_RightClick;
  InputAction* m_UI_TrackedDevicePosition;
  InputAction* m_UI_TrackedDeviceOrientation;

  MapCallbacks<IVehicleActions> m_VehicleActionsCallbackInterfaces;
  MapCallbacks<ICharacterActions> m_CharacterActionsCallbackInterfaces;
  MapCallbacks<ICelularActions> m_CelularActionsCallbackInterfaces;
  MapCallbacks<IUIActions> m_UIActionsCallbackInterfaces;

  int m_GamepadSchemeIndex = -1;
  int m_TouchSchemeIndex = -1;
  int m_KeyboardSchemeIndex = -1;
};

}  // namespace game
