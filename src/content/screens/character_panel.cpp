#include "content/screens/character_panel.h"

#include <memory>
#include <string>
#include <vector>

#include "content/screens/kit.h"
#include "content/templates/characters.h"
#include "engine/scene/object.h"
#include "game/shell/menu.h"
#include "game/shell/selecao_personagem.h"

namespace content::screens {

namespace {

using Labels = std::vector<engine::Ref<ui::Text>>;

constexpr int kPerRow = 2;  // character buttons side by side

std::string label_of(const game::SelecaoPersonagem& screen, int row) {
  const auto& p = screen.Personagens[row];
  if (screen.unlocked(row)) return p.Nome;
  if (row == screen.IDPublicidade) return p.Nome + "  (PROMO)";
  return p.Nome + "  $" + std::to_string(p.preco);
}

// Lock states change when a character is bought or unlocked, so the list is relabelled after every press.
void relabel(const game::SelecaoPersonagem& screen, const Labels& labels) {
  for (size_t i = 0; i < labels.size(); ++i)
    if (labels[i]) labels[i]->set(label_of(screen, static_cast<int>(i)));
}

/// Rings the row of the character shown in the showcase, as the map picker rings its chosen map, and keeps the
/// rows' labels true to their lock states, which an advertisement watched to its end can change.
class BrowsedRow final : public engine::Component {
 public:
  engine::Ref<game::SelecaoPersonagem> screen;
  std::vector<engine::Ref<engine::Object>> rings;
  std::shared_ptr<Labels> labels;

 private:
  void after_frame() override {
    if (!screen) return;
    if (labels) relabel(*screen, *labels);
    for (size_t i = 0; i < rings.size(); ++i)
      if (rings[i]) rings[i]->set_active(static_cast<int>(i) == screen->indexAtual);
  }
};

engine::Ref<engine::Object> hidden(ui::Button& b) {
  b.object().set_active(false);
  return &b.object();
}

}  // namespace

game::SelecaoPersonagem& build_character_panel(Panel& tab, game::Menu* menu) {
  auto& screen = tab.object().add<game::SelecaoPersonagem>();
  screen.Personagens = templates::character_rows();
  screen.IDPublicidade = templates::promotional_character();
  screen.menuScript = menu;
  engine::Ref<game::SelecaoPersonagem> ref = &screen;
  auto labels = std::make_shared<Labels>();
  auto after = [ref, labels](void (game::SelecaoPersonagem::*step)()) {
    return [ref, labels, step] {
      if (!ref) return;
      (ref.get()->*step)();
      relabel(*ref, *labels);
    };
  };

  tab.title("PERSONAGENS");
  auto& browsed = tab.object().add<BrowsedRow>();
  browsed.screen = &screen;
  browsed.labels = labels;
  Panel list = tab.row();
  for (int i = 0; i < static_cast<int>(screen.Personagens.size()); ++i) {
    if (i > 0 && i % kPerRow == 0) list = tab.row();
    auto& b = list.button(label_of(screen, i), [ref, i] {
      if (ref) ref->selecionar(i);
    });
    labels->push_back(b.object().get_in_children<ui::Text>(true));
    browsed.rings.push_back(&selection_ring(b.object(), 6));
  }
  tab.gap(theme().spacing);
  screen.ExibirDinheiro = &tab.text("");
  // The price sits beside its buy button and goes with it.
  Panel buy = tab.row();
  screen.PrecoTxt = &buy.text("");
  buy.button("COMPRAR", after(&game::SelecaoPersonagem::Comprar), "", true);
  // The unlock lands once the advertisement has been watched to the end; the row relabels itself then. It shows and
  // hides with the buy row it sits in.
  screen.ComprarAdBtn =
      &buy.button("VER ANÚNCIO", screen, &game::SelecaoPersonagem::ComprarAd, "smart_display").object();
  screen.ComprarBtn = &buy.object();
  buy.object().set_active(false);
  Panel actions = tab.row();
  screen.CompradoBtn = hidden(actions.button("SELECIONAR", after(&game::SelecaoPersonagem::Selecionar)));
  screen.SelecionadoBtn = hidden(actions.button("SELECIONADO", [] {}));
  screen.Publicidade = hidden(actions.button("CURTIR A PAGINA PARA LIBERAR", [ref, labels] {
    if (!ref) return;
    ref->AbrirPublicidade();
    // The unlock lands a second later; relabel then too.
    ref->call_after("Relabel", game::SelecaoPersonagem::kCurtirDelaySeconds + 0.05f, [ref, labels] {
      if (ref) relabel(*ref, *labels);
    });
  }));
  return screen;
}

}  // namespace content::screens
