/*
 * Builds the in-game display on one canvas and hands its parts to the objects that run them. Small
 * builders create the cash, wanted stars, need bars, death screen and fade, and store pointers to
 * them in the hub or the police component. build_hud then adds the bridge, ties it to the hub and
 * passes both to the builders of the phone, shop, weapon, vehicle and touch parts. What appears
 * only at times starts inactive and is switched on through those stored pointers.
 */
#include "content/screens/hud.h"

#include "content/lang/texts.h"
#include "content/screens/apartment_sale_panel.h"
#include "content/screens/gun_store.h"
#include "content/screens/icon_sprite.h"
#include "content/screens/kit.h"
#include "content/screens/phone.h"
#include "content/screens/touch_layout.h"
#include "content/screens/vehicle_hud.h"
#include "content/screens/weapon_hud.h"
#include "engine/animation/animator.h"
#include "engine/ui/canvas.h"
#include "game/character/health.h"
#include "game/character/status.h"
#include "game/city/policia.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"

namespace content::screens {

namespace {

constexpr float kMargin = 36;  ///< Canvas units between the display and the screen's edge.
constexpr Vec2 kCashSize{440, 110};
constexpr Vec2 kBarSize{520, 64};
constexpr Vec2 kWarningSize{300, 64};
constexpr float kBarTrack = 22;
constexpr Vec2 kPromptSize{300, 96};

const engine::Color kHealthColor = engine::Color::rgb(0xE5534B);
const engine::Color kHungerColor = engine::Color::rgb(0xF2B84B);
const engine::Color kThirstColor = engine::Color::rgb(0x4BB4F2);
const engine::Color kEarnColor = engine::Color::rgb(0x7BD88F);

/// An icon and a text side by side in a small panel.
ui::Text& labelled(engine::Object& panel, const std::string& icon, engine::Color icon_color, float text_size) {
  ui::Icon& i = ui::make_icon(panel, theme(), icon);
  i.color = icon_color;
  // The icon's square takes its side from the panel's height, so the panel must be pinned to its
  // size before this is called.
  float side = rect_of(panel).size_delta.y;
  pin(i.object(), {0, 0.5f}, {side, side}, {theme().spacing, 0});
  ui::Text& t = ui::make_text(panel, theme(), "", text_size, ui::TextAnchor::MiddleRight);
  t.style.font = ui::FontStyle::Bold;
  rect_of(t.object()).stretch({side + theme().spacing, 0, theme().padding, 0});
  return t;
}

/// A need or health bar: an icon, then a track that fills with the value. The bar shows, it is not dragged.
ui::Slider& bar(engine::Object& parent, const std::string& icon, engine::Color color, float max_value, int row) {
  engine::Object& holder = ui::make_element(&parent, icon);
  // Rows count downwards from 0, each one bar height plus half a spacing below the last; with a
  // spacing of 16, row 2 would start 144 units down.
  pin(holder, {0, 1}, kBarSize, {0, -row * (kBarSize.y + theme().spacing * 0.5f)});
  ui::Icon& i = ui::make_icon(holder, theme(), icon, kBarSize.y * 0.8f);
  i.color = color;
  pin(i.object(), {0, 0.5f}, {kBarSize.y, kBarSize.y});
  ui::Slider& s = ui::make_slider(holder, theme(), 0, max_value, max_value);
  rect_of(s.object()).stretch({kBarSize.y + theme().spacing * 0.5f, 0, 0, 0});
  // Three steps make the slider display only: it takes no input, its image lets the pointer
  // through and its handle is hidden. The value is still free to be set from code.
  s.interactable = false;
  s.object().get<ui::Image>()->raycast_target = false;
  s.handle_rect->object().set_active(false);
  if (engine::Object* track = s.object().find("Track")) rect_of(*track).size_delta.y = kBarTrack;
  s.fill_rect->object().get<ui::Image>()->color = color;
  return s;
}

/// A warning beside a bar, shown by the hub while its need is empty.
engine::Object& warning(engine::Object& parent, const std::string& icon, const std::string& text, engine::Color color,
                        int row) {
  ui::Image& panel = ui::make_panel(parent, theme(), icon + " aviso");
  // Uses the same vertical step as bar(), so a warning lines up with the bar of the same row. The
  // backing panel ends one spacing past the bars, and the second spacing leaves a gap beside it.
  pin(panel.object(), {0, 1}, kWarningSize,
      {kBarSize.x + theme().spacing * 2, -row * (kBarSize.y + theme().spacing * 0.5f)});
  ui::Text& t = labelled(panel.object(), icon, color, theme().small_size);
  t.set(text);
  lang::translate(t);
  // labelled() aligns to the right, which suits amounts; a warning's words should start next to
  // their icon.
  t.style.alignment = ui::TextAnchor::MiddleLeft;
  panel.object().set_active(false);
  return panel.object();
}

/// Gives the full-screen fade image the alpha that its animator's curve reads.
class FadeAlpha final : public engine::Component {
 public:
  engine::Ref<engine::Animator> anim;
  engine::Ref<ui::Image> image;

 private:
  void after_frame() override {
    // The clips drive only a parameter named Alpha, not the image itself, so without this copy the
    // fade would run unseen. Only the alpha is touched, which leaves the image's black as it is.
    if (anim && image) image->color.a = anim->get_float("Alpha");
  }
};

/// Black in, a moment held, and out again: the respawn happens while the screen is dark.
std::shared_ptr<const engine::AnimatorController> fade_controller() {
  // Built on the first call and shared afterwards; it is const, so no user of it can alter the
  // fade for another.
  static std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto clear = std::make_shared<engine::AnimationClip>();
    clear->name = "Clear";
    clear->loop = true;
    clear->curve("Alpha").keys = {{0, 0}, {1, 0}};
    auto fade = std::make_shared<engine::AnimationClip>();
    fade->name = "FadeTransit";
    fade->length = 2.2f;
    // Alpha climbs to 1 in the first 0.8 s, stays there until 1.4 s and is back at 0 at 2.2 s,
    // which leaves 0.6 s of full black. The last key has to agree with the clip's length.
    fade->curve("Alpha").keys = {{0, 0}, {0.8f, 1}, {1.4f, 1}, {2.2f, 0}};
    auto c = std::make_shared<engine::AnimatorController>();
    c->add_trigger("FadeTransit");
    c->add_float("Alpha");
    auto& machine = c->add_layer("Base").machine;
    int idle = machine.add_state("Clear", std::shared_ptr<const engine::AnimationClip>(clear));
    int dark = machine.add_state("Fade", std::shared_ptr<const engine::AnimationClip>(fade));
    auto& in = machine.add_transition(idle, dark);
    in.conditions = {{engine::ConditionMode::if_true, "FadeTransit"}};
    // No blend, so that the clip's own curve alone shapes the fade; Clear and the start of the
    // fade both read 0, so the switch does not show.
    in.duration = 0;
    auto& out = machine.add_transition(dark, idle);
    // Needs no trigger: the state returns to Clear once the clip has played through, when its
    // alpha is 0 again.
    out.has_exit_time = true;
    out.exit_time = 1;
    out.duration = 0;
    return c;
  }();
  return shared;
}

void build_fade(Kit& kit, game::GlobalObjects& hub) {
  ui::Image& black = ui::make_image(kit.canvas(), engine::Color{0, 0, 0, 0}, "Fade");
  // The image covers the whole screen even while transparent, so it must not catch the pointer, or
  // the controls beneath it could not be pressed.
  black.raycast_target = false;
  rect_of(black.object()).stretch();
  auto& anim = black.object().add<engine::Animator>();
  anim.set_controller(fade_controller());
  auto& alpha = black.object().add<FadeAlpha>();
  alpha.anim = &anim;
  alpha.image = &black;
  black.object().set_active(false);
  hub.FadeAnim = &anim;
}

void build_money(Kit& kit, game::GlobalObjects& hub) {
  ui::Image& cash = ui::make_panel(kit.canvas(), theme(), "Dinheiro");
  // Anchored to the top right corner, so negative offsets move the panel inwards. It is pinned
  // before labelled() is called, which reads its height.
  pin(cash.object(), {1, 1}, kCashSize, {-kMargin, -kMargin});
  hub.CashTxt = &labelled(cash.object(), "payments", theme().accent, theme().title_size);
  hub.CashTextColor = theme().text;
  // The pop-up hangs under the cash; the hub takes its text when it starts.
  ui::Image& pop_up = ui::make_panel(kit.canvas(), theme(), "CostUI");
  // Takes 70% of the cash panel's width and 75% of its height, 308 by 82.5 units. It hangs below
  // the margin and the cash, 146 units plus one spacing from the top edge.
  pin(pop_up.object(), {1, 1}, {kCashSize.x * 0.7f, kCashSize.y * 0.75f},
      {-kMargin, -kMargin - kCashSize.y - theme().spacing});
  ui::Text& amount = ui::make_text(pop_up.object(), theme(), "", theme().body_size, ui::TextAnchor::MiddleRight);
  amount.style.font = ui::FontStyle::Bold;
  rect_of(amount.object()).stretch({theme().padding, 0, theme().padding, 0});
  hub.CostUI = &pop_up.object();
  hub.CostTextColor = theme().danger;
  hub.EarnTextColor = kEarnColor;
}

void build_bars(Kit& kit, game::GlobalObjects& hub) {
  // A panel behind the bars keeps them readable over a bright sky; the warnings stand beside it.
  float pad = theme().spacing;
  ui::Image& back = ui::make_panel(kit.canvas(), theme(), "Barras");
  // Three bars and three pads high: one pad above, one below, and two gaps of half a pad between
  // the bars. A change to the step in bar() must be matched here.
  pin(back.object(), {0, 1}, {kBarSize.x + 2 * pad, kBarSize.y * 3 + pad * 3}, {kMargin, -kMargin});
  engine::Object& bars = ui::make_element(&back.object(), "Linhas");
  rect_of(bars).stretch({pad, pad, pad, pad});
  hub.HealthUI = &bar(bars, "favorite", kHealthColor, game::HealthCore::kFullHealth, 0);
  hub.HungryUI = &bar(bars, "restaurant", kHungerColor, game::Status::kFull, 1);
  hub.ThirstUI = &bar(bars, "local_drink", kThirstColor, game::Status::kFull, 2);
  // The row numbers repeat those of the hunger and thirst bars above; health, in row 0, has no
  // warning.
  hub.AvisoHungry = &warning(bars, "restaurant", "Com fome!", kHungerColor, 1);
  hub.AvisoThirsty = &warning(bars, "local_drink", "Com sede!", kThirstColor, 2);
}

void build_death_screen(Kit& kit, game::GlobalObjects& hub) {
  ui::Image& shade = ui::make_image(kit.canvas(), engine::Color{0.25f, 0.02f, 0.02f, 0.55f}, "DeathScreen");
  rect_of(shade.object()).stretch();
  ui::Text& title =
      ui::make_text(shade.object(), theme(), "Você morreu", theme().title_size * 1.6f, ui::TextAnchor::MiddleCenter);
  title.style.font = ui::FontStyle::Bold;
  title.shadow = true;
  lang::translate(title);
  pin(title.object(), {0.5f, 0.55f}, {1200, 160});
  // Put together once, when the display is built: the word is translated first and the fee joined
  // to it, so a later change of the fee constant's source needs no change to this text.
  ui::Text& fee = ui::make_text(shade.object(), theme(),
                                lang::tr("Hospital") + ": " + std::to_string(game::HealthCore::kHospitalFee),
                                theme().body_size, ui::TextAnchor::MiddleCenter);
  fee.color = theme().text_dim;
  pin(fee.object(), {0.5f, 0.45f}, {1200, 80});
  shade.object().set_active(false);
  hub.DeathScreenUI = &shade.object();
}

/// The wanted level's stars, left of the cash: a row of five for each level, the level's own stars lit. Shown by the
/// wanted level while the player is wanted.
void build_wanted_stars(Kit& kit, game::GlobalObjects& hub) {
  // Looked for on the hub's own object, so the police component must be added before the display
  // is built; without one, no stars are made.
  auto* police = hub.object().get<game::Policia>();
  if (!police) return;
  constexpr int kStars = 5;
  const float side = kCashSize.y * 0.62f, pad = theme().spacing;
  ui::Image& panel = ui::make_panel(kit.canvas(), theme(), "Procurado");
  pin(panel.object(), {1, 1}, {kStars * side + 2 * pad, kCashSize.y},
      {-kMargin - kCashSize.x - theme().spacing, -kMargin});
  // Each level has a complete row in the same place, so that showing a level means activating one
  // row instead of recolouring stars. Rows are pushed in order, which puts level 1 at index 0 of
  // Wlevels.
  for (int level = 1; level <= kStars; ++level) {
    engine::Object& row = ui::make_element(&panel.object(), "Nivel" + std::to_string(level));
    rect_of(row).stretch({pad, 0, pad, 0});
    for (int k = 0; k < kStars; ++k) {
      // For level 2, k = 0 and 1 get filled stars in the accent colour, and the other three get
      // dim outlines.
      ui::Icon& star = ui::make_icon(row, theme(), k < level ? "star" : "star_border", side);
      star.color = k < level ? theme().accent : theme().text_dim;
      pin(star.object(), {0, 0.5f}, {side, side}, {k * side, 0});
    }
    row.set_active(false);
    police->Wlevels.push_back(&row);
  }
  panel.object().set_active(false);
  police->WantedLevelUI = &panel.object();
}

/// The prompt's picture of what is there, one per kind of spot: a car, the gun shop, a house, something to take up,
/// a motorbike. It stands in for the prompt's plain hand when the icons can be drawn.
void add_interact_icons(engine::Object& prompt, ui::Icon& hand, game::UIManager& bridge) {
  // The order is part of the contract with the code that picks a sprite by kind of spot, so a new
  // icon belongs at the end.
  for (const char* name : {"directions_car", "storefront", "home", "pan_tool", "two_wheeler"})
    bridge.sprites.push_back(icon_sprite(name));
  // The first sprite stands for all of them: if it could not be made, the plain hand stays as the
  // prompt's picture and iconeInteracao is not set here.
  if (!bridge.sprites.front().valid()) return;
  ui::Image& picture = ui::make_image(prompt, theme().accent, "iconeInteracao");
  picture.raycast_target = false;
  picture.preserve_aspect = true;
  pin(picture.object(), {0, 0.5f}, {kPromptSize.y * 0.7f, kPromptSize.y * 0.7f}, {theme().spacing * 1.5f, 0});
  picture.sprite = bridge.sprites.front();
  bridge.iconeInteracao = &picture;
  // Both pictures sit at the prompt's left edge, so the hand is hidden once the other takes its
  // place.
  hand.object().set_active(false);
}

/// The on-foot controls' layer, and the interact prompt that the interaction spots show.
void build_player_ui(Kit& kit, game::UIManager& bridge) {
  engine::Object& layer = ui::make_element(&kit.canvas(), "PlayerUI");
  rect_of(layer).stretch();
  layer.add<ui::CanvasGroup>();
  bridge.PlayerUI = &layer;
  ui::Image& prompt = ui::make_panel(layer, theme(), "btnInteracao");
  pin(prompt.object(), {0.5f, 0.3f}, kPromptSize);
  ui::Icon& icon = ui::make_icon(prompt.object(), theme(), "touch_app", kPromptSize.y * 0.6f);
  icon.color = theme().accent;
  pin(icon.object(), {0, 0.5f}, {kPromptSize.y, kPromptSize.y}, {theme().spacing, 0});
  ui::Text& hint = ui::make_text(prompt.object(), theme(), "F  ·  Y", theme().body_size, ui::TextAnchor::MiddleLeft);
  hint.style.font = ui::FontStyle::Bold;
  rect_of(hint.object()).stretch({kPromptSize.y + theme().spacing * 2, 0, theme().padding, 0});
  prompt.object().set_active(false);
  bridge.btnInteracao = &prompt.object();
  // Comes after the hand icon is made, because that icon is the fallback and is hidden only if the
  // pictures are available.
  add_interact_icons(prompt.object(), icon, bridge);
}

}  // namespace

engine::Object& build_hud(game::GlobalObjects& hub, game::HealthCore* health) {
  Kit kit("HUD", 10);
  build_money(kit, hub);
  build_wanted_stars(kit, hub);
  build_bars(kit, hub);
  build_death_screen(kit, hub);
  build_fade(kit, hub);
  auto& bridge = kit.canvas().add<game::UIManager>();
  // Set before the builders below run: the gun store copies this pointer into each item for sale,
  // and would otherwise copy an unset one.
  bridge.globalObjects = &hub;
  build_player_ui(kit, bridge);
  build_phone(hub, bridge);
  build_gun_store(hub, bridge);
  build_apartment_sale_panel(hub);
  build_weapon_hud(kit.canvas(), hub, bridge);
  build_vehicle_hud(kit.canvas(), bridge);
  build_touch_layout(kit.canvas(), hub, bridge);
  // health may be null, and the display is then built without that link. The death screen is taken
  // from the hub, so build_death_screen must have run by now.
  if (health) {
    health->DeathScreenUI = hub.DeathScreenUI;
    health->GameManager = &hub;
  }
  return kit.canvas();
}

}  // namespace content::screens
