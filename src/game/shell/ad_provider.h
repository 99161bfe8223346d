#pragma once
// What the advertising manager asks of an advertising service: start it, load and show each kind of ad, keep one
// banner at the top of the screen, and report an earned reward. A service that reaches a real network, or the
// game's own placeholder cards, stands behind it.

#include <functional>
#include <string>

namespace game {

/// The full-screen kinds; the banner has calls of its own.
enum class AdKind { Interstitial, Rewarded, RewardedInterstitial };

/// What the viewer earned by watching a rewarded ad to the end.
struct AdReward {
  std::string type;
  double amount = 0;
};

class AdProvider {
 public:
  /// `error` is empty on success; `response` describes the ad that was loaded.
  using LoadDone = std::function<void(const std::string& error, const std::string& response)>;

  virtual ~AdProvider() = default;

  virtual void start() = 0;
  /// Loads one ad of a kind for a unit id, replacing the one loaded before; `done` runs on the main thread.
  virtual void load(AdKind kind, const std::string& unit, LoadDone done) = 0;
  virtual bool can_show(AdKind kind) const = 0;
  /// Shows the loaded ad of a kind, which is used up; `rewarded` runs, on the main thread, only when a rewarded
  /// kind has been watched to the end, and `closed` when the ad goes away, rewarded or not.
  virtual void show(AdKind kind, std::function<void(const AdReward&)> rewarded, std::function<void()> closed) = 0;
  virtual void destroy(AdKind kind) = 0;

  /// Replaces the banner by a new one of the standard size at the top of the screen, for a unit id.
  virtual void create_banner(const std::string& unit) = 0;
  virtual void show_banner(bool shown) = 0;
  virtual void destroy_banner() = 0;
  virtual bool has_banner() const = 0;

  /// Opens the service's developer inspector; `closed` gets an empty error when it opened.
  virtual void open_inspector(std::function<void(const std::string& error)> closed) = 0;
};

}  // namespace game
