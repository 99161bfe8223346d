/*
 * The player entering the trigger volume opens the confirmation canvas and hands the scene name to
 * its button, whose Viajar then loads that scene.
 */
#include "game/shell/viajar.h"

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"

namespace game {

void BotaoViajar::Viajar() {
  // Looked up while unset, then kept; if none is found, nothing loads.
  if (!carregar) carregar = engine::world().find_first<Carregar>();
  if (carregar) carregar->Cena(NomeCena);
}

void Viajar::on_frame() {
  if (Sprite) Sprite->rotate({0, velocidadeRotacao * 10.0f * engine::time().delta, 0});
}

void Viajar::on_trigger_enter(engine::Collider& other) {
  if (!other.object().compare_tag("Player")) return;
  if (CanvasConfirmacao) CanvasConfirmacao->set_active(true);
  if (botaoViajar) botaoViajar->Ativar(NomeDaCena);
}

}  // namespace game
