#pragma once
// The interior camera of a vehicle.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine::input {
struct InputActionContext;
class InputAction;
}  // namespace engine::input

namespace game {

/// An interior view that turns left and right by the vehicle map's look input and eases back to straight ahead
/// after a while without input.
class CamInterna final : public engine::Component {
 public:
  float InputX = 0;
  float MinX = -35, MaxX = 50;  ///< Degrees of local yaw.
  float NovaYRot = 0;           ///< Local yaw, degrees.
  float TempoVolta = 5;         ///< Seconds without input before easing back.
  float TempoAtual = 0;
  bool RotPermitida = false;
  bool Voltar = false;
  bool RotPermitidaTouch = false;
  int DedoAtual = 0;
  bool registered = false;  ///< The look input is subscribed.

 private:
  void on_enable() override;
  void on_start() override;
  void on_disable() override;
  void on_destroy() override;
  void on_frame() override;

  void movimentarCamera(const engine::input::InputActionContext& context);
  void subscribe();
  void unsubscribe();
  void track_touches();

  engine::Ref<engine::input::InputAction> look_;
  int performed_ = -1, canceled_ = -1;
};

}  // namespace game
