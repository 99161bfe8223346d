/*
 * Builds the gun shop as one dialog holding a home page and a hidden page for each slot, with a
 * separate dialog for confirming a swap. Each page is filled from the gun table, one card per gun
 * whose slot matches, and the card carries the component that does the buying. The home page's
 * buttons tell the hub which page to open and the bridge that a submenu is showing. The pages are
 * built before those buttons, since each button keeps a reference to its page.
 */
#include "content/screens/gun_store.h"

#include <string>

#include "content/lang/texts.h"
#include "content/screens/gun_icons.h"
#include "content/screens/kit.h"
#include "content/screens/select_on_show.h"
#include "content/templates/guns.h"
#include "engine/scene/object.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"
#include "game/weapons/gun_store.h"
#include "game/weapons/weapon_slots.h"

namespace content::screens {

namespace {

constexpr Vec2 kStoreSize{1500, 960};
constexpr float kPageHeight = 600;
constexpr float kCardHeight = 150;
constexpr Vec2 kNoticeSize{1000, 480};
const engine::Color kCard = engine::Color::rgb(0xf4efe4);

struct Price {
  const char* template_name;
  int price;
};
// Keyed by template name, which must match the gun table's spelling exactly; gun_price gives 0 for
// a template that has no row here.
constexpr Price kPrices[] = {{"Pistola", 600}, {"Revolver", 900},  {"Escopeta", 1800},      {"Submetralhadora", 2200},
                             {"Fuzil", 3500},  {"Carabina", 3000}, {"RiflePrecisao", 5000}, {"LancaFoguetes", 9000}};

/// What each slot's page is called, by slot.
constexpr const char* kPageTitles[game::kSlotCount] = {"",      "Pistolas",           "Escopetas", "Submetralhadoras",
                                                       "Fuzis", "Rifles de precisão", "Lançadores"};
// Indexed by slot like the titles; slot 0 has no page, so its entry only keeps the others in
// place.
constexpr const char* kPageIcons[game::kSlotCount] = {
    "", "gps_fixed", "grain", "bolt", "military_tech", "center_focus_strong", "rocket_launch"};

// Reuses a layout element that is already there, so the object never gets a second one from here.
// Minimum and preferred height are set alike to keep the layout from squeezing it.
void height_of(engine::Object& o, float h) {
  auto& e = o.get<ui::LayoutElement>() ? *o.get<ui::LayoutElement>() : o.add<ui::LayoutElement>();
  e.preferred_height = e.min_height = h;
}

/// A column inside the store's panel, standing in for the others while it is shown.
Panel page(Panel& store, const char* name) {
  engine::Object& o = ui::make_element(&store.object(), name);
  auto& layout = o.add<ui::LayoutGroup>();
  layout.kind = ui::LayoutKind::Vertical;
  layout.spacing = theme().spacing;
  layout.control_child_width = layout.control_child_height = true;
  layout.force_expand_width = true;
  height_of(o, kPageHeight);
  return Panel(o);
}

/// One gun for sale: its picture, its name (which says when it is carried), its price and the buy button, on a
/// light card so that the name's and the price's colours read.
ui::Button& item_card(Panel& list, const templates::GunRow& gun, game::UIManager& bridge) {
  ui::Image& card = ui::make_image(list.object(), kCard, gun.template_name);
  card.set_rounded(theme().control_radius);
  height_of(card.object(), kCardHeight);
  auto& item = card.object().add<game::ARMsProductID>();
  item.GunName = gun.GunName;
  item.Price = gun_price(gun.template_name.c_str());
  item.SlotID = gun.SlotID;
  item.Item_Prefab = gun.template_name;
  // Copied from the bridge at build time, so the bridge must know its hub before the store is
  // built; build_hud sets it first.
  item.Game_Manager = bridge.globalObjects;
  ui::Image& picture = ui::make_image(card.object(), engine::Color{1, 1, 1, 1}, "Imagem");
  picture.sprite = gun_icon(gun.model);
  picture.preserve_aspect = true;
  picture.raycast_target = false;
  rect_of(picture.object()).set_anchor({0, 0.5f}, {260, kCardHeight - 20}, {150, 0});
  ui::Text& name = ui::make_text(card.object(), theme(), gun.GunName, theme().body_size, ui::TextAnchor::MiddleLeft);
  name.style.font = ui::FontStyle::Bold;
  // Name and price share one column and split the 150 units of height: each is inset by 65 on one
  // side and 10 on the other, which leaves 75 for each. The inset of 420 on the right keeps both
  // clear of the buy button.
  rect_of(name.object()).stretch({300, kCardHeight / 2 - 10, 420, 10});
  item.Text_UI = &name;
  ui::Text& price = ui::make_text(card.object(), theme(), "", theme().body_size, ui::TextAnchor::MiddleLeft);
  rect_of(price.object()).stretch({300, 10, 420, kCardHeight / 2 - 10});
  item.Price_UI = &price;
  ui::Button& buy = ui::make_button(card.object(), theme(), "Comprar", "shopping_cart", true);
  // The label is the same on each card, so the gun's name is added to tell the objects apart.
  buy.object().name = "Comprar " + gun.GunName;
  lang::translate_all(buy.object());
  rect_of(buy.object()).set_anchor({1, 0.5f}, {360, theme().control_height}, {-200, 0});
  // Holds a checked reference instead of a plain pointer, so a click after the item is gone does
  // nothing.
  buy.on_click.add([ref = engine::Ref<game::ARMsProductID>(&item)] {
    if (ref) ref->PurchaseItem();
  });
  return buy;
}

/// The notice that asks before the gun of a slot is swapped for another of its kind.
engine::Object& swap_notice(game::GlobalObjects& hub) {
  Kit kit("AvisoTroca", 45);
  Panel d = kit.dialog("Trocar de arma?", kNoticeSize);
  d.text("Você já carrega uma arma deste tipo. Trocar pela nova? A sua fica para trás.", theme().body_size, 2);
  d.gap(20);
  Panel buttons = d.row();
  engine::Ref<engine::Object> canvas(&kit.canvas());
  engine::Ref<game::GlobalObjects> hub_ref(&hub);
  ui::Button& swap = buttons.button(
      "Trocar",
      [canvas, hub_ref] {
        if (canvas) canvas->set_active(false);
        if (hub_ref) hub_ref->ConfirmarTroca();
      },
      "swap_horiz", true);
  // Cancelling only hides the notice; the hub is not told, and no swap is confirmed.
  buttons.button(
      "Cancelar",
      [canvas] {
        if (canvas) canvas->set_active(false);
      },
      "close");
  kit.canvas().add<SelectOnShow>().first = &swap.object();
  kit.canvas().set_active(false);
  return kit.canvas();
}

}  // namespace

int gun_price(const char* template_name) {
  // Compared as std::string, because comparing the two char pointers would test addresses and not
  // the text.
  for (const Price& p : kPrices)
    if (std::string(p.template_name) == template_name) return p.price;
  return 0;
}

void build_gun_store(game::GlobalObjects& hub, game::UIManager& bridge) {
  Kit kit("LojaDeArmas", 35);
  Panel store = kit.dialog("Loja de Armas", kStoreSize);
  Panel home = page(store, "Inicio");
  hub.GunStoreHomePage = &home.object();
  bridge.main = &home.object();
  // Pages go in by rising slot from 1, so the page of a slot sits at index slot - 1; the home
  // buttons below rely on this, and subMenus gets the same order.
  std::vector<Panel> pages;
  for (int slot = 1; slot < game::kSlotCount; ++slot) {
    Panel p = page(store, kPageTitles[slot]);
    p.title(kPageTitles[slot]);
    ui::Button* first = nullptr;
    for (const templates::GunRow& gun : templates::gun_table())
      if (gun.SlotID == slot) {
        ui::Button& buy = item_card(p, gun, bridge);
        if (!first) first = &buy;
      }
    // A slot without guns still gets its page, which keeps the indices aligned, but there is no
    // button to select on it.
    if (first) p.object().add<SelectOnShow>().first = &first->object();
    p.object().set_active(false);
    bridge.subMenus.push_back(&p.object());
    pages.push_back(p);
  }
  // The home page: a button for each kind of gun, three to a row.
  for (int first = 1; first < game::kSlotCount; first += 3) {
    Panel row = home.row(kCardHeight);
    // Covers slots 1 to 3, then 4 to 6. This inner loop does not test kSlotCount, so the number of
    // gun pages has to stay a multiple of three.
    for (int slot = first; slot < first + 3; ++slot) {
      ui::Button& kind = row.button(
          kPageTitles[slot],
          [hub = engine::Ref<game::GlobalObjects>(&hub), bridge = engine::Ref<game::UIManager>(&bridge),
           to = engine::Ref<engine::Object>(&pages[slot - 1].object())] {
            if (hub) hub->GunStoreButton(to.get());
            if (bridge) bridge->Set_SubMenu(true);
          },
          kPageIcons[slot]);
      if (slot == 1) home.object().add<SelectOnShow>().first = &kind.object();
    }
  }
  store.button("Voltar", bridge, &game::UIManager::m_SairLojaArmas, "arrow_back");
  hub.GunStoreUI = &kit.canvas();
  hub.AvisoPanel = &swap_notice(hub);
  kit.canvas().set_active(false);
}

}  // namespace content::screens
