#pragma once
// The network manager: runs this process as a server, a client or both (host), spawns networked objects, decides
// which connection sees which object (ownership and match), carries remote calls and sends state changes.
// poll() belongs at the start of a frame and flush() at its end.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/net/remote_call.h"
#include "engine/net/transport.h"

namespace engine::net {

/// How a process makes and removes the objects that the layer spawns.
struct SpawnHooks {
  /// Makes an object from a template; null when the name is unknown.
  std::function<Object*(const std::string& template_name, const Vec3& position, const Quat& rotation)> make;
  std::function<void(Object&)> destroy;
};

/// Settings of the manager.
struct NetworkConfig {
  TransportConfig transport;
  /// Template of the player object made for every connection; empty: none.
  std::string player_template;
};

/// What the manager reports to the game.
struct NetworkEvents {
  std::function<void(uint32_t connection)> server_connected;
  /// Before the connection's objects are removed.
  std::function<void(uint32_t connection, DropReason reason)> server_disconnected;
  std::function<void()> client_connected;
  std::function<void(DropReason reason)> client_disconnected;
};

/// Runs the networked side of one process.
class NetworkManager {
 public:
  explicit NetworkManager(NetworkConfig config = {}, SpawnHooks hooks = default_hooks());
  ~NetworkManager();
  NetworkManager(const NetworkManager&) = delete;
  NetworkManager& operator=(const NetworkManager&) = delete;

  static SpawnHooks default_hooks();

  /// A dedicated server on the port (0: any free port). False with an error when the port cannot be used.
  bool start_server(uint16_t port, bool loopback_only, std::string& error);
  /// A server with this process's own client attached to it.
  bool start_host(uint16_t port, bool loopback_only, std::string& error);
  bool start_client(const std::string& host, uint16_t port, std::string& error);
  void stop();

  bool server_active() const { return server_ != nullptr; }
  /// A client is connecting or connected in this process (or it is a host).
  bool client_active() const;
  bool is_host() const { return host_; }
  bool client_connected() const;
  uint16_t port() const { return server_ ? server_->port() : 0; }
  NetworkEvents& events() { return events_; }
  /// Template of the player object made for every connection from now on; empty: none.
  void set_player_template(std::string name) { config_.player_template = std::move(name); }

  void poll();
  void flush();

  /// Server: makes an object from a template and shows it to its observers, owned by a connection or by none.
  Object* spawn(const std::string& template_name, const Vec3& position, const Quat& rotation,
                uint32_t owner = kNoConnection);
  /// Server: removes a spawned object everywhere.
  void unspawn(Object& object);
  NetworkIdentity* find(uint32_t net_id) const;
  /// Server: the player object of a connection.
  NetworkIdentity* player_of(uint32_t connection) const;
  /// Client: this client's own player object.
  NetworkIdentity* local_player() const;
  /// Server: whether a connection currently sees an object.
  bool observes(uint32_t connection, const NetworkIdentity& id) const;
  /// Server: ends a connection.
  void disconnect(uint32_t connection);

  // Used by the identities and behaviours.
  void send_call(NetworkBehaviour& from, const CallInfo& call, const NetWriter& args);
  void on_guid_changed(NetworkIdentity& id);
  void on_identity_destroyed(NetworkIdentity& id);

 private:
  struct Peer {
    Ref<NetworkIdentity> player;
    std::unordered_set<uint32_t> visible;
  };
  enum class Msg : uint8_t { Spawn = 1, Despawn = 2, State = 3, Call = 4, Owner = 5 };

  NetworkIdentity* make_spawned(const std::string& template_name, const Vec3& position, const Quat& rotation,
                                uint32_t owner);
  bool start_server_side(uint16_t port, bool loopback_only, std::string& error);
  void add_peer(uint32_t connection);
  void remove_peer(uint32_t connection, DropReason reason);
  bool sees(uint32_t connection, const Peer& peer, const NetworkIdentity& id) const;
  void refresh(NetworkIdentity& id);
  void refresh_peer(uint32_t connection);
  void show(uint32_t connection, Peer& peer, NetworkIdentity& id);
  void hide(uint32_t connection, Peer& peer, NetworkIdentity& id);
  void to_connection(uint32_t connection, std::span<const uint8_t> message);
  void to_server(std::span<const uint8_t> message);
  void send_states();

  bool server_message(uint32_t connection, std::span<const uint8_t> message);
  bool client_message(std::span<const uint8_t> message);
  bool client_spawn(NetReader& r);
  bool client_state(NetReader& r);
  bool run_call(NetReader& r, uint32_t connection, bool on_server);
  void clear_client_copies();
  Object* resolve(uint32_t net_id) const;
  NetReader reader(std::span<const uint8_t> message) const;

  NetworkConfig config_;
  SpawnHooks hooks_;
  NetworkEvents events_;
  TransportEvents server_transport_events_;
  TransportEvents client_transport_events_;
  std::unique_ptr<TransportServer> server_;
  std::unique_ptr<TransportClient> client_;
  bool host_ = false;
  uint32_t next_net_id_ = 1;
  std::unordered_map<uint32_t, Ref<NetworkIdentity>> spawned_;  ///< Server: every spawned object.
  std::unordered_map<uint32_t, Ref<NetworkIdentity>> copies_;   ///< Client: the copies of what it sees.
  std::unordered_map<uint32_t, Peer> peers_;
  std::vector<std::vector<uint8_t>> local_to_server_, local_to_client_;  ///< The host's own client, in process.
  uint32_t local_player_id_ = 0;
  bool tearing_down_ = false;
};

}  // namespace engine::net
