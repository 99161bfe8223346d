/*
 * Drives the character screen, with indexAtual as the row on view and a saved number as the row
 * chosen. Lowercase selecionar only displays a row and picks its buttons; uppercase Selecionar
 * saves that row as the choice. Cash and advertisement unlocks both pass through Confirmar, which
 * unlocks the row and then chooses it, while the link's unlock does the same from a delayed call.
 */
#include "game/shell/selecao_personagem.h"

#include "engine/app/platform.h"
#include "engine/scene/object.h"
#include "engine/storage/settings.h"
#include "engine/ui/selectable.h"
#include "game/shell/anuncios.h"
#include "game/shell/app_config.h"
#include "game/shell/menu.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {

void show(const engine::Ref<engine::Object>& o, bool on) {
  if (o) o->set_active(on);
}

int chosen() { return engine::settings().get_int(keys::kJogadorEscolhido, 0); }

}  // namespace

void SelecaoPersonagem::on_start() { selecionar(chosen()); }

void SelecaoPersonagem::on_enable() {
  auto& ads = AnunciosInitialize::instance;
  if (!ads) return;
  // Set again on every enable; the reward then acts on whichever row is on view when it arrives,
  // since Confirmar reads indexAtual.
  ads->personagens = {this, [this] { Confirmar(); }};
  ads->lojaAcessorios.clear();
}

void SelecaoPersonagem::ComprarAd() {
  auto& ads = AnunciosInitialize::instance;
  if (!ads) return;
  ads->Dinheiro = false;
  ads->MostrarVideo();
}

bool SelecaoPersonagem::unlocked(int row) const {
  // Comes before the range test, so row 0 counts as owned even with an empty table.
  if (row == 0) return true;
  if (row < 0 || row >= static_cast<int>(Personagens.size())) return false;
  const Personagem& p = Personagens[row];
  return p.SempreLiberado || engine::settings().get_int(p.Nome, 0) == 1;
}

void SelecaoPersonagem::selecionar(int value) {
  if (value < 0 || value >= static_cast<int>(Personagens.size())) return;
  indexAtual = value;
  // A copy of the row; Comprar takes its price from here.
  personagemAtual = Personagens[value];
  if (menuScript) menuScript->InstantiatePersonagem(value);
  show(Publicidade, false);
  if (unlocked(value)) {
    show(ComprarBtn, false);
    show(ComprarAdBtn, false);
    bool is_chosen = value == chosen();
    show(SelecionadoBtn, is_chosen);
    show(CompradoBtn, !is_chosen);
  } else if (value != IDPublicidade) {
    if (PrecoTxt) PrecoTxt->set(std::to_string(personagemAtual.preco));
    show(ComprarBtn, true);
    show(SelecionadoBtn, false);
    show(CompradoBtn, false);
    // Comprar subtracts the price without comparing, so affordability is decided here: a price of
    // 500 enables the button at a balance of 500 and disables it at 499.
    if (ComprarBtn)
      if (auto* button = ComprarBtn->get_in_children<engine::ui::Button>(true))
        button->interactable = engine::settings().get_int(keys::kDinheiroCash, 0) >= personagemAtual.preco;
    show(ComprarAdBtn, true);
  } else {
    // The promotional row, while locked, offers only the link, with neither a price nor an
    // advertisement.
    show(Publicidade, true);
    for (auto* o : {&ComprarBtn, &ComprarAdBtn, &SelecionadoBtn, &CompradoBtn}) show(*o, false);
  }
}

void SelecaoPersonagem::Selecionar() {
  show(ComprarBtn, false);
  show(ComprarAdBtn, false);
  show(CompradoBtn, false);
  show(SelecionadoBtn, true);
  engine::settings().set_int(keys::kJogadorEscolhido, indexAtual);
  engine::settings().save();
}

void SelecaoPersonagem::unlock(int row) { engine::settings().set_int(Personagens[row].Nome, 1); }

void SelecaoPersonagem::Confirmar() {
  if (indexAtual < 0 || indexAtual >= static_cast<int>(Personagens.size())) return;
  unlock(indexAtual);
  Selecionar();
}

void SelecaoPersonagem::Comprar() {
  int balance = engine::settings().get_int(keys::kDinheiroCash, 0) - personagemAtual.preco;
  engine::settings().set_int(keys::kDinheiroCash, balance);
  if (ExibirDinheiro) ExibirDinheiro->set(std::to_string(balance));
  // Goes last because it ends in Selecionar's save, which then follows the new balance, the unlock
  // and the choice.
  Confirmar();
}

void SelecaoPersonagem::AbrirPublicidade() {
  engine::open_url(app_config().get(kSocialLinkKey));
  // The row is kept by value, as the player may browse to another one during the delay.
  int row = indexAtual;
  call_after("CurtirDelay", kCurtirDelaySeconds, [this, row] { CurtirDelay(row); });
}

void SelecaoPersonagem::CurtirDelay(int row) {
  if (row < 0 || row >= static_cast<int>(Personagens.size())) return;
  unlock(row);
  show(Publicidade, false);
  // Selecionar saves indexAtual, so the unlocked row has to be on view again first.
  if (indexAtual != row) selecionar(row);
  Selecionar();
}

void SelecaoPersonagem::Voltar() {
  if (indexAtual != chosen()) selecionar(chosen());
}

}  // namespace game
