/*
 * Builds the sale panel at the right edge of the screen and leaves it hidden, with its name,
 * description and price empty. The hub receives the panel and those three texts, so it can fill
 * them and show the panel without searching for it.
 */
#include "content/screens/apartment_sale_panel.h"

#include "content/screens/kit.h"
#include "engine/scene/object.h"
#include "game/shell/global_objects.h"

namespace content::screens {

namespace {

constexpr Vec2 kPanelSize{720, 660};

}  // namespace

void build_apartment_sale_panel(game::GlobalObjects& hub) {
  Kit kit("VendaApartamento", 20);
  Panel panel = kit.panel({0.97f, 0.5f}, kPanelSize, "ApartmentSaleUI");
  ui::Text& heading = panel.text("À VENDA", theme().small_size, 1);
  heading.style.font = ui::FontStyle::Bold;
  heading.color = theme().accent;
  hub.ApartmentName = &panel.title("");
  hub.ApartmentDescription = &panel.text("", theme().small_size, 3);
  hub.ApartmentDescription->color = theme().text_dim;
  Panel price = panel.row();
  // Without forced expansion the coin keeps the fixed width set below, and the price, the one
  // flexible element, takes the rest of the row.
  price.object().get<ui::LayoutGroup>()->force_expand_width = false;
  ui::Icon& coin = ui::make_icon(price.object(), theme(), "payments");
  coin.color = theme().accent;
  auto& coin_size = coin.object().add<ui::LayoutElement>();
  coin_size.preferred_width = coin_size.min_width = theme().control_height;
  hub.ApartmentCost = &ui::make_text(price.object(), theme(), "", theme().title_size, ui::TextAnchor::MiddleLeft);
  hub.ApartmentCost->style.font = ui::FontStyle::Bold;
  hub.ApartmentCost->object().add<ui::LayoutElement>().flexible_width = 1;
  panel.gap(theme().spacing);
  ui::Text& how = panel.text("F  ·  Y   Comprar", theme().body_size, 1);
  how.style.font = ui::FontStyle::Bold;
  // Tells the player that a balance equal to the price is not enough.
  panel.text("É preciso ter mais que o preço.", theme().small_size, 1).color = theme().text_dim;
  panel.object().set_active(false);
  hub.ApartmentSaleUI = &panel.object();
}

}  // namespace content::screens
