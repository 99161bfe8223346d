/*
 * Turns wheel drags, device tilt and a motorbike stick into steering and hands it to the
 * UIManager. The wheel and the tilt go through send_steering, which picks the car or the
 * motorbike, while the stick calls the manager directly. The settings menu and the driving display
 * share only the saved keys: the menu writes them and Controles reads them once, when it starts.
 * The attack pad and the walking step reach the character through the same manager.
 */
#include "game/input/touch_driving.h"

#include <algorithm>
#include <cmath>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "engine/ui/joystick_kit.h"
#include "engine/ui/rect.h"
#include "engine/ui/toggle.h"
#include "game/character/controller.h"
#include "game/input/input_handler.h"
#include "game/shell/saved_keys.h"
#include "game/shell/ui_manager.h"

namespace game {

namespace {

using engine::Vec2;

constexpr float kDeadRadiusSquared = 400;  ///< Pixels squared: inside 20 pixels of its centre the wheel stays put.
constexpr float kTiltFactor = 2;           ///< Half a g of tilt is full steering.
constexpr float kWheeliePull = -0.5f;      ///< The bike stick pulled down past this pulls a wheelie.

bool on_touchscreen() { return InputHandler::instance && InputHandler::currentType() == deviceType::Touchscreen; }

// The instance is looked up at each call, so a manager that appears later is picked up. The result
// can be null, which send_steering accepts.
UIManager* bridge_or_instance(const engine::Ref<UIManager>& manager) {
  return manager ? manager.get() : UIManager::instance.get();
}

void set_active(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->set_active(on);
}

}  // namespace

SteeringSet saved_steering_set() {
  // The range is checked before the cast, because Controles uses the result as an array index. A
  // saved 7 or -1 gives Setas, and so does a missing value.
  int set = engine::settings().get_int(keys::kControle, 0);
  return set >= 0 && set <= 2 ? static_cast<SteeringSet>(set) : SteeringSet::Setas;
}

bool saved_bike_stick() { return engine::settings().get_int(keys::kAnalogMoto, 0) == 1; }

void send_steering(UIManager* manager, bool moto, float value) {
  // The display shows a set only while its vehicle is driven; the frame the rider gets off it may still run.
  if (!manager) return;
  // The flag alone chooses the vehicle: a motorbike control sends nothing while only a car is
  // driven.
  if (moto && manager->bike)
    manager->BikeSteer(value);
  else if (!moto && manager->carTarget)
    manager->m_Steer(value);
}

// ---- the wheel's rule ----

float WheelTurn::pointer_angle(Vec2 offset) {
  float length = glm::length(offset);
  // Avoids dividing by zero when the pointer is exactly on the centre.
  if (length <= 0) return 0;
  // Rounding can push the ratio just past 1, where acos gives no number. An offset of (30, 0) has
  // cosine 0 and gives 90 degrees, and so does (-30, 0), which is why drag looks at the sign of x.
  float cosine = std::clamp(offset.y / length, -1.0f, 1.0f);
  return std::acos(cosine) * 180.0f / engine::kPi;
}

// Only the starting angle is stored, so the wheel does not jump to the finger; drags add
// differences to the angle it already has.
void WheelTurn::press(Vec2 offset) {
  wheelBeingHeld = true;
  wheelPrevAngle = pointer_angle(offset);
}

void WheelTurn::drag(Vec2 offset) {
  float a = pointer_angle(offset);
  // Near the centre a tiny move swings the angle widely, so it is ignored there. Moving from (0,
  // 100) to (100, 100) goes from 0 to 45 degrees and adds 45.
  if (glm::dot(offset, offset) >= kDeadRadiusSquared) {
    // Right of the centre the angle from up grows clockwise; left of it, it grows anticlockwise.
    wheelAngle += offset.x > 0 ? a - wheelPrevAngle : -(a - wheelPrevAngle);
  }
  // Turning past the stop is not remembered: from 190 degrees a further 30 gives 200, and 30 back
  // gives 170 at once.
  wheelAngle = std::clamp(wheelAngle, -maximumSteeringAngle, maximumSteeringAngle);
  // Updated inside the dead radius too, so leaving it does not add the angle swept within.
  wheelPrevAngle = a;
}

void WheelTurn::release(Vec2 offset) {
  // The last move up to the release still counts, so it is applied before the wheel is let go.
  drag(offset);
  wheelBeingHeld = false;
}

void WheelTurn::settle(float seconds) {
  if (wheelBeingHeld || wheelAngle == 0) return;
  float step = wheelReleasedSpeed * seconds;
  // At 350 degrees a second a frame of 0.02 seconds takes off 7. The limits at 0 keep the wheel
  // from swinging past the centre.
  wheelAngle = wheelAngle > 0 ? std::max(0.0f, wheelAngle - step) : std::min(0.0f, wheelAngle + step);
}

// ---- the steering wheel ----

void SteeringWheel::on_load() {
  if (!wheel) wheel = &object();
}

void SteeringWheel::on_pointer_down(engine::ui::PointerEvent& e) {
  // The centre must be taken before offset(e), which subtracts it. Without a Rect the earlier
  // centre stays.
  if (auto* r = object().get<engine::ui::Rect>()) centerPoint = r->screen_rect().center();
  turn.press(offset(e));
}

void SteeringWheel::on_drag(engine::ui::PointerEvent& e) { turn.drag(offset(e)); }

void SteeringWheel::on_pointer_up(engine::ui::PointerEvent& e) { turn.release(offset(e)); }

void SteeringWheel::on_frame() {
  turn.settle(engine::time().delta);
  // Negated because wheelAngle is positive clockwise.
  if (wheel) wheel->set_local_euler({0, 0, -turn.wheelAngle});
  // With the default limits, 100 degrees gives 0.5.
  m_value = turn.value();
  send_steering(bridge_or_instance(manager), Moto, m_value);
}

// ---- tilt ----

float Acelerometro::steering_for(float acceleration_x) { return std::clamp(kTiltFactor * acceleration_x, -1.0f, 1.0f); }

void Acelerometro::on_physics_step() {
  // A sideways 0.25 g steers by 0.5, and from 0.5 g on the steering is full.
  send_steering(bridge_or_instance(manager), Moto, steering_for(engine::input::accelerometer().acceleration().x));
}

// ---- the motorbike stick ----

void AnalogMoto::on_start() {
  // Both are looked up once, at the start; a manager that appears later is not picked up here.
  if (!joystick) joystick = get<engine::ui::Joystick>();
  if (!canvasManager) canvasManager = UIManager::instance;
}

void AnalogMoto::on_frame() {
  if (!on_touchscreen() || !joystick || !canvasManager || !canvasManager->bike) return;
  canvasManager->BikeSteer(joystick->horizontal());
  // Sent every frame, so letting the stick up past the threshold also ends the wheelie.
  canvasManager->BikeShift(joystick->vertical() < kWheeliePull);
}

// ---- the chosen set ----

void Controles::on_start() {
  for (const auto& set : ControlesParent) set_active(set, false);
  // A car leaves the stick unset, so it shows its saved set even when the stick is chosen in the
  // settings.
  if (AnalogMoto && saved_bike_stick()) {
    set_active(grauBotao, false);
    set_active(AnalogMoto, true);
    return;
  }
  set_active(AnalogMoto, false);
  set_active(ControlesParent[static_cast<int>(saved_steering_set())], true);
}

// ---- the settings ----

void ControlesMenu::on_start() {
  // A saved set outside the three reads as the arrows.
  Selecionar(static_cast<int>(saved_steering_set()));
  const auto& s = engine::settings();
  // Only a saved 1 reads as on. With nothing saved, the stick starts off and the other two
  // switches start on.
  if (AnalogMoto) AnalogMoto->SetFirstValue(s.get_int(keys::kAnalogMoto, 0) == 1);
  if (Trafego) Trafego->SetFirstValue(s.get_int(keys::kTrafegoOn, 1) == 1);
  if (Sobrevivencia) Sobrevivencia->SetFirstValue(s.get_int(keys::kSobrevivencia, 1) == 1);
}

void ControlesMenu::Selecionar(int Index) {
  // The order must follow SteeringSet, since Index is both the position here and the number saved.
  engine::ui::Graphic* pictures[] = {Setas.get(), Volante.get(), Sensor.get()};
  if (Index >= 0 && Index <= 2)
    for (int i = 0; i < 3; ++i)
      if (pictures[i]) pictures[i]->color = i == Index ? Ativo : Desativo;
  engine::settings().set_int(keys::kControle, Index);
}

void ControlesMenu::MudarAnalogMoto(bool value) { engine::settings().set_int(keys::kAnalogMoto, value ? 1 : 0); }
void ControlesMenu::AtivarTrafego(bool value) { engine::settings().set_int(keys::kTrafegoOn, value ? 1 : 0); }
void ControlesMenu::AtivarSobrevivencia(bool value) { engine::settings().set_int(keys::kSobrevivencia, value ? 1 : 0); }

// ---- the attack pad ----

void UIBotaoAtirar::on_load() {
  if (!tp) tp = get<engine::ui::TouchPad>();
}

void UIBotaoAtirar::after_frame() {
  // The player may be bound after this component loads, so the lookup repeats until it finds one.
  if (!playerController && UIManager::instance) playerController = UIManager::instance->player;
  // Attacks are requested on every frame of the touch; on_pointer_up withdraws the request.
  if (Offline && tp && tp->touching() && playerController) playerController->T_MeleeAttack(true);
}

void UIBotaoAtirar::on_pointer_up(engine::ui::PointerEvent&) {
  if (Offline && playerController) playerController->T_MeleeAttack(false);
}

// ---- walking ----

void TouchMovement::on_frame() {
  UIManager* bridge = UIManager::instance.get();
  // Written every frame in both directions, so a change of scheme reaches the character without an
  // event.
  if (bridge && bridge->player) bridge->player->input.touch = on_touchscreen();
}

}  // namespace game
