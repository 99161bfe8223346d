/*
 * Ties the settings to the engine's life: start() fixes the data folder, checks that it can be
 * written to and opens settings.db in it, end_frame() commits what the frame changed, and
 * shutdown() commits the rest and closes. The folder is settled before the settings open, since
 * their path is built from it.
 */
#include "engine/storage/storage_module.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>

#include "engine/core/log.h"
#include "engine/storage/paths.h"
#include "engine/storage/settings.h"

namespace engine {
namespace {

/// Makes the data folder if it is missing and proves that files can be made in it.
bool prepare_data_folder(const std::string& folder, std::string& error) {
  if (folder.empty()) {
    error = "no data folder: neither XDG_DATA_HOME nor HOME is set; name one with --data";
    return false;
  }
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  if (ec) {
    error = fmt::format("cannot create the data folder {}: {}", folder, ec.message());
    return false;
  }
  // The process id keeps two running copies from using the same probe name.
  std::string probe = fmt::format("{}/.write-test-{}", folder, ::getpid());
  int fd = ::open(probe.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
  if (fd < 0) {
    error = fmt::format("cannot write in the data folder {}: {}", folder, std::strerror(errno));
    return false;
  }
  ::close(fd);
  ::unlink(probe.c_str());
  return true;
}

class StorageModule final : public Module {
 public:
  const char* name() const override { return "storage"; }

  bool start(const EngineConfig& config, std::string& error) override {
    // An empty data_dir leaves the slot empty, so data_path() on the next line falls back to the
    // XDG folder.
    set_data_path(config.data_dir);
    const std::string& folder = data_path();
    if (!prepare_data_folder(folder, error)) return false;
    return settings().open(folder + "/settings.db", error);
  }

  // Everything the frame wrote, as one transaction.
  void end_frame() override { settings().save(); }

  void shutdown() override { settings().close(); }
};

}  // namespace

std::unique_ptr<Module> make_storage_module() { return std::make_unique<StorageModule>(); }
}  // namespace engine
