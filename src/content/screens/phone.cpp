/*
 * Builds two canvases: the phone, with a home page and a camera page that take turns on it, and
 * the browser, which has a higher sort order. The builder stores the canvases and pages in the
 * hub, and the buttons reach back to the hub and the bridge through references tested at each
 * press. The camera page has to be built before the home page, whose camera button captures it.
 * Both canvases and the camera page start hidden.
 */
#include "content/screens/phone.h"

#include "content/screens/kit.h"
#include "content/screens/select_on_show.h"
#include "engine/scene/object.h"
#include "game/city/gps.h"
#include "game/shell/anuncios.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"

namespace content::screens {

namespace {

constexpr Vec2 kDeviceSize{520, 880};
// A share of the screen's width and height, counted from the bottom left.
constexpr Vec2 kDeviceCorner{0.97f, 0.06f};
constexpr float kBezel = 22;
constexpr float kAppHeight = 100;  ///< Canvas units: a home-page button.
constexpr Vec2 kBrowserSize{1500, 720};

const engine::Color kWallpaperSky = engine::Color::rgb(0x2a86c8);
const engine::Color kWallpaperSea = engine::Color::rgb(0x12507a);
const engine::Color kWallpaperSun = engine::Color::rgb(0xffc25a);
constexpr float kHorizon = 0.3f;  ///< Share of the screen's height under the horizon.

// Turns a method into a button handler. The reference is tested at the press and not at the build,
// so a handler whose target is gone does nothing.
template <typename T>
std::function<void()> call(T& target, void (T::*method)()) {
  return [ref = engine::Ref<T>(&target), method] {
    if (ref) (ref.operator->()->*method)();
  };
}

/// A seaside wallpaper: sky, the sun low over the horizon, and the sea.
void wallpaper(engine::Object& screen) {
  auto layer = [&](engine::Color color, const char* name) -> ui::Image& {
    ui::Image& image = ui::make_image(screen, color, name);
    // The layers are only a picture, so they take no pointer hits from the page.
    image.raycast_target = false;
    return image;
  };
  ui::Image& sky = layer(kWallpaperSky, "Ceu");
  sky.set_rounded(theme().control_radius);
  rect_of(sky.object()).stretch();
  ui::Image& sun = layer(kWallpaperSun, "Sol");
  // A radius of 60 is half the 120-unit side, which makes the square a disc. The sea is made after
  // it, to lie over the part below the horizon.
  sun.set_rounded(60);
  rect_of(sun.object()).set_anchor({0.7f, kHorizon}, {120, 120});
  ui::Image& sea = layer(kWallpaperSea, "Mar");
  sea.set_rounded(theme().control_radius);
  ui::Rect& r = rect_of(sea.object());
  r.anchor_min = {0, 0};
  r.anchor_max = {1, kHorizon};
  // With the anchors apart and no extra size, the sea is exactly the span between them: the full
  // width and the lowest 0.3 of the screen, about 251 of its 836 units.
  r.size_delta = {0, 0};
}

/// The status line: the clock and the signal.
void status_bar(Panel& screen) {
  Panel bar = screen.row(56);
  ui::Text& clock = bar.text("14:32", theme().small_size);
  clock.style.font = ui::FontStyle::Bold;
  clock.style.alignment = ui::TextAnchor::MiddleLeft;
  ui::Text& signal = bar.text("4G", theme().small_size);
  signal.style.alignment = ui::TextAnchor::MiddleRight;
}

/// The home page: the device in the hand, its apps and its back button.
engine::Object& home_page(Kit& kit, game::GlobalObjects& hub, game::UIManager& bridge, engine::Object& camera) {
  Panel device = kit.panel(kDeviceCorner, kDeviceSize, "HomePage");
  auto* frame = device.object().get<ui::Image>();
  frame->color = engine::Color::rgb(0x0b0d10, 0.97f);
  engine::Object& screen = ui::make_element(&device.object(), "Tela");
  // Keeps the device panel's own layout from placing the screen, so that the stretch below holds:
  // 520 × 880 less a bezel of 22 on each side leaves 476 × 836.
  screen.add<ui::LayoutElement>().ignore_layout = true;
  rect_of(screen).stretch({kBezel, kBezel, kBezel, kBezel});
  wallpaper(screen);
  engine::Object& apps_holder = ui::make_element(&screen, "Apps");
  rect_of(apps_holder).stretch({theme().spacing, theme().spacing, theme().spacing, theme().spacing});
  auto& column = apps_holder.add<ui::LayoutGroup>();
  column.kind = ui::LayoutKind::Vertical;
  column.spacing = theme().spacing;
  // The column sizes its children from their layout elements; the button heights set at the end of
  // this function depend on it.
  column.control_child_width = column.control_child_height = true;
  column.force_expand_width = true;
  Panel apps(apps_holder);
  status_bar(apps);
  apps.gap(theme().spacing);
  // Each reference is tested by itself, so the pages still swap if the hub is gone.
  ui::Button& camera_app = apps.button(
      "Câmera",
      [hub = engine::Ref<game::GlobalObjects>(&hub), home = engine::Ref<engine::Object>(&device.object()),
       camera = engine::Ref<engine::Object>(&camera)] {
        if (hub) hub->TurnOnCamera();
        if (home) home->set_active(false);
        if (camera) camera->set_active(true);
      },
      "photo_camera", true);
  // The type is named because it cannot be deduced: the object would give GlobalObjects and the
  // method HubCore.
  apps.button("Internet", call<game::HubCore>(hub, &game::HubCore::InternetTurnOn), "public", true);
  apps.button(
      "GPS",
      [] {
        // Looked up at each press, so a map made after the phone is found too; with none, the
        // press does nothing.
        if (game::MapaGps* gps = game::MapaGps::find()) gps->Abrir();
      },
      "map", true);
  apps.button(
      "Ganhar dinheiro",
      [ad = engine::Ref<game::ControlarAd>(hub.object().get<game::ControlarAd>())] {
        if (ad) ad->Premiado(true);
      },
      "paid", true);
  apps.gap(theme().spacing);
  apps.button("Voltar", call(bridge, &game::UIManager::VoltarCelular), "arrow_back");
  // The phone is a small screen: its buttons are a little lower than the theme's, so that every app fits.
  for (engine::Object* child : apps_holder.children()) {
    auto* e = child->get<ui::LayoutElement>();
    // Needs both a layout element and a button, so the status line and the gaps keep their
    // heights. The five buttons take 5 × 100 = 500 units.
    if (e && child->get<ui::Button>()) e->preferred_height = e->min_height = kAppHeight;
  }
  device.object().add<SelectOnShow>().first = &camera_app.object();
  return device.object();
}

/// The camera page: what the lens sees fills the screen; a bar at the bottom turns the lens round or goes back.
engine::Object& camera_page(Kit& kit, game::UIManager& bridge) {
  engine::Object& page = ui::make_element(&kit.canvas(), "CameraPage");
  rect_of(page).stretch();
  Panel bar = kit.panel({0.5f, 0.04f}, {980, 220}, "Barra");
  // The kit makes the bar on the canvas; under the page it shows and hides with it. The page fills
  // the canvas, so the bar's anchor still means the same place.
  bar.object().set_parent(&page, false);
  Panel buttons = bar.row();
  ui::Button& flip =
      buttons.button("Trocar câmera", call(bridge, &game::UIManager::MudarCamCelular), "switch_camera", true);
  page.add<SelectOnShow>().first = &flip.object();
  buttons.button("Voltar", call(bridge, &game::UIManager::VoltarCelular), "arrow_back");
  page.set_active(false);
  return page;
}

/// The internet page: the town's news site in a browser, over the game until it is closed.
engine::Object& internet_page(game::GlobalObjects& hub) {
  Kit kit("Internet", 30);
  Panel browser = kit.dialog("www.orla.com.br", kBrowserSize);
  browser.text("Orla Hoje", theme().title_size * 0.8f, 1).style.font = ui::FontStyle::Bold;
  browser.text("Sol o dia todo na orla: máxima de 31 °C e mar calmo para o banho.", theme().body_size, 1);
  browser.text("Loja de armas da cidade amplia o estoque: pistolas, escopetas e rifles com munição em dobro.",
               theme().body_size, 2);
  browser.text("Campinho do morro recebe a final do torneio de bairro neste domingo.", theme().body_size, 1);
  browser.gap(20);
  engine::Object* canvas = &kit.canvas();
  ui::Button& close = browser.button(
      "Fechar",
      [canvas = engine::Ref<engine::Object>(canvas), hub = engine::Ref<game::GlobalObjects>(&hub)] {
        if (canvas) canvas->set_active(false);
        // The button hides the canvas itself, so it must also clear the hub's modal flag, which
        // would otherwise stay set after the page closes.
        if (hub) hub->InHardMenu = false;
      },
      "close");
  canvas->add<SelectOnShow>().first = &close.object();
  canvas->set_active(false);
  return *canvas;
}

}  // namespace

void build_phone(game::GlobalObjects& hub, game::UIManager& bridge) {
  Kit kit("Celular", 15);
  hub.PhoneUI = &kit.canvas();
  // Built first because the home page's camera button keeps a reference to it.
  engine::Object& camera = camera_page(kit, bridge);
  hub.HomePage = &home_page(kit, hub, bridge, camera);
  hub.SidePages = {&camera};
  hub.InternetUI = &internet_page(hub);
  // The home page stays active under the hidden canvas, while the camera page is off by itself, so
  // turning on the canvas alone shows the home page.
  kit.canvas().set_active(false);
}

}  // namespace content::screens
