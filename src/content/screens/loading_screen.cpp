/*
 * Assembles a full-screen panel of background, shade, progress text, spinner and tips, and points
 * the loader component's fields at the parts it drives. The loader sits on the canvas and only the
 * panel is switched off, so the loader stays active while nothing shows. The canvas order of 100
 * puts it above the message box at 60.
 */
#include "content/screens/loading_screen.h"

#include "content/lang/texts.h"
#include "content/screens/kit.h"
#include "content/screens/notices.h"
#include "game/shell/carregar.h"

namespace content::screens {

void build_loading_screen() {
  Kit kit("Carregar", 100);
  auto& loader = kit.canvas().add<game::Carregar>();
  // The panel is the loader's first child.
  engine::Object& panel = ui::make_element(&kit.canvas(), "Painel");
  panel.get<ui::Rect>()->stretch();
  ui::Image& back = ui::make_image(panel, engine::Color::rgb(0x0b1018), "Fundo");
  back.object().get<ui::Rect>()->stretch();
  back.preserve_aspect = false;
  loader.Fundo = &back;
  ui::Image& shade = ui::make_image(panel, engine::Color{0, 0, 0, 0.35f}, "Sombra");
  shade.object().get<ui::Rect>()->set_anchor({0.5f, 0.0f}, {4000, 240});
  ui::Text& progress = ui::make_text(panel, theme(), "Carregando", theme().title_size, ui::TextAnchor::MiddleLeft);
  lang::translate(progress);
  progress.object().get<ui::Rect>()->set_anchor({0.08f, 0.08f}, {900, 100});
  // With the pivot on its left edge, the text starts at 8% of the width instead of being centred
  // there.
  progress.object().get<ui::Rect>()->pivot = {0, 0.5f};
  loader.TextoProgresso = &progress;
  ui::Icon& spinner = ui::make_icon(panel, theme(), "autorenew", 90);
  spinner.color = theme().accent;
  spinner.object().get<ui::Rect>()->set_anchor({0.92f, 0.08f}, {100, 100});
  loader.BoladeCarregamento = &spinner.object();
  add_loading_tips(panel);
  panel.set_active(false);
}

}  // namespace content::screens
