#pragma once
// The engine's log: leveled lines to standard error and to any number of listeners.

#include <fmt/format.h>

#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Info, Warning, Error };

using LogCallback = std::function<void(LogLevel, std::string_view message)>;

/// Adds a listener for every line; returns an id for remove_log_callback.
int add_log_callback(LogCallback callback);
void remove_log_callback(int id);
/// Lines go to standard error unless silenced (the drive tool keeps stdout clean; tests keep it quiet).
void set_log_to_stderr(bool on);

void log_message(LogLevel level, std::string_view message);

template <typename... A>
void log_info(fmt::format_string<A...> f, A&&... a) {
  log_message(LogLevel::Info, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void log_warning(fmt::format_string<A...> f, A&&... a) {
  log_message(LogLevel::Warning, fmt::format(f, std::forward<A>(a)...));
}
template <typename... A>
void log_error(fmt::format_string<A...> f, A&&... a) {
  log_message(LogLevel::Error, fmt::format(f, std::forward<A>(a)...));
}

}  // namespace engine
