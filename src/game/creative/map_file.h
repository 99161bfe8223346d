#pragma once
// The creative map's text file: one value a line, twenty lines for each placed object and its parent, and the
// names and paths of the map files in the data folder.

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace game::creative {

/// The file prefix of the player's own maps, and of the maps imported from the shipped set.
inline constexpr std::string_view kOwnPrefix = "MapZKR_";
inline constexpr std::string_view kImportKind = "Import";
inline constexpr std::string_view kExtension = ".txt";
/// The last line of every map file; never read.
inline constexpr std::string_view kEndMarker = "54 65 78 74 75 72 61 73 69 6e 72 75 6e 74 69 6d 65";
/// The saved setting naming the map to edit: "/" + kind + "MapZKR_" + name.
inline constexpr const char* kFileKey = "File";
/// The longest map name, in bytes, so that every file made from it fits a file name.
inline constexpr size_t kMaxNameBytes = 100;

/// One placed object and its parent, as the file keeps them.
struct MapRecord {
  std::string object;  ///< The catalogue template's name.
  engine::Vec3 object_position{0}, object_euler{0};
  std::string parent;  ///< Template name, " (", counter, ")".
  engine::Vec3 parent_position{0}, parent_euler{0}, parent_scale{1};
};

/// What a read found: the sound records, and one line for each part that could not be used.
struct MapReading {
  std::vector<MapRecord> records;
  std::vector<std::string> problems;
  bool skipped() const { return !problems.empty(); }
};

/// A real number in the general format with at most 7 significant digits and the device's decimal separator.
std::string format_number(float value);
/// A finite number written with "." or "," as its separator, blanks around it allowed; false for anything else.
bool parse_number(std::string_view text, float& out);

/// The whole file for these records.
std::string write_map(const std::vector<MapRecord>& records);
/// Every whole record with finite numbers; the count on the first line bounds the records read but is never used
/// to reserve memory. An empty text is an empty map.
MapReading read_map(std::string_view text);

/// Empty when a map name can be used; otherwise the reason to show the player.
std::string check_map_name(std::string_view name);
/// The "File" value for a map: "/" + kind + "MapZKR_" + name.
std::string file_setting(std::string_view name, std::string_view kind);
/// The map file's path in the data folder for a "File" value (any ".txt" at its end dropped first), or empty when
/// the value is not one the maps menu makes: that keeps a stored value from reaching outside the data folder.
std::string map_path(std::string_view file_value);
/// Where a map with skipped records is copied before its first save: beside it, under a name no list shows.
std::string aside_path(const std::string& map_file);

}  // namespace game::creative
