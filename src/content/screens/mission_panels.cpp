/*
 * Builds the panels of the two mission managers and stores pointers to them in the managers'
 * fields, through which the managers fill in texts and show or hide parts. Each manager gets one
 * canvas holding an offer and its banners as separate objects, so one can be hidden while another
 * shows. An offer is put together in order: offer() makes the heading, the builder adds its own
 * rows, and answers() closes it with the buttons and hides it.
 */
#include "content/screens/mission_panels.h"

#include "content/lang/texts.h"
#include "content/screens/kit.h"
#include "content/screens/select_on_show.h"
#include "engine/scene/object.h"
#include "game/city/missions.h"
#include "game/shell/global_objects.h"

namespace content::screens {

namespace {

constexpr Vec2 kOfferSize{980, 560};
constexpr Vec2 kBannerSize{820, 130};
constexpr Vec2 kRunningSize{560, 150};
constexpr float kBannerHeight = 0.78f;  ///< Fraction of the screen's height.
const engine::Color kWinColor = engine::Color::rgb(0x2f8f4e, 0.95f);
const engine::Color kLoseColor = engine::Color::rgb(0xa8322c, 0.95f);

/// Holds the game still while an offer is shown, so that the pointer is free for its buttons.
class HoldsPlay final : public engine::Component {
  void on_enable() override { hold(true); }
  void on_disable() override { hold(false); }
  // The flag is a single bool and not a count, so the latest panel to open or close decides its
  // value.
  static void hold(bool on) {
    // The hub may not exist, for instance while a scene is being set up or torn down.
    if (game::GlobalObjects::instance) game::GlobalObjects::instance->InHardMenu = on;
  }
};

/// An offer: a panel over the street, hidden until its point is walked into, with accept and decline buttons.
Panel offer(Kit& kit, const char* title, const char* icon) {
  Panel panel = kit.panel({0.5f, 0.42f}, kOfferSize, "Oferta");
  Panel head = panel.row(90);
  ui::Icon& mark = ui::make_icon(head.object(), theme(), icon, 72);
  mark.color = theme().accent;
  // A set width keeps the icon's cell narrow and leaves the rest of the row to the title.
  mark.object().add<ui::LayoutElement>().preferred_width = 90;
  ui::Text& t = ui::make_text(head.object(), theme(), title, theme().title_size);
  t.style.font = ui::FontStyle::Bold;
  lang::translate(t);
  return panel;
}

template <typename Manager>
void answers(Panel& panel, Manager& manager) {
  Panel buttons = panel.row();
  // The click handler keeps a Ref that can be tested, since the button may be pressed after the
  // manager is gone.
  engine::Ref<Manager> ref(&manager);
  ui::Button& accept = buttons.button(
      "Aceitar",
      [ref] {
        if (!ref) return;
        // Accepting calls Ativar and then Fechar, while declining calls Fechar alone, so Fechar
        // must work both with and without a mission just started.
        ref->Ativar();
        ref->Fechar();
      },
      "check", true);
  buttons.button("Agora não", manager, &Manager::Fechar, "close");
  // Gives the accept button the first selection whenever the panel appears.
  panel.object().add<SelectOnShow>().first = &accept.object();
  panel.object().add<HoldsPlay>();
  // Hidden last, after HoldsPlay is in place, so that the panel starts out without holding play.
  panel.object().set_active(false);
}

/// A banner across the upper middle of the screen, hidden until a mission ends.
engine::Object& banner(Kit& kit, const char* text, const char* icon, engine::Color color) {
  ui::Image& back = ui::make_image(kit.canvas(), color, "Aviso");
  back.set_rounded(theme().panel_radius);
  // A banner appears during play, so its background must not catch touches.
  back.raycast_target = false;
  rect_of(back.object()).set_anchor({0.5f, kBannerHeight}, kBannerSize);
  ui::Icon& i = ui::make_icon(back.object(), theme(), icon, 72);
  i.color = theme().text;
  rect_of(i.object()).set_anchor({0, 0.5f}, {100, 100}, {80, 0});
  ui::Text& t = ui::make_text(back.object(), theme(), text, theme().title_size, ui::TextAnchor::MiddleCenter);
  t.style.font = ui::FontStyle::Bold;
  t.shadow = true;
  lang::translate(t);
  // The wide left inset keeps the centred text clear of the icon.
  rect_of(t.object()).stretch({130, 0, 40, 0});
  back.object().set_active(false);
  return back.object();
}

/// A value with an icon before it, in a row of the running panel.
ui::Text& reading(engine::Object& row, const char* icon) {
  ui::Icon& i = ui::make_icon(row, theme(), icon, 56);
  i.color = theme().accent;
  i.object().add<ui::LayoutElement>().preferred_width = 64;
  // Starts empty; the manager writes the value through the pointer it is given.
  ui::Text& t = ui::make_text(row, theme(), "", theme().title_size * 0.8f);
  t.style.font = ui::FontStyle::Bold;
  return t;
}

}  // namespace

void build_delivery_panels(game::MissoesEntrega& delivery) {
  Kit kit("Entregas", 20);
  Panel panel = offer(kit, "Entrega", "local_shipping");
  // Two lines are reserved because the sentence wraps at this width and the layout cannot tell.
  panel.text("Leve a encomenda até o ponto verde. O GPS mostra o caminho.", theme().body_size, 2);
  Panel reward = panel.row(70);
  reward.text("Recompensa", theme().body_size).color = theme().text_dim;
  delivery.ExibirRecompensa = &reward.text("", theme().title_size * 0.8f);
  delivery.ExibirRecompensa->style.font = ui::FontStyle::Bold;
  delivery.ExibirRecompensa->color = theme().accent;
  Panel note = panel.row(60);
  ui::Icon& bike = ui::make_icon(note.object(), theme(), "two_wheeler", 48);
  bike.color = theme().accent;
  bike.object().add<ui::LayoutElement>().preferred_width = 60;
  note.text("Uma moto vem com a entrega.", theme().small_size);
  // The manager gets the whole row, so that icon and sentence show or hide together; it starts
  // hidden.
  delivery.AvisoSeTemVeiculo = &note.object();
  note.object().set_active(false);
  // Called after the other rows, since children stack in the order they are added and the buttons
  // belong at the bottom.
  answers(panel, delivery);
  // Despite the field's name this is the offer panel, not the kit's canvas; hiding the canvas
  // would take the banner with it.
  delivery.canvas = &panel.object();
  delivery.MissaoConcluida = &banner(kit, "Entrega feita!", "payments", kWinColor);
}

void build_kill_panels(game::MissoesMatar& kill) {
  Kit kit("Missoes", 20);
  Panel panel = offer(kit, "Missão", "gps_fixed");
  // The text arrives later, so three lines are reserved for it now.
  kill.ExibirDados = &panel.text("", theme().body_size, 3);
  answers(panel, kill);
  kill.canvas = &panel.object();
  // The running mission: seconds left and kills, at the top of the screen.
  Panel running = kit.panel({0.5f, 1}, kRunningSize, "MissaoAtual");
  // The panel's pivot is its top edge, which this places 36 units below the top of the screen.
  rect_of(running.object()).anchored_position = {0, -36};
  // Fills the panel between its paddings: a padding of 20 would give 150 - 40 = 110.
  Panel row = running.row(kRunningSize.y - 2 * theme().padding);
  kill.TempoRestante = &reading(row.object(), "timer");
  kill.ExibirMortes = &reading(row.object(), "person_off");
  running.object().set_active(false);
  kill.canvasMissao = &running.object();
  kill.MissaoConcluida = &banner(kit, "Missão cumprida!", "payments", kWinColor);
  kill.MissaoFracassada = &banner(kit, "Missão fracassada", "close", kLoseColor);
}

}  // namespace content::screens
