/*
 * Parses a port strictly, digit by digit, and turns SIGINT and SIGTERM into a flag that the frame
 * loop can poll.
 */
#include "engine/net/batch.h"

#include <csignal>

namespace engine::net {

namespace {
volatile std::sig_atomic_t g_stop = 0;
void on_stop_signal(int) { g_stop = 1; }
}  // namespace

std::optional<uint16_t> parse_port(std::string_view text) {
  // Five digits at most keep value within 99999, so the sum cannot overflow before the range
  // check; "70000" fails there.
  if (text.empty() || text.size() > 5) return std::nullopt;
  uint32_t value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + static_cast<uint32_t>(c - '0');
  }
  if (value < 1 || value > 65535) return std::nullopt;
  return static_cast<uint16_t>(value);
}

void quit_on_stop_signals() {
  g_stop = 0;
  struct sigaction action {};
  action.sa_handler = on_stop_signal;
  sigemptyset(&action.sa_mask);
  sigaction(SIGINT, &action, nullptr);
  sigaction(SIGTERM, &action, nullptr);
}

bool stop_signal_received() { return g_stop != 0; }

}  // namespace engine::net
