#pragma once
// Steering on a touchscreen: a wheel that the finger turns, tilting the device, a motorbike stick, the choice among
// them that the controls menu saves, and the on-foot attack pad. All of them push into the display's bridge.

#include <array>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/events.h"
#include "engine/ui/graphic.h"
#include "game/shell/button_switch.h"

namespace engine::ui {
class Joystick;
class TouchPad;
class Toggle;
}  // namespace engine::ui

namespace game {

class Controller;
class UIManager;

/// The touch steering set that the saved "Controle" names.
enum class SteeringSet { Setas = 0, Volante = 1, Sensor = 2 };

/// The saved steering set; a value outside the three reads as the arrows.
SteeringSet saved_steering_set();
/// Whether the saved "AnalogMoto" asks for the motorbike stick.
bool saved_bike_stick();

/// Sends a steering value to the bridge's motorbike or car entry point while that vehicle is driven.
void send_steering(UIManager* manager, bool moto, float value);

/// The rule of the steering wheel, apart from the screen: the angle that pointer moves around a centre give.
struct WheelTurn {
  float maximumSteeringAngle = 200;  ///< Degrees of turn for full steering.
  float wheelReleasedSpeed = 350;    ///< Degrees a second back towards the centre once let go.
  float valueMultiplier = 1;

  float wheelAngle = 0;  ///< Degrees, positive clockwise on screen.
  float wheelPrevAngle = 0;
  bool wheelBeingHeld = false;

  /// The unsigned angle in degrees between screen up and the pointer's offset from the centre; 0 at the centre.
  static float pointer_angle(engine::Vec2 offset);
  void press(engine::Vec2 offset);
  void drag(engine::Vec2 offset);
  void release(engine::Vec2 offset);
  /// Returns towards the centre while let go.
  void settle(float seconds);
  float value() const { return wheelAngle * valueMultiplier / maximumSteeringAngle; }
};

/// The on-screen steering wheel: turned by a finger, it steers the car or the motorbike every frame.
class SteeringWheel final : public engine::Component,
                            public engine::ui::PointerDownHandler,
                            public engine::ui::DragHandler,
                            public engine::ui::PointerUpHandler {
 public:
  WheelTurn turn;
  engine::Ref<engine::Object> wheel;  ///< The picture that turns; this object when unset.
  engine::Vec2 centerPoint{0};        ///< Screen pixels, taken at the press.
  engine::Ref<UIManager> manager;
  bool Moto = false;

  float Angle() const { return turn.wheelAngle; }
  float Value() const { return m_value; }

  void on_pointer_down(engine::ui::PointerEvent& e) override;
  void on_drag(engine::ui::PointerEvent& e) override;
  void on_pointer_up(engine::ui::PointerEvent& e) override;

 private:
  void on_load() override;
  void on_frame() override;
  engine::Vec2 offset(const engine::ui::PointerEvent& e) const { return e.position - centerPoint; }

  float m_value = 0;
};

/// Steering by tilting the device: twice the sideways acceleration, in g, every physics step.
class Acelerometro final : public engine::Component {
 public:
  engine::Ref<UIManager> manager;
  bool Moto = false;

  static float steering_for(float acceleration_x);

 private:
  void on_physics_step() override;
};

/// The motorbike stick: its sideways value steers and pulling it down past half pulls a wheelie, under touch only.
class AnalogMoto final : public engine::Component {
 public:
  engine::Ref<engine::ui::Joystick> joystick;
  engine::Ref<UIManager> canvasManager;

 private:
  void on_start() override;
  void on_frame() override;
};

/// Shows the saved steering set when a driving display starts, or the motorbike stick in place of the wheelie
/// button when that is chosen.
class Controles final : public engine::Component {
 public:
  std::array<engine::Ref<engine::Object>, 3> ControlesParent;  ///< Indexed like the saved "Controle".
  engine::Ref<engine::Object> grauBotao;                       ///< The wheelie button.
  engine::Ref<engine::Object> AnalogMoto;                      ///< The motorbike stick; unset on a car.

 private:
  void on_start() override;
};

/// The controls settings: the steering set and three switches, each saved as it changes.
class ControlesMenu final : public engine::Component {
 public:
  engine::Ref<engine::ui::Graphic> Setas, Volante, Sensor;
  engine::Color Ativo = engine::Color::rgb(0xFFA630);
  engine::Color Desativo = engine::Color::rgb(0x2A3342);
  engine::Ref<ButtonSwitch> AnalogMoto, Trafego, Sobrevivencia;

  void Selecionar(int Index);
  void MudarAnalogMoto(bool value);
  void AtivarTrafego(bool value);
  void AtivarSobrevivencia(bool value);

 private:
  void on_start() override;
};

/// Turns a touch pad into the on-foot attack button: attacking while a finger holds it.
class UIBotaoAtirar final : public engine::Component, public engine::ui::PointerUpHandler {
 public:
  engine::Ref<engine::ui::TouchPad> tp;
  engine::Ref<Controller> playerController;  ///< Set by the hub when the character is bound.
  bool Offline = true;

  void on_pointer_up(engine::ui::PointerEvent& e) override;

 private:
  void on_load() override;
  void after_frame() override;
};

/// Points the local character's movement at the on-screen stick while the touch scheme is current, and back at
/// the movement action otherwise.
class TouchMovement final : public engine::Component {
 private:
  void on_frame() override;
};

}  // namespace game
