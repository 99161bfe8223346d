/*
 * Runs a cycle of loading, showing and reloading ads on one instance that outlives its scene, and
 * pays the rewards. on_load claims the shared instance, on_start requests the first ads, and the
 * show methods request a replacement once an ad is spent. An earned video ends in Recompensa,
 * which reads the Dinheiro flag and the targets that were set beforehand. The small components at
 * the end reach the manager through instance and do nothing while it is null.
 */
#include "game/shell/anuncios.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/object.h"
#include "engine/scene/scene_manager.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "game/shell/saved_keys.h"

namespace game {

engine::Ref<AnunciosInitialize> AnunciosInitialize::instance;

void AnunciosInitialize::on_load() {
  // A second copy destroys itself here, before it takes the instance or adds a listener. An
  // instance already being destroyed does not count, so a newcomer can take its place.
  if (instance && instance.get() != this && !instance->object().destroying()) {
    engine::world().destroy(object());
    return;
  }
  instance = this;
  engine::scenes().keep_across_loads(object());
  scene_listener_ =
      engine::scenes().scene_loaded.add([ref = engine::Ref<AnunciosInitialize>(this)](engine::Scene& s, auto) {
        if (ref) ref->LoadScene(s.build_index());
      });
}

void AnunciosInitialize::on_destroy() {
  // Zero means no listener was added, as in a rejected duplicate; the check below likewise keeps a
  // duplicate's end from clearing the real instance.
  if (scene_listener_) engine::scenes().scene_loaded.remove(scene_listener_);
  if (instance == this) instance = nullptr;
}

void AnunciosInitialize::on_start() {
  if (Block || !provider) return;
  provider->start();
  load_rewarded();
  load_interstitial();
  load_rewarded_interstitial();
  if (useBanner) RequestBanner();
}

void AnunciosInitialize::LoadScene(int build_index) {
  // With scenee at its initial 0, a scene of index 0 gets no banner here and relies on on_start;
  // going from 0 to 2 requests one and stores 2.
  if (build_index == scenee || !useBanner || Block) return;
  scenee = build_index;
  RequestBanner();
}

void AnunciosInitialize::replace_banner(const std::string& unit) {
  if (!provider) return;
  provider->destroy_banner();
  provider->create_banner(unit);
}

void AnunciosInitialize::RequestBanner() { replace_banner(bannerID); }
void AnunciosInitialize::RequestBannerOnline() { replace_banner(bannerIdOnline); }

void AnunciosInitialize::ShowBanner() {
  if (provider && provider->has_banner()) provider->show_banner(true);
}

void AnunciosInitialize::HideBanner() {
  if (provider && provider->has_banner()) provider->show_banner(false);
}

void AnunciosInitialize::DestroyBanner() {
  if (provider) provider->destroy_banner();
}

// The three load helpers expect a non-null provider, which on_start and the show methods check
// first. A failed load is logged, not retried here.
void AnunciosInitialize::load_rewarded() {
  provider->destroy(AdKind::Rewarded);
  provider->load(AdKind::Rewarded, rewardedID, [](const std::string& error, const std::string&) {
    if (!error.empty()) engine::log_error("RewardedAd failed to load {}", error);
  });
}

void AnunciosInitialize::load_interstitial() {
  provider->destroy(AdKind::Interstitial);
  provider->load(AdKind::Interstitial, interstitialID, [](const std::string& error, const std::string&) {
    if (!error.empty()) engine::log_error("InterstitialAd failed to load {}", error);
  });
}

void AnunciosInitialize::load_rewarded_interstitial() {
  provider->destroy(AdKind::RewardedInterstitial);
  // The old ad is already dropped at this point, so an id emptied during the run also retires an
  // ad loaded earlier.
  if (interstitialRewardedID.empty()) return;
  engine::log_info("Loading the rewarded interstitial ad.");
  provider->load(AdKind::RewardedInterstitial, interstitialRewardedID,
                 [](const std::string& error, const std::string& response) {
                   if (!error.empty())
                     engine::log_error("rewarded interstitial ad failed to load an ad with error : {}", error);
                   else
                     engine::log_info("Rewarded interstitial ad loaded with response : {}", response);
                 });
}

void AnunciosInitialize::MostrarInter() {
  if (Block || !provider) return;
  if (provider->can_show(AdKind::Interstitial))
    provider->show(AdKind::Interstitial, nullptr, nullptr);
  else
    engine::log_error("Interstitial ad is not ready yet.");
  // Runs in both cases: after a show it replaces the spent ad, and when none was ready it is the
  // retry.
  start_routine(Wait(1, [this] { load_interstitial(); }));
}

void AnunciosInitialize::MostrarVideo() {
  if (!provider || !provider->can_show(AdKind::Rewarded)) return;
  // Shared because the two callbacks are separate closures: once the reward has been reported, the
  // close callback sees true and skips a second load, which would destroy the ad just requested.
  auto earned = std::make_shared<bool>(false);
  engine::Ref<AnunciosInitialize> ref = this;
  provider->show(
      AdKind::Rewarded,
      [ref, earned](const AdReward&) {
        if (!ref) return;
        *earned = true;
        ref->load_rewarded();
        ref->Recompensa();
      },
      // A video closed before its end is used up all the same: load the next one, or the button stays dead.
      [ref, earned] {
        if (ref && !*earned) ref->load_rewarded();
      });
}

void AnunciosInitialize::MostrarInterPremiado() {
  if (!provider || !provider->can_show(AdKind::RewardedInterstitial)) return;
  auto earned = std::make_shared<bool>(false);
  engine::Ref<AnunciosInitialize> ref = this;
  provider->show(
      AdKind::RewardedInterstitial,
      [ref, earned](const AdReward& r) {
        if (!ref) return;
        *earned = true;
        ref->load_rewarded_interstitial();
        engine::log_info("Rewarded interstitial ad rewarded the user. Type: {}, amount: {}.", r.type, r.amount);
      },
      [ref, earned] {
        if (ref && !*earned) ref->load_rewarded_interstitial();
      });
}

void AnunciosInitialize::Recompensa() {
  if (Dinheiro) {
    auto& settings = engine::settings();
    // Adds in 64 bits and caps before narrowing: 2147483600 saved plus a reward of 100 makes
    // 2147483700, stored as 2147483647.
    long long paid = static_cast<long long>(settings.get_int(keys::kDinheiroCash, 0)) +
                     engine::random().range(MinRecompensa, MaxRecompensa);
    settings.set_int(keys::kDinheiroCash, static_cast<int>(std::min<long long>(paid, INT32_MAX)));
    settings.save();
    Dinheiro = false;
    return;
  }
  // At most one target is paid, so the order decides when several are set: with custom and rodas
  // both registered, only custom is paid.
  for (RewardTarget* target : {&veiculosOficina, &custom, &suspensao, &rodas, &lojaAcessorios, &personagens}) {
    if (!target->set()) continue;
    target->pay();
    return;
  }
}

// Carregar::Cena calls this only after finding the requested scene, so a refused change keeps the
// banner and the registrations.
void AnunciosInitialize::Limpar() {
  DestroyBanner();
  for (RewardTarget* target : {&lojaAcessorios, &personagens, &veiculosOficina, &custom, &suspensao, &rodas})
    target->clear();
}

void AnunciosInitialize::OpenAdInspector() {
  engine::log_info("Opening Ad inspector.");
  if (!provider) return;
  provider->open_inspector([](const std::string& error) {
    if (!error.empty())
      engine::log_error("Ad inspector failed to open with error: {}", error);
    else
      engine::log_info("Ad inspector opened successfully.");
  });
}

// Both parameters are taken by value, so the coroutine keeps its own action across the wait after
// the caller's temporary is gone.
engine::Routine AnunciosInitialize::Wait(float time, std::function<void()> action) {
  co_await engine::wait_seconds(time);
  if (action) action();
}

void ControlarAd::on_start() {
  if (AnunciosInitialize::instance) AnunciosInitialize::instance->HideBanner();
}

void ControlarAd::Inter() {
  if (AnunciosInitialize::instance) AnunciosInitialize::instance->MostrarInter();
}

void ControlarAd::Premiado(bool Dinheiro) {
  if (!AnunciosInitialize::instance) return;
  // Must precede the video, since Recompensa reads the flag when the reward arrives.
  AnunciosInitialize::instance->Dinheiro = Dinheiro;
  AnunciosInitialize::instance->MostrarVideo();
}

void InterShow::on_start() {
  if (AnunciosInitialize::instance) AnunciosInitialize::instance->MostrarInter();
}

void BannerShow::on_start() {
  if (AnunciosInitialize::instance) AnunciosInitialize::instance->ShowBanner();
}

}  // namespace game
