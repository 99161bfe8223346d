/*
 * Writes each line to standard error, unless silenced, and then passes it to the listeners in the
 * order they were added, on the caller's thread.
 */
#include "engine/core/log.h"

#include <cstdio>
#include <vector>

namespace engine {
namespace {

struct Listener {
  int id;
  LogCallback callback;
};

// Built on first use, so listeners can be added during static initialisation.
std::vector<Listener>& listeners() {
  static std::vector<Listener> all;
  return all;
}
bool g_to_stderr = true;
int g_next_id = 1;

}  // namespace

int add_log_callback(LogCallback callback) {
  listeners().push_back({g_next_id, std::move(callback)});
  return g_next_id++;
}

void remove_log_callback(int id) {
  std::erase_if(listeners(), [id](const Listener& l) { return l.id == id; });
}

void set_log_to_stderr(bool on) { g_to_stderr = on; }

void log_message(LogLevel level, std::string_view message) {
  if (g_to_stderr) {
    const char* tag = level == LogLevel::Info ? "" : level == LogLevel::Warning ? "warning: " : "error: ";
    // A string_view need not end in a null character, so its length goes in as the precision.
    std::fprintf(stderr, "%s%.*s\n", tag, static_cast<int>(message.size()), message.data());
  }
  // A copy, so that a listener may add or remove listeners.
  auto current = listeners();
  for (auto& l : current) l.callback(level, message);
}

}  // namespace engine
