#pragma once
// What a headless server process needs from the engine: reading a port from its command line, and stopping the
// frame loop cleanly when the system asks it to end.

#include <cstdint>
#include <optional>
#include <string_view>

namespace engine::net {

/// A port written as a whole decimal number from 1 to 65535; nothing for any other text.
std::optional<uint16_t> parse_port(std::string_view text);

/// From now on SIGINT and SIGTERM ask the frame loop to stop after the current frame instead of ending the process.
void quit_on_stop_signals();
/// True once SIGINT or SIGTERM has arrived since quit_on_stop_signals.
bool stop_signal_received();

}  // namespace engine::net
