/*
 * Looks up the object tagged "Player"; the rig repeats this each frame until its FPSCamPos gives a
 * target.
 */
#include "game/character/camera_jogador.h"

#include "engine/scene/world.h"

namespace game {

void CameraJogador::find_player() {
  if (engine::Object* tagged = engine::world().find_with_tag("Player")) player = tagged->get<Controller>();
  if (!player) return;
  target = player->FPSCamPos;
  playerController = player;
  if (target) face_target();
}

}  // namespace game
