/*
 * Looks up settings in one shared store; a missing key yields a static empty string, so the
 * returned reference stays valid.
 */
#include "game/shell/app_config.h"

namespace game {

const std::string& AppConfig::get(const std::string& key) const {
  static const std::string empty;
  auto it = values_.find(key);
  return it == values_.end() ? empty : it->second;
}

AppConfig& app_config() {
  static AppConfig config;
  return config;
}

}  // namespace game
