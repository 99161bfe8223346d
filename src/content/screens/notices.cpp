/*
 * Builds three kinds of notice and ties each to the game component that runs it: the message box,
 * the card shown at a page's first use, and the tips on the loading screen. The message box has to
 * be built first, because a card needs it to show its follow-up hint when it is closed.
 */
#include "content/screens/notices.h"

#include "content/lang/texts.h"
#include "content/screens/kit.h"
#include "game/shell/notices.h"

namespace content::screens {

namespace {

constexpr Vec2 kBoxSize{1180, 120};
constexpr Vec2 kBoxPlace{0.5f, 0.66f};  ///< Below the mission banners, above the touch controls.
constexpr Vec2 kCardSize{600, 430};

const char* const kTips[] = {
    "Dica: fome e sede caem com o tempo. As barracas vendem comida e bebida.",
    "Dica: o GPS do celular marca o caminho até qualquer lugar do mapa.",
    "Dica: se você cair, o hospital mais perto cuida de você por 500.",
    "Dica: os pontos de viagem levam você de um lugar a outro do mapa.",
    "Dica: comprar a mesma arma outra vez traz cinco pentes de munição.",
    "Dica: quem fere gente na rua chama a polícia.",
};

}  // namespace

game::DisativarMensagem& build_message_box() {
  Kit kit("Mensagem", 60);  // over the pages that open during play
  // The component sits on the canvas, apart from the box it points to, so hiding the box does not
  // switch the component off.
  auto& box = kit.canvas().add<game::DisativarMensagem>();
  ui::Image& back = ui::make_panel(kit.canvas(), theme(), "Caixa");
  pin(back.object(), kBoxPlace, kBoxSize);
  back.raycast_target = false;  // a message never takes a touch meant for play
  ui::Text& text = ui::make_text(back.object(), theme(), "", theme().body_size, ui::TextAnchor::MiddleCenter);
  rect_of(text.object()).stretch({theme().padding, 8, theme().padding, 8});
  box.msgbox = &back.object();
  box.msgtext = &text;
  return box;
}

void add_first_use_card(engine::Object& page, const FirstUse& use, game::DisativarMensagem& box) {
  ui::Image& back = ui::make_panel(page, theme(), "AvisoUnico");
  ui::Rect& r = rect_of(back.object());
  // Both anchors share one point, so the card keeps its fixed size instead of stretching with the
  // page.
  r.anchor_min = r.anchor_max = use.anchor;
  r.pivot = use.pivot;
  r.anchored_position = use.offset;
  r.size_delta = kCardSize;
  back.object().add<ui::LayoutElement>().ignore_layout = true;  // beside the page, outside its column
  // Wraps an object that already exists, so the column that Kit::panel would set up is added by
  // hand below.
  Panel card(back.object());
  auto& column = back.object().add<ui::LayoutGroup>();
  column.kind = ui::LayoutKind::Vertical;
  column.padding = {theme().padding, theme().padding, theme().padding, theme().padding};
  column.spacing = theme().spacing;
  column.control_child_width = column.control_child_height = true;
  column.force_expand_width = true;
  // A bold one-line paragraph at body size serves as a heading smaller than Panel::title would
  // give.
  ui::Text& title = card.text(use.title, theme().body_size, 1);
  title.style.font = ui::FontStyle::Bold;
  card.text(use.body, theme().small_size, 4);
  auto& once = back.object().add<game::AvisoUnico>();
  once.idAviso = use.key;
  // The component points at the very object it sits on.
  once.aviso = &back.object();
  // The handler outlives `use`, so it takes its own copy of the hint, and it holds Refs because
  // the card or the box may be gone by then. Each is tested separately, so losing one does not
  // stop the other.
  card.button(
      "Entendi",
      [once = engine::Ref<game::AvisoUnico>(&once), box = engine::Ref<game::DisativarMensagem>(&box), hint = use.hint] {
        if (once) once->ClicouAviso();
        // The hint is translated at the click, in the language in use at that moment.
        if (box) box->ShowMessage(lang::tr(hint));
      },
      "check", true);
}

void add_loading_tips(engine::Object& panel) {
  ui::Text& tip = ui::make_text(panel, theme(), "", theme().body_size, ui::TextAnchor::MiddleCenter);
  tip.object().name = "Dica";
  rect_of(tip.object()).set_anchor({0.5f, 0.2f}, {1500, 110});
  auto& tips = tip.object().add<game::Biblia>();
  tips.Texto = &tip;
  // The tips are looked up here, when the panel is built, and not each time one is shown.
  for (const char* line : kTips) tips.Versiculos.push_back(lang::tr(line));
}

}  // namespace content::screens
