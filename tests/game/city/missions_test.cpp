// The missions as a player meets them: offers that come and go, a delivery that pays at its drop point and keeps
// the vehicle the player sits in, and kill missions that count down, count the right deaths and pay or fail.

#include <set>

#include "content/screens/kit.h"
#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/ui/builders.h"
#include "game/character/health.h"
#include "game/city/missions.h"
#include "game/city/navigator.h"
#include "game/city/town_core.h"
#include "game/shell/global_objects.h"
#include "game/vehicle/door_interaction.h"
#include "game/vehicle/veiculo_utils.h"

using namespace engine;
using game::MissaoMatar;

namespace {

// Helpers shared by the kill missions and the deliveries. Money is read from the hub, so a payment
// is checked as the difference between cash() before and after.
class Missions : public TownCore {
 protected:
  int cash() const { return core_.hub->Dinheiro; }

  ui::Text& text(Object& parent) { return ui::make_text(parent, content::screens::theme(), ""); }
  // Panels start switched off, so one found active later was turned on by the mission under test.
  Object& panel(Object& parent, const char* name) {
    Object& o = world().create(name, &parent);
    o.set_active(false);
    return o;
  }
};

std::vector<Ref<Object>> points(Object& parent, int n) {
  std::vector<Ref<Object>> out;
  for (int i = 0; i < n; ++i) out.emplace_back(&world().create("Ponto", &parent));
  return out;
}

// Counts each point's own switch, whatever the state of its parent.
int active(const std::vector<Ref<Object>>& points) {
  int n = 0;
  for (const auto& p : points) n += p->active_self();
  return n;
}

TEST_F(Missions, TwoPassesTurnOnOneOrTwoPointsAndEveryPointCanBeDrawn) {
  Object& parent = world().create("Ofertas");
  auto offers = points(parent, 4);
  std::set<int> drawn;
  for (int round = 0; round < 200; ++round) {
    // The same points are used every round without a reset, so the call must also turn off the
    // earlier offers or the count would climb past 2. Two passes may pick the same point, which is
    // why one active point is allowed.
    game::draw_offers(offers, 2, 2);
    int on = active(offers);
    ASSERT_GE(on, 1);
    ASSERT_LE(on, 2);
    for (int i = 0; i < 4; ++i)
      if (offers[i]->active_self()) drawn.insert(i);
  }
  // Over 200 rounds a point that can be drawn will almost surely turn up, so a missing index means
  // the draw cannot reach it.
  EXPECT_EQ(drawn.size(), 4u) << "the last point too";
}

class KillMissions : public Missions {
 protected:
  // Every reference is filled in before the first frame runs. The clock and the death count sit
  // under the progress panel, while the offer text does not.
  void SetUp() override {
    Missions::SetUp();
    Object& o = world().create("MissoesMatar");
    kill_ = &o.add<game::MissoesMatar>();
    kill_->missoes = points(o, 3);
    kill_->canvas = &panel(o, "Oferta");
    kill_->ExibirDados = &text(o);
    kill_->canvasMissao = &panel(o, "Andamento");
    kill_->TempoRestante = &text(*kill_->canvasMissao);
    kill_->ExibirMortes = &text(*kill_->canvasMissao);
    kill_->MissaoConcluida = &panel(o, "Ganhou");
    kill_->MissaoFracassada = &panel(o, "Perdeu");
    frames(2);
  }
  /// Offers one row and accepts it.
  void accept(MissaoMatar row) {
    // With a single row in the list, whichever row Abrir draws is the one the test wants.
    kill_->PossiveisMissoes = {row};
    kill_->Abrir();
    kill_->Fechar();
    kill_->Ativar();
  }
  std::string clock() const { return kill_->TempoRestante->text; }

  game::MissoesMatar* kill_ = nullptr;
};

TEST_F(KillMissions, TheClockCountsTenToZeroAndTheMissionFailsElevenSecondsAfterAccepting) {
  const MissaoMatar row{.Npc = true, .Policial = false, .Tempo = 10, .NumeroMorteObjetivo = 2, .Recompensa = 900};
  const int before = cash();
  accept(row);
  EXPECT_TRUE(kill_->Andamento);
  EXPECT_EQ(active(kill_->missoes), 0) << "the offers go while a mission runs";
  EXPECT_EQ(clock(), "");
  std::vector<std::string> shown;
  // Twelve seconds of frames, one more than the mission should last, so a mission that never ended
  // would fail the checks and not hang the test. Only changes of the clock are recorded.
  for (int frame = 0; frame < 60 * 12; ++frame) {
    frames(1);
    if (shown.empty() || shown.back() != clock()) shown.push_back(clock());
    if (!kill_->Andamento) break;
  }
  // The clock stays empty for the first second, shows 10s at second 1 and 0s at second 11. A time
  // of 10 therefore gives eleven displays, and the mission fails at the last.
  const std::vector<std::string> expected = {"", "10s", "9s", "8s", "7s", "6s", "5s", "4s", "3s", "2s", "1s", "0s"};
  EXPECT_EQ(shown, expected);
  EXPECT_TRUE(kill_->MissaoFracassada->active_self());
  EXPECT_FALSE(kill_->MissaoConcluida->active_self());
  EXPECT_EQ(cash(), before);
  EXPECT_EQ(kill_->missaoAtual, nullptr);
  EXPECT_GE(active(kill_->missoes), 1) << "new offers after the mission";
  // The result panel stays up for about three seconds.
  seconds(3.1f);
  EXPECT_FALSE(kill_->MissaoFracassada->active_self());
}

TEST_F(KillMissions, ReachingTheCountPaysAtTheNextDisplayAndKillsDuringTheOfferAreDiscarded) {
  const MissaoMatar row{.Npc = true, .Policial = false, .Tempo = 30, .NumeroMorteObjetivo = 2, .Recompensa = 900};
  kill_->PossiveisMissoes = {row};
  kill_->Abrir();
  // The call is static and finds the running mission by itself; the argument says whether the dead
  // was an officer.
  game::MissoesMatar::ContarMorte(false);
  EXPECT_EQ(kill_->MortesAtual, 1) << "an offer shown already counts";
  // Accepting sets the count back to zero, so the kill made during the offer does not help toward
  // the two needed.
  kill_->Ativar();
  EXPECT_EQ(kill_->MortesAtual, 0);
  const int before = cash();
  // Displays come at seconds 1, 2 and 3 with 30s, 29s and 28s. The kills fall at 2.5 s, so the
  // goal is already met while the mission still runs, and the display at 3 s ends it.
  seconds(2.5f);
  game::MissoesMatar::ContarMorte(false);
  game::MissoesMatar::ContarMorte(false);
  EXPECT_TRUE(kill_->Andamento);
  seconds(0.6f);
  EXPECT_FALSE(kill_->Andamento);
  EXPECT_EQ(clock(), "28s") << "ends at the display that saw the count";
  EXPECT_EQ(kill_->ExibirMortes->text, "2 / 2");
  EXPECT_TRUE(kill_->MissaoConcluida->active_self());
  EXPECT_EQ(cash(), before + 900);
}

TEST_F(KillMissions, EachRowCountsOnlyTheDeathsItNamesAndSaysWhomToKill) {
  struct Case {
    bool npc, officer;
    const char* who;
    int civilian_counts, officer_counts;
  };
  for (Case c : {Case{true, true, "CIVIS ou POLICIAIS", 1, 1}, Case{true, false, "CIVIS", 1, 0},
                 Case{false, true, "POLICIAIS", 0, 1}, Case{false, false, "POLICIAIS", 0, 0}}) {
    const MissaoMatar row{
        .Npc = c.npc, .Policial = c.officer, .Tempo = 45, .NumeroMorteObjetivo = 3, .Recompensa = 700};
    kill_->PossiveisMissoes = {row};
    // The offer of the previous pass is still open, so it is closed before Abrir is asked to show
    // the new row.
    kill_->Fechar();
    kill_->Abrir();
    EXPECT_EQ(kill_->ExibirDados->text, std::string("Ganhe 700 se matar 3 ") + c.who + " em 45 segundos!");
    // The count is cleared before each death, so every check reads the effect of one call alone.
    // The mission is never accepted here; the offer is enough for counting.
    kill_->MortesAtual = 0;
    game::MissoesMatar::ContarMorte(false);
    EXPECT_EQ(kill_->MortesAtual, c.civilian_counts) << c.who;
    kill_->MortesAtual = 0;
    game::MissoesMatar::ContarMorte(true);
    EXPECT_EQ(kill_->MortesAtual, c.officer_counts) << c.who;
  }
}

TEST_F(KillMissions, TheSameRowRunsItsFullTimeAgainAndThePlayersDeathLosesIt) {
  const MissaoMatar row{.Npc = true, .Policial = false, .Tempo = 5, .NumeroMorteObjetivo = 1, .Recompensa = 300};
  accept(row);
  // The display at 1 s has passed, so the kill is seen by the one at 2 s and the mission is won
  // before the check at 2.5 s.
  seconds(1.5f);
  game::MissoesMatar::ContarMorte(false);
  seconds(1);
  EXPECT_FALSE(kill_->Andamento);
  seconds(3.1f);
  accept(row);
  // Just past the first display, which shows the full time.
  seconds(1.05f);
  EXPECT_EQ(clock(), "5s") << "the row's own time, not what was left of it";
  // The clock would not run out until second 6 and no kill has been made, so a loss by 2.15 s can
  // only come from the player's death.
  player().get<game::Health>()->health = 0;
  seconds(1.1f);
  EXPECT_FALSE(kill_->Andamento);
  EXPECT_TRUE(kill_->MissaoFracassada->active_self());
}

TEST_F(KillMissions, ABodyTellsTheMissionOfItsDeathOnce) {
  // Five kills and 60 seconds are both out of reach in this test, so the mission cannot end and
  // disturb the count.
  accept({.Npc = true, .Policial = false, .Tempo = 60, .NumeroMorteObjetivo = 5, .Recompensa = 100});
  Object& body = world().create("Pedestre");
  auto& health = body.add<game::Health>();
  health.canRespawn = true;
  body.add<game::ContaMorte>();
  frames(2);
  health.health = 0;
  // The body stays at zero for 30 frames; counting on each frame would give far more than 1.
  frames(30);
  EXPECT_EQ(kill_->MortesAtual, 1);
  // Health is a plain field, so frames must run while it is 100 for the return to life to be
  // noticed. Going straight back to 0 would look like the same death.
  health.health = 100;
  frames(2);
  health.health = 0;
  frames(2);
  EXPECT_EQ(kill_->MortesAtual, 2) << "a body that came back counts again";
}

class Deliveries : public Missions {
 protected:
  void SetUp() override {
    Missions::SetUp();
    // Stands in for the delivery vehicle: the utilities on the root and the door on a child, whose
    // User says who sits inside. TemVeiculo selects it by this name.
    templates().add("MotoDeEntrega", [](Object& root) {
      root.add<game::VeiculoUtils>();
      world().create("Banco", &root).add<game::DoorInteraction>();
    });
    Object& o = world().create("Entregas");
    delivery_ = &o.add<game::MissoesEntrega>();
    delivery_->missoes = points(o, 3);
    delivery_->objetivos = points(o, 4);
    delivery_->MinRecompensa = 200;
    delivery_->MaxRecompensa = 400;
    delivery_->canvas = &panel(o, "Oferta");
    delivery_->ExibirRecompensa = &text(o);
    delivery_->AvisoSeTemVeiculo = &panel(o, "Aviso");
    delivery_->MissaoConcluida = &panel(o, "Ganhou");
    delivery_->GPS = navigator_;
    frames(2);
  }
  // Gives the first active drop point, or null when none is on. It does not notice a second one,
  // so the test also checks that exactly one is active.
  Object* drop_point() const {
    for (const auto& p : delivery_->objetivos)
      if (p->active_self()) return p.get();
    return nullptr;
  }

  game::MissoesEntrega* delivery_ = nullptr;
};

TEST_F(Deliveries, AnAcceptedDeliveryIsGuidedToOneDropPointAndPaysTheRewardShown) {
  EXPECT_EQ(drop_point(), nullptr) << "no drop point before a delivery";
  EXPECT_GE(active(delivery_->missoes), 1);
  delivery_->Abrir();
  const int reward = delivery_->RecompensaAtual;
  EXPECT_GE(reward, 200);
  EXPECT_LE(reward, 400);
  EXPECT_EQ(delivery_->ExibirRecompensa->text, std::to_string(reward));
  EXPECT_FALSE(delivery_->AvisoSeTemVeiculo->active_self()) << "no vehicle comes with this one";
  // A new draw between 200 and 400 would rarely give the same number, so an unchanged reward shows
  // that nothing was drawn again.
  delivery_->Abrir();
  EXPECT_EQ(delivery_->RecompensaAtual, reward) << "a second offer point changes nothing while the panel shows";
  delivery_->Fechar();
  delivery_->Ativar();
  // Taken before Entregue, which switches the drop point off again.
  Object* drop = drop_point();
  ASSERT_NE(drop, nullptr);
  EXPECT_EQ(active(delivery_->objetivos), 1);
  EXPECT_EQ(active(delivery_->missoes), 0);
  EXPECT_EQ(navigator_->destinoAtual.get(), drop);
  EXPECT_TRUE(navigator_->navigating());
  const int before = cash();
  delivery_->Entregue();
  EXPECT_EQ(cash(), before + reward);
  EXPECT_TRUE(delivery_->MissaoConcluida->active_self());
  EXPECT_FALSE(navigator_->navigating());
  EXPECT_EQ(drop_point(), nullptr);
  EXPECT_GE(active(delivery_->missoes), 1);
  seconds(3.1f);
  EXPECT_FALSE(delivery_->MissaoConcluida->active_self());
}

TEST_F(Deliveries, TheVehicleWaitsBesideThePlayerAndStaysWhileTheySitInIt) {
  delivery_->TemVeiculo = "MotoDeEntrega";
  delivery_->Abrir();
  EXPECT_TRUE(delivery_->AvisoSeTemVeiculo->active_self());
  delivery_->Fechar();
  delivery_->Ativar();
  Object* first = delivery_->VeiculoAtual.get();
  ASSERT_NE(first, nullptr);
  Object& player = this->player();
  // The expected spot is 4 m to the player's right and 1 m up, following the way the player faces.
  EXPECT_NEAR(distance(first->position(), player.position() + player.right() * 4.0f + Vec3(0, 1, 0)), 0, 0.01f);
  delivery_->Entregue();
  // The vehicle outlives its delivery: ending one leaves it in place, and the next Ativar decides
  // what becomes of it by looking at the seat.
  first->get_in_children<game::DoorInteraction>()->User = &player;
  delivery_->Ativar();
  EXPECT_EQ(delivery_->VeiculoAtual.get(), first) << "the vehicle the player sits in stays and no other is made";
  delivery_->Entregue();
  // With the seat empty, the next Ativar replaces the vehicle, so first must not be used from
  // there on.
  first->get_in_children<game::DoorInteraction>()->User = nullptr;
  delivery_->Ativar();
  // The frame lets the removal of the old vehicle take effect before the vehicles are counted.
  frames(1);
  EXPECT_NE(delivery_->VeiculoAtual.get(), nullptr);
  EXPECT_EQ(world().find_all<game::VeiculoUtils>().size(), 1u) << "the empty vehicle is taken back for a new one";
}

}  // namespace
