/*
 * Fills a menu tab from top to bottom with the balance, the slot tabs, the accessory buttons, the
 * buy row and the actions, and hands the shop component the controls it has to drive. The
 * component is added first, because the helpers write into its fields and bind callbacks to it.
 * Presses then go to the shop's own methods, and the lambdas made here check their Ref before they
 * use it. Building does not open the shop: open_accessory_shop comes afterwards, since it relies
 * on the button list filled here.
 */
#include "content/screens/accessory_shop.h"

#include <algorithm>
#include <array>
#include <string>

#include "content/screens/kit.h"
#include "engine/scene/object.h"
#include "engine/ui/event_system.h"

namespace content::screens {

namespace {

using Loja = game::LojaAcessorios;

// The shop's own texts, together; the buy button's states are the shop's.
struct Texts {
  const char* title = "ACESSÓRIOS";
  std::array<const char*, game::kSlotsAcessorios> slots{"Cabeça", "Rosto", "Braços", "Peito", "Pés", "Boca"};
  const char* advertisement = "VER ANÚNCIO";
  const char* remove = "REMOVER";
  const char* back = "VOLTAR";
  const char* hint = "Arraste para girar o personagem";
};
const Texts kTexts;

// The icon-font symbol of each slot, the default icon of its entries.
constexpr std::array<const char*, game::kSlotsAcessorios> kSlotIcons{"face",      "visibility",      "watch",
                                                                     "checkroom", "directions_walk", "mood"};

// Controls of a row share it evenly, whatever their labels ask for.
template <typename T>
T& share_row(T& control) {
  // An element the control already carries is reused, so its old sizes are overwritten rather than
  // joined by a second element.
  auto* e = control.object().template get<ui::LayoutElement>();
  if (!e) e = &control.object().template add<ui::LayoutElement>();
  // With the same tiny preferred and minimum width everywhere, the row's free space is dealt out
  // by the equal flexible weights: three controls in a row 600 wide get about 200 each, before
  // spacing.
  e->preferred_width = 1;
  e->min_width = 1;
  e->flexible_width = 1;
  return control;
}

// One index pairs this pointer list with kSlotIcons, so both must keep the slot order: index 2
// gives IconePadraoBracos the "watch" symbol. Swapping two entries in one list would still compile
// and show the wrong icons.
void set_default_icons(Loja& shop) {
  std::array<ui::Sprite*, game::kSlotsAcessorios> icons{&shop.IconePadraoCabeca, &shop.IconePadraoRosto,
                                                        &shop.IconePadraoBracos, &shop.IconePadraoPeito,
                                                        &shop.IconePadraoPes,    &shop.IconePadraoBoca};
  for (int s = 0; s < game::kSlotsAcessorios; ++s) *icons[s] = icon_sprite(kSlotIcons[s], theme().text, 128);
}

void slot_tabs(Panel& tab, Loja& shop) {
  constexpr int kPerRow = 3;
  Panel row = tab.row();
  engine::Ref<Loja> ref = &shop;
  for (int s = 0; s < game::kSlotsAcessorios; ++s) {
    // Slot 3 opens the second row. The s > 0 test keeps slot 0 in the row made above, which would
    // otherwise stay empty.
    if (s > 0 && s % kPerRow == 0) row = tab.row();
    shop.tab_button(s) = &share_row(row.button(
        kTexts.slots[s],
        [ref, s] {
          if (ref) ref->SelecionarTipo(s);
        },
        kSlotIcons[s]));
  }
}

// An entry button: the accessory's icon at its left, its name beside it.
Loja::BotaoAcessorio entry_button(Panel& row, Loja& shop, int index) {
  engine::Ref<Loja> ref = &shop;
  // The index is a place in the button list, not a fixed accessory: what it selects depends on the
  // slot that is open.
  ui::Button& b = share_row(row.button(" ", [ref, index] {
    if (ref) ref->SelecionarAcessorio(index);
  }));
  b.object().name = "Acessório " + std::to_string(index + 1);
  const float icon = theme().control_height - 16;
  ui::Image& image = ui::make_image(b.object(), engine::Color{1, 1, 1, 1}, "Icone");
  image.raycast_target = false;
  // The offset adds half the icon's width because it places the icon's centre. With spacing 10 and
  // an icon of 60 the centre lies at 40, and the name starts at 80, one spacing after the icon's
  // right edge.
  rect_of(image.object()).set_anchor({0, 0.5f}, {icon, icon}, {theme().spacing + icon * 0.5f, 0});
  ui::Text* name = b.object().get_in_children<ui::Text>(true);
  if (name) rect_of(name->object()).stretch({theme().spacing * 2 + icon, 8, theme().spacing, 8});
  // Buttons start hidden, since a slot may have fewer accessories than there are buttons.
  b.object().set_active(false);
  return {&b, name, &image};
}

// One set of buttons serves all characters and slots, so it is sized for the longest list: slots
// of 3, 5 and 2 entries give 5. Without lists the result is 0 and no button is built.
size_t most_entries(const std::vector<Loja::PersonagemAcessorios>& lists) {
  size_t most = 0;
  for (const auto& l : lists)
    for (int s = 0; s < game::kSlotsAcessorios; ++s) most = std::max(most, l.slot(s).size());
  return most;
}

void buy_panel(Panel& tab, Loja& shop) {
  Panel buy = tab.row();
  // The shop gets the whole row, so one switch shows or hides the price and both buttons together.
  shop.PanelBuy = &buy.object();
  // The buy button leads the row, straight under the accessories, where a pad's move down lands.
  shop.BuyBtn = &share_row(buy.button(Loja::kComprar, shop, &Loja::BotaoAcao, "", true));
  shop.AdsBtn = &share_row(buy.button(kTexts.advertisement, shop, &Loja::BotaoAnuncio, "smart_display")).object();
  shop.PrecoTxt = &share_row(buy.text(""));
  shop.PrecoTxt->style.alignment = ui::TextAnchor::MiddleCenter;
  shop.PrecoTxt->style.font = ui::FontStyle::Bold;
  buy.object().set_active(false);
}

}  // namespace

Loja& build_accessory_shop(Panel& tab, std::vector<Loja::PersonagemAcessorios> lists,
                           engine::Ref<engine::Object> turntable, std::function<void()> leave) {
  auto& shop = tab.object().add<Loja>();
  shop.Rotator = std::move(turntable);
  set_default_icons(shop);
  // Counted before the lists are moved into the shop; afterwards the parameter can no longer be
  // relied on to hold them.
  const size_t entries = most_entries(lists);
  shop.Personagens = std::move(lists);

  tab.title(kTexts.title);
  // The balance, and beside it how to turn the model.
  Panel money = tab.row(theme().body_size * 1.2f);
  shop.exibirDinheiro = &share_row(money.text(""));
  ui::Text& hint = share_row(money.text(kTexts.hint, theme().small_size));
  hint.color = theme().text_dim;
  hint.style.alignment = ui::TextAnchor::MiddleRight;
  slot_tabs(tab, shop);
  constexpr size_t kPerRow = 2;
  Panel row = tab.row();
  for (size_t i = 0; i < entries; ++i) {
    if (i > 0 && i % kPerRow == 0) row = tab.row();
    // The push order must match the index given to entry_button, because the press reports that
    // index. Five entries fill rows of 2, 2 and 1.
    shop.BotoesAcessorios.push_back(entry_button(row, shop, static_cast<int>(i)));
  }

  buy_panel(tab, shop);
  Panel actions = tab.row();
  ui::Button& remove = share_row(actions.button(kTexts.remove, shop, &Loja::BotaoRemover, "close"));
  shop.BtnRemover = &remove.object();
  remove.object().set_active(false);
  engine::Ref<Loja> ref = &shop;
  ui::Button& back = actions.button(
      kTexts.back,
      [ref, leave = std::move(leave)] {
        // If the shop is gone, leave is skipped too.
        if (!ref) return;
        ref->BotaoVoltar();
        if (leave) leave();
      },
      "arrow_back");
  share_row(back);
  return shop;
}

// When no character has an accessory there is no button to select, and the selection stays as it
// was.
void open_accessory_shop(Loja& shop) {
  shop.SetupInicial();
  // A pad goes on from the first accessory of the open slot.
  if (!shop.BotoesAcessorios.empty() && shop.BotoesAcessorios.front().botao)
    ui::EventSystem::current().set_selected(&shop.BotoesAcessorios.front().botao->object());
}

}  // namespace content::screens
