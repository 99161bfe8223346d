#pragma once
// The one advertising manager of a run, and the three small scene components that use it.

#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "game/shell/ad_provider.h"

namespace game {

/// A shop screen that an earned reward pays: `pay` confirms its unlock.
struct RewardTarget {
  engine::Ref<engine::Component> screen;
  std::function<void()> pay;

  bool set() const { return screen && pay; }
  void clear() { *this = {}; }
};

/// Keeps one banner, one interstitial, one rewarded video and one rewarded interstitial loaded through an
/// `AdProvider`, shows them on request, swaps the banner when the scene changes, and pays an earned reward: game
/// cash, or the unlock of the shop screen that registered for it. Survives every scene change.
class AnunciosInitialize final : public engine::Component {
 public:
  static engine::Ref<AnunciosInitialize> instance;

  /// The service behind the manager, a component of the same object.
  AdProvider* provider = nullptr;

  std::string bannerID, interstitialID, rewardedID, bannerIdOnline;
  std::string interstitialRewardedID;  ///< Empty: the rewarded interstitial never loads.
  bool useBanner = true;
  bool Block = false;  ///< Advertisements off.

  // Reward targets, each registered by its screen and cleared on every scene change.
  RewardTarget lojaAcessorios, personagens, veiculosOficina, custom, suspensao, rodas;

  int MinRecompensa = 0, MaxRecompensa = 0;  ///< The cash reward's range, the maximum excluded.
  bool Dinheiro = false;                     ///< The next earned reward pays cash instead of an unlock.
  int scenee = 0;                            ///< Build index of the scene that last got a banner.

  void MostrarInter();
  void MostrarVideo();
  void MostrarInterPremiado();
  void ShowBanner();
  void HideBanner();
  void DestroyBanner();
  void RequestBanner();
  void RequestBannerOnline();
  /// Clears the per-scene state: the banner and every reward target.
  void Limpar();
  /// Pays an earned reward to the first that applies: cash, then the registered screens in a fixed order.
  void Recompensa();
  void OpenAdInspector();
  /// Waits `time` seconds of game time, then runs `action` (if any).
  engine::Routine Wait(float time, std::function<void()> action);

 private:
  void on_load() override;
  void on_start() override;
  void on_destroy() override;
  void LoadScene(int build_index);
  void load_rewarded();
  void load_interstitial();
  void load_rewarded_interstitial();
  void replace_banner(const std::string& unit);

  int scene_listener_ = 0;
};

/// A scene's advertisement buttons: an interstitial, or a rewarded video for cash or for the screen's unlock.
/// Hides the banner when it starts.
class ControlarAd final : public engine::Component {
 public:
  void Inter();
  void Premiado(bool Dinheiro);

 private:
  void on_start() override;
};

/// Shows an interstitial when its scene starts.
class InterShow final : public engine::Component {
  void on_start() override;
};

/// Shows the banner when its scene starts.
class BannerShow final : public engine::Component {
  void on_start() override;
};

}  // namespace game
