/*
 * Keeps the settings in memory and mirrors changes to an SQLite table. A set or delete alters
 * values_, which the getters read, and records the same change in pending_; save() has commit()
 * write those changes in one transaction and forgets them only once that has succeeded. With a
 * database, open() has to come first: it loads the whole table, and moves a damaged file aside to
 * begin with an empty one. The maps have no lock, so callers must stay on one thread.
 */
#include "engine/storage/settings.h"

#include <sqlite3.h>

#include <chrono>
#include <filesystem>

#include "engine/core/log.h"

namespace engine {
namespace {

constexpr int kBusyTimeoutMs = 1000;
constexpr const char* kResetMessage = "The saved settings were damaged and have been reset to their defaults.";

/// A statement that is finalised with its owner.
struct Statement {
  sqlite3_stmt* stmt = nullptr;
  Statement() = default;
  Statement(const Statement&) = delete;
  Statement& operator=(const Statement&) = delete;
  ~Statement() { finalize(); }
  void finalize() {
    sqlite3_finalize(stmt);
    stmt = nullptr;
  }
};

bool is_damage(int code) {
  // The low byte is the primary code: the extended code 267 (SQLITE_CORRUPT_VTAB) gives 267 & 0xff
  // = 11, which is SQLITE_CORRUPT.
  int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB || primary == SQLITE_FORMAT;
}

std::string timestamp() {
  std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
}

}  // namespace

struct Settings::Database {
  sqlite3* db = nullptr;
  Statement upsert, remove, clear;
  // The statements are finalised by hand because member destructors run only after this body, and
  // so after sqlite3_close().
  ~Database() {
    // A connection closes only once its statements are gone.
    for (Statement* s : {&upsert, &remove, &clear}) s->finalize();
    sqlite3_close(db);
  }
  Database() = default;
  Database(const Database&) = delete;

  /// Runs SQL that returns no rows; on failure the code is kept in failed_code.
  bool exec(const char* sql) {
    failed_code = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
    return failed_code == SQLITE_OK;
  }
  bool prepare(Statement& s, const char* sql) {
    failed_code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, &s.stmt, nullptr);
    return failed_code == SQLITE_OK;
  }
  /// The first column of the first row of a query, as text.
  std::optional<std::string> scalar(const char* sql) {
    Statement s;
    if (!prepare(s, sql)) return std::nullopt;
    failed_code = sqlite3_step(s.stmt);
    if (failed_code != SQLITE_ROW) return std::nullopt;
    failed_code = SQLITE_OK;
    const unsigned char* text = sqlite3_column_text(s.stmt, 0);
    return std::string(text ? reinterpret_cast<const char*>(text) : "");
  }
  /// Steps a write statement to its end and resets it for the next use.
  bool run(Statement& s) {
    failed_code = sqlite3_step(s.stmt);
    // Reset even after a failure, so that the statement can be bound again when save() is retried.
    sqlite3_reset(s.stmt);
    sqlite3_clear_bindings(s.stmt);
    if (failed_code != SQLITE_DONE) return false;
    failed_code = SQLITE_OK;
    return true;
  }
  std::string message() const { return db ? sqlite3_errmsg(db) : sqlite3_errstr(failed_code); }

  int failed_code = SQLITE_OK;
};

Settings::Settings() = default;
Settings::~Settings() { close(); }

bool Settings::open(const std::string& path, std::string& error) {
  // Commits to the database open so far and empties the maps, so values set before any open() do
  // not carry over into the file.
  close();
  reset_message_.clear();
  bool damaged = false;
  if (open_database(path, error, damaged)) return true;
  if (!damaged) return false;
  // open_database() has let go of its connection by now, so the file is closed before it is
  // renamed.
  std::string aside = move_aside(path, error);
  if (aside.empty()) return false;
  log_warning("the saved settings {} were damaged: kept as {}; starting from defaults", path, aside);
  reset_message_ = kResetMessage;
  return open_database(path, error, damaged);
}

bool Settings::open_database(const std::string& path, std::string& error, bool& damaged) {
  auto db = std::make_unique<Database>();
  int code = sqlite3_open_v2(path.c_str(), &db->db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto failed = [&](int c) {
    damaged = is_damage(c);
    error = fmt::format("cannot open the saved settings {}: {}", path, db->message());
    return false;
  };
  if (code != SQLITE_OK) return failed(code);
  sqlite3_busy_timeout(db->db, kBusyTimeoutMs);
  auto mode = db->scalar("PRAGMA journal_mode=WAL");
  if (!mode) return failed(db->failed_code);
  // A crash never loses a commit in this mode; only a power cut can lose the last few, never half of one.
  if (!db->exec("PRAGMA synchronous=NORMAL")) return failed(db->failed_code);
  // The value column has no type, so SQLite stores each value as it was bound: 3.0f stays a float
  // and does not come back as the integer 3.
  if (!db->exec("CREATE TABLE IF NOT EXISTS settings (key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID"))
    return failed(db->failed_code);
  auto check = db->scalar("PRAGMA quick_check");
  if (!check) return failed(db->failed_code);
  if (*check != "ok") {
    damaged = true;
    error = fmt::format("the saved settings {} are damaged: {}", path, *check);
    return false;
  }
  db_ = std::move(db);
  // load() works on db_, so the connection had to move there first; it is dropped again if a step
  // here fails. CREATE TABLE IF NOT EXISTS leaves an existing table alone, so wrong columns are
  // noticed only when these statements are prepared.
  if (!load() || !db_->prepare(db_->upsert, "INSERT OR REPLACE INTO settings (key, value) VALUES (?1, ?2)") ||
      !db_->prepare(db_->remove, "DELETE FROM settings WHERE key = ?1") ||
      !db_->prepare(db_->clear, "DELETE FROM settings")) {
    // A settings table of another shape is no file of ours either.
    damaged = is_damage(db_->failed_code) || (db_->failed_code & 0xff) == SQLITE_ERROR;
    error = fmt::format("cannot read the saved settings {}: {}", path, db_->message());
    db_.reset();
    values_.clear();
    return false;
  }
  return true;
}

bool Settings::load() {
  Statement s;
  if (!db_->prepare(s, "SELECT key, value FROM settings")) return false;
  int code;
  while ((code = sqlite3_step(s.stmt)) == SQLITE_ROW) {
    // The byte count is taken rather than relying on the closing zero, so keys and texts with zero
    // bytes inside survive.
    std::string key(reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 0)),
                    static_cast<size_t>(sqlite3_column_bytes(s.stmt, 0)));
    switch (sqlite3_column_type(s.stmt, 1)) {
      case SQLITE_INTEGER: values_[key] = static_cast<int>(sqlite3_column_int64(s.stmt, 1)); break;
      case SQLITE_FLOAT: values_[key] = static_cast<float>(sqlite3_column_double(s.stmt, 1)); break;
      case SQLITE_TEXT:
        values_[key] = std::string(reinterpret_cast<const char*>(sqlite3_column_text(s.stmt, 1)),
                                   static_cast<size_t>(sqlite3_column_bytes(s.stmt, 1)));
        break;
      default: break;  // Nothing this store writes; it reads as absent.
    }
  }
  db_->failed_code = code == SQLITE_DONE ? SQLITE_OK : code;
  return code == SQLITE_DONE;
}

std::string Settings::move_aside(const std::string& path, std::string& error) {
  namespace fs = std::filesystem;
  std::string aside = path + ".damaged-" + timestamp();
  std::error_code ec;
  // The stamp counts whole seconds, so a second damaged file within one second gets -2 at the end,
  // and the next -3.
  for (int n = 2; fs::exists(aside, ec); ++n) aside = path + ".damaged-" + timestamp() + "-" + std::to_string(n);
  fs::rename(path, aside, ec);
  if (ec) {
    error = fmt::format("the saved settings {} are damaged and cannot be moved aside: {}", path, ec.message());
    return {};
  }
  // The journal files belong with the database they were written for.
  for (const char* suffix : {"-wal", "-shm"})
    if (fs::exists(path + suffix, ec)) fs::rename(path + suffix, aside + suffix, ec);
  return aside;
}

void Settings::close() {
  if (db_) save();
  db_.reset();
  values_.clear();
  pending_.clear();
  clear_pending_ = false;
  failing_ = false;
  last_error_.clear();
}

std::optional<SettingValue> Settings::get(std::string_view key) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::nullopt;
  return it->second;
}

int Settings::get_int(std::string_view key, int default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  // The variant must hold exactly an int: a stored 2.0f reads as default_value and is not
  // converted. get_float() and get_string() are as strict.
  const int* v = std::get_if<int>(&it->second);
  return v ? *v : default_value;
}

float Settings::get_float(std::string_view key, float default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return default_value;
  const float* v = std::get_if<float>(&it->second);
  return v ? *v : default_value;
}

std::string Settings::get_string(std::string_view key, std::string_view default_value) const {
  auto it = values_.find(key);
  if (it == values_.end()) return std::string(default_value);
  const std::string* v = std::get_if<std::string>(&it->second);
  return v ? *v : std::string(default_value);
}

bool Settings::has_key(std::string_view key) const { return values_.find(key) != values_.end(); }

void Settings::set(std::string_view key, SettingValue value) {
  values_.insert_or_assign(std::string(key), value);
  // One entry per key: setting 5 and then 7 before a commit writes only 7, and a delete after that
  // replaces the 7.
  pending_.insert_or_assign(std::string(key), std::move(value));
}

void Settings::delete_key(std::string_view key) {
  if (auto it = values_.find(key); it != values_.end()) values_.erase(it);
  // Recorded even when the key is not in values_; the empty optional makes commit() run the
  // DELETE.
  pending_.insert_or_assign(std::string(key), std::nullopt);
}

void Settings::delete_all() {
  values_.clear();
  // Earlier changes are moot once the whole table is to be cleared.
  pending_.clear();
  clear_pending_ = true;
}

std::vector<std::pair<std::string, SettingValue>> Settings::entries() const { return {values_.begin(), values_.end()}; }

bool Settings::save() {
  if (!has_pending_changes()) return true;
  if (!db_) {
    // Not opened: the settings live in memory only and there is nothing to write to.
    pending_.clear();
    clear_pending_ = false;
    return true;
  }
  if (commit()) {
    if (failing_) log_info("the saved settings are committed again");
    pending_.clear();
    clear_pending_ = false;
    failing_ = false;
    last_error_.clear();
    return true;
  }
  // The message is read before ROLLBACK, which would replace it with its own result.
  last_error_ = fmt::format("cannot commit the saved settings: {}", db_->message());
  // Autocommit is off only while a transaction is open, so a BEGIN that failed is not rolled back.
  if (!sqlite3_get_autocommit(db_->db)) db_->exec("ROLLBACK");
  // Once per run of failures, not once per frame.
  if (!failing_) log_error("{}; the last committed settings are kept", last_error_);
  failing_ = true;
  return false;
}

bool Settings::commit() {
  Database& db = *db_;
  // Takes the write lock at once, so a busy database fails here and not halfway through the
  // changes.
  if (!db.exec("BEGIN IMMEDIATE")) return false;
  // The clear has to go first, since delete_all() emptied pending_ and what it holds now was set
  // later.
  if (clear_pending_ && !db.run(db.clear)) return false;
  for (const auto& [key, value] : pending_) {
    Statement& s = value ? db.upsert : db.remove;
    // SQLITE_STATIC makes no copy; the text belongs to pending_, which stays untouched until run()
    // has cleared the bindings.
    sqlite3_bind_text(s.stmt, 1, key.data(), static_cast<int>(key.size()), SQLITE_STATIC);
    if (value) {
      if (const int* i = std::get_if<int>(&*value))
        sqlite3_bind_int64(s.stmt, 2, *i);
      else if (const float* f = std::get_if<float>(&*value))
        sqlite3_bind_double(s.stmt, 2, *f);
      else {
        const std::string& text = std::get<std::string>(*value);
        sqlite3_bind_text(s.stmt, 2, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
      }
    }
    if (!db.run(s)) return false;
  }
  return db.exec("COMMIT");
}

Settings& settings() {
  static Settings instance;
  return instance;
}

}  // namespace engine
