// A vehicle's controller takes its input from where the player plays.

#include "game/vehicle/control_scheme.h"
#include "../game_fixture.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/input/input_handler.h"
#include "game/vehicle/vehicle_control.h"

using namespace engine;

namespace {

// Checks that a vehicle's control mode suits the scheme at the start and follows each later change
// of scheme.
class SchemeTest : public GameTest {};

TEST_F(SchemeTest, TheControllerFollowsTheControlScheme) {
  world().create("InputHandler").add<game::InputHandler>();
  Object& car = world().create("car");
  auto& control = car.add<game::PDV::VehicleControl>();
  car.add<game::ControlModeByScheme>();
  EXPECT_EQ(control.controlMode, game::ControlMode::simple) << "the keyboard's keys drive it";
  // No frame runs between a change and its check, so the new mode has to arrive within the call
  // itself.
  game::InputHandler::ChangeScheme(game::deviceType::Gamepad);
  EXPECT_EQ(control.controlMode, game::ControlMode::touch) << "the display writes the pad's input";
  game::InputHandler::ChangeScheme(game::deviceType::Touchscreen);
  EXPECT_EQ(control.controlMode, game::ControlMode::touch);
  // Returning to the keyboard covers the way out of touch mode, which the check at the start
  // cannot show.
  game::InputHandler::ChangeScheme(game::deviceType::KeyboardAndMouse);
  EXPECT_EQ(control.controlMode, game::ControlMode::simple);
}

}  // namespace
