/*
 * Keeps a camera rig on a vehicle. Input callbacks and the frame step only move goals: NovaYRot
 * for yaw, AlturaInicial for pitch and camPositionOffset for the lens. After the frame the rig is
 * put on the vehicle and its rotation eased toward those goals. The lens, the rig's first child,
 * is handled apart and pulled in when a wall stands between. Once look input has been idle for
 * TempoVolta seconds, the goals return to the direction of travel.
 */
#include "game/character/camera_car.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input_action.h"
#include "engine/input/legacy_input.h"
#include "engine/input/touchscreen.h"
#include "engine/input/virtual_controls.h"
#include "engine/physics/rigidbody.h"
#include "game/character/controller.h"
#include "game/input/input_handler.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/ui_manager.h"

namespace game {

namespace {

constexpr float kLookRate = 4.5f;  // degrees per unit of input per second
constexpr float kMinPitch = -20, kMaxPitch = 70;
constexpr float kSwingSpeed = 1;  // metres a second the vehicle must pass before the camera swings back
constexpr float kFollowRate = 50, kTurnRate = 3;
constexpr float kWallRadius = 0.1f;

// The clamp keeps a long frame from overshooting: rate 3 covers 0.3 of the way in 0.1 s, and the
// whole way from a third of a second up.
float frame_share(float rate) { return engine::clamp01(engine::time().delta * rate); }
bool on_touchscreen() { return InputHandler::instance && InputHandler::currentType() == deviceType::Touchscreen; }
engine::Vec2 touch_pad() {
  return {engine::input::virtual_axis("Mouse X").value(), engine::input::virtual_axis("Mouse Y").value()};
}
// Takes a member pointer rather than an action, so that the vehicle actions are asked for only
// after the manager and its inputs are known to exist.
InputAction* vehicle_action(InputAction& (VehicleActions::*which)() const) {
  if (!SceneInputManager::instance || !SceneInputManager::instance->inputs) return nullptr;
  return SceneInputManager::GetAction(ActionMapType::Vehicle, (SceneInputManager::VehicleActions().*which)());
}

}  // namespace

void CameraCar::on_start() {
  mainCamera = object().child(0);
  if (car) corpoRigido = car->get<engine::Rigidbody>();
  // The resting pitch is kept apart because looking around overwrites AlturaInicial; swing_back
  // restores it from here.
  lastHeight = AlturaInicial;
  camPositionOffset.z = -distance;
  // Start behind the vehicle at the resting pitch rather than swinging round from wherever the rig was placed.
  if (!car) return;
  NovaYRot = car->euler_angles().y;
  AlturaLerp = AlturaInicial;
  object().set_position(car->position() + car->up());
  object().set_rotation(engine::euler(AlturaLerp, NovaYRot, 0));
  if (mainCamera) mainCamera->set_local_position(camPositionOffset);
}

void CameraCar::on_enable() { subscribe(); }
void CameraCar::on_disable() { unsubscribe(); }
void CameraCar::on_destroy() { unsubscribe(); }

void CameraCar::subscribe() {
  // Dropping the old handlers first keeps a repeated call from registering each callback twice.
  unsubscribe();
  if (InputAction* look = vehicle_action(&VehicleActions::CameraMovement)) {
    look_.action = look;
    auto on_look = [this](const engine::input::InputActionContext& c) { movimentarCamera(c); };
    look_.performed = look->performed.add(on_look);
    // Ending the look also ends the free look, so that the idle count starts and the camera swings back.
    look_.canceled = look->canceled.add(on_look);
  }
  if (InputAction* zoom = vehicle_action(&VehicleActions::ZoomCamera)) {
    zoom_.action = zoom;
    auto on_zoom = [this](const engine::input::InputActionContext& c) { zoomcamera(c); };
    zoom_.started = zoom->started.add(on_zoom);
    zoom_.performed = zoom->performed.add(on_zoom);
    zoom_.canceled = zoom->canceled.add(on_zoom);
  }
}

void CameraCar::unsubscribe() {
  for (Subscription* s : {&look_, &zoom_}) {
    if (!s->action) continue;
    // A negative id marks an event with no handler, as with look_, which never listens to started.
    if (s->started >= 0) s->action->started.remove(s->started);
    if (s->performed >= 0) s->action->performed.remove(s->performed);
    if (s->canceled >= 0) s->action->canceled.remove(s->canceled);
    *s = Subscription{};
  }
}

void CameraCar::movimentarCamera(const engine::input::InputActionContext& context) {
  // A performed event with a zero vector ends the free look just as a cancel does.
  RotPermitida = !context.canceled() && context.read_value<engine::Vec2>() != engine::Vec2(0);
}

void CameraCar::zoomcamera(const engine::input::InputActionContext& context) {
  if (context.started()) ZoomPermitido = true;
  if (context.canceled()) ZoomPermitido = false;
  if (context.performed()) {
    // The offset starts at -distance, so positive input brings the lens nearer the rig. The inner
    // min keeps the lower bound from passing the upper one, which std::clamp requires.
    camPositionOffset.z = std::clamp(camPositionOffset.z + context.read_value<float>(),
                                     std::min(minDistance, kMaxDistance), kMaxDistance);
  }
}

void CameraCar::on_frame() {
  if (!car) return;
  engine::Vec3 velocity = corpoRigido ? corpoRigido->velocity() : engine::Vec3(0);
  // Turned into the vehicle's own frame, z is the signed forward speed: a vehicle facing +x and
  // moving at 5 toward -x gives -5.
  localVelocity = (glm::inverse(car->rotation()) * velocity).z;
  input_step();
  wall_step();
}

void CameraCar::track_touches() {
  int count = engine::input::touch_count();
  if (!on_touchscreen() || count < 1 || count > 2) return;
  engine::Vec2 pad = touch_pad();
  for (int i = 0; i < count; ++i) {
    engine::input::Touch touch = engine::input::get_touch(i);
    if (touch.phase == engine::input::TouchPhase::Moved && !RotPermitidaTouch && (pad.x != 0 || pad.y != 0)) {
      RotPermitidaTouch = true;
      // The finger that starts the look owns it: lifting a second finger leaves the look running.
      DedoAtual = touch.finger_id;
    }
    if (touch.phase == engine::input::TouchPhase::Ended && touch.finger_id == DedoAtual) RotPermitidaTouch = false;
  }
}

void CameraCar::input_step() {
  track_touches();
  float dt = engine::time().delta;
  // While a zoom is held, look input is ignored and the idle count stands still.
  if (!ZoomPermitido) {
    if (RotPermitida || RotPermitidaTouch) {
      InputAction* look = vehicle_action(&VehicleActions::CameraMovement);
      engine::Vec2 input = on_touchscreen() ? touch_pad() : look ? look->read_value<engine::Vec2>() : engine::Vec2(0);
      InputX = input.x;
      InputY = input.y;
      NovaYRot += InputX * kLookRate * dt;
      // Positive vertical input lowers the pitch goal: 10 units held for 0.1 s take off 4.5
      // degrees.
      AlturaInicial = std::clamp(AlturaInicial - InputY * kLookRate * dt, kMinPitch, kMaxPitch);
      TempoAtual = 0;
      Voltar = false;
    } else if (!Voltar) {
      TempoAtual += dt;
      if (TempoAtual >= TempoVolta) {
        // Stays set until the next look input, so the goals keep following the vehicle through its
        // turns.
        Voltar = true;
        TempoAtual = 0;
      }
    }
  }
  swing_back();
}

void CameraCar::swing_back() {
  // At 1 m/s or less either way the goals stay as they are, so a parked vehicle does not pull the
  // view round. Reversing at 3 m/s with a yaw of 30 gives a goal of 210.
  if (!Voltar || (localVelocity <= kSwingSpeed && localVelocity >= -kSwingSpeed)) return;
  // Reversing puts the camera in front, looking along the travel.
  NovaYRot = car->euler_angles().y + (localVelocity < -kSwingSpeed ? 180.0f : 0.0f);
  AlturaInicial = lastHeight;
}

void CameraCar::wall_step() {
  if (!mainCamera) return;
  engine::Vec3 from = object().position();
  engine::Vec3 direction = mainCamera->position() - from;
  engine::RaycastHit hit;
  // A lens sitting on the rig has no direction, and normalising it would give NaN.
  if (glm::length(direction) > 1e-5f &&
      engine::Physics::sphere_cast(from, kWallRadius, direction, hit, std::abs(camPositionOffset.z), wallLayers,
                                   engine::QueryTriggers::Ignore)) {
    // A wall moves the lens at once, while the way back out is eased. The zoom offset itself is
    // untouched, so the chosen distance returns when the wall is gone.
    mainCamera->set_position(from + glm::normalize(direction) * hit.distance);
    return;
  }
  mainCamera->set_local_position(engine::lerp(mainCamera->local_position(), offset_goal(), frame_share(kFollowRate)));
}

engine::Vec3 CameraCar::offset_goal() const {
  const Controller* driver = UIManager::instance ? UIManager::instance->player.get() : nullptr;
  // The shift applies only when the aiming player sits under this very vehicle, not in some other
  // one.
  bool aiming = driver && driver->InCar && driver->Aim && driver->object().is_child_of(*car);
  return aiming ? camPositionOffset + aimShift : camPositionOffset;
}

void CameraCar::after_frame() {
  if (!car) return;
  object().set_position(car->position() + car->up());
  AlturaLerp += (AlturaInicial - AlturaLerp) * frame_share(kTurnRate);
  float yaw = object().euler_angles().y;
  // delta_angle takes the short way across 360: from 350 toward 10 is +20, and a share of 0.05
  // gives 351.
  float y = yaw + engine::delta_angle(yaw, NovaYRot) * frame_share(kTurnRate);
  object().set_rotation(engine::euler(AlturaLerp, y, 0));
}

}  // namespace game
