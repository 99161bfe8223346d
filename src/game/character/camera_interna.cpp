/*
 * Turns an interior view left and right by adding look input to a yaw held between MinX and MaxX,
 * then writing it to the object's local rotation each frame. The input action's callbacks and the
 * touch scan only set flags. on_frame reads those flags and either turns the view, counts idle
 * time or eases the yaw back to zero.
 */
#include "game/character/camera_interna.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/input/input_action.h"
#include "engine/input/legacy_input.h"
#include "engine/input/touchscreen.h"
#include "engine/input/virtual_controls.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"
#include "game/input/input_handler.h"
#include "game/input/scene_input_manager.h"

namespace game {

namespace {

constexpr float kLookRate = 1.7f;  // degrees per unit of input per second

}  // namespace

void CamInterna::on_enable() {
  // Without an input manager at this point nothing is subscribed, and on_start makes a second
  // attempt.
  if (SceneInputManager::instance) subscribe();
}

void CamInterna::on_start() {
  if (!registered) subscribe();
}

void CamInterna::on_disable() { unsubscribe(); }
void CamInterna::on_destroy() { unsubscribe(); }

void CamInterna::subscribe() {
  // Dropping earlier handlers first keeps a repeated call from adding them twice.
  unsubscribe();
  if (!SceneInputManager::instance || !SceneInputManager::instance->inputs) return;
  InputAction* look =
      SceneInputManager::GetAction(ActionMapType::Vehicle, SceneInputManager::VehicleActions().CameraMovement());
  if (!look) return;
  look_ = look;
  auto on_look = [this](const engine::input::InputActionContext& c) { movimentarCamera(c); };
  performed_ = look->performed.add(on_look);
  // Ending the look also ends the free look, so that the view eases back.
  canceled_ = look->canceled.add(on_look);
  registered = true;
}

void CamInterna::unsubscribe() {
  if (look_) {
    look_->performed.remove(performed_);
    look_->canceled.remove(canceled_);
  }
  look_ = nullptr;
  registered = false;
}

void CamInterna::movimentarCamera(const engine::input::InputActionContext& context) {
  RotPermitida = !context.canceled() && context.read_value<engine::Vec2>() != engine::Vec2(0);
}

void CamInterna::track_touches() {
  int count = engine::input::touch_count();
  if (count < 1 || count > 2) return;
  for (int i = 0; i < count; ++i) {
    engine::input::Touch touch = engine::input::get_touch(i);
    // The first finger to land off the UI claims the look, and later fingers are ignored until it
    // lifts.
    if (touch.phase == engine::input::TouchPhase::Began && !RotPermitidaTouch &&
        !engine::ui::EventSystem::pointer_over_ui(touch.finger_id)) {
      RotPermitidaTouch = true;
      DedoAtual = touch.finger_id;
    }
    if (touch.phase == engine::input::TouchPhase::Ended && touch.finger_id == DedoAtual) RotPermitidaTouch = false;
  }
}

void CamInterna::on_frame() {
  track_touches();
  float dt = engine::time().delta;
  if (RotPermitida || RotPermitidaTouch) {
    bool touch = InputHandler::instance && InputHandler::currentType() == deviceType::Touchscreen;
    InputAction* look = look_.get();
    InputX = touch ? engine::input::virtual_axis("Mouse X").value() : look ? look->read_value<engine::Vec2>().x : 0;
    TempoAtual = 0;
    Voltar = false;
    // An input of 10 over a 0.02 s frame adds 10 * 1.7 * 0.02 = 0.34 degrees.
    NovaYRot = std::clamp(NovaYRot + InputX * kLookRate * dt, MinX, MaxX);
  } else if (!Voltar) {
    TempoAtual += dt;
    if (TempoAtual >= TempoVolta) {
      Voltar = true;
      TempoAtual = 0;
    }
  } else {
    // Closes a share dt of the remaining yaw, so 50 degrees becomes 49 after 0.02 s. The clamp
    // stops a frame longer than a second from overshooting straight ahead.
    NovaYRot += (0 - NovaYRot) * engine::clamp01(dt);
  }
  engine::Vec3 angles = object().local_euler();
  object().set_local_euler({angles.x, NovaYRot, angles.z});
}

}  // namespace game
