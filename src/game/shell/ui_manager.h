#pragma once
// The single-player display's bridge between the on-screen buttons and input actions on one side and the character
// and vehicle controllers on the other; it also owns the interact pulse that every interaction point reads.

#include <vector>

#include "engine/core/ref.h"
#include "engine/input/input_action.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"

namespace engine::ui {
class CanvasGroup;
class Image;
class Text;
}  // namespace engine::ui

namespace PDV {
class VehicleControl;
}

namespace game {

class Action_Phone;
class BikeControl;
class BikerAnim;
class Controller;
class FuelManager;
class GlobalObjects;
class VeiculoUtils;
class WeaponControl;

/// The heads-up display's controls bridge of a single-player scene.
class UIManager final : public engine::Component {
 public:
  static constexpr float kInteractPulseSeconds = 0.5f;
  static constexpr float kVehicleMapDelaySeconds = 1;

  static engine::Ref<UIManager> instance;

  engine::Ref<PDV::VehicleControl> carTarget;  ///< The car being driven; written by the seat hand-over.
  bool interactTrigger = false;                ///< True for 0.5 s after an interact press.
  engine::Ref<engine::Object> PlayerUI;        ///< The on-foot controls; carries a canvas group.
  engine::Ref<engine::ui::CanvasGroup> _playerCanvasGroup;
  engine::Ref<engine::Object> CarUI, MotoUI;
  engine::Ref<GlobalObjects> globalObjects;
  engine::Ref<engine::Object> btnInteracao;           ///< The interact button, shown by the interaction spots.
  engine::Ref<engine::ui::Image> iconeInteracao;      ///< The interact button's icon.
  std::vector<engine::ui::Sprite> sprites;            ///< One interact icon per kind of spot or vehicle.
  engine::Ref<engine::Object> main;                   ///< The gun store's main page.
  std::vector<engine::Ref<engine::Object>> subMenus;  ///< The gun store's sub-pages.
  bool subMenu = false;
  engine::Ref<BikerAnim> bikerScript;
  engine::Ref<BikeControl> bike;  ///< The motorbike being driven; written by the seat hand-over.
  engine::Ref<VeiculoUtils> utils;
  engine::Ref<engine::ui::Text> VelocimetroMoto, VelocimetroCarro;
  engine::Ref<Controller> player;
  engine::Ref<Action_Phone> celular;
  engine::Ref<WeaponControl> weapons;
  engine::Ref<engine::Object> fuel;                      ///< The fuel gauge.
  std::vector<engine::Ref<engine::Object>> fuelSprites;  ///< The gauge's segments, from empty to full.
  engine::Ref<FuelManager> currentFuelManager;
  engine::Ref<engine::Object> noFuelWarning, lowFuelWarning;
  float lastFuel = -1;
  bool playermode = false;  ///< The character was on foot when interact was last pressed.

  void Setup(Controller& character);
  /// The on-foot controls interactable and opaque, or neither.
  void PlayerCanvasGroup(bool enable);

  // On-foot buttons.
  void Pular();
  void Agachar();
  void Correr();
  void MudarCamera();
  void Mirar(bool aim);
  void Fire(const engine::input::InputActionContext& context);
  /// The fire button in a seat: a gun in hand fires, the fists stay on the wheel.
  void FireVeiculo(const engine::input::InputActionContext& context);
  void Bater(bool fire);
  /// The weapon wheel's slot buttons: the slot to hold (0 unarmed, 1..6).
  void SelecionarWeapon(int index);

  // Driving buttons: they belong to the car and motorbike controls, shown only while that kind is driven.
  void m_Steer(float value);
  void m_Accel_Brake(float value);
  void m_Handbrake(bool b);
  void BikeSteer(float amount);
  void BikeAccelForward(float amount);
  void BikeAccelBack(float amount);
  void BikeHandBrake(bool HBrakeing);
  void BikeShift(bool Shifting);
  void CortedeGiro(bool Giro);
  void TrocarCameraCar();
  void TrocarCameraCMoto();

  // Driving input callbacks: each tests which kind of vehicle is driven.
  void Acelerador_Geral(const engine::input::InputActionContext& context);
  void Freio_Geral(const engine::input::InputActionContext& context);
  void VolanteDirecao(const engine::input::InputActionContext& context);
  void HandBrake(const engine::input::InputActionContext& context);
  void GrauMoto(const engine::input::InputActionContext& context);
  void MudarCamera_Veiculos(const engine::input::InputActionContext& context);
  /// Zeroes the driven vehicle's throttle, back/brake and steering inputs.
  void Reset();
  // The phone.
  void MudarCamCelular();
  void VoltarCelular();

  // Interact.
  void m_InteractDown();
  void InteractDown(const engine::input::InputActionContext& context);
  /// The touch display's interact button: a press, as the interact action's start.
  void m_Interact();
  void SwitchVehicleMap();

  // The gun store.
  void m_SairLojaArmas();
  void Set_SubMenu(bool value);

 private:
  void on_load() override;
  void on_start() override;
  void on_frame() override;
  void bind(engine::Object* character);
  engine::Routine InteractPulse();
};

}  // namespace game
