/*
 * Switches tabs by turning every button and panel off before turning one of each on, and stores
 * the vehicle choice for the shop in the settings.
 */
#include "game/shell/menu_botoes.h"

#include "engine/storage/settings.h"
#include "game/shell/saved_keys.h"

namespace game {

void MenuBotoes::Selecionar(int index) {
  for (auto& b : Botoes)
    if (b) b->sprite = BotaoDesativado;
  for (auto& p : Paineis)
    if (p) p->set_active(false);
  // Each list is checked separately, so a button without a panel still lights up.
  if (index >= 0 && index < static_cast<int>(Botoes.size()) && Botoes[index]) Botoes[index]->sprite = BotaoAtivado;
  if (index >= 0 && index < static_cast<int>(Paineis.size()) && Paineis[index]) Paineis[index]->set_active(true);
}

void AbrirLoja::Carro_Moto(const std::string& Veiculo) { engine::settings().set_string(keys::kVeiculo, Veiculo); }

}  // namespace game
