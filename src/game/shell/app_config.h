#pragma once
// The configuration that the game is started with: external links and other values that are settings rather
// than rules. Every value is empty unless the configuration file gives it.

#include <map>
#include <string>

namespace game {

class AppConfig {
 public:
  /// The value under a key such as "links.youtube"; empty when not configured.
  const std::string& get(const std::string& key) const;
  void set(std::string key, std::string value) { values_[std::move(key)] = std::move(value); }
  void clear() { values_.clear(); }

 private:
  std::map<std::string, std::string> values_;
};

AppConfig& app_config();

}  // namespace game
