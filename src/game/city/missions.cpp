/*
 * Walking into a trigger under a manager opens an offer panel or completes a delivery, and Ativar
 * then starts the offered job. Both managers go round the same loop: Gerar lights offer points,
 * Abrir draws the terms and shows them, Ativar turns the points off, and the end of the mission
 * calls Gerar again. A delivery ends at its drop point through Entregue, while a kill mission is
 * run by the Missao routine, which checks once a second the count that ContaMorte feeds through
 * the static instance.
 */
#include "game/city/missions.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "game/character/health.h"
#include "game/city/navigator.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"
#include "game/vehicle/door_interaction.h"
#include "game/vehicle/veiculo_utils.h"

namespace game {

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->set_active(on);
}

/// A whole number from min to max, both included.
int draw_between(int min, int max) { return engine::random().range(min, max + 1); }

/// The hub that the heads-up display pays through.
HubCore* paying_hub() {
  if (UIManager::instance && UIManager::instance->globalObjects) return UIManager::instance->globalObjects.get();
  return GlobalObjects::instance.get();
}

void set_text(const engine::Ref<engine::ui::Text>& t, std::string value) {
  if (t) t->set(std::move(value));
}

/// The player, or the vehicle the player sits in: a rider reaches a drop point on the saddle.
bool tagged_player(const engine::Collider& c) {
  if (c.object().compare_tag("Player")) return true;
  const auto* vehicle = c.object().get_in_parent<VeiculoUtilsCore>();
  const engine::Object* player = engine::world().find_with_tag("Player");
  // Both lookups give null for a body on foot, so without the test of vehicle a passer-by would
  // match a player who is walking.
  return vehicle && player && player->get_in_parent<VeiculoUtilsCore>() == vehicle;
}

}  // namespace

// At least min and at most max passes run. With 1 and 2, pass 0 always runs, pass 1 runs when the
// draw gives 2, and pass 2 never does; if both passes pick the same point, one offer is lit.
void draw_offers(const std::vector<engine::Ref<engine::Object>>& points, int min, int max) {
  for (const auto& p : points) show(p, false);
  if (points.empty()) return;
  // The bound is drawn anew before every pass.
  for (int pass = 0; pass < draw_between(min, max); ++pass)
    show(points[engine::random().range(0, static_cast<int>(points.size()))], true);
}

void MissoesTrigger::on_trigger_enter(engine::Collider& other) {
  if (!tagged_player(other)) return;
  if (Objetivo) {
    if (auto* delivery = object().get_in_parent<MissoesEntrega>()) delivery->Entregue();
  } else if (auto* delivery = object().get_in_parent<MissoesEntrega>()) {
    delivery->Abrir();
  } else if (auto* kill = object().get_in_parent<MissoesMatar>()) {
    kill->Abrir();
  }
}

void MissoesTrigger::on_trigger_exit(engine::Collider& other) {
  if (Objetivo || !tagged_player(other)) return;
  if (auto* delivery = object().get_in_parent<MissoesEntrega>())
    delivery->Fechar();
  else if (auto* kill = object().get_in_parent<MissoesMatar>())
    kill->Fechar();
}

// Deliveries.

void MissoesEntrega::on_start() {
  Gerar();
  for (const auto& drop : objetivos) show(drop, false);
  Seta = engine::world().find("SetaGPS");
}

void MissoesEntrega::Gerar() {
  draw_offers(missoes, MinMissoes, MaxMissoes);
  show(AvisoSeTemVeiculo, false);
}

void MissoesEntrega::DesativarTudo() {
  for (const auto& offer : missoes) show(offer, false);
}

void MissoesEntrega::Abrir() {
  // A panel already up keeps its terms, so a second entry cannot redraw RecompensaAtual, the
  // amount that Ganhou later pays.
  if (canvas && canvas->active_self()) return;
  RecompensaAtual = draw_between(MinRecompensa, MaxRecompensa);
  set_text(ExibirRecompensa, std::to_string(RecompensaAtual));
  show(canvas, true);
  if (!TemVeiculo.empty()) show(AvisoSeTemVeiculo, true);
}

void MissoesEntrega::Fechar() { show(canvas, false); }

void MissoesEntrega::Ativar() {
  DesativarTudo();
  if (objetivos.empty()) return;
  ObjetivoAtual = objetivos[engine::random().range(0, static_cast<int>(objetivos.size()))].get();
  show(ObjetivoAtual, true);
  if (!TemVeiculo.empty()) {
    if (!VeiculoAtual) {
      Spawn();
    } else {
      auto* seat = VeiculoAtual->get_in_children<DoorInteractionCore>(true);
      // A vehicle the player still sits in stays theirs; an empty one is taken back and a fresh one brought.
      if (!seat || !seat->User) {
        engine::world().destroy(*VeiculoAtual);
        Spawn();
      }
    }
  }
  if (GPS) GPS->SetTargetPoint(ObjetivoAtual.get());
}

void MissoesEntrega::Spawn() {
  engine::Object* player = engine::world().find_with_tag("Player");
  if (!player) return;
  const engine::Vec3 at = player->position() + player->right() * kBesidePlayer + engine::Vec3(0, 1, 0);
  engine::Object* made = engine::templates().instantiate(TemVeiculo, at, player->rotation());
  if (!made) return;
  auto* utils = made->get_in_children<VeiculoUtilsCore>(true);
  engine::Object* vehicle = utils ? &utils->object() : made;
  // A template that wraps its vehicle hands the vehicle and what travels with it to the scene; one that is the
  // vehicle itself stays whole.
  if (vehicle != made) {
    // The list is copied because re-parenting takes children away from the wrapper while the loop
    // runs. They must be detached before the wrapper is destroyed, or they would go with it.
    std::vector<engine::Object*> children = made->children();
    for (engine::Object* child : children) child->set_parent(nullptr, true);
    engine::world().destroy(*made);
  }
  VeiculoAtual = vehicle;
}

void MissoesEntrega::Entregue() {
  start_routine(Ganhou());
  show(ObjetivoAtual, false);
  ObjetivoAtual = nullptr;
  Gerar();
  if (GPS) GPS->StopNavigation();
}

engine::Routine MissoesEntrega::Ganhou() {
  show(MissaoConcluida, true);
  if (HubCore* hub = paying_hub()) hub->AddMoney(RecompensaAtual);
  co_await engine::wait_seconds(kPanelSeconds);
  show(MissaoConcluida, false);
}

// Kill missions.

engine::Ref<MissoesMatar> MissoesMatar::instance;

void MissoesMatar::on_load() { instance = this; }

void MissoesMatar::on_destroy() {
  if (instance.get() == this) instance = nullptr;
}

void MissoesMatar::on_start() {
  instance = this;
  Gerar();
}

void MissoesMatar::Gerar() {
  show(canvasMissao, false);
  // With no row set, ContarMorte ignores deaths until the next offer is opened. A caller must
  // therefore take what it needs from the row before calling Gerar.
  missaoAtual = nullptr;
  MortesAtual = 0;
  draw_offers(missoes, MinMissoes, MaxMissoes);
}

void MissoesMatar::DesativarTudo() {
  for (const auto& offer : missoes) show(offer, false);
}

std::string MissoesMatar::texto(const MissaoMatar& row) {
  const char* who = row.Npc && row.Policial ? "CIVIS ou POLICIAIS" : row.Npc ? "CIVIS" : "POLICIAIS";
  return fmt::format("Ganhe {0} se matar {1} {2} em {3} segundos!", row.Recompensa, row.NumeroMorteObjetivo, who,
                     row.Tempo);
}

void MissoesMatar::Abrir() {
  if ((canvas && canvas->active_self()) || PossiveisMissoes.empty()) return;
  // The pointer aims into PossiveisMissoes, so the table must not grow or shrink while a row is
  // offered or running.
  missaoAtual = &PossiveisMissoes[engine::random().range(0, static_cast<int>(PossiveisMissoes.size()))];
  set_text(ExibirDados, texto(*missaoAtual));
  show(canvas, true);
}

void MissoesMatar::Fechar() { show(canvas, false); }

void MissoesMatar::Ativar() {
  if (!missaoAtual || Andamento) return;
  Andamento = true;
  start_routine(Missao());
  DesativarTudo();
}

void MissoesMatar::ContarMorte(bool policial) {
  if (!instance || !instance->missaoAtual) return;
  const MissaoMatar& row = *instance->missaoAtual;
  // A row with both flags counts either kind; otherwise the victim's kind picks the flag to ask.
  // For an officer's death and a row with Npc alone, Policial is read, and the count stays as it
  // is.
  if ((row.Npc && row.Policial) || (policial ? row.Policial : row.Npc)) instance->MortesAtual += 1;
}

engine::Routine MissoesMatar::Missao() {
  const MissaoMatar row = *missaoAtual;
  // Deaths are already counted while the offer is merely shown, so the tally restarts here.
  MortesAtual = 0;
  set_text(TempoRestante, "");
  set_text(ExibirMortes, "");
  show(canvasMissao, true);
  // Each pass waits first and then shows the number, and zero has its own pass: with Tempo 2 the
  // texts 2s, 1s and 0s appear after one, two and three seconds, and time runs out after the
  // third.
  for (int left = row.Tempo; left >= 0;) {
    co_await engine::wait_seconds(1);
    set_text(TempoRestante, std::to_string(left) + "s");
    set_text(ExibirMortes, std::to_string(MortesAtual) + " / " + std::to_string(row.NumeroMorteObjetivo));
    left -= 1;
    // The count is tested before the player's health, so reaching the goal in the same second as
    // dying still wins.
    if (MortesAtual >= row.NumeroMorteObjetivo) {
      start_routine(Ganhou(row.Recompensa));
      Gerar();
      Andamento = false;
      co_return;
    }
    // A mission cannot be finished from the hospital.
    HubCore* hub = paying_hub();
    if (hub && hub->localplayer_Health && hub->localplayer_Health->health < 1) {
      start_routine(Perdeu());
      Andamento = false;
      Gerar();
      co_return;
    }
  }
  if (Andamento) AcabouTempo();
}

void MissoesMatar::AcabouTempo() {
  if (missaoAtual && MortesAtual >= missaoAtual->NumeroMorteObjetivo)
    start_routine(Ganhou(missaoAtual->Recompensa));
  else
    start_routine(Perdeu());
  Andamento = false;
  Gerar();
}

engine::Routine MissoesMatar::Ganhou(int recompensa) {
  show(MissaoConcluida, true);
  if (HubCore* hub = paying_hub()) hub->AddMoney(recompensa);
  co_await engine::wait_seconds(kPanelSeconds);
  show(MissaoConcluida, false);
}

engine::Routine MissoesMatar::Perdeu() {
  show(MissaoFracassada, true);
  co_await engine::wait_seconds(kPanelSeconds);
  show(MissaoFracassada, false);
}

}  // namespace game

namespace game {

void ContaMorte::on_frame() {
  auto* body = get<HealthCore>();
  if (!body) return;
  const bool dead = body->health < 1;
  // Only the step from alive to dead counts. A body lying dead for many frames reports once, and
  // one whose health climbs back to 1 or more can be counted again.
  if (dead && !counted_) MissoesMatar::ContarMorte(policial);
  counted_ = dead;
}

}  // namespace game
