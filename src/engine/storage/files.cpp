#include "engine/storage/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/log.h"

namespace engine {
namespace {

bool fail(std::string* error, std::string why) {
  if (error) *error = std::move(why);
  return false;
}

std::string folder_of(const std::string& path) {
  std::filesystem::path p(path);
  return p.has_parent_path() ? p.parent_path().string() : std::string(".");
}

bool write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n < 0) {
      if (errno == EINTR) continue;
      return false;
    }
    bytes.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

/// Writes the bytes to a fresh temporary file beside path and syncs it; returns its name, or empty on failure.
std::string write_temporary(const std::string& path, std::string_view bytes, std::string* error) {
  static std::atomic<unsigned> counter{0};
  std::string temp = fmt::format("{}.tmp-{}-{}", path, ::getpid(), counter++);
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0644);
  if (fd < 0) {
    fail(error, fmt::format("cannot write {}: {}", path, std::strerror(errno)));
    return {};
  }
  bool ok = write_all(fd, bytes) && ::fsync(fd) == 0;
  int cause = errno;
  if (::close(fd) != 0 && ok) {
    ok = false;
    cause = errno;
  }
  if (!ok) {
    ::unlink(temp.c_str());
    fail(error, fmt::format("cannot write {}: {}", path, std::strerror(cause)));
    return {};
  }
  return temp;
}

// The new name is durable only once the folder itself is synced. The content is already in place by then, so a
// failure here is worth a warning but is not a failed write.
void sync_folder(const std::string& path) {
  std::string folder = folder_of(path);
  int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0 || ::fsync(fd) != 0) log_warning("cannot sync the folder {}: {}", folder, std::strerror(errno));
  if (fd >= 0) ::close(fd);
}

}  // namespace

bool AtomicFile::write(const std::string& path, std::string_view bytes, std::string* error) {
  std::string temp = write_temporary(path, bytes, error);
  if (temp.empty()) return false;
  if (::rename(temp.c_str(), path.c_str()) != 0) {
    int cause = errno;
    ::unlink(temp.c_str());
    return fail(error, fmt::format("cannot replace {}: {}", path, std::strerror(cause)));
  }
  sync_folder(path);
  return true;
}

bool AtomicFile::create(const std::string& path, std::string_view bytes, std::string* error) {
  std::string temp = write_temporary(path, bytes, error);
  if (temp.empty()) return false;
  // A hard link fails when the name is taken, so two processes racing to create the file cannot both win.
  bool linked = ::link(temp.c_str(), path.c_str()) == 0;
  int cause = errno;
  ::unlink(temp.c_str());
  if (!linked) return fail(error, fmt::format("cannot create {}: {}", path, std::strerror(cause)));
  sync_folder(path);
  return true;
}

std::optional<std::string> read_file(const std::string& path) {
  std::error_code ec;
  if (std::filesystem::is_directory(path, ec)) return std::nullopt;
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::ostringstream content;
  content << in.rdbuf();
  if (in.bad()) return std::nullopt;
  return std::move(content).str();
}

}  // namespace engine
