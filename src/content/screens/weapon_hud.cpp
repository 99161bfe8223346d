/*
 * Builds the on-foot weapon displays: the crosshair with its scope and kill mark, the ammunition
 * panel and the weapon wheel. The pictures of the crosshair are computed from small alpha
 * functions and tinted by the images that use them. An animator holds the crosshair's state, and a
 * component on the same object reads that state after each frame to switch the parts and the
 * camera's field of view. The builders leave pointers in the hub, through which the rest of the
 * game reaches the displays; the wheel's buttons call back into the bridge and the hub. The
 * crosshair and the wheel start hidden.
 */
#include "content/screens/weapon_hud.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>

#include "content/screens/icon_sprite.h"
#include "content/screens/kit.h"
#include "engine/animation/animator.h"
#include "engine/render/camera.h"
#include "engine/scene/object.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"

namespace content::screens {

namespace {

constexpr float kMargin = 36;
constexpr Vec2 kCrossSize{88, 88};
constexpr Vec2 kKillMarkSize{110, 110};
constexpr Vec2 kAmmoPanelSize{420, 130};
constexpr float kWheelRadius = 330;  ///< Canvas units from the wheel's centre to each slot.
constexpr float kSlotSize = 190;
constexpr float kScopeFieldOfView = 18;  ///< Degrees while looking through a scope.
constexpr float kKillMarkSeconds = 0.6f;

/// A soft-edged band: 1 within half_width of zero, fading over a pixel or two.
float band(float d, float half_width) { return std::clamp((half_width - std::abs(d)) * 40 + 0.5f, 0.0f, 1.0f); }

// Four ticks around a gap and a dot in the middle.
float cross_alpha(float x, float y) {
  // The larger of the two distances, not the radius, gives the ticks flat outer ends. The two
  // products cannot both be above zero, since one needs x near zero and the other needs it beyond
  // 0.3, so their sum stays within 1. At (0, 0.5) the result is 1; at (0, 0.2) both the ticks and
  // the dot give 0, which is the gap.
  float r = std::max(std::abs(x), std::abs(y));
  float ticks = (band(x, 0.1f) * (std::abs(y) > 0.3f) + band(y, 0.1f) * (std::abs(x) > 0.3f)) * (r < 0.95f);
  float dot = band(std::hypot(x, y), 0.11f);
  return std::max(ticks, dot);
}

float kill_alpha(float x, float y) {
  float r = std::hypot(x, y);
  // The bands follow the two diagonals, where x - y or x + y is zero. The radius test below cuts
  // out the middle, so the mark frames the crosshair's dot: (0.5, 0.5) has radius 0.71 and is
  // drawn, while (0.2, 0.2) has 0.28 and stays clear.
  float arms = std::max(band(x - y, 0.12f), band(x + y, 0.12f));
  return arms * (r > 0.35f && r < 0.95f);
}

// Black outside the lens; a fine reticle with thicker posts inside it.
float scope_alpha(float x, float y) {
  float r = std::hypot(x, y);
  if (r > 0.96f) return 1;
  // The rim darkens from 0 at radius 0.9 to 1 at 0.96, so 0.93 gives 0.5, and it meets the solid
  // outside without a step.
  float edge = std::clamp((r - 0.9f) / 0.06f, 0.0f, 1.0f);
  // Such a thin band never becomes opaque: at its centre it gives 0.004 * 40 + 0.5 = 0.66. The
  // posts are wide enough to reach 1.
  float hairs = std::max(band(x, 0.004f), band(y, 0.004f));
  float posts = std::max(band(x, 0.018f) * (std::abs(y) > 0.45f), band(y, 0.018f) * (std::abs(x) > 0.45f));
  return std::max({edge, hairs, posts * (r < 0.96f)});
}

/// The crosshair's animator: a scope state under "HasScope", and the kill mark that "KMark" shows for a moment.
std::shared_ptr<const engine::AnimatorController> crosshair_controller() {
  // Built on the first call and shared from then on, as a pointer to const, so no user can alter
  // it for the others.
  static std::shared_ptr<const engine::AnimatorController> shared = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    c->add_bool("HasScope");
    c->add_trigger("KMark");
    // The order of the layers matters: CrosshairView reads this one as layer 0 and the kill mark's
    // as layer 1. It also finds the states by name, so a renamed state must be renamed there too.
    auto& scope = c->add_layer("Mira").machine;
    int plain = scope.add_state("Mira", {});
    int lens = scope.add_state("Luneta", {});
    scope.add_transition(plain, lens).when(engine::ConditionMode::if_true, "HasScope").blend(0, true);
    scope.add_transition(lens, plain).when(engine::ConditionMode::if_not, "HasScope").blend(0, true);
    auto& kill = c->add_layer("Abate").machine;
    int none = kill.add_state("Nada", {});
    auto mark = std::make_shared<engine::AnimationClip>();
    mark->name = "KillMark";
    // The clip has no curves and only supplies a duration. The way back has no condition and waits
    // for the clip's end, which keeps the mark up for 0.6 seconds.
    mark->length = kKillMarkSeconds;
    int shown = kill.add_state("KillMark", std::shared_ptr<const engine::AnimationClip>(mark));
    kill.add_transition(none, shown).when(engine::ConditionMode::if_true, "KMark").blend(0, true);
    auto& back = kill.add_transition(shown, none).blend(0, true);
    back.has_exit_time = true;
    back.exit_time = 1;
    return c;
  }();
  return shared;
}

/// Shows the crosshair's parts by its animator's states, and narrows the view while looking through a scope.
class CrosshairView final : public engine::Component {
 public:
  // Set by the builder. Each reference is tested before use, so a missing part is passed over and
  // the others still work.
  engine::Ref<engine::Animator> anim;
  engine::Ref<engine::Object> cross, shade, scope, kill_mark;
  engine::Ref<ui::Rect> lens, bars[2];

 private:
  /// The lens a square as tall as the screen (or as wide, if narrower), the bars beside it.
  void fit_lens() {
    if (!scope || !lens) return;
    engine::Rect area = rect_of(*scope).rect();
    // On an area of 1920 by 1080 the lens is 1080 wide and each bar (1920 - 1080) / 2 + 2 = 422.
    // The extra 2 units overlap the lens so that no seam shows between them.
    float side = std::min(area.w, area.h), bar = std::max(0.0f, (area.w - side) / 2) + 2;
    lens->set_anchor({0.5f, 0.5f}, {side, side});
    for (int k = 0; k < 2; ++k)
      if (bars[k]) {
        // For k = 0 the anchor and pivot are the left edge, for k = 1 the right edge, so both bars
        // grow inwards.
        bars[k]->set_anchor({float(k), 0.5f}, {bar, area.h});
        bars[k]->pivot = {float(k), 0.5f};
      }
  }

  // The component sits on the crosshair's root, not on a part that it switches off, so it keeps
  // running whichever parts are hidden. The lens is fitted again on each scoped frame and so
  // follows a change of screen size.
  void after_frame() override {
    if (!anim) return;
    bool scoped = anim->get_current_state_info(0).is_name("Luneta");
    if (scope) scope->set_active(scoped);
    if (scoped) fit_lens();
    if (cross) cross->set_active(!scoped);
    if (shade) shade->set_active(!scoped);
    if (kill_mark) kill_mark->set_active(anim->get_current_state_info(1).is_name("KillMark"));
    zoom(scoped);
  }
  // Hiding the crosshair while scoped stops the frame updates, so the view has to be widened here
  // or it would stay at 18 degrees.
  void on_disable() override { zoom(false); }
  void zoom(bool scoped) {
    engine::Camera* eye = engine::Camera::main();
    if (!eye) return;
    // Acts only when the state changes. Saving on every scoped frame would store the narrowed 18
    // degrees as the normal view on the second one. Without a main camera the method returns
    // before it updates the flag, so the change is tried again on the next call.
    if (scoped && !zoomed_) {
      normal_fov_ = eye->field_of_view;
      eye->field_of_view = kScopeFieldOfView;
    } else if (!scoped && zoomed_) {
      eye->field_of_view = normal_fov_;
    }
    zoomed_ = scoped;
  }
  bool zoomed_ = false;
  // The initial value is never applied: restoring needs zoomed_ to be set, and that happens only
  // after the camera's own value has been saved here.
  float normal_fov_ = 50;
};

void build_crosshair(engine::Object& canvas, game::GlobalObjects& hub) {
  engine::Object& root = ui::make_element(&canvas, "Crosshair");
  rect_of(root).stretch();
  auto& anim = root.add<engine::Animator>();
  anim.set_controller(crosshair_controller());
  // A dark copy behind keeps the cross readable over a bright wall.
  ui::Image& shade = ui::make_image(root, engine::Color{0, 0, 0, 0.45f}, "Sombra");
  shade.sprite = drawn_sprite(64, engine::Color{1, 1, 1, 1}, cross_alpha);
  shade.raycast_target = false;
  // Eight units larger than the cross, so about four units of shadow show on each side.
  rect_of(shade.object()).set_anchor({0.5f, 0.5f}, kCrossSize + Vec2(8, 8));
  ui::Image& cross = ui::make_image(root, engine::Color{1, 1, 1, 1}, "Cruz");
  cross.sprite = shade.sprite;
  cross.raycast_target = false;
  rect_of(cross.object()).set_anchor({0.5f, 0.5f}, kCrossSize);
  ui::Image& kill = ui::make_image(root, engine::Color::rgb(0xff3b30), "KillMark");
  kill.sprite = drawn_sprite(96, engine::Color{1, 1, 1, 1}, kill_alpha);
  kill.raycast_target = false;
  rect_of(kill.object()).set_anchor({0.5f, 0.5f}, kKillMarkSize);
  // The lens is a square as tall as the screen; black bars fill the sides of a wide one.
  engine::Object& scope = ui::make_element(&root, "Luneta");
  rect_of(scope).stretch();
  // The sprite is white and holds only the alpha; this tint makes it black. The bars use the same
  // tint so that they match the lens.
  ui::Image& lens = ui::make_image(scope, engine::Color{0, 0, 0, 0.97f}, "Lente");
  lens.sprite = drawn_sprite(512, engine::Color{1, 1, 1, 1}, scope_alpha);
  lens.raycast_target = false;
  ui::Image* bars[2];
  for (int side = 0; side < 2; ++side) {
    bars[side] = &ui::make_image(scope, engine::Color{0, 0, 0, 0.97f}, "Faixa");
    bars[side]->raycast_target = false;
  }
  auto& view = root.add<CrosshairView>();
  view.anim = &anim;
  view.cross = &cross.object();
  view.shade = &shade.object();
  view.scope = &scope;
  view.lens = &rect_of(lens.object());
  view.bars[0] = &rect_of(bars[0]->object());
  view.bars[1] = &rect_of(bars[1]->object());
  view.kill_mark = &kill.object();
  // The parts are hidden before the root, so the first activation does not flash the lens or the
  // kill mark before the view has read the animator.
  kill.object().set_active(false);
  scope.set_active(false);
  root.set_active(false);
  hub.Crosshair = &root;
  hub.CrosshairImage = &cross;
}

void build_ammo(engine::Object& canvas, game::GlobalObjects& hub) {
  ui::Image& panel = ui::make_panel(canvas, theme(), "Municao");
  ui::Rect& r = rect_of(panel.object());
  // Bottom left, clear of the vehicle displays at the bottom right.
  r.set_anchor({0, 0}, kAmmoPanelSize, {kMargin, kMargin});
  r.pivot = {0, 0};
  ui::Icon& hand = ui::make_icon(panel.object(), theme(), "front_hand", kAmmoPanelSize.y * 0.55f);
  hand.color = theme().text_dim;
  rect_of(hand.object()).set_anchor({0, 0.5f}, {kAmmoPanelSize.y, kAmmoPanelSize.y}, {kAmmoPanelSize.y * 0.6f, 0});
  ui::Image& gun = ui::make_image(panel.object(), engine::Color{1, 1, 1, 1}, "IconWeaponFind");
  gun.preserve_aspect = true;
  gun.raycast_target = false;
  rect_of(gun.object())
      .set_anchor({0, 0.5f}, {kAmmoPanelSize.x * 0.5f, kAmmoPanelSize.y * 0.8f}, {kAmmoPanelSize.x * 0.28f, 0});
  ui::Text& rounds = ui::make_text(panel.object(), theme(), "", theme().title_size, ui::TextAnchor::MiddleRight);
  rounds.style.font = ui::FontStyle::Bold;
  // The left inset of 420 * 0.5 = 210 keeps the figures in the right half of the panel, however
  // many digits they have.
  rect_of(rounds.object()).stretch({kAmmoPanelSize.x * 0.5f, 0, theme().padding, 0});
  hub.AmmoText = &rounds;
}

void build_wheel(engine::Object& canvas, game::GlobalObjects& hub, game::UIManager& bridge) {
  // A reference into the hub, so each assignment below fills the hub's own wheel.
  game::WeaponWheelUI& wheel = hub.WeaponUI;
  wheel.WeaponWheel = true;
  wheel.Selected = ui::Sprite::rounded();
  wheel.NotSelected = ui::Sprite::ring();
  engine::Object& root = ui::make_element(&canvas, "RodaArmas", {900, 900});
  ui::Image& disc = ui::make_image(root, theme().panel, "Fundo");
  disc.set_rounded(450);
  rect_of(disc.object()).stretch();
  ui::Text& label = ui::make_text(root, theme(), "", theme().title_size, ui::TextAnchor::MiddleCenter);
  label.style.font = ui::FontStyle::Bold;
  // The inner edge of a slot is 330 - 95 = 235 units from the centre, so a label reaching 210 to
  // each side stays clear. The outer edge, at 425, stays inside the disc's radius of 450.
  rect_of(label.object()).set_anchor({0.5f, 0.5f}, {420, 120});
  wheel.WeaponTypeText = &label;
  engine::Ref<game::UIManager> pick(&bridge);
  engine::Ref<game::GlobalObjects> close(&hub);
  for (int k = 0; k < 7; ++k) {
    // Unarmed at the top, then the slots clockwise.
    float a = engine::kPi * 2 * k / 7;
    // Sine for x and cosine for y start the circle at the top and turn it clockwise: slot 0 is at
    // (0, 330) and slot 1, at 51.4 degrees, is at about (258, 206).
    Vec2 at{std::sin(a) * kWheelRadius, std::cos(a) * kWheelRadius};
    ui::Button& slot = ui::make_button(root, theme(), "", k == 0 ? "front_hand" : "");
    rect_of(slot.object()).set_anchor({0.5f, 0.5f}, {kSlotSize, kSlotSize}, at);
    slot.object().name = "Slot" + std::to_string(k);
    auto* ring = slot.object().get<ui::Image>();
    ring->set_rounded(kSlotSize / 2);
    wheel.Slot[k] = ring;
    // The handler outlives this function, so it holds its own copies of the references and of k,
    // and tests the references on each click. The open flag is read after the selection, so
    // T_OpenWheel is called only if the wheel is still open then.
    slot.on_click.add([pick, close, k] {
      if (pick) pick->SelecionarWeapon(k);
      if (close && close->openWeaponWheel) close->T_OpenWheel();
    });
    // Slot 0 keeps the hand icon of its button and gets no weapon picture, so Gun[0] is not set
    // here and code that walks the array must allow for that.
    if (k == 0) continue;
    ui::Image& icon = ui::make_image(slot.object(), engine::Color{1, 1, 1, 1}, "Arma");
    icon.preserve_aspect = true;
    // The picture lies over the button and must let clicks through to it.
    icon.raycast_target = false;
    rect_of(icon.object()).set_anchor({0.5f, 0.5f}, {kSlotSize * 0.9f, kSlotSize * 0.6f});
    wheel.Gun[k] = &icon;
  }
  root.set_active(false);
  wheel.Wheel = &root;
}

}  // namespace

void build_weapon_hud(engine::Object& canvas, game::GlobalObjects& hub, game::UIManager& bridge) {
  build_crosshair(canvas, hub);
  build_ammo(canvas, hub);
  build_wheel(canvas, hub, bridge);
}

}  // namespace content::screens
