/*
 * Picks one of four offsets each frame from the controller's Cam2 and Aim flags and writes it to
 * the rig's settings. The rig itself moves the camera there.
 */
#include "game/character/camera_reposition.h"

#include "engine/scene/world.h"
#include "game/character/camera_jogador.h"
#include "game/shell/global_objects.h"

namespace game {

void CamReposition::on_start() {
  if (engine::Object* manager = engine::world().find_with_tag("GlobalManager"))
    Global_Script = manager->get<GlobalObjects>();
  Cam_script = object().get<CameraJogador>();
  recall = !(Cam_script && Cam_script->target);
  if (!recall) fetch_controller();
}

void CamReposition::fetch_controller() {
  if (Global_Script && Global_Script->player) CTRL_script = Global_Script->player->get<Controller>();
}

void CamReposition::on_frame() {
  // If the rig had no target at start, the controller is fetched once one appears.
  if (recall && Cam_script && Cam_script->target) fetch_controller();
  // While the character is in a car, the last offset chosen stays in the rig.
  if (!CTRL_script || CTRL_script->InCar || !Cam_script) return;
  bool aim = CTRL_script->Aim, second = CTRL_script->Cam2;
  engine::Vec3 offset = second
                            ? (aim ? engine::Vec3(Xaim2, Yaim2, Zaim2) : engine::Vec3(Xdefault2, Ydefault2, Zdefault2))
                            : (aim ? engine::Vec3(Xaim, Yaim, Zaim) : engine::Vec3(Xdefault, Ydefault, Zdefault));
  Cam_script->cameraSettings.camPositionOffset = offset;
}

}  // namespace game
