#include "game/vehicle/control_scheme.h"

#include "game/input/input_handler.h"

namespace game {

ControlMode ControlModeByScheme::mode_for(deviceType type) {
  // The vehicle map has no keyboard throttle, so under the keyboard the controller reads the keys itself.
  return type == deviceType::KeyboardAndMouse ? ControlMode::simple : ControlMode::touch;
}

void ControlModeByScheme::on_load() {
  if (!controller) controller = get<Drivetrain>();
}

void ControlModeByScheme::on_enable() {
  if (InputHandler::instance) apply(InputHandler::currentType());
  subscription_ = InputHandler::OnChangeScheme.add([this](deviceType type) { apply(type); });
}

void ControlModeByScheme::on_disable() {
  InputHandler::OnChangeScheme.remove(subscription_);
  subscription_ = 0;
}

void ControlModeByScheme::apply(deviceType type) {
  if (controller) controller->controlMode = mode_for(type);
}

}  // namespace game
