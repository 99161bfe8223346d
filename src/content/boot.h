#pragma once
// What the game's two programs share: reading the configuration, registering every scene and template, and
// launching at the intro or in a named scene.

#include <string>
#include <string_view>

namespace content {

struct Options {
  std::string config_file;  ///< A JSON object of settings; empty for none.
  std::string master_url;   ///< Overrides the configuration's master server.
  bool touch = false;       ///< The mouse acts as a finger everywhere.
};

/// Call once after the engine has started. False, with a one-line reason, on a bad configuration.
bool boot(const Options& options, std::string& error);

/// Starts the game at the intro, or straight in the named scene. False for an unknown scene.
bool launch(std::string_view scene = {});

}  // namespace content
