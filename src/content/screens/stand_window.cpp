/*
 * Builds one window that all the stands of the scene share. It has as many rows as the
 * best-stocked stand has articles, and row i buys article i. The rows are counted and the window
 * handed out during the build, so the stands and their articles must exist before it. The store,
 * the input and the cancel handler sit on a separate holder, which stays active while the canvas
 * is hidden.
 */
#include "content/screens/stand_window.h"

#include <algorithm>

#include "content/screens/kit.h"
#include "content/screens/window_input.h"
#include "engine/input/player_input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "engine/ui/event_system.h"
#include "game/character/status.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/global_objects.h"

namespace content::screens {

namespace {

constexpr float kWindowWidth = 1160;
constexpr float kRowHeight = 112;
constexpr float kIconSide = 100;
constexpr float kPriceWidth = 220;
constexpr float kBuyWidth = 300;
constexpr int kSortOrder = 15;  // over the heads-up display, under the pause panel

// Reuses the layout element that an object may already have and adds one otherwise. A flexible
// width of 0 fixes the column; 1 lets it take spare room.
ui::LayoutElement& sized(engine::Object& o, float width, float flexible) {
  auto& e = o.get<ui::LayoutElement>() ? *o.get<ui::LayoutElement>() : o.add<ui::LayoutElement>();
  e.preferred_width = width;
  e.min_width = width;
  e.flexible_width = flexible;
  return e;
}

/// One article's row: its icon on a raised tile, its name, its price beside a coin and the buy button.
game::StatusStoreUI::Row article_row(Panel& list, game::StatusStoreUI& store, int id, engine::Object*& buy_button) {
  Panel row = list.row(kRowHeight);
  // With forced expansion off, spare width goes to the name, the one flexible column; the others
  // keep their 100 + 220 + 300 = 620 units.
  row.object().get<ui::LayoutGroup>()->force_expand_width = false;
  game::StatusStoreUI::Row out;
  out.object = &row.object();

  ui::Image& tile = ui::make_image(row.object(), theme().panel_raised, "Icone");
  tile.set_rounded(theme().control_radius);
  sized(tile.object(), kIconSide, 0);
  ui::Image& icon = ui::make_image(tile.object(), engine::Color{}, "Imagem");
  icon.preserve_aspect = true;
  icon.raycast_target = false;
  icon.object().get<ui::Rect>()->stretch({10, 10, 10, 10});
  out.icon = &icon;

  ui::Text& name = ui::make_text(row.object(), theme(), "", theme().body_size);
  name.style.font = ui::FontStyle::Bold;
  sized(name.object(), 0, 1);
  out.name = &name;

  engine::Object& price = ui::make_element(&row.object(), "Preco");
  sized(price, kPriceWidth, 0);
  ui::Icon& coin = ui::make_icon(price, theme(), "paid", theme().icon_size * 0.8f);
  coin.color = theme().accent;
  coin.object().get<ui::Rect>()->set_anchor({0, 0.5f}, {kIconSide * 0.6f, kIconSide * 0.6f});
  coin.object().get<ui::Rect>()->pivot = {0, 0.5f};
  ui::Text& amount = ui::make_text(price, theme(), "", theme().body_size, ui::TextAnchor::MiddleLeft);
  // The amount starts after the coin: 60 units for its side, then half a spacing.
  amount.object().get<ui::Rect>()->stretch({kIconSide * 0.6f + theme().spacing * 0.5f, 0, 0, 0});
  out.price = &amount;

  ui::Button& buy = row.button(
      "Comprar",
      [ref = engine::Ref<game::StatusStoreUI>(&store), id] {
        if (ref) ref->Buy(id);
      },
      "shopping_cart", true);
  sized(buy.object(), kBuyWidth, 0);
  buy_button = &buy.object();
  return out;
}

/// The most articles any stand of the scene sells: the window has a row for each.
size_t most_articles() {
  // Starts at 1, so a scene with no stands or only empty ones still gets a row, and the first buy
  // button below exists.
  size_t most = 1;
  for (game::StatusStore* stand : engine::world().find_all<game::StatusStore>(true))
    most = std::max(most, stand->itens.size());
  return most;
}

}  // namespace

game::StatusStoreUI& build_stand_window() {
  engine::Object& holder = engine::world().create("Barracas");
  auto& store = holder.add<game::StatusStoreUI>();
  auto& input = holder.add<WindowInput>();

  const size_t rows = most_articles();
  Kit kit("BarracaUI", kSortOrder);
  // Grows with the stock: three articles take 3 × 112 = 336 units and three spacings. The last
  // terms leave room for the gap and the close button.
  const float height = 2 * theme().padding + theme().title_size * 1.5f +
                       static_cast<float>(rows) * (kRowHeight + theme().spacing) + theme().spacing * 2 +
                       theme().control_height;
  // The title is the stand's name, set as the window opens.
  Panel d = kit.dialog("", {kWindowWidth, height});
  // Taken before the rows are added, since they bring texts of their own.
  store.title = d.object().get_in_children<ui::Text>();
  // Full size from the start, because each row writes its button into its own slot.
  std::vector<engine::Object*> buy_buttons(rows, nullptr);
  for (size_t i = 0; i < rows; ++i) store.itens.push_back(article_row(d, store, static_cast<int>(i), buy_buttons[i]));
  d.gap(theme().spacing);
  d.button("Fechar", input, &WindowInput::Close, "close");

  store.canvas = &kit.canvas();
  input.window = &kit.canvas();
  input.first_button = buy_buttons.front();
  auto& cancel = holder.add<game::EventOnCancel>();
  // Cancel and the close button end in the same call, so both ways out give the input back alike.
  cancel.TurnOnCancel.add([ref = engine::Ref<WindowInput>(&input)] {
    if (ref) ref->Close();
  });
  kit.canvas().set_active(false);

  // Each stand gets the same store, so just one stand's articles can be on show at a time.
  for (game::StatusStore* stand : engine::world().find_all<game::StatusStore>(true)) stand->storeUI = &store;
  return store;
}

}  // namespace content::screens
