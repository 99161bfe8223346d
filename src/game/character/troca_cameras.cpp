/*
 * Switches a vehicle's view by hiding every camera before showing the chosen one.
 */
#include "game/character/troca_cameras.h"

namespace game {

namespace {

void show(const engine::Ref<engine::Object>& camera, bool visible) {
  if (camera) camera->set_active(visible);
}

}  // namespace

void TrocaCameras::Ativar() {
  if (!Cameras.empty()) show(Cameras[0], true);
}

void TrocaCameras::Desativar(bool Reset) {
  if (Reset) Index = 0;
  for (auto& camera : Cameras) show(camera, false);
}

void TrocaCameras::TrocarCamera() {
  if (Cameras.empty()) return;
  // With three cameras the index runs 0, 1, 2, 0.
  Index = Index < static_cast<int>(Cameras.size()) - 1 ? Index + 1 : 0;
  // False keeps the index just chosen.
  Desativar(false);
  show(Cameras[Index], true);
}

}  // namespace game
