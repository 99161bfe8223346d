#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/animation/animator.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/graphic.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "game/character/accessory_record.h"

namespace game {

/// The menu's accessory shop: lists the shown character's accessories by slot, previews them on the menu model,
/// sells them for game money or unlocks them by a rewarded advertisement, equips and removes them, keeps the
/// character's record in its file, and turns the model with a drag.
class LojaAcessorios final : public engine::Component {
 public:
  /// How an accessory is unlocked.
  enum class FormasLiberar { DinheiroJogo = 0, Livre = 1, Anuncio = 2 };

  /// One entry of the shop.
  struct Acessorio {
    std::vector<std::string> NomeParaExibirTraducoes;  ///< The name in each language, in the settings' order.
    engine::ui::Sprite Icone;                          ///< Empty: the slot's default icon.
    int id = 0;                                        ///< 0 .. 63, unique within its slot.
    engine::Ref<engine::Object> MostrarAcessorio;      ///< The piece on the menu model.
    engine::Ref<engine::Object> MostrarAcessorio2;     ///< Optional second piece.
    FormasLiberar ComprarVia = FormasLiberar::DinheiroJogo;
    int Preco = 0;  ///< Game money.

    /// The name in language `idioma`, falling back to the first language.
    const std::string& nome(int idioma) const;
    void mostrar(bool on) const;
  };

  /// One character's entries by slot.
  struct PersonagemAcessorios {
    std::string NomePersonagem;  ///< Names the save file.
    std::vector<Acessorio> Cabeca, Rosto, Bracos, Peito, Pes, Boca;
    std::vector<Acessorio>& slot(int slot);
    const std::vector<Acessorio>& slot(int slot) const;
  };

  /// An entry button: the name and the icon it shows.
  struct BotaoAcessorio {
    engine::Ref<engine::ui::Button> botao;
    engine::Ref<engine::ui::Text> nome;
    engine::Ref<engine::ui::Image> icone;
  };

  static constexpr const char* kSelecionado = "SELECIONADO";
  static constexpr const char* kSelecionar = "SELECIONAR";
  static constexpr const char* kComprar = "COMPRAR";
  static constexpr const char* kDinheiroInsuficiente = "DINHEIRO INSUFICIENTE";
  static constexpr const char* kSemSave = "Não tem save de acessorios, criando um... ";
  /// The turntable's degrees per pixel of horizontal drag.
  static constexpr float kGirarPorPixel = -0.5f;

  engine::Ref<engine::ui::Text> exibirDinheiro;
  std::vector<PersonagemAcessorios> Personagens;  ///< In the menu's character order.
  engine::Ref<engine::ui::Button> CabecaBtn, RostoBtn, BracosBtn, PeitoBtn, PesBtn, BocaBtn;
  engine::ui::Sprite IconePadraoCabeca, IconePadraoRosto, IconePadraoBracos, IconePadraoPeito, IconePadraoPes,
      IconePadraoBoca;
  PersonagemAcessorios* PersonagemSele = nullptr;
  int tempTipo = 0;
  int tempAcessorio = -1;  ///< Index of the previewed entry in the open tab, -1 for none.
  bool tempComprado = false;
  std::array<const Acessorio*, kSlotsAcessorios> Load{};  ///< The worn entry of each slot as shown on the model.
  std::vector<BotaoAcessorio> BotoesAcessorios;
  DataBaseAcessorios dataBase;
  std::string filePath;
  engine::Ref<engine::Object> PanelBuy, BtnRemover, AdsBtn;
  engine::Ref<engine::ui::Button> BuyBtn;
  engine::Ref<engine::ui::Text> PrecoTxt;
  engine::Ref<engine::Object> Rotator;
  engine::Ref<engine::Animator> animatorAtual;
  int idiomaAtual = 0;

  void SelecionarPersonagem(int id);
  void SetupInicial();
  void SelecionarTipo(int id);
  void SelecionarAcessorio(int id);
  void BotaoAcao();
  void BotaoRemover();
  void BotaoVoltar();
  void BotaoAnuncio();
  /// Records the previewed entry as owned and wears it; also the advertisement's reward.
  void Selecionar();
  void Comprou();
  void Save();
  void LoadAcessorios();
  void AtualizarDinheiro(int quant);

  engine::Ref<engine::ui::Button>& tab_button(int slot);
  const engine::ui::Sprite& default_icon(int slot) const;
  /// The previewed entry, or null.
  const Acessorio* previewed() const;

 private:
  void on_frame() override;
  // Leaving the shop by any way undoes an unbought preview, as its back button does.
  void on_disable() override { BotaoVoltar(); }
  void girar(float pixels);
  void set_buy_button(const char* text, bool interactable);
  void show_tabs();

  bool arrastando_ = false;  ///< A mouse drag that turns the model.
};

}  // namespace game
