/*
 * Ties one process-wide manager, created on first use, to the frame loop. A stop signal becomes a
 * quit request before the poll, so that frame still handles its messages; shutdown stops the
 * manager.
 */
#include "engine/net/net_module.h"

#include "engine/core/display.h"
#include "engine/net/batch.h"

namespace engine::net {

NetworkManager& network() {
  static NetworkManager manager;
  return manager;
}

namespace {

class NetModule final : public Module {
 public:
  const char* name() const override { return "net"; }
  void begin_frame() override {
    if (stop_signal_received()) display().quit_requested = true;
    network().poll();
  }
  void end_frame() override { network().flush(); }
  void shutdown() override { network().stop(); }
};

}  // namespace

}  // namespace engine::net

namespace engine {
std::unique_ptr<Module> make_net_module() { return std::make_unique<net::NetModule>(); }
}  // namespace engine
