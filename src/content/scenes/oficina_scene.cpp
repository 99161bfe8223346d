// The workshop: the owned vehicles of a category on the podium, and the panels that paint them, colour their
// headlights, set their suspension and change a car's wheels.

#include "content/art/wheels.h"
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
#include "game/shell/carregar.h"
#include "game/vehicle/showroom.h"
#include "game/vehicle/wheel_pack.h"
#include "game/vehicle/workshop.h"

namespace content {

namespace text = screens::shop_text;
namespace ui = engine::ui;
using game::Custom;
using game::GerenciarRodas;
using game::vehicle_keys::Category;
using screens::Kit;
using screens::Panel;
using screens::theme;

namespace {

constexpr float kTurnStart = 0.15f;  // the slider's start: a slow turn

constexpr float kMinTravel = 0.05f, kMaxTravel = 0.4f;  // metres
constexpr float kMinWheelSize = 0.85f, kMaxWheelSize = 1.2f;
constexpr int kVariationButtons = 4;
constexpr float kNumberedButtonWidth = 120;  // canvas units
constexpr float kSliderWidth = 280;          // canvas units

// Turns a bound method into a handler for a button or slider. The handler holds an engine::Ref
// rather than a plain reference and tests it on each call, so a click that arrives when the Ref is
// empty does nothing.
template <typename T>
std::function<void()> call(T& target, void (T::*method)()) {
  return [ref = engine::Ref<T>(&target), method] {
    if (ref) (ref.get()->*method)();
  };
}

/// A labelled slider in a row of its own; `changed` runs on every move.
ui::Slider& slider(Panel& panel, const char* label, float min, float max, std::function<void()> changed) {
  Panel row = panel.row();
  row.text(label, theme().small_size);
  ui::Slider& s = ui::make_slider(row.object(), theme(), min, max, min);
  s.object().name = std::string("Slider ") + label;
  // Half the row each: the slider's own width would push it out of the panel.
  if (auto* size = s.object().get<ui::LayoutElement>()) size->preferred_width = size->min_width = kSliderWidth;
  // The new value is dropped here, so a handler has to read its sliders itself. That lets one
  // handler serve several sliders, as the three colour channels of the paint panel do.
  s.on_value_changed.add([changed = std::move(changed)](float) { changed(); });
  return s;
}

/// A pad lands on `first` whenever the panel opens.
void focus(Panel& p, engine::Object& first) { keep_pad_focus(p.object(), first); }

// Callers pass the height of their content and 160 canvas units are added on top, so the paint
// panel's 820 becomes a panel 980 high. The anchor is shared, so these panels occupy the same
// place at the right of the screen and are meant to be shown one at a time.
Panel side_panel(Kit& kit, const char* name, const char* title, float height, float width = 680) {
  Panel p = kit.panel({0.97f, 0.5f}, {width, height + 160}, name);
  p.title(title);
  return p;
}

// Both arrays are indexed by the numeric value of Category, so their order has to follow that
// enum: cars, bikes, buses, trucks. Reordering one array alone would file vehicles or paints under
// the wrong category.
void workshop_lists(Custom& shop) {
  std::vector<Custom::VeiculoOficina>* lists[] = {&shop.carrosA, &shop.motosA, &shop.onibusA, &shop.caminhoesA};
  std::vector<engine::MaterialPtr>* paints[] = {&shop.corDosCarros, &shop.corDasMotos, &shop.corDosOnibus,
                                                &shop.corDosCaminhoes};
  for (int c = 0; c < game::vehicle_keys::kCategoryCount; ++c)
    for (const ShopVehicle& v : shop_vehicles(static_cast<Category>(c))) {
      // Name and paint are pushed as a pair, which keeps the two lists of a category parallel:
      // entry i of one belongs to entry i of the other. Skipping a vehicle in only one of them
      // would shift the paints after it.
      lists[c]->push_back({v.name, nullptr, true});
      paints[c]->push_back(v.paint);
    }
}

// Each button shows a label from the shop texts but passes a fixed category string to
// Custom::Veiculo. The string is a key, independent of the wording on the button, so it must keep
// matching what Veiculo accepts.
void category_menu(Kit& kit, Custom& shop) {
  Panel menu = kit.panel({0.97f, 0.5f}, {680, 900}, "MenuOficina");
  menu.title(text::kWorkshopTitle);
  menu.text(text::kChooseCategory, theme().small_size);
  struct Tab {
    const char* label;
    const char* category;
    const char* icon;
  };
  bool first = true;
  for (const Tab& t :
       {Tab{text::kCars, "Carro", "directions_car"}, Tab{text::kBikes, "Moto", "two_wheeler"},
        Tab{text::kBuses, "Onibus", "directions_bus"}, Tab{text::kTrucks, "Caminhoes", "local_shipping"}}) {
    ui::Button& b = menu.button(
        t.label,
        [ref = engine::Ref<Custom>(&shop), c = std::string(t.category)] {
          if (ref) ref->Veiculo(c);
        },
        t.icon);
    if (first) {
      // Only the first button is registered, both as the event system's initial selection and as
      // the panel's pad focus, so a pad has a starting point when the scene opens as well as when
      // this menu is shown again.
      ui::EventSystem::current().first_selected = &b.object();
      focus(menu, b.object());
    }
    first = false;
  }
  menu.button(text::kBack, shop_back_to_menu, "arrow_back");
  // Shown when the chosen category has nothing owned.
  ui::Text& none = menu.text(text::kNoVehicle, theme().small_size, 3);
  none.color = theme().accent;
  // The notice starts hidden, and the shop keeps its object so that it can be switched on later
  // without rebuilding the menu.
  none.object().set_active(false);
  shop.textosemveiculo = &none.object();
  shop.MenuOficina = &menu.object();
}

// `wheels` must be the object returned by wheel_panel: the wheel button fetches its GerenciarRodas
// component without checking the result. Personalizacao is set at the end, and suspension_panel
// reads it, so this has to run before that one.
void customisation_menu(Kit& kit, Custom& shop, engine::Object& wheels) {
  Panel p = side_panel(kit, "Personalizacao", text::kWorkshopTitle, 860);
  Panel steps = p.row();
  steps.button(
      text::kPrevious,
      [ref = engine::Ref<Custom>(&shop)] {
        if (ref) ref->Selecionar(-1);
      },
      "chevron_left");
  steps.button(
      text::kNext,
      [ref = engine::Ref<Custom>(&shop)] {
        if (ref) ref->Selecionar(1);
      },
      "chevron_right");
  shop.btnPintura = &p.button(text::kPaint, call(shop, &Custom::Cor), "format_paint");
  shop.AvisoPintura = &p.text(text::kNoPaint, theme().small_size).object();
  p.button(text::kHeadlights, call(shop, &Custom::CoresFarol), "highlight");
  shop.btnSuspensao = &p.button(text::kSuspension, call(shop, &Custom::Suspensao), "height");
  shop.btnRodas = &p.button(
      text::kWheels,
      [ref = engine::Ref<Custom>(&shop), w = engine::Ref<engine::Object>(&wheels)] {
        if (!ref || !w) return;
        // The vehicle on show is handed over before the panel is activated, so whatever runs on
        // activation already finds the right one. Swapping the steps could let the panel start
        // with the vehicle of an earlier visit.
        w->get<GerenciarRodas>()->carro = ref->shown();
        game::show(ref->Personalizacao, false);
        w->set_active(true);
      },
      "tire_repair");
  p.button(text::kBack, call(shop, &Custom::VoltarCustom), "arrow_back");
  focus(p, shop.btnPintura->object());
  shop.Personalizacao = &p.object();
}

/// The buy and advertisement buttons of a colour panel, hidden until a slider moves.
void pay_row(Panel& p, Custom& shop, ui::Text*& price, engine::Ref<engine::Object>& buy,
             engine::Ref<engine::Object>& ad, void (Custom::*purchase)()) {
  Panel row = p.row();
  // The handle is the whole row, not the button, so hiding it takes the price and the buy button
  // away together. The advertisement button sits outside the row and therefore needs a handle of
  // its own.
  buy = &row.object();
  price = &row.text("", theme().body_size);
  row.button(text::kBuy, call(shop, purchase), "shopping_cart", true);
  ad = &p.button(text::kWatchAd, call(shop, &Custom::Anuncio), "smart_display").object();
}

void paint_panel(Kit& kit, Custom& shop) {
  Panel p = side_panel(kit, "Pintura", text::kPaint, 820);
  // The colour is applied first and the payment buttons are updated after it. The same handler is
  // copied into all three sliders, so moving one channel goes through the same path as moving
  // another.
  auto changed = [ref = engine::Ref<Custom>(&shop)] {
    if (!ref) return;
    ref->MudarCor();
    ref->AtivarBotoes();
  };
  shop.CorR = &slider(p, text::kRed, 0, 1, changed);
  focus(p, shop.CorR->object());
  shop.CorG = &slider(p, text::kGreen, 0, 1, changed);
  shop.CorB = &slider(p, text::kBlue, 0, 1, changed);
  ui::Text* price = nullptr;
  pay_row(p, shop, price, shop.ComprarBtn, shop.AnuncioBtn, &Custom::ComprarCor);
  shop.Valortext = price;
  p.button(text::kBack, call(shop, &Custom::CancelarCor), "arrow_back");
  shop.Pintura = &p.object();
}

void headlight_panel(Kit& kit, Custom& shop) {
  Panel p = side_panel(kit, "CorFarol", text::kHeadlights, 820);
  // Same arrangement as the paint panel, but with the headlight methods and handles. The two
  // panels keep separate sliders, prices and buttons, so moving a slider in one does not call the
  // other's handler.
  auto changed = [ref = engine::Ref<Custom>(&shop)] {
    if (!ref) return;
    ref->MudarCorFarol();
    ref->AtivarBotoesFarois();
  };
  shop.CorRFarol = &slider(p, text::kRed, 0, 1, changed);
  focus(p, shop.CorRFarol->object());
  shop.CorGFarol = &slider(p, text::kGreen, 0, 1, changed);
  shop.CorBFarol = &slider(p, text::kBlue, 0, 1, changed);
  ui::Text* price = nullptr;
  pay_row(p, shop, price, shop.ComprarBtnFarol, shop.AnuncioBtnFarol, &Custom::ComprarCorFarol);
  shop.ValortextFarol = price;
  p.button(text::kBack, call(shop, &Custom::CancelarCorFarol), "arrow_back");
  shop.CorFarol = &p.object();
}

void suspension_panel(Kit& kit, Custom& shop) {
  Panel p = side_panel(kit, "Suspensao", text::kSuspension, 820);
  // The suspension logic lives in a component on the panel's own object, unlike the colour panels,
  // whose sliders call Custom directly. Custom gets a pointer to it at the end and still handles
  // the advertisement button.
  auto& panel = p.object().add<game::Suspensao>();
  panel.Preco = economy::kSuspensionPrice;
  // Copied at build time, so customisation_menu must already have filled it in; otherwise this
  // panel would keep an empty reference to the menu it came from.
  panel.PersonalizarCanvas = shop.Personalizacao;
  auto moved = call(panel, &game::Suspensao::Mudou);
  panel.slider = &slider(p, text::kFront, kMinTravel, kMaxTravel, moved);
  focus(p, panel.slider->object());
  panel.slider2 = &slider(p, text::kRear, kMinTravel, kMaxTravel, moved);
  p.text(std::to_string(economy::kSuspensionPrice), theme().body_size);
  panel.ConfirmarBtn = &p.button(text::kBuy, call(panel, &game::Suspensao::Comprar), "shopping_cart", true);
  p.button(text::kWatchAd, call(shop, &Custom::Anuncio), "smart_display");
  p.button(text::kBack, call(panel, &game::Suspensao::Voltar), "arrow_back");
  shop.SuspensaoCanvas = &p.object();
  shop.suspensao = &panel;
}

/// Buttons in rows of `per_row`, each calling `pick` with its number.
template <typename Pick>
std::vector<engine::Ref<ui::Button>> numbered_buttons(Panel& p, int count, int per_row, Pick pick,
                                                      std::string (*caption)(int)) {
  std::vector<engine::Ref<ui::Button>> out;
  Panel row = p.row();
  for (int i = 0; i < count; ++i) {
    // The first row exists before the loop, so a new one is opened only from the second group on.
    // With count 7 and per_row 3, rows begin at 0, 3 and 6 and the last holds one button. The
    // returned vector keeps the numbering, so out[i] is the button that passes i to `pick`.
    if (i > 0 && i % per_row == 0) row = p.row();
    ui::Button& b = row.button(caption(i), [pick, i] { pick(i); });
    // Short captions: narrow buttons, so that a row of them fits the panel.
    if (auto* size = b.object().get<ui::LayoutElement>())
      size->preferred_width = size->min_width = kNumberedButtonWidth;
    out.push_back(&b);
  }
  return out;
}

// Captions count from one while the callbacks count from zero: the button marked 1 selects model
// 0.
std::string model_caption(int i) { return std::to_string(i + 1); }
// Variation 0 reads A and variation 3, the last of the four, reads D. The letters run on from 'A'
// by character code, so this works for up to 26 variations.
std::string variation_caption(int i) { return std::string(1, static_cast<char>('A' + i)); }

/// The wheel sizes, free and saved as they move, in the bottom left corner while the wheel panel is open.
void wheel_sizes(Kit& kit, GerenciarRodas& panel) {
  // Beside the wheel panel's foot, shown and hidden with it.
  Panel sizes = kit.panel({0, 0}, {760, 260}, "Tamanho das rodas");
  // Being a child of the wheel panel makes the size box appear and disappear with it. The layout
  // has to ignore it, or it would be stacked among the panel's rows. A pivot on the box's right
  // edge and an anchor on the panel's left edge put it outside the panel, one spacing away.
  sizes.object().set_parent(&panel.object(), false);
  sizes.object().add<ui::LayoutElement>().ignore_layout = true;
  screens::pin(sizes.object(), {0, 0}, {760, 260}, {-theme().spacing, 0});
  screens::rect_of(sizes.object()).pivot = {1, 0};
  auto sized = call(panel, &GerenciarRodas::MudarTamanho);
  panel.TamanhoF = &slider(sizes, text::kFrontSize, kMinWheelSize, kMaxWheelSize, sized);
  panel.TamanhoT = &slider(sizes, text::kRearSize, kMinWheelSize, kMaxWheelSize, sized);
}

// Built before the customisation menu, which needs the returned object for its wheel button. The
// dependency also runs the other way, as the back button shows Personalizacao, but that is read
// from the shop at click time, when it has been set.
engine::Object& wheel_panel(Kit& kit, Custom& shop) {
  Panel p = side_panel(kit, "Rodas", text::kWheels, 800, 760);
  auto& panel = p.object().add<GerenciarRodas>();
  panel.CorBtnRodaSelecionada = theme().accent;
  panel.CorBtnPadrao = theme().control;
  const engine::Ref<GerenciarRodas> ref = &panel;
  p.text(text::kModel, theme().small_size, 1);
  panel.botoesRodas = numbered_buttons(
      p, art::wheel_pack_size(), 3,
      [ref](int m) {
        if (ref) ref->SelecionarRoda(m);
      },
      model_caption);
  // front() needs at least one button, so the wheel pack must contain at least one model.
  focus(p, panel.botoesRodas.front()->object());
  p.text(text::kVariation, theme().small_size, 1);
  panel.botoesVariacoes = numbered_buttons(
      p, kVariationButtons, kVariationButtons,
      [ref](int v) {
        if (ref) ref->SelecionarVaria(v);
      },
      variation_caption);
  Panel buy = p.row();
  panel.botaoComprar = &buy.object();
  panel.Preco = &buy.text("", theme().body_size);
  buy.button(text::kBuy, call(panel, &GerenciarRodas::Comprar), "shopping_cart", true);
  buy.button(text::kWatchAd, call(shop, &Custom::Anuncio), "smart_display");
  panel.botaoSelecionar = &p.button(text::kSelect, call(panel, &GerenciarRodas::Selecionar), "check_circle").object();
  ui::Text& chosen = p.text(text::kSelected, theme().body_size, 1);
  chosen.color = theme().accent;
  panel.imagemSelecionado = &chosen.object();
  p.button(
      text::kBack,
      [ref, s = engine::Ref<Custom>(&shop)] {
        if (!ref) return;
        // Voltar runs while the panel is still active; after that the panel is hidden and the
        // customisation menu is shown again, undoing what the wheel button there did.
        ref->Voltar();
        ref->object().set_active(false);
        if (s) game::show(s->Personalizacao, true);
      },
      "arrow_back");
  wheel_sizes(kit, panel);
  p.object().set_active(false);
  return p.object();
}

}  // namespace

// The order matters. The shop component comes first because every panel binds to it, the wheel
// panel precedes the customisation menu, and that menu precedes the suspension panel.
void build_oficina() {
  engine::Object& turntable = build_showroom_stage();
  // The manager is added only when no instance exists yet, so coming back to the workshop does not
  // create a second one.
  if (!game::AnunciosInitialize::instance) screens::add_ads_manager();
  auto& shop = turntable.add<Custom>();
  turntable.add<game::MudarVeiculosInput>().step = [ref = engine::Ref<Custom>(&shop)](float v) {
    if (ref) ref->MudarVeiculos(v);
  };
  shop.ValorCor = economy::kPaintPrice;
  shop.ValorCorFarol = economy::kHeadlightPrice;
  workshop_lists(shop);
  Kit kit("Oficina");
  shop.dinheirocash = &shop_cash_badge(kit, {0.03f, 0.95f});
  category_menu(kit, shop);
  engine::Object& wheels = wheel_panel(kit, shop);
  customisation_menu(kit, shop, wheels);
  paint_panel(kit, shop);
  headlight_panel(kit, shop);
  suspension_panel(kit, shop);
  shop.slide = &shop_turn_slider(kit, kTurnStart);
  // Runs after the last panel is built, because it works on the canvas as it stands; a label added
  // below this line would be missed.
  lang::translate_all(kit.canvas());
  screens::build_loading_screen();
}

}  // namespace content
