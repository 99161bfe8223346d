// The showroom: one vehicle of the browsed category at a time on the podium, with its price and what can be done
// with it.

#include "content/lang/texts.h"
#include "content/scenes/economy.h"
#include "content/scenes/shop_scenes.h"
#include "content/scenes/showroom_stage.h"
#include "content/screens/ad_cards.h"
#include "content/screens/kit.h"
#include "content/screens/loading_screen.h"
#include "content/screens/shop_texts.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/shell/anuncios.h"
#include "game/shell/app_config.h"
#include "game/shell/carregar.h"
#include "game/vehicle/showroom.h"

namespace content {

namespace text = screens::shop_text;
namespace ui = engine::ui;
using game::VeiculosOficina;
using game::vehicle_keys::Category;
using screens::Kit;
using screens::Panel;
using screens::theme;

namespace {

constexpr float kTurnStart = 0.3f;  // the slider's start: a slow turn

constexpr const char* kLinkCarroKey = "links.free_car";
constexpr const char* kLinkMotoKey = "links.free_bike";

// Looks the name up from the top of the price table, so the first match wins. `beta` is written on
// both paths, so the caller need not set it first. A name that is not in the table gives price 0
// and no beta mark, so 0 does not prove that the vehicle is listed as free.
int price_of(const std::string& name, bool& beta) {
  for (const economy::VehiclePrice& p : economy::kVehiclePrices)
    if (name == p.name) {
      beta = p.beta;
      return p.price;
    }
  beta = false;
  return 0;
}

VeiculosOficina::Veiculo record(const ShopVehicle& v) {
  VeiculosOficina::Veiculo r;
  r.ID = v.id;
  r.prefab = v.name;
  r.material = v.paint;
  // One call fills two fields: the price is returned and the beta mark is written through the
  // reference.
  r.preco = price_of(v.name, r.beta);
  return r;
}

/// A category's catalogue. The hatchback's saloon is shown as its variant.
std::vector<VeiculosOficina::Veiculo> catalogue(Category category) {
  std::vector<VeiculosOficina::Veiculo> out;
  for (const ShopVehicle& v : shop_vehicles(category)) {
    // Only the front of the list is tested, so the hatchback must come first in its category for
    // this to apply. The order Compacto, Sedan, X gives two entries: Compacto with one variation,
    // then X. A Sedan met while the list is empty, or behind another first vehicle, stays an entry
    // of its own.
    if (v.name == "Sedan" && !out.empty() && out.front().prefab == "Compacto") {
      out.front().Variacoes.push_back(record(v));
      continue;
    }
    out.push_back(record(v));
  }
  return out;
}

/// The money in the top right corner.

/// The buttons along the bottom: previous, the name, next; the variant bar above them.
void browse_bar(Kit& kit, VeiculosOficina& shop) {
  Panel bar = kit.column({0.5f, 0.04f}, {1100, 260}, "Navegar");
  Panel variants = bar.row();
  for (int i = 0; i < 2; ++i) {
    // The index is captured by value, so button 0 asks for variation 0 and button 1 for variation
    // 1. The handler tests its Ref first, so a click does nothing once the shop is gone.
    ui::Button& b = variants.button("", [ref = engine::Ref<VeiculosOficina>(&shop), i] {
      if (ref) ref->Variacao(i);
    });
    shop.VariacaoBtnObj.push_back(&b);
    // The image is fully transparent and only carries the caption. It takes no raycasts, so that a
    // press reaches the button under it. It goes into its list in the same pass as the button, so
    // index i means the same variant in both lists.
    ui::Image& icon = ui::make_image(b.object(), engine::Color{1, 1, 1, 0}, "Icone");
    screens::rect_of(icon.object()).stretch();
    icon.raycast_target = false;
    // The captions are fixed because the hatchback and its saloon are the one pair that
    // catalogue() folds together.
    ui::Text& label = ui::make_text(icon.object(), theme(), i == 0 ? "Compacto" : "Sedan", theme().small_size,
                                    ui::TextAnchor::MiddleCenter);
    screens::rect_of(label.object()).stretch();
    shop.VariacaoObj.push_back(&icon);
  }
  Panel steps = bar.row();
  ui::Button& previous = steps.button(
      text::kPrevious,
      [ref = engine::Ref<VeiculosOficina>(&shop)] {
        // Steps are relative: -1 here and +1 on the next button.
        if (ref) ref->VeiculoMudarSemVar(-1);
      },
      "chevron_left");
  shop.NameVeiculo = &steps.text("", theme().title_size);
  shop.NameVeiculo->style.alignment = ui::TextAnchor::MiddleCenter;
  steps.button(
      text::kNext,
      [ref = engine::Ref<VeiculosOficina>(&shop)] {
        if (ref) ref->VeiculoMudarSemVar(1);
      },
      "chevron_right");
  // A pad needs a control to start from; here it is the previous button.
  ui::EventSystem::current().first_selected = &previous.object();
}

/// A promotional panel: what it offers and the button that opens the page.
engine::Object& promotion(Panel& side, VeiculosOficina& shop, const char* offer) {
  // The panel wraps a bare element, so it gets a vertical layout of its own here instead of
  // sharing the side panel's.
  Panel promo(ui::make_element(&side.object(), "Publicidade"));
  auto& layout = promo.object().add<ui::LayoutGroup>();
  layout.kind = ui::LayoutKind::Vertical;
  layout.spacing = theme().spacing;
  promo.text(offer, theme().small_size, 3);
  ui::Button& get = promo.button(text::kGetFree, shop, &VeiculosOficina::AbrirPublicidade, "thumb_up", true);
  keep_pad_focus(promo.object(), get.object());
  // Both offers start hidden. The returned object is what the shop keeps, so the text and the
  // button are shown or hidden together.
  promo.object().set_active(false);
  return promo.object();
}

/// The right-hand panel: price, buy, advertisement, select, and the free vehicles' offers.
void offer_panel(Kit& kit, VeiculosOficina& shop) {
  Panel side = kit.panel({0.97f, 0.62f}, {620, 620}, "Oferta");
  side.title(text::kShowroomTitle);
  Panel price = side.row();
  shop.moedas = &price.object();
  ui::make_icon(price.object(), theme(), "paid").color = theme().accent;
  shop.moedastext = &price.text("", theme().title_size);
  shop.comprar = &side.button(text::kBuy, shop, &VeiculosOficina::Dinheiro, "shopping_cart", true).object();
  shop.propaganda = &side.button(text::kWatchAd, shop, &VeiculosOficina::Propaganda, "smart_display").object();
  ui::Button& select = side.button("", shop, &VeiculosOficina::ComprarSelecionar);
  // The select button is made without a caption; its own image is handed to the shop, and the two
  // captions are added below.
  shop.confirmar = select.object().get<ui::Image>();
  keep_pad_focus(select.object(), select.object());
  keep_pad_focus(*shop.comprar, *shop.comprar);
  // Each caption is paired with the address of the shop field that receives its object. Both are
  // stretched over the same button, one on top of the other, so they are readable only while one
  // of them is hidden.
  for (auto [caption, slot] :
       {std::pair{text::kSelect, &shop.selecionarTxt}, {text::kSelected, &shop.selecionadoTxt}}) {
    ui::Text& t = ui::make_text(select.object(), theme(), caption, theme().body_size, ui::TextAnchor::MiddleCenter);
    screens::rect_of(t.object()).stretch();
    t.raycast_target = false;
    *slot = &t.object();
  }
  shop.PublicidadeCarro = &promotion(side, shop, text::kFreeCar);
  shop.PublicidadeMoto = &promotion(side, shop, text::kFreeBike);
}

}  // namespace

// The shop component goes on the turntable before any panel is made, because the panel builders
// write their controls into its fields and bind their buttons to its methods.
void build_loja() {
  engine::Object& turntable = build_showroom_stage();
  // Added only when no instance is set, so that building the showroom does not make a second
  // manager.
  if (!game::AnunciosInitialize::instance) screens::add_ads_manager();
  auto& shop = turntable.add<VeiculosOficina>();
  shop.Carros = catalogue(Category::Carro);
  shop.Motos = catalogue(Category::Moto);
  shop.Onibus = catalogue(Category::Onibus);
  shop.Caminhoes = catalogue(Category::Caminhoes);
  turntable.add<game::MudarVeiculosInput>().step = [ref = engine::Ref<VeiculosOficina>(&shop)](float v) {
    if (ref) ref->MudarVeiculos(v);
  };
  // The addresses come from the app's configuration, looked up by key, so changing them needs no
  // change here.
  shop.linkCarro = game::app_config().get(kLinkCarroKey);
  shop.linkMoto = game::app_config().get(kLinkMotoKey);
  Kit kit("Loja");
  Panel top = kit.column({0.03f, 0.95f}, {360, 120}, "Topo");
  top.button(text::kBack, shop_back_to_menu, "arrow_back");
  shop.cash = &shop_cash_badge(kit, {0.97f, 0.95f});
  offer_panel(kit, shop);
  browse_bar(kit, shop);
  shop.slide = &shop_turn_slider(kit, kTurnStart);
  // Runs after the last control is on the canvas, so that every caption made above is covered.
  lang::translate_all(kit.canvas());
  screens::build_loading_screen();
}

}  // namespace content
