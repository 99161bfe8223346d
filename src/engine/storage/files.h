#pragma once
// Files in the data folder: written whole or not at all, so a crash or a full disk never leaves half a file.

#include <optional>
#include <string>
#include <string_view>

namespace engine {

/// Replaces a file atomically: the bytes go to a temporary name beside it, are synced, and are renamed over it.
struct AtomicFile {
  /// False, with the reason in error when given, if anything failed; the old content is then left as it was.
  static bool write(const std::string& path, std::string_view bytes, std::string* error = nullptr);
  /// The same for a new file only: false when the file already exists, which is then left alone.
  static bool create(const std::string& path, std::string_view bytes, std::string* error = nullptr);
};

/// The whole content of a file, or nothing when it cannot be read.
std::optional<std::string> read_file(const std::string& path);

}  // namespace engine
