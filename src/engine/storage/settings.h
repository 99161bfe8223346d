#pragma once
// The saved settings: typed values under the game's literal keys, kept in a database in the data folder.
//
// A value that is set reads back at once. What a frame changes is committed as one transaction when the frame
// ends (or at save()), so a purchase that takes the money and records the item is on disk whole or not at all.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace engine {

using SettingValue = std::variant<int, float, std::string>;

/// The key-value store behind every saved setting of the game.
class Settings {
 public:
  Settings();
  ~Settings();
  Settings(const Settings&) = delete;
  Settings& operator=(const Settings&) = delete;

  /// Opens (or creates) the database at path and reads it. A damaged database is moved aside and the settings start
  /// empty (see was_reset). False, with a one-line reason, when the file cannot be opened or created at all.
  bool open(const std::string& path, std::string& error);
  /// Commits what is pending and closes. Until the next open the settings live in memory only.
  void close();
  bool is_open() const { return db_ != nullptr; }

  /// A value of another type than the one asked for reads as the default.
  int get_int(std::string_view key, int default_value = 0) const;
  float get_float(std::string_view key, float default_value = 0.0f) const;
  std::string get_string(std::string_view key, std::string_view default_value = "") const;
  std::optional<SettingValue> get(std::string_view key) const;
  bool has_key(std::string_view key) const;

  void set_int(std::string_view key, int value) { set(key, value); }
  void set_float(std::string_view key, float value) { set(key, value); }
  void set_string(std::string_view key, std::string_view value) { set(key, std::string(value)); }
  void set(std::string_view key, SettingValue value);
  void delete_key(std::string_view key);
  void delete_all();

  /// Commits the pending changes now. On failure (a full disk) the file keeps its last committed state, the
  /// changes stay pending for the next commit, and the reason is in last_error().
  bool save();
  bool has_pending_changes() const { return clear_pending_ || !pending_.empty(); }
  const std::string& last_error() const { return last_error_; }

  /// Every key and value, sorted by key.
  std::vector<std::pair<std::string, SettingValue>> entries() const;

  /// True when the database was found damaged at open and the game started from defaults; reset_message() is a
  /// sentence a screen can show.
  bool was_reset() const { return !reset_message_.empty(); }
  const std::string& reset_message() const { return reset_message_; }

 private:
  struct Database;
  bool open_database(const std::string& path, std::string& error, bool& damaged);
  bool load();
  std::string move_aside(const std::string& path, std::string& error);
  bool commit();

  std::unique_ptr<Database> db_;
  std::map<std::string, SettingValue, std::less<>> values_;
  std::map<std::string, std::optional<SettingValue>, std::less<>> pending_;  ///< Empty: delete the key.
  bool clear_pending_ = false;
  bool failing_ = false;
  std::string last_error_;
  std::string reset_message_;
};

/// The game's saved settings, opened by the storage module in the data folder.
Settings& settings();

}  // namespace engine
