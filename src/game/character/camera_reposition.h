#pragma once
// The on-foot camera's offset presets.

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

class CameraJogador;
class Controller;
class GlobalObjects;

/// Moves the rig's camera offset between four presets chosen by the view (first or second third-person preset)
/// and the aiming state. Sits beside the rig's CameraJogador.
class CamReposition final : public engine::Component {
 public:
  engine::Ref<GlobalObjects> Global_Script;
  engine::Ref<CameraJogador> Cam_script;
  engine::Ref<Controller> CTRL_script;
  bool recall = false;
  // The presets, metres: default, aiming, and the same two of the second view.
  float Ydefault = 0.35f, Xdefault = 0.45f, Zdefault = -2.4f;
  float Yaim = 0.3f, Xaim = 0.75f, Zaim = -2.0f;
  float Ydefault2 = 0.6f, Xdefault2 = 0, Zdefault2 = -4.2f;
  float Yaim2 = 0.45f, Xaim2 = 0.8f, Zaim2 = -2.6f;

 private:
  void on_start() override;
  void on_frame() override;
  void fetch_controller();
};

}  // namespace game
