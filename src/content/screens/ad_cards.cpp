/*
 * Stands in for an advertising service with a banner strip and one full-screen card shared by the
 * interstitial and rewarded kinds. A kind must be loaded before show accepts it, and showing uses
 * that load up. show stores the two callbacks, on_frame counts the rewarded card down and pays,
 * and Close hides the card and reports back. add_ads_manager builds the interface, connects it to
 * LocalAds and gives LocalAds to the game's advertising manager as its provider.
 */
#include "content/screens/ad_cards.h"

#include <fmt/format.h>
#include <cmath>

#include "content/lang/texts.h"
#include "content/screens/kit.h"
#include "content/screens/window_input.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/input/gamepad.h"
#include "engine/input/input.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/shell/anuncios.h"
#include "game/shell/app_config.h"

namespace content::screens {

namespace {

constexpr int kSortOrder = 60;        // over every other screen: the card stands in for the service's own window
constexpr Vec2 kBannerSize{640, 84};  // top centre, clear of the corners' displays and the menus' tabs
constexpr Vec2 kCardSize{1100, 620};
constexpr int kRewardMin = 150, kRewardMax = 301;  // cash for a watched card, the maximum excluded
const engine::Color kPlaceholderStripe = engine::Color::rgb(0x3A4456, 0.92f);

// The kind's numeric value indexes the three load flags, and open_inspector reads them as
// interstitial, rewarded and rewarded interstitial. Reordering the enum would mix up that report,
// and a fourth kind would need a larger array.
size_t index_of(game::AdKind kind) { return static_cast<size_t>(kind); }

std::string unit_or(const char* key, const char* fallback) {
  const std::string& configured = game::app_config().get(key);
  return configured.empty() ? fallback : configured;
}

// Tests for the press in this frame, so a button still held from an earlier screen does not close
// the card.
bool cancel_pressed() {
  if (engine::input::keyboard().was_pressed_this_frame("escape")) return true;
  for (engine::input::Gamepad* pad : engine::input::gamepads())
    if (pad->was_pressed_this_frame(engine::input::GamepadButton::East)) return true;
  return false;
}

engine::Object& build_banner(Kit& kit) {
  Panel strip = kit.panel({0.5f, 1}, kBannerSize, "Banner");
  rect_of(strip.object()).anchored_position = {0, -8};
  strip.object().get<ui::Image>()->color = kPlaceholderStripe;
  // The strip lets pointer presses through to whatever lies beneath it.
  strip.object().get<ui::Image>()->raycast_target = false;
  ui::Text& t = strip.text("ESPAÇO PUBLICITÁRIO · EXEMPLO", theme().small_size);
  t.style.alignment = ui::TextAnchor::MiddleCenter;
  t.color = theme().text_dim;
  return strip.object();
}

}  // namespace

// The done callback runs before load returns, so the caller must have its own state ready by then.
void LocalAds::load(game::AdKind kind, const std::string& unit, LoadDone done) {
  loaded_[index_of(kind)] = true;
  if (done) done("", "local placeholder for unit \"" + unit + "\"");
}

// A loaded kind is refused while a card is up, because the card, its callbacks and its countdown
// exist once and a second show would overwrite them.
bool LocalAds::can_show(game::AdKind kind) const { return loaded_[index_of(kind)] && !card_shown(); }

void LocalAds::destroy(game::AdKind kind) { loaded_[index_of(kind)] = false; }

void LocalAds::show(game::AdKind kind, std::function<void(const game::AdReward&)> rewarded,
                    std::function<void()> closed) {
  // A refused show calls neither callback, so a caller waiting for closed should ask can_show
  // first.
  if (!can_show(kind) || !card) return;
  loaded_[index_of(kind)] = false;
  shown_kind_ = kind;
  rewarded_ = std::move(rewarded);
  closed_ = std::move(closed);
  // Zero means nothing is left to watch, so on_frame does not count or pay for an interstitial.
  remaining_ = kind == game::AdKind::Interstitial ? 0 : kRewardSeconds;
  if (card_title)
    card_title->set(
        lang::tr(kind == game::AdKind::Interstitial ? "ANÚNCIO DE EXEMPLO" : "ANÚNCIO PREMIADO DE EXEMPLO"));
  if (card_text)
    card_text->set(lang::tr(kind == game::AdKind::Interstitial
                                ? "Este espaço recebe os anúncios do jogo. Nenhum anúncio real é carregado."
                                : "Assista até o fim para receber a recompensa. Nenhum anúncio real é carregado."));
  refresh_countdown();
  card->set_active(true);
}

void LocalAds::refresh_countdown() {
  const bool watching = remaining_ > 0;
  if (countdown) {
    countdown->object().set_active(shown_kind_ != game::AdKind::Interstitial);
    // Rounding up keeps the number above zero until the reward is due: 4.2 seconds left reads 5,
    // and 0.3 reads 1. The format string is translated at run time, hence fmt::runtime.
    countdown->set(
        watching ? fmt::format(fmt::runtime(lang::tr("Recompensa em {} s")), static_cast<int>(std::ceil(remaining_)))
                 : lang::tr("Recompensa recebida!"));
  }
  if (close_label) close_label->set(lang::tr(watching ? "Pular sem recompensa" : "Fechar"));
}

void LocalAds::Close() {
  // The button and the cancel keys can both ask to close in one frame; the second request ends
  // here, so closed runs once.
  if (!card_shown()) return;
  rewarded_ = nullptr;
  remaining_ = 0;
  card->set_active(false);
  // The callback is moved out and the member cleared before the call, so a callback that shows
  // another card can store a new one without losing it.
  auto closed = std::move(closed_);
  closed_ = nullptr;
  if (closed) closed();
}

void LocalAds::on_frame() {
  if (!card_shown()) return;
  if (remaining_ > 0) {
    // Game time may stand still while the card is up: count real time.
    remaining_ -= engine::time().unscaled_delta;
    if (remaining_ <= 0) {
      remaining_ = 0;
      // Emptying the member first limits the payment to one per card. The card stays up after
      // paying, so the reward comes before the closed callback.
      auto pay = std::move(rewarded_);
      rewarded_ = nullptr;
      if (pay) pay(game::AdReward{"coins", 1});
    }
    refresh_countdown();
  }
  if (cancel_pressed()) Close();
}

void LocalAds::create_banner(const std::string& unit) {
  engine::log_info("Banner placeholder for unit \"{}\"", unit);
  banner_made_ = true;
  show_banner(true);
}

void LocalAds::show_banner(bool shown) {
  // Asking for the banner before create_banner, or after destroy_banner, keeps it hidden.
  if (banner) banner->set_active(shown && banner_made_);
}

void LocalAds::destroy_banner() {
  banner_made_ = false;
  show_banner(false);
}

void LocalAds::open_inspector(std::function<void(const std::string& error)> closed) {
  engine::log_info("Local ads: interstitial {}, rewarded {}, rewarded interstitial {}, banner {}",
                   loaded_[0] ? "loaded" : "empty", loaded_[1] ? "loaded" : "empty", loaded_[2] ? "loaded" : "empty",
                   banner_made_ ? "made" : "none");
  if (closed) closed("");
}

void add_ads_manager() {
  engine::Object& root = engine::world().create("Anuncios");
  auto& ads = root.add<LocalAds>();
  Kit kit("AnunciosUI", kSortOrder);
  kit.canvas().set_parent(&root, false);
  ads.banner = &build_banner(kit);
  ads.banner->set_active(false);

  engine::Object& card = ui::make_image(kit.canvas(), engine::Color::rgb(0x000000, 0.8f), "Card").object();
  rect_of(card).stretch();
  Panel d = kit.panel({0.5f, 0.5f}, kCardSize, "Window");
  // The window becomes a child of the dark backdrop, so switching the backdrop on or off takes the
  // window with it, and card_shown needs to look at one object.
  d.object().set_parent(&card, false);
  ads.card_title = &d.title("");
  ads.card_text = &d.text("", 0, 2);
  ads.countdown = &d.text("", theme().title_size);
  d.gap(theme().spacing);
  auto& input = root.add<WindowInput>();
  ui::Button& close = d.button("Fechar", ads, &LocalAds::Close, "close", true);
  ads.close_button = &close.object();
  if (engine::Object* label = close.object().find("Label")) ads.close_label = label->get<ui::Text>();
  ads.card = &card;
  input.window = &card;
  input.first_button = &close.object();
  input.freeze_time = true;
  // Hidden last, once its controls are wired; an active card would count as shown and make
  // can_show refuse.
  card.set_active(false);

  auto& manager = root.add<game::AnunciosInitialize>();
  manager.provider = &ads;
  manager.bannerID = unit_or("ads.banner", "local-banner");
  manager.interstitialID = unit_or("ads.interstitial", "local-interstitial");
  manager.rewardedID = unit_or("ads.rewarded", "local-rewarded");
  manager.bannerIdOnline = unit_or("ads.banner_online", "local-banner-online");
  // Unlike the other units this one has no local fallback, so an unset key passes on as an empty
  // id.
  manager.interstitialRewardedID = game::app_config().get("ads.rewarded_interstitial");
  manager.MinRecompensa = kRewardMin;
  manager.MaxRecompensa = kRewardMax;
}

}  // namespace content::screens
