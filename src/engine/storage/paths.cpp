/*
 * Works out the data and assets folders and keeps the installation's identifier. Each folder sits
 * in a static slot that the setters overwrite and the getters fill on first use, so a path set
 * after a getter has run still takes effect. The identifier is cached together with the folder it
 * was read from.
 */
#include "engine/storage/paths.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <random>

#include "engine/core/log.h"
#include "engine/storage/files.h"

#ifndef ORLA_ASSETS_DIR
#define ORLA_ASSETS_DIR "assets"
#endif

namespace engine {
namespace fs = std::filesystem;

namespace {

std::string home_folder() {
  // An empty HOME counts as unset, and the user database is asked instead.
  if (const char* home = std::getenv("HOME"); home && *home) return home;
  if (const passwd* entry = ::getpwuid(::getuid()); entry && entry->pw_dir) return entry->pw_dir;
  return {};
}

std::string& data_slot() {
  static std::string path;
  return path;
}

std::string& assets_slot() {
  static std::string path;
  return path;
}

std::string installed_assets() {
  std::error_code ec;
  fs::path program = fs::read_symlink("/proc/self/exe", ec);
  if (ec) return {};
  // A program at /usr/bin/orla gives /usr/bin/../share/orla/assets, which canonical() below turns
  // into /usr/share/orla/assets.
  fs::path candidate = program.parent_path() / ".." / "share" / "orla" / "assets";
  if (!fs::is_directory(candidate, ec)) return {};
  return fs::canonical(candidate, ec).string();
}

bool is_identifier(const std::string& text) {
  return text.size() == 32 && text.find_first_not_of("0123456789abcdef") == std::string::npos;
}

std::string new_identifier() {
  // Not the game's seeded random source: two installations must not share an identifier.
  std::random_device entropy;
  std::string id;
  // Each draw is padded to 8 digits, so 0x2a gives 0000002a and four draws give the 32 that
  // is_identifier() demands.
  for (int i = 0; i < 4; ++i) id += fmt::format("{:08x}", entropy());
  return id;
}

std::string load_or_make_identifier(const std::string& file) {
  if (auto text = read_file(file)) {
    std::string id = text->substr(0, text->find_first_of(" \r\n"));
    if (is_identifier(id)) return id;
  }
  std::string id = new_identifier();
  std::string error;
  if (AtomicFile::create(file, id + "\n", &error)) return id;
  // Another process may have made one first; that one wins.
  if (auto text = read_file(file); text && is_identifier(text->substr(0, 32))) return text->substr(0, 32);
  // Reached when the file holds something that is no identifier, or could not be created; in the
  // first case the content is replaced.
  if (!AtomicFile::write(file, id + "\n", &error))
    log_warning("the device identifier cannot be kept ({}); it lasts for this run only", error);
  return id;
}

}  // namespace

std::string xdg_data_path() {
  // The XDG rules ignore a relative XDG_DATA_HOME.
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg && xdg[0] == '/') return (fs::path(xdg) / "orla").string();
  std::string home = home_folder();
  if (home.empty()) return {};
  return (fs::path(home) / ".local" / "share" / "orla").string();
}

const std::string& data_path() {
  std::string& path = data_slot();
  if (path.empty()) path = xdg_data_path();
  return path;
}

void set_data_path(std::string path) {
  if (!path.empty()) {
    std::error_code ec;
    fs::path absolute = fs::absolute(path, ec);
    // For /srv/a/../b/ this gives /srv/b/, and the loop below drops the last slash.
    if (!ec) path = absolute.lexically_normal().string();
    while (path.size() > 1 && path.back() == '/') path.pop_back();
  }
  data_slot() = std::move(path);
}

const std::string& assets_path() {
  std::string& path = assets_slot();
  if (path.empty()) path = installed_assets();
  if (path.empty()) path = ORLA_ASSETS_DIR;
  return path;
}

void set_assets_path(std::string path) { assets_slot() = std::move(path); }

const std::string& device_unique_identifier() {
  static std::string folder, id;
  // set_data_path() may have changed the folder since the last call, and another folder has its
  // own identifier.
  if (id.empty() || folder != data_path()) {
    folder = data_path();
    id = load_or_make_identifier((fs::path(folder) / "device_id").string());
  }
  return id;
}

}  // namespace engine
