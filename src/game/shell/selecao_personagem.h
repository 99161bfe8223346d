#pragma once

#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace game {

class Menu;

/// The menu's character screen: browses the character table, unlocks characters by cash or by the promotional
/// link, and saves the chosen character number.
class SelecaoPersonagem final : public engine::Component {
 public:
  /// Seconds between opening the promotional link and the unlock.
  static constexpr float kCurtirDelaySeconds = 1;
  /// The setting that holds the promotional link.
  static constexpr const char* kSocialLinkKey = "links.social";

  /// One row of the character table.
  struct Personagem {
    std::string Nome;  ///< The name, and the saved key that holds 1 once the character is unlocked.
    int preco = 0;     ///< Game cash.
    bool SempreLiberado = false;
  };

  std::vector<Personagem> Personagens;
  engine::Ref<engine::Object> ComprarBtn, ComprarAdBtn, CompradoBtn, SelecionadoBtn;
  engine::Ref<engine::ui::Text> PrecoTxt, ExibirDinheiro;
  engine::Ref<Menu> menuScript;
  Personagem personagemAtual;
  int indexAtual = 0;
  int IDPublicidade = -1;  ///< The promotional character's number.
  engine::Ref<engine::Object> Publicidade;

  /// Shows row `value`.
  void selecionar(int value);
  /// Chooses the shown character.
  void Selecionar();
  /// Buys the shown character with game cash.
  void Comprar();
  /// Unlocks the shown character and chooses it.
  void Confirmar();
  /// Unlocks the shown character by a rewarded advertisement: the advertising manager calls Confirmar once the
  /// reward is earned. Nothing happens without the manager or a loaded advertisement.
  void ComprarAd();
  /// Opens the promotional link; a second later the row shown now is unlocked and chosen.
  void AbrirPublicidade();
  /// The delayed half of the promotional unlock, for the row that was shown when the link was opened.
  void CurtirDelay(int row);
  /// Leaves without choosing: the chosen character is shown again.
  void Voltar();

  /// The row is owned: number 0, owned from the start, or its key saved as 1.
  bool unlocked(int row) const;

 private:
  void on_start() override;
  void on_enable() override;
  void unlock(int row);
};

}  // namespace game
