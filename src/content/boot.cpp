/*
 * Turns the start options and an optional JSON file into the game's running configuration, then
 * starts the first scene. Control passes through boot and then launch: boot reads and checks the
 * file, fills the application config, registers the scenes and keeps the options; launch reads
 * those kept options and loads a scene. The two share the file-level state below, so launch has to
 * come after a boot that returned true. Failures come back as a false result, with boot adding a
 * one-line reason.
 */
#include "content/boot.h"

#include <fstream>
#include <nlohmann/json.hpp>

#include "content/scenes/scene_list.h"
#include "engine/core/log.h"
#include "engine/input/input.h"
#include "engine/scene/scene_manager.h"
#include "engine/ui/layout.h"
#include "game/shell/app_config.h"
#include "game/shell/idioma_global.h"
#include "game/shell/menu_config.h"

namespace content {

namespace {
// Set only at the end of a boot that succeeded, so a failed boot can be tried again with other
// options.
bool g_booted = false;
// Kept for launch, which reads the touch setting from here. Before boot it holds the defaults,
// with touch off.
Options g_options;

// Gives false with a reason in `error` when the file can't be opened, isn't valid JSON or doesn't
// hold an object at its top level. On success `error` is left as it was.
bool read_config(const std::string& path, nlohmann::json& out, std::string& error) {
  std::ifstream in(path);
  if (!in) {
    error = "cannot read the configuration " + path;
    return false;
  }
  // The parser reports bad input by throwing; catching it here turns it into the same
  // false-and-reason result as the other failures.
  try {
    out = nlohmann::json::parse(in);
  } catch (const nlohmann::json::parse_error& e) {
    // The byte position lets whoever edits the file find the mistake, as the parser's own message
    // is not passed on.
    error = "the configuration " + path + " is not valid JSON (byte " + std::to_string(e.byte) + ")";
    return false;
  }
  // A valid document can still be an array or a bare number, such as [1, 2], which has no setting
  // names to flatten. `out` already holds that value here, so the caller must not use it after a
  // false result.
  if (!out.is_object()) {
    error = "the configuration " + path + " must be a JSON object of settings";
    return false;
  }
  return true;
}
// Nested objects become dotted keys: {"links": {"youtube": "…"}} gives "links.youtube".
void flatten_into_config(const std::string& prefix, const nlohmann::json& node) {
  // Recurses to any depth. An empty object has no items and so adds no setting.
  for (const auto& [key, value] : node.items()) {
    // At the top level the prefix is empty and the key stands alone, which avoids names with a
    // leading dot.
    std::string name = prefix.empty() ? key : prefix + "." + key;
    // Strings are stored as they are, since dump would wrap them in quotes. Other values are
    // stored as JSON text: true becomes "true", 5 becomes "5", and an array is kept whole under
    // one name, such as "[1,2]".
    if (value.is_object())
      flatten_into_config(name, value);
    else if (value.is_string())
      game::app_config().set(name, value.get<std::string>());
    else
      game::app_config().set(name, value.dump());
  }
}

}  // namespace

// A call after a successful one returns true at once and ignores its options, so new settings do
// not take effect that way. The file is read before anything shared is touched, so a bad one
// leaves the application config as it was.
bool boot(const Options& options, std::string& error) {
  if (g_booted) return true;
  // Starts as an empty object so that a run without a configuration file flattens to no settings
  // at all.
  nlohmann::json config = nlohmann::json::object();
  if (!options.config_file.empty() && !read_config(options.config_file, config, error)) return false;
  // Drops settings from before this boot, so that the result depends only on the file and the
  // options.
  game::app_config().clear();
  flatten_into_config("", config);
  // Has to follow the flattening: set earlier, the value would be overwritten by a "master" entry
  // of the file.
  if (!options.master_url.empty()) game::app_config().set("master", options.master_url);
  register_scenes();
  engine::ui::set_rows_right_to_left(game::IdiomaGlobal::right_to_left);
  // Stored only once the steps above are through, together with the flag, so a failed boot leaves
  // no options behind for launch.
  g_options = options;
  g_booted = true;
  return true;
}

// Relies on boot having registered the scenes and kept the options. The input mode and the
// language are set before any scene is loaded, and the result is that of the scene manager's load.
bool launch(std::string_view scene) {
  // Only ever switches the mode on; without the option the input setting is left as it is.
  if (g_options.touch) engine::input::set_mouse_as_touch(true);
  // Texts built before a scene's language holder loads already speak the saved language.
  game::IdiomaGlobal::IdiomaAtual = game::IdiomaGlobal::saved_language();
  // With no name given, the scene at index 0 is loaded, so the order in which scenes are
  // registered decides where a normal run starts.
  if (scene.empty()) return engine::scenes().load(0);
  // The menu applies the graphics settings; a run that starts elsewhere takes them here.
  game::apply_saved_graphics();
  // The name is handed over unchecked; an unknown one shows up as this call's false result.
  return engine::scenes().load(scene);
}

}  // namespace content
