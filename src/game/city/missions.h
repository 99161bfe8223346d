#pragma once
// The missions offered in a town's streets: deliveries to a drop point, on foot or on a vehicle that comes with
// the job, and timed kill missions drawn from a table. Marked offer points come and go after each mission.

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace game {

class Navigator;

/// Turns on between `min` and `max` offer points, both included, drawn one pass at a time, after turning every
/// offer point off. The same point may be drawn twice.
void draw_offers(const std::vector<engine::Ref<engine::Object>>& points, int min, int max);

/// The trigger volume of an offer point or, with `Objetivo`, a drop point. Only the player sets it off.
class MissoesTrigger final : public engine::Component {
 public:
  bool Objetivo = false;

 private:
  void on_trigger_enter(engine::Collider& other) override;
  /// Walking away from an offer point puts its offer away.
  void on_trigger_exit(engine::Collider& other) override;
};

/// A delivery manager, the parent of its offer and drop points.
class MissoesEntrega final : public engine::Component {
 public:
  static constexpr float kPanelSeconds = 3;
  static constexpr float kBesidePlayer = 4;  ///< Metres to the player's right where the delivery vehicle waits.

  std::vector<engine::Ref<engine::Object>> missoes;    ///< Offer points.
  std::vector<engine::Ref<engine::Object>> objetivos;  ///< Drop points.
  int MinMissoes = 1, MaxMissoes = 2;
  int MinRecompensa = 0, MaxRecompensa = 0;  ///< Money, both ends included.
  int RecompensaAtual = 0;                   ///< Money: the reward of the offer shown last.
  engine::Ref<engine::ui::Text> ExibirRecompensa;
  engine::Ref<engine::Object> canvas;  ///< The offer panel.
  engine::Ref<engine::Object> AvisoSeTemVeiculo;
  std::string TemVeiculo;  ///< The delivery vehicle's template; empty for a delivery on foot.
  engine::Ref<engine::Object> VeiculoAtual;
  engine::Ref<engine::Object> ObjetivoAtual;  ///< The drop point of the delivery under way.
  engine::Ref<engine::Object> MissaoConcluida;
  engine::Ref<Navigator> GPS;
  engine::Ref<engine::Object> Seta;

  void Abrir();
  void Ativar();
  void Entregue();
  /// Puts the offer panel away.
  void Fechar();

 private:
  void on_start() override;
  void Gerar();
  void DesativarTudo();
  void Spawn();
  engine::Routine Ganhou();
};

/// One row of the kill-mission table.
struct MissaoMatar {
  bool Npc = false;       ///< Civilians count.
  bool Policial = false;  ///< Officers count.
  int Tempo = 0;          ///< Seconds.
  int NumeroMorteObjetivo = 0;
  int Recompensa = 0;  ///< Money.
};

/// A kill-mission manager, the parent of its offer points.
class MissoesMatar final : public engine::Component {
 public:
  static constexpr float kPanelSeconds = 3;

  static engine::Ref<MissoesMatar> instance;

  std::vector<engine::Ref<engine::Object>> missoes;
  std::vector<MissaoMatar> PossiveisMissoes;
  /// The row offered or running; none between missions.
  const MissaoMatar* missaoAtual = nullptr;
  int MinMissoes = 1, MaxMissoes = 2;
  engine::Ref<engine::Object> canvas;
  engine::Ref<engine::ui::Text> ExibirDados;
  engine::Ref<engine::Object> canvasMissao;
  engine::Ref<engine::ui::Text> TempoRestante, ExibirMortes;
  engine::Ref<engine::Object> MissaoConcluida, MissaoFracassada;
  int MortesAtual = 0;
  bool Andamento = false;

  void Abrir();
  void Ativar();
  void Fechar();
  /// A pedestrian or officer has died: it counts for the current mission when the row counts its kind.
  static void ContarMorte(bool policial);
  /// The offer text of a row.
  static std::string texto(const MissaoMatar& row);

 private:
  void on_load() override;
  void on_start() override;
  void on_destroy() override;
  void Gerar();
  void DesativarTudo();
  void AcabouTempo();
  engine::Routine Missao();
  engine::Routine Ganhou(int recompensa);
  engine::Routine Perdeu();
};

}  // namespace game

namespace game {

class HealthCore;

/// Tells the kill missions of its body's death, once a death: a civilian's, or with `policial` an officer's.
class ContaMorte final : public engine::Component {
 public:
  bool policial = false;

 private:
  void on_frame() override;
  bool counted_ = false;
};

}  // namespace game
