#include "game/shell/ui_manager.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/canvas.h"
#include "game/character/controller.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/global_objects.h"
#include "game/vehicle/vehicle_display.h"

namespace game {

engine::Ref<UIManager> UIManager::instance;

void UIManager::on_load() { instance = this; }

void UIManager::on_start() {
  if (!globalObjects) globalObjects = engine::world().find_first<GlobalObjects>();
  if (globalObjects) bind(globalObjects->LocalPlayer());
  if (fuel) fuel->set_active(false);
}

void UIManager::Setup(Controller& character) { bind(&character.object()); }

void UIManager::bind(engine::Object* character) {
  if (!character) return;
  player = character->get<Controller>();
  // The rider animation, the phone and the weapons join the character with their own classes.
}

void UIManager::PlayerCanvasGroup(bool enable) {
  if (!_playerCanvasGroup && PlayerUI) _playerCanvasGroup = PlayerUI->get<engine::ui::CanvasGroup>();
  if (!_playerCanvasGroup) return;
  _playerCanvasGroup->interactable = enable;
  _playerCanvasGroup->alpha = enable ? 1.0f : 0.0f;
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
  if (context.started()) player->T_MeleeAttack(true);
  if (context.canceled()) player->T_MeleeAttack(false);
}
void UIManager::Bater(bool) {}

engine::Routine UIManager::InteractPulse() {
  interactTrigger = true;
  co_await engine::wait_seconds(kInteractPulseSeconds);
  interactTrigger = false;
}

void UIManager::m_InteractDown() {
  start_routine(InteractPulse());
  // The driving inputs are zeroed by the vehicles' controllers when they hold a driver.
}

void UIManager::InteractDown(const engine::input::InputActionContext& context) {
  m_InteractDown();
  if (!context.started()) return;
  playermode = player && !player->InCar;
  call_after("SwitchVehicleMap", kVehicleMapDelaySeconds, [this] { SwitchVehicleMap(); });
}

void UIManager::SwitchVehicleMap() {
  if (playermode && player && player->InCar && SceneInputManager::instance) SceneInputManager::Switch_VEHICLE_MAP();
}

void UIManager::m_SairLojaArmas() {
  if (subMenu) {
    for (auto& page : subMenus)
      if (page) page->set_active(false);
    if (main) main->set_active(true);
    subMenu = false;
    return;
  }
  if (globalObjects) {
    globalObjects->InHardMenu = false;
    if (globalObjects->GunStoreUI) globalObjects->GunStoreUI->set_active(false);
  }
  if (SceneInputManager::instance) SceneInputManager::Switch_CHARACTER_OR_VEHICLE_MAP();
}

void UIManager::Set_SubMenu(bool value) { subMenu = value; }

void UIManager::on_frame() {
  if (!player && globalObjects) bind(globalObjects->LocalPlayer());
  show_driven_vehicle(*this);
}

}  // namespace game
