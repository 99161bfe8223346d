/*
 * Builds the touch settings as three picture cards and three on/off switches, all reporting to one
 * ControlesMenu component on the panel. A card sends its index to Selecionar, while a switch sends
 * its new state to the method it was built with. The component also gets references to the card
 * backgrounds and switches, and the two colours for chosen and unchosen cards.
 */
#include "content/screens/controls_menu.h"

#include "content/lang/texts.h"
#include "content/screens/kit.h"
#include "content/screens/touch_layout.h"
#include "engine/scene/object.h"
#include "engine/ui/layout.h"
#include "game/input/scheme_events.h"
#include "game/input/touch_driving.h"
#include "game/shell/button_switch.h"

namespace content::screens {

namespace {

constexpr float kCardsHeight = 270;
constexpr float kPictureSize = 150;

/// A card with a picture over its name that chooses a steering set; returns the card's background, which the
/// settings colour when its set is chosen.
ui::Image& set_card(Panel& row, const char* name, ui::Sprite picture, game::ControlesMenu& menu, int index) {
  // The name serves both as the object's name and as the label's source text, which
  // lang::translate then handles.
  engine::Object& card = ui::make_element(&row.object(), name);
  ui::Image& back = card.add<ui::Image>();
  back.set_rounded(theme().control_radius);
  auto& button = card.add<game::selectableButton>();
  button.target_graphic = &back;
  button.colors = theme().control_colors();
  button.selection_outline = &selection_ring(card);
  button.m_OnClick.add([ref = engine::Ref<game::ControlesMenu>(&menu), index] {
    if (ref) ref->Selecionar(index);
  });
  ui::Image& image = ui::make_image(card, theme().text, "Figura");
  image.sprite = picture;
  image.preserve_aspect = true;
  // The picture takes no pointer hits, so a press on it reaches the card's background behind it.
  image.raycast_target = false;
  // On a card 270 high the picture's centre lies at about 167, so it spans roughly 92 to 242,
  // clear of the label centred at about 43.
  rect_of(image.object()).set_anchor({0.5f, 0.62f}, {kPictureSize, kPictureSize});
  ui::Text& label = ui::make_text(card, theme(), name, theme().body_size, ui::TextAnchor::MiddleCenter);
  label.style.font = ui::FontStyle::Bold;
  lang::translate(label);
  rect_of(label.object()).set_anchor({0.5f, 0.16f}, {300, theme().body_size * 1.5f});
  return back;
}

constexpr float kSwitchWidth = 150;

/// A row with a label and an on/off switch at its end; the switch takes the label as its name.
game::ButtonSwitch& switch_row(Panel& panel, const char* label, game::ControlesMenu& menu,
                               void (game::ControlesMenu::*save)(bool)) {
  Panel row = panel.row();
  row.text(label, theme().body_size).style.alignment = ui::TextAnchor::MiddleLeft;
  engine::Object& sw = ui::make_element(&row.object(), label, {kSwitchWidth, theme().control_height});
  auto& size = sw.add<ui::LayoutElement>();
  // Equal minimum and preferred widths with no flexible share keep the switch at 150, however wide
  // the row is.
  size.preferred_width = size.min_width = kSwitchWidth;
  size.flexible_width = 0;
  ui::Image& picture = sw.add<ui::Image>();
  picture.preserve_aspect = true;
  auto& button = sw.add<ui::Button>();
  button.target_graphic = &picture;
  button.colors = theme().control_colors();
  button.selection_outline = &selection_ring(sw);
  auto& on_off = sw.add<game::ButtonSwitch>();
  // These two symbols carry their own colours, because the state is shown by swapping the sprite.
  on_off.Enabled = icon_sprite("toggle_on", theme().accent, 128);
  on_off.Desabled = icon_sprite("toggle_off", theme().text_dim, 128);
  // The setting to save comes in as a member pointer, so one builder serves all three switches.
  // The Ref is checked at the press, as the component may be gone by then.
  on_off.OnClick.add([ref = engine::Ref<game::ControlesMenu>(&menu), save](bool on) {
    if (ref) (ref.get()->*save)(on);
  });
  return on_off;
}

}  // namespace

game::ControlesMenu& build_controls_menu(Panel& panel) {
  auto& menu = panel.object().add<game::ControlesMenu>();
  menu.Ativo = theme().accent;
  menu.Desativo = theme().control;
  panel.title("Toque");
  panel.text("Como virar o carro e a moto na tela de toque", theme().small_size, 1).color = theme().text_dim;
  Panel cards = panel.row(kCardsHeight);
  // The last argument is the value Selecionar receives: 0 for arrows, 1 for the wheel, 2 for
  // tilting. It must agree with the field that takes the card, or the wrong background would be
  // coloured.
  menu.Setas = &set_card(cards, "Setas", icon_sprite("swap_horiz", engine::Color{1, 1, 1, 1}, 128), menu, 0);
  menu.Volante = &set_card(cards, "Volante", steering_wheel_sprite(), menu, 1);
  menu.Sensor = &set_card(cards, "Inclinar", icon_sprite("screen_rotation", engine::Color{1, 1, 1, 1}, 128), menu, 2);
  // A pad or the keys start on the first set; touch shows no selection.
  panel.object().add<game::SelectOnEnable>().select = &menu.Setas->object();
  panel.gap(theme().spacing);
  menu.AnalogMoto =
      &switch_row(panel, "Analógico na moto, no lugar do grau", menu, &game::ControlesMenu::MudarAnalogMoto);
  menu.Trafego = &switch_row(panel, "Trânsito na cidade", menu, &game::ControlesMenu::AtivarTrafego);
  menu.Sobrevivencia = &switch_row(panel, "Fome e sede", menu, &game::ControlesMenu::AtivarSobrevivencia);
  return menu;
}

}  // namespace content::screens
