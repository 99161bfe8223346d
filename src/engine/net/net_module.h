#pragma once
// The network's place in the frame: messages in at the frame's start, state and messages out at its end.

#include <memory>

#include "engine/core/module.h"
#include "engine/net/network_manager.h"

namespace engine::net {

/// The process's network manager; idle until the game starts a server, a host or a client on it.
NetworkManager& network();

}  // namespace engine::net

namespace engine {
std::unique_ptr<Module> make_net_module();
}  // namespace engine
