/*
 * Puts the pause dialog on a canvas of its own and the menu component on a separate object. The
 * two buttons call that component, which in turn holds the canvas and the button to select first.
 */
#include "content/screens/pause_panel.h"

#include "content/screens/controls_text.h"
#include "content/screens/kit.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/shell/pause_menu.h"

namespace content::screens {

namespace {

constexpr Vec2 kPanelSize{1560, 860};
constexpr int kControlsLines = 13;

}  // namespace

game::PauseMenu& build_pause_panel() {
  auto& menu = engine::world().create("Pausa").add<game::PauseMenu>();
  Kit kit("PausaUI", 40);
  Panel d = kit.dialog("Pausa", kPanelSize);
  fit_controls_text(d.text(kControlsText, theme().small_size, kControlsLines));
  Panel buttons = d.row();
  ui::Button& resume = buttons.button("Continuar", menu, &game::PauseMenu::Close, "play_arrow", true);
  buttons.button("Menu principal", menu, &game::PauseMenu::VoltarMenu, "home");
  menu.Painel = &kit.canvas();
  menu.PrimeiroBotao = &resume.object();
  // Only the canvas is hidden: the menu's own object stays active.
  kit.canvas().set_active(false);
  return menu;
}

}  // namespace content::screens
