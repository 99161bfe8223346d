#pragma once
// The game's own advertising service: placeholder cards, plainly marked as such, that reach no network.

#include <array>
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"
#include "game/shell/ad_provider.h"

namespace content::screens {

/// A banner strip at the top of the screen and full-screen cards for the interstitial and the rewarded kinds. A
/// rewarded card counts down and pays only when it has been watched to the end; every card closes by its button
/// (mouse, touch, gamepad) or by Escape and the gamepad's cancel button. Each load succeeds at once.
class LocalAds final : public engine::Component, public game::AdProvider {
 public:
  static constexpr float kRewardSeconds = 5;  ///< How long a rewarded card must be watched.

  engine::Ref<engine::Object> banner, card, close_button;
  engine::Ref<engine::ui::Text> card_title, card_text, countdown, close_label;

  void start() override {}
  void load(game::AdKind kind, const std::string& unit, LoadDone done) override;
  bool can_show(game::AdKind kind) const override;
  void show(game::AdKind kind, std::function<void(const game::AdReward&)> rewarded,
            std::function<void()> closed) override;
  void destroy(game::AdKind kind) override;
  void create_banner(const std::string& unit) override;
  void show_banner(bool shown) override;
  void destroy_banner() override;
  bool has_banner() const override { return banner_made_; }
  void open_inspector(std::function<void(const std::string& error)> closed) override;

  /// Closes the card shown; a rewarded one closed before its end pays nothing.
  void Close();
  bool card_shown() const { return card && card->active(); }

 private:
  std::array<bool, 3> loaded_{};
  bool banner_made_ = false;
  game::AdKind shown_kind_ = game::AdKind::Interstitial;
  std::function<void(const game::AdReward&)> rewarded_;
  std::function<void()> closed_;
  float remaining_ = 0;  ///< Seconds of the rewarded card still to watch.

  void on_frame() override;
  void refresh_countdown();
};

/// Builds the advertising manager with the local service, on an object that survives scene loads. A scene that
/// holds it calls this; in later scenes the copy removes itself.
void add_ads_manager();

}  // namespace content::screens
