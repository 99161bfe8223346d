/*
 * Passes on-screen buttons and input actions to the local character and to the driven car or bike.
 * The character's components are fetched by bind at the start, through Setup, or from on_frame
 * while no player is held, and the character handlers do nothing without them. Vehicle handlers
 * write straight into the fields of carTarget and bike. An interaction raises interactTrigger for
 * a moment, clears the steering and pedals, and in time lets the input map follow the player into
 * a vehicle.
 */
#include "game/shell/ui_manager.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/character/action_phone.h"
#include "game/character/controller.h"
#include "game/character/troca_cameras.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/global_objects.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/biker_anim.h"
#include "game/vehicle/vehicle_control.h"
#include "game/vehicle/vehicle_display.h"
#include "game/weapons/weapon_control.h"

namespace game {

engine::Ref<UIManager> UIManager::instance;

void UIManager::on_load() { instance = this; }

void UIManager::on_start() {
  if (!globalObjects) globalObjects = engine::world().find_first<GlobalObjects>();
  if (globalObjects) bind(globalObjects->LocalPlayer());
  if (fuel) fuel->set_active(false);
}

void UIManager::Setup(Controller& character) { bind(&character.object()); }

// Replaces the four references together, so that the handlers do not mix two characters'
// components; a null character leaves the earlier ones in place.
void UIManager::bind(engine::Object* character) {
  if (!character) return;
  player = character->get<Controller>();
  bikerScript = character->get<BikerAnim>();
  celular = character->get<Action_Phone>();
  weapons = character->get<WeaponControl>();
}

void UIManager::PlayerCanvasGroup(bool enable) {
  // Looked up on first use and kept, so this can be called before or after on_start.
  if (!_playerCanvasGroup && PlayerUI) _playerCanvasGroup = PlayerUI->get<engine::ui::CanvasGroup>();
  if (!_playerCanvasGroup) return;
  _playerCanvasGroup->interactable = enable;
  _playerCanvasGroup->alpha = enable ? 1.0f : 0.0f;
  // Hidden, its touch controls must not take the fingers meant for the driving controls.
  _playerCanvasGroup->blocks_raycasts = enable;
}

void UIManager::Pular() {
  if (player) player->T_Jump();
}
void UIManager::Agachar() {
  if (player) player->T_Crouch();
}
void UIManager::Correr() {
  if (player) player->T_Sprint();
}
void UIManager::MudarCamera() {
  if (player) player->T_SwitchCam();
}
void UIManager::Mirar(bool aim) {
  if (player) player->T_SetAim(aim);
}
void UIManager::Fire(const engine::input::InputActionContext& context) {
  if (!player) return;
  // Press and release arrive as separate events, so the attack is held from one to the other;
  // other phases change nothing.
  if (context.started()) player->T_MeleeAttack(true);
  if (context.canceled()) player->T_MeleeAttack(false);
}
void UIManager::FireVeiculo(const engine::input::InputActionContext& context) {
  // In a vehicle an attack starts only with a weapon slot other than 0. A release passes whatever
  // the slot, so an attack already begun still ends if the slot changes meanwhile.
  if (context.started() && !(weapons && weapons->CurrentSlot != 0)) return;
  Fire(context);
}
void UIManager::Bater(bool) {}
void UIManager::SelecionarWeapon(int index) {
  if (weapons) weapons->CurrentSlot = index;
}

void UIManager::MudarCamCelular() {
  if (celular) celular->m_PhoneCamSwitch();
}
void UIManager::VoltarCelular() {
  if (celular) celular->m_PhoneBack();
}

// Holds the flag up across several frames, so that code polling it can notice a single press.
engine::Routine UIManager::InteractPulse() {
  interactTrigger = true;
  co_await engine::wait_seconds(kInteractPulseSeconds);
  interactTrigger = false;
}

void UIManager::m_InteractDown() {
  start_routine(InteractPulse());
  Reset();
}

void UIManager::Reset() {
  // Steering and pedals keep the last value written to them, so an interaction returns them to 0
  // rather than leave a vehicle with a held pedal.
  if (bike) bike->accelFwd = bike->accelBack = bike->steerAmount = 0;
  if (carTarget) carTarget->steerAmount = carTarget->accelFwd = 0;
}

// The buttons write the driven vehicle without a test: they are only shown while it is driven.
void UIManager::m_Steer(float value) { carTarget->steerAmount = value; }
void UIManager::m_Accel_Brake(float value) { carTarget->accelFwd = value; }
void UIManager::m_Handbrake(bool b) { carTarget->brake = b; }
void UIManager::BikeSteer(float amount) { bike->steerAmount = amount; }
void UIManager::BikeAccelForward(float amount) { bike->accelFwd = amount; }
void UIManager::BikeAccelBack(float amount) { bike->accelBack = amount; }
void UIManager::BikeHandBrake(bool HBrakeing) { bike->brake = HBrakeing; }
void UIManager::BikeShift(bool Shifting) { bike->shift = Shifting; }
void UIManager::CortedeGiro(bool Giro) { bike->CorteDgiro = Giro; }

void UIManager::TrocarCameraCar() {
  if (auto* cameras = carTarget->object().get_in_children<TrocaCameras>()) cameras->TrocarCamera();
}
void UIManager::TrocarCameraCMoto() {
  if (auto* cameras = bike->object().get_in_children<TrocaCameras>()) cameras->TrocarCamera();
}

namespace {

/// The action's value as a float, 0 once the control is released.
float value_of(const engine::input::InputActionContext& context) {
  // A cancelled action yields 0 without being read, which brings the pedals and steering back to
  // rest on release.
  return context.canceled() ? 0.0f : context.read_value<float>();
}

}  // namespace

void UIManager::Acelerador_Geral(const engine::input::InputActionContext& context) {
  float v = value_of(context);
  if (carTarget) carTarget->accelFwd = v;
  if (bike) bike->accelFwd = v;
}

void UIManager::Freio_Geral(const engine::input::InputActionContext& context) {
  float v = value_of(context);
  // The car has one signed axis for both pedals, so the latest event wins: throttle 1 followed by
  // brake 0.5 leaves -0.5. The bike keeps its throttle and gets -0.5 in accelBack.
  if (carTarget) carTarget->accelFwd = -v;
  if (bike) bike->accelBack = -v;
}

void UIManager::VolanteDirecao(const engine::input::InputActionContext& context) {
  float v = value_of(context);
  if (carTarget) carTarget->steerAmount = v;
  if (bike) bike->steerAmount = v;
}

void UIManager::HandBrake(const engine::input::InputActionContext& context) {
  if (!carTarget) return;
  // The brake holds between press and release; the phases in between leave it as it is.
  if (context.started()) carTarget->brake = true;
  if (context.canceled()) carTarget->brake = false;
}

void UIManager::GrauMoto(const engine::input::InputActionContext& context) {
  if (!bike) return;
  if (context.started()) bike->shift = true;
  if (context.canceled()) bike->shift = false;
}

void UIManager::MudarCamera_Veiculos(const engine::input::InputActionContext& context) {
  if (!context.started()) return;
  if (carTarget) TrocarCameraCar();
  if (bike) TrocarCameraCMoto();
  engine::log_info("mudou camera");
}

void UIManager::InteractDown(const engine::input::InputActionContext& context) {
  m_InteractDown();
  if (!context.started()) return;
  // Notes whether the player is on foot at the press, for SwitchVehicleMap to compare with the
  // state after the delay.
  playermode = player && !player->InCar;
  call_after("SwitchVehicleMap", kVehicleMapDelaySeconds, [this] { SwitchVehicleMap(); });
}

void UIManager::m_Interact() {
  m_InteractDown();
  playermode = player && !player->InCar;
  // The same delayed check as for the input action, here for a button that has no phases to test.
  call_after("SwitchVehicleMap", kVehicleMapDelaySeconds, [this] { SwitchVehicleMap(); });
}

void UIManager::SwitchVehicleMap() {
  // Both tests together mean that the player was on foot at the press and is in a vehicle now.
  // Getting out starts with playermode false, and an interaction that enters nothing leaves InCar
  // false, so neither switches the map.
  if (playermode && player && player->InCar && SceneInputManager::instance) SceneInputManager::Switch_VEHICLE_MAP();
}

void UIManager::m_SairLojaArmas() {
  // Leaving takes two steps from a sub-page: the first press returns to the main page and keeps
  // the store open, the next one closes it.
  if (subMenu) {
    for (auto& page : subMenus)
      if (page) page->set_active(false);
    if (main) main->set_active(true);
    subMenu = false;
    return;
  }
  if (globalObjects) {
    // PauseMenu::Open refuses while this flag is set, so it must be cleared for the pause panel to
    // work again.
    globalObjects->InHardMenu = false;
    if (globalObjects->GunStoreUI) globalObjects->GunStoreUI->set_active(false);
  }
  // Reached only when the store itself closes; the return above keeps the input with the store
  // while moving between pages.
  if (SceneInputManager::instance) SceneInputManager::Switch_CHARACTER_OR_VEHICLE_MAP();
}

void UIManager::Set_SubMenu(bool value) { subMenu = value; }

void UIManager::on_frame() {
  // The local player may not exist yet when on_start runs, so binding is tried each frame until it
  // succeeds.
  if (!player && globalObjects) bind(globalObjects->LocalPlayer());
  show_driven_vehicle(*this);
}

}  // namespace game
