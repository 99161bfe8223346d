#include "content/scenes/menu_scene.h"

#include "content/lang/texts.h"
#include "content/scenes/economy.h"
#include "content/scenes/seafront.h"
#include "content/screens/accessory_shop.h"
#include "content/screens/ad_cards.h"
#include "content/screens/character_panel.h"
#include "content/screens/controls_menu.h"
#include "content/screens/controls_text.h"
#include "content/screens/dev_overlays.h"
#include "content/screens/kit.h"
#include "content/screens/loading_screen.h"
#include "content/screens/settings_menu.h"
#include "content/screens/shop_texts.h"
#include "content/templates/accessories.h"
#include "content/templates/character.h"
#include "content/templates/characters.h"
#include "engine/render/camera.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/ui/event_system.h"
#include "game/shell/anuncios.h"
#include "game/shell/carregar.h"
#include "game/shell/idioma_global.h"
#include "game/shell/loja_acessorios.h"
#include "game/shell/menu.h"
#include "game/shell/menu_botoes.h"
#include "game/shell/numero_entrados.h"

namespace content {

using engine::Vec2;
namespace ui = engine::ui;
using screens::Kit;
using screens::Panel;

namespace {

/// The menu's character figures: the turntable they stand on and the accessory shop's lists of each.
struct Showcase {
  engine::Ref<engine::Object> turntable;
  std::vector<game::LojaAcessorios::PersonagemAcessorios> accessories;
};

/// The view distance and the starting cash of a first run, saved before anything in the menu reads the balance.
game::NumeroEntrados& first_run_values() {
  auto& values = engine::world().create("NumeroEntrados").add<game::NumeroEntrados>();
  values.DinheiroCash = economy::kStartingCash;
  return values;
}

void camera() {
  engine::Object& cam = engine::world().create("Main Camera");
  cam.set_tag("MainCamera");
  auto& c = cam.add<engine::Camera>();
  c.field_of_view = 48;
  c.far_clip = 600;
  cam.set_position({6, 1.9f, -20});
  cam.look_at({-14, 5.5f, 12});
  screens::add_dev_overlays(c);
}

/// The balance, above the tabs.
void cash(Panel& column, game::NumeroEntrados& first_run) {
  Panel chip(ui::make_panel(column.object(), screens::theme(), "Dinheiro").object());
  auto& row = chip.object().add<ui::LayoutGroup>();
  row.kind = ui::LayoutKind::Horizontal;
  row.padding = {28, 28, 0, 0};
  row.spacing = screens::theme().spacing;
  row.control_child_height = row.force_expand_height = true;
  auto& size = chip.object().add<ui::LayoutElement>();
  size.preferred_height = size.min_height = screens::theme().control_height;
  ui::Icon& icon = ui::make_icon(chip.object(), screens::theme(), "payments");
  icon.color = screens::theme().accent;
  auto& icon_size = icon.object().add<ui::LayoutElement>();
  icon_size.preferred_width = icon_size.min_width = screens::theme().icon_size;
  icon_size.flexible_width = 0;
  ui::Text& amount = ui::make_text(chip.object(), screens::theme(), "", screens::theme().title_size * 0.8f,
                                   ui::TextAnchor::MiddleRight);
  amount.style.font = ui::FontStyle::Bold;
  first_run.ExibirDinheiro.push_back(&amount);
}

/// The showroom's four categories and the workshop. The showroom opens on the category written before it loads.
void vehicle_shops(Panel& tab) {
  namespace text = screens::shop_text;
  tab.title(text::kVehicles);
  auto& opener = tab.object().add<game::AbrirLoja>();
  struct Category {
    const char* label;
    const char* key;
    const char* icon;
  };
  Panel row = tab.row();
  int n = 0;
  for (const Category& c :
       {Category{text::kCars, "Carro", "directions_car"}, Category{text::kBikes, "Moto", "two_wheeler"},
        Category{text::kBuses, "Onibus", "directions_bus"}, Category{text::kTrucks, "Caminhoes", "local_shipping"}}) {
    if (n++ == 2) row = tab.row();
    row.button(
        std::string(text::kShop) + ": " + c.label,
        [ref = engine::Ref<game::AbrirLoja>(&opener), key = std::string(c.key)] {
          if (!ref) return;
          ref->Carro_Moto(key);
          if (auto* loader = engine::world().find_first<game::Carregar>()) loader->Cena("Loja");
        },
        c.icon);
  }
  tab.gap(40);
  tab.button(
      text::kWorkshopTitle,
      [] {
        if (auto* loader = engine::world().find_first<game::Carregar>()) loader->Cena("Oficina");
      },
      "build", true);
}

/// The tab bar on the left and one panel per tab.
void tabs(Kit& kit, game::Menu& menu, game::NumeroEntrados& first_run, game::IdiomaGlobal& languages,
          const Showcase& figures) {
  auto& bar = kit.canvas().add<game::MenuBotoes>();
  bar.BotaoAtivado = ui::Sprite::rounded();
  bar.BotaoDesativado = ui::Sprite::ring();

  // Seven tabs and the balance fill the height, so the column packs its controls a little closer.
  Panel column = kit.column({0.03f, 0.5f}, {384, 1070}, "Abas");
  auto& packing = *column.object().get<ui::LayoutGroup>();
  packing.spacing = screens::theme().spacing / 2;
  packing.padding = {12, 12, 12, 12};
  // A backdrop under the tabs, so that the outlined ones read over the busy promenade behind them.
  ui::Image& backdrop = column.object().add<ui::Image>();
  backdrop.set_rounded(screens::theme().panel_radius);
  backdrop.color = screens::theme().panel;
  backdrop.color.a = 0.6f;
  cash(column, first_run);
  auto add_tab = [&](const char* label, const char* icon, int index) -> ui::Button& {
    ui::Button& b = column.button(
        label, [ref = engine::Ref<game::MenuBotoes>(&bar), index] { ref->Selecionar(index); }, icon);
    bar.Botoes.push_back(b.object().get<ui::Image>());
    return b;
  };
  add_tab("Jogar", "map", 0);
  add_tab("Personagem", "person", 1);
  add_tab(screens::shop_text::kVehicles, "directions_car", 2);
  add_tab("Controles", "sports_esports", 3);
  add_tab("Toque", "touch_app", 4);
  add_tab("Gráficos", "tune", 5);
  add_tab("Idioma", "translate", 6);

  // Tab 0: the map picker.
  Panel play = kit.panel({0.97f, 0.5f}, {1080, 900}, "Mapas");
  play.title("Escolha o mapa");
  Panel cards = play.row(330);
  const char* maps[] = {"Cidade", "Vila"};
  const char* blurbs[] = {"A orla, o centro e o morro", "Uma vila tranquila no litoral"};
  for (int i = 0; i < 2; ++i) {
    ui::Button& card = cards.button(maps[i], [ref = engine::Ref<game::Menu>(&menu), i] { ref->SelecionarMapa(i); });
    // The preview frame that marks the chosen map.
    menu.MapasPlayer.push_back(&screens::selection_ring(card.object()));
    // A pad's first press lands on the first map.
    if (i == 0) ui::EventSystem::current().first_selected = &card.object();
    menu.Mapas.push_back(maps[i]);
    ui::Text& blurb = ui::make_text(card.object(), screens::theme(), blurbs[i], screens::theme().small_size,
                                    ui::TextAnchor::LowerCenter);
    blurb.color = screens::theme().text_dim;
    lang::translate(blurb);
    blurb.object().get<ui::Rect>()->stretch({20, 24, 20, 0});
  }
  play.gap(40);
  ui::Button& go = play.button("Começar", menu, &game::Menu::AbrirMapa, "play_arrow", true);
  menu.Selecionar = &go;
  // Under the maps of the game, the way to the player's own.
  play.button(
      "Modo criativo",
      [] {
        if (auto* loader = engine::world().find_first<game::Carregar>()) loader->Cena("Mapas");
      },
      "construction");
  menu.AbrirMapas();

  // Tab 3: the controls of each device.
  Panel controls = kit.panel({0.97f, 0.5f}, {1400, 860}, "Controles");
  controls.title("Controles");
  screens::fit_controls_text(controls.text(screens::kControlsText, screens::theme().small_size, 14));
  // Tab 1: the characters, shown in the showcase as they are browsed.
  Panel people = kit.panel({0.97f, 0.5f}, {1080, 880}, "Personagens");
  screens::build_character_panel(people, &menu);
  // Tab 4: the touch controls settings.
  Panel touch = kit.panel({0.97f, 0.5f}, {1080, 960}, "ControlesToque");
  screens::build_controls_menu(touch);
  // Tab 2: the vehicle showroom by category, and the workshop.
  Panel vehicles = kit.panel({0.97f, 0.5f}, {1080, 600}, "Veiculos");
  vehicle_shops(vehicles);
  // Tab 5: graphics, camera and view distance; tab 6: the language.
  Panel graphics = kit.panel({0.97f, 0.5f}, {1400, 1000}, "Graficos");
  screens::build_graphics_settings(graphics, first_run);
  Panel language = kit.panel({0.97f, 0.5f}, {1080, 640}, "Idiomas");
  screens::build_language_settings(language, languages);
  // Panel 7: the accessory shop, on the shown character, opened from the characters' panel (whose tab stays lit);
  // its back button returns to the characters.
  Panel shop = kit.panel({0.97f, 0.5f}, {1080, 900}, "LojaAcessorios");
  menu.lojaAcessorios = &screens::build_accessory_shop(shop, figures.accessories, figures.turntable,
                                                       [ref = engine::Ref<game::MenuBotoes>(&bar)] {
                                                         if (ref) ref->Selecionar(1);
                                                       });
  bar.Botoes.push_back(bar.Botoes[1]);
  people.button(
      "Acessórios",
      [bar_ref = engine::Ref<game::MenuBotoes>(&bar), shop_ref = menu.lojaAcessorios] {
        if (!bar_ref || !shop_ref) return;
        bar_ref->Selecionar(7);
        screens::open_accessory_shop(*shop_ref);
      },
      "checkroom");
  bar.Paineis = {&play.object(),  &people.object(),   &vehicles.object(), &controls.object(),
                 &touch.object(), &graphics.object(), &language.object(), &shop.object()};
}

/// Shown on the first run until dismissed.
void tutorial(game::Menu& menu) {
  Kit kit("Tutorial", 10);
  Panel d = kit.dialog("Bem-vindo a Orla", {1300, 700});
  d.text(
      "Explore a cidade a pé e ao volante. Ande com W A S D ou o analógico, olhe com o mouse ou o analógico "
      "direito, e pule, escale e corra pelos telhados.",
      screens::theme().body_size, 3);
  d.text(
      "Fome e sede caem com o tempo: compre comida e bebida nas barracas. Se cair, o hospital cuida de você por "
      "500.",
      screens::theme().body_size, 2);
  d.gap(60);
  d.button("Entendi", menu, &game::Menu::ClicouTutorial, "check", true);
  menu.tutorialInicial = &kit.canvas();
}

/// Says so when the saved settings were found damaged and the game started from its defaults.
void damaged_settings_notice() {
  if (!engine::settings().was_reset()) return;
  Kit kit("Aviso", 20);
  Panel d = kit.dialog("Configurações restauradas", {1200, 520});
  d.text(
      "As configurações salvas estavam danificadas. O arquivo antigo foi guardado ao lado e o jogo voltou ao "
      "padrão.",
      screens::theme().body_size, 3);
  engine::Object* canvas = &kit.canvas();
  d.button(
      "OK", [ref = engine::Ref<engine::Object>(canvas)] { ref->set_active(false); }, "check", true);
}

}  // namespace

namespace {

/// One showcase figure per character, wearing the pieces of every accessory (hidden until worn), on a turntable
/// that stands on the promotional walk in front of the camera; the menu shows one.
Showcase showcase(game::Menu& menu) {
  Showcase made;
  engine::Object& turntable = engine::world().create("Giratorio");
  // To the left of the panels, six metres from the camera, facing it.
  turntable.set_position({1.4f, 0.3f, -15.9f});
  turntable.set_rotation(engine::euler(0, 132, 0));
  made.turntable = &turntable;
  const auto& characters = templates::playable_characters();
  for (size_t i = 0; i < characters.size(); ++i) {
    engine::Object& figure = engine::world().create("Vitrine " + characters[i].row.Nome, &turntable);
    templates::build_character(figure, characters[i].look);
    made.accessories.push_back(templates::shop_entries(
        characters[i].row.Nome, templates::add_accessories(figure, characters[i].look), characters[i].look));
    figure.set_active(false);
    menu.Personagens.push_back(&figure);
  }
  return made;
}

}  // namespace

void build_menu() {
  game::NumeroEntrados& first_run = first_run_values();
  build_seafront();
  camera();
  // First, so that the screens built next find it when they register for rewards.
  screens::add_ads_manager();
  engine::Object& root = engine::world().create("Menu");
  auto& menu = root.add<game::Menu>();
  auto& languages = root.add<game::IdiomaGlobal>();
  Showcase figures = showcase(menu);
  Kit kit("Menu Principal");
  tabs(kit, menu, first_run, languages, figures);
  tutorial(menu);
  damaged_settings_notice();
  screens::build_loading_screen();
  root.add<game::BannerShow>();
}

}  // namespace content
