#pragma once
// Where the game keeps what it saves, and where the shipped assets lie.

#include <string>

namespace engine {

/// The folder for saved settings and files: EngineConfig::data_dir when given, else $XDG_DATA_HOME/orla, else
/// ~/.local/share/orla.
const std::string& data_path();
/// The folder the XDG rules give, whatever the configuration says.
std::string xdg_data_path();
/// Chosen by the storage module when it starts; an empty path goes back to the XDG folder.
void set_data_path(std::string path);

/// The shipped assets: an installed share/orla/assets beside the program, else the source tree's assets folder.
const std::string& assets_path();
void set_assets_path(std::string path);

/// A random identifier of this installation (32 hex digits), made the first time it is asked for and then kept in
/// the data folder.
const std::string& device_unique_identifier();

}  // namespace engine
