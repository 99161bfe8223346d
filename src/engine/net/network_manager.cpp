/*
 * Keeps networked objects alike on a server and its clients. On the server, spawned_ holds the
 * objects and each peer's visible set the ids it has been shown; ownership and match id decide
 * that set, and changes to it send spawn and despawn messages. A client mirrors the objects in
 * copies_. poll takes messages in, while flush writes out changed state and queued messages. A
 * host is a server whose own client shares its objects and trades only calls with it, through two
 * in-process queues. A handler that returns false marks its message as malformed, which ends a
 * remote connection.
 */
#include "engine/net/network_manager.h"

#include <algorithm>

#include "engine/scene/object.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"

namespace engine::net {

namespace {

// Bits of the flags byte in a spawn message; a client's own player normally arrives with both set,
// as 3.
constexpr uint8_t kOwned = 1, kYourPlayer = 2;

void write_vec(NetWriter& w, const Vec3& v) {
  for (int i = 0; i < 3; ++i) w.f32(v[i]);
}
void write_quat(NetWriter& w, const Quat& q) { w.f32(q.w), w.f32(q.x), w.f32(q.y), w.f32(q.z); }
bool read_vec(NetReader& r, Vec3& v) { return r.f32(v.x) && r.f32(v.y) && r.f32(v.z); }
bool read_quat(NetReader& r, Quat& q) { return r.f32(q.w) && r.f32(q.x) && r.f32(q.y) && r.f32(q.z); }

// A length-prefixed block: one behaviour's state, read on its own so that it cannot run into the next.
bool read_block(NetReader& r, std::span<const uint8_t>& block) {
  uint32_t len = 0;
  return r.u32(len) && r.raw(len, block);
}

}  // namespace

SpawnHooks NetworkManager::default_hooks() {
  return {[](const std::string& name, const Vec3& p, const Quat& q) { return templates().instantiate(name, p, q); },
          [](Object& o) { world().destroy(o); }};
}

NetworkManager::NetworkManager(NetworkConfig config, SpawnHooks hooks)
    : config_(std::move(config)), hooks_(std::move(hooks)) {
  server_transport_events_.connected = [this](uint32_t c) { add_peer(c); };
  server_transport_events_.message = [this](uint32_t c, std::span<const uint8_t> m) {
    if (server_message(c, m)) return;
    log_warning("Connection {} sent a malformed message and is dropped", c);
    server_->disconnect(c);
    // Cleans up at once; should a disconnected event follow for this connection, remove_peer finds
    // no peer and does nothing.
    remove_peer(c, DropReason::Malformed);
  };
  server_transport_events_.disconnected = [this](uint32_t c, DropReason r) { remove_peer(c, r); };
  client_transport_events_.connected = [this](uint32_t) {
    if (events_.client_connected) events_.client_connected();
  };
  client_transport_events_.message = [this](uint32_t, std::span<const uint8_t> m) {
    if (client_message(m)) return;
    log_warning("The server sent a malformed message; leaving it");
    client_->close();
    // The copies go before the event fires, so a handler finds no objects or local player left
    // from the old session.
    clear_client_copies();
    if (events_.client_disconnected) events_.client_disconnected(DropReason::Malformed);
  };
  client_transport_events_.disconnected = [this](uint32_t, DropReason r) {
    clear_client_copies();
    if (events_.client_disconnected) events_.client_disconnected(r);
  };
}

NetworkManager::~NetworkManager() { stop(); }

bool NetworkManager::start_server_side(uint16_t port, bool loopback_only, std::string& error) {
  stop();
  server_ = std::make_unique<TransportServer>(config_.transport);
  if (server_->start(port, loopback_only, error)) return true;
  // Other methods take a non-null server_ to mean that a server is active, so a failed start must
  // not leave one behind.
  server_.reset();
  return false;
}

bool NetworkManager::start_server(uint16_t port, bool loopback_only, std::string& error) {
  return start_server_side(port, loopback_only, error);
}

bool NetworkManager::start_host(uint16_t port, bool loopback_only, std::string& error) {
  if (!start_server_side(port, loopback_only, error)) return false;
  // Must be set before add_peer: make_spawned uses it to give the local player authority, and show
  // uses it to keep the local peer off the transport.
  host_ = true;
  add_peer(kLocalConnection);
  if (events_.client_connected) events_.client_connected();
  return true;
}

bool NetworkManager::start_client(const std::string& host, uint16_t port, std::string& error) {
  stop();
  client_ = std::make_unique<TransportClient>(config_.transport);
  if (client_->connect(host, port, steady_ms(), error)) return true;
  client_.reset();
  return false;
}

void NetworkManager::stop() {
  // The objects outlive this call until the world removes them; they must not call back into a stopped manager.
  tearing_down_ = true;
  // While tearing_down_ is set, on_identity_destroyed returns at once, so destroying an object
  // cannot erase an entry from the map being walked.
  for (auto* map : {&spawned_, &copies_}) {
    for (auto& [net_id, id] : *map) {
      if (!id) continue;
      id->manager_ = nullptr;
      hooks_.destroy(id->object());
    }
    map->clear();
  }
  peers_.clear();
  local_to_server_.clear();
  local_to_client_.clear();
  if (server_) server_->stop();
  if (client_) client_->close();
  server_.reset();
  client_.reset();
  host_ = false;
  local_player_id_ = 0;
  tearing_down_ = false;
}

bool NetworkManager::client_active() const {
  if (host_) return true;
  if (!client_) return false;
  const auto state = client_->state();
  // A client still connecting counts as active, so commands pass the check in send_call;
  // client_connected is the stricter test.
  return state == TransportClient::State::Connecting || state == TransportClient::State::Connected;
}

bool NetworkManager::client_connected() const {
  return host_ || (client_ && client_->state() == TransportClient::State::Connected);
}

// --- Frame --------------------------------------------------------------------------------------------------------

void NetworkManager::poll() {
  const uint32_t now = steady_ms();
  if (server_) server_->poll(now, server_transport_events_);
  if (host_) {
    // The host's own client talks to its server through two queues, in order, one frame at a time.
    auto to_server = std::exchange(local_to_server_, {});
    for (const auto& m : to_server) {
      if (!server_message(kLocalConnection, m)) log_error("The host's client sent a malformed message");
    }
    // Taken only after the commands have run, so an RPC queued by a command is delivered in this
    // same poll. A command sent while these messages are handled waits for the next poll.
    auto to_client = std::exchange(local_to_client_, {});
    for (const auto& m : to_client) {
      if (!client_message(m)) log_error("The host sent its own client a malformed message");
    }
  }
  if (client_) client_->poll(now, client_transport_events_);
}

void NetworkManager::flush() {
  // State is queued before the transport is flushed, so changes made during this frame leave with
  // it.
  if (server_) send_states();
  if (server_) server_->flush();
  if (client_) client_->flush();
}

void NetworkManager::send_states() {
  for (auto& [net_id, ref] : spawned_) {
    NetworkIdentity* id = ref.get();
    if (!id) continue;
    const auto& behaviours = id->behaviours();
    if (std::none_of(behaviours.begin(), behaviours.end(), [](auto* b) { return b->is_dirty(); })) continue;
    auto w = writer_pool().take();
    w->u8(static_cast<uint8_t>(Msg::State));
    w->u32(net_id);
    // The count stands before the blocks but is known only after them, so the blocks gather in a
    // second writer and are appended once it is written.
    auto inner = writer_pool().take();
    uint8_t count = 0;
    for (size_t i = 0; i < behaviours.size(); ++i) {
      if (!behaviours[i]->is_dirty()) continue;
      inner->u8(static_cast<uint8_t>(i));
      auto block = writer_pool().take();
      behaviours[i]->write_state(*block, false);
      // The length lets a client skip the block of an object it no longer has, and confine
      // read_state to its own bytes.
      inner->u32(static_cast<uint32_t>(block->size()));
      inner->raw(block->bytes());
      // Changes are dropped even when no peer sees the object, since show sends the whole state to
      // anyone who meets it later.
      behaviours[i]->clear_dirty();
      ++count;
    }
    w->u8(count);
    w->raw(inner->bytes());
    for (auto& [c, peer] : peers_) {
      if (c != kLocalConnection && peer.visible.contains(net_id)) server_->send(c, w->bytes());
    }
  }
}

// --- Spawning and interest ----------------------------------------------------------------------------------------

Object* NetworkManager::spawn(const std::string& template_name, const Vec3& position, const Quat& rotation,
                              uint32_t owner) {
  NetworkIdentity* id = make_spawned(template_name, position, rotation, owner);
  if (!id) return nullptr;
  // Spawn messages are written here with the state as it is now; variables that the caller sets on
  // the returned object follow in a later state message.
  refresh(*id);
  return &id->object();
}

// Makes and registers an object without showing it to anyone. add_peer relies on that gap to
// record the object as the peer's player before the first spawn message is written. Returns null
// when no server is active or the template yields no usable object.
NetworkIdentity* NetworkManager::make_spawned(const std::string& template_name, const Vec3& position,
                                              const Quat& rotation, uint32_t owner) {
  if (!server_) {
    log_error("Spawn of {} with no server active", template_name);
    return nullptr;
  }
  Object* o = hooks_.make(template_name, position, rotation);
  if (!o) return nullptr;
  NetworkIdentity* id = o->get<NetworkIdentity>();
  if (!id) {
    log_error("Template {} has no network identity and cannot be spawned", template_name);
    hooks_.destroy(*o);
    return nullptr;
  }
  // Comes before the loop below, because bind is what fills behaviours().
  id->bind(this, next_net_id_++, template_name);
  id->owner_ = owner;
  // On the server's side only a host has a client of its own, so an object owned by a remote
  // connection gets no authority here.
  id->authority_ = host_ && owner == kLocalConnection;
  for (NetworkBehaviour* b : id->behaviours()) {
    // Values set while the object was being made are not kept as changes, because the spawn
    // message carries the whole state.
    for (SyncListBase* l : b->lists_) l->set_recording(true);
    b->dirty_ = 0;
  }
  spawned_[id->net_id()] = Ref<NetworkIdentity>(id);
  return id;
}

void NetworkManager::unspawn(Object& object) {
  NetworkIdentity* id = object.get<NetworkIdentity>();
  if (!id || !spawned_.contains(id->net_id())) return;
  // Peers are told while the identity is still bound and registered, as hide needs its id.
  for (auto& [c, peer] : peers_) {
    if (peer.visible.contains(id->net_id())) hide(c, peer, *id);
  }
  spawned_.erase(id->net_id());
  // Detached before the destruction, so that on_destroy does not call back into the manager for an
  // object already handled here.
  id->manager_ = nullptr;
  hooks_.destroy(object);
}

bool NetworkManager::sees(uint32_t connection, const Peer& peer, const NetworkIdentity& id) const {
  // An owner sees its objects whatever their match. Any other peer needs a player with the same
  // match id, so a peer without a player sees only what it owns.
  if (id.owner() == connection) return true;
  return peer.player && peer.player->match_guid() == id.match_guid();
}

// Checks one object against every peer, where refresh_peer checks one peer against every object.
// Moving an object from match A to match B hides it from A's players and shows it to B's, while
// its owner keeps it throughout.
void NetworkManager::refresh(NetworkIdentity& id) {
  for (auto& [c, peer] : peers_) {
    const bool should = sees(c, peer, id);
    const bool does = peer.visible.contains(id.net_id());
    if (should && !does) show(c, peer, id);
    if (!should && does) hide(c, peer, id);
  }
}

void NetworkManager::refresh_peer(uint32_t connection) {
  // The connection must already be in peers_; at throws for an unknown one.
  Peer& peer = peers_.at(connection);
  // The own player object first, so that a client knows itself before it meets anyone else.
  if (peer.player && !peer.visible.contains(peer.player->net_id())) show(connection, peer, *peer.player);
  for (auto& [net_id, ref] : spawned_) {
    if (!ref) continue;
    const bool should = sees(connection, peer, *ref);
    const bool does = peer.visible.contains(net_id);
    if (should && !does) show(connection, peer, *ref);
    if (!should && does) hide(connection, peer, *ref);
  }
}

void NetworkManager::show(uint32_t connection, Peer& peer, NetworkIdentity& id) {
  // Recorded for the host's client too, although it gets no message: RPCs pick their receivers by
  // this set, and run_call accepts commands only for objects in it.
  peer.visible.insert(id.net_id());
  if (connection == kLocalConnection && host_) return;  // the host's client shares the server's objects
  auto w = writer_pool().take();
  w->u8(static_cast<uint8_t>(Msg::Spawn));
  w->u32(id.net_id());
  w->text(id.template_name());
  // True only if peer.player was set before this call, so the order in add_peer decides whether
  // the client learns which object is its player.
  const bool yours = peer.player.get() == &id;
  w->u8(static_cast<uint8_t>((id.owner() == connection ? kOwned : 0) | (yours ? kYourPlayer : 0)));
  w->guid(id.match_guid());
  write_vec(*w, id.object().position());
  write_quat(*w, id.object().rotation());
  // client_spawn compares this count with its own copy's behaviours, which exposes a template that
  // differs between the two sides.
  w->u8(static_cast<uint8_t>(id.behaviours().size()));
  for (NetworkBehaviour* b : id.behaviours()) {
    auto block = writer_pool().take();
    b->write_state(*block, true);
    w->u32(static_cast<uint32_t>(block->size()));
    w->raw(block->bytes());
  }
  server_->send(connection, w->bytes());
}

void NetworkManager::hide(uint32_t connection, Peer& peer, NetworkIdentity& id) {
  peer.visible.erase(id.net_id());
  if (connection == kLocalConnection && host_) return;
  auto w = writer_pool().take();
  w->u8(static_cast<uint8_t>(Msg::Despawn));
  w->u32(id.net_id());
  server_->send(connection, w->bytes());
}

void NetworkManager::on_guid_changed(NetworkIdentity& id) {
  // On a client, or for an object that is not registered, the new match id has no observers to
  // update.
  if (!server_ || !spawned_.contains(id.net_id())) return;
  refresh(id);
  // A player's match decides what its peer sees. After the others have gained or lost this object,
  // its own peer gains the new match's objects and loses the old one's.
  for (auto& [c, peer] : peers_) {
    if (peer.player.get() == &id) refresh_peer(c);
  }
}

void NetworkManager::on_identity_destroyed(NetworkIdentity& id) {
  if (tearing_down_) return;
  // Reached when an object is destroyed without unspawn, for instance directly by the world; its
  // observers still need a despawn message.
  if (spawned_.contains(id.net_id())) {
    for (auto& [c, peer] : peers_) {
      if (peer.visible.contains(id.net_id())) hide(c, peer, id);
    }
    spawned_.erase(id.net_id());
  }
  copies_.erase(id.net_id());
}

void NetworkManager::add_peer(uint32_t connection) {
  // Creates the entry before the event, so that a handler can already find the connection, for
  // example to spawn an object for it.
  peers_[connection];
  if (events_.server_connected) events_.server_connected(connection);
  if (config_.player_template.empty()) return;
  NetworkIdentity* player = make_spawned(config_.player_template, Vec3(0), Quat(1, 0, 0, 0), connection);
  if (!player || !peers_.contains(connection)) return;
  // Set before either refresh: sees takes the peer's match from its player, and show marks the
  // player's spawn message with it.
  peers_[connection].player = Ref<NetworkIdentity>(player);
  // The first call shows the new player to everyone entitled to it, itself included; the second
  // shows the new peer the objects that were already there.
  refresh(*player);
  refresh_peer(connection);
}

void NetworkManager::remove_peer(uint32_t connection, DropReason reason) {
  if (!peers_.contains(connection)) return;
  // Fires while the peer is still registered, so a handler can look up its player through
  // player_of.
  if (events_.server_disconnected) events_.server_disconnected(connection, reason);
  // Erased before its objects are unspawned, so no despawn messages are addressed to the departed
  // connection.
  peers_.erase(connection);
  // Collected first, because unspawn erases from spawned_ and would invalidate the loop's
  // iterator.
  std::vector<Object*> owned;
  for (auto& [net_id, ref] : spawned_) {
    if (ref && ref->owner() == connection) owned.push_back(&ref->object());
  }
  for (Object* o : owned) unspawn(*o);
}

void NetworkManager::disconnect(uint32_t connection) {
  // The host's own client has no transport connection to close; it ends with stop.
  if (connection == kLocalConnection && host_) return;
  if (server_) server_->disconnect(connection);
  remove_peer(connection, DropReason::Closed);
}

NetworkIdentity* NetworkManager::find(uint32_t net_id) const {
  // A host looks in spawned_ as well, because its client has no copies of its own.
  const auto& map = server_ ? spawned_ : copies_;
  auto it = map.find(net_id);
  return it == map.end() ? nullptr : it->second.get();
}

Object* NetworkManager::resolve(uint32_t net_id) const {
  NetworkIdentity* id = find(net_id);
  return id ? &id->object() : nullptr;
}

NetworkIdentity* NetworkManager::player_of(uint32_t connection) const {
  auto it = peers_.find(connection);
  return it == peers_.end() ? nullptr : it->second.player.get();
}

NetworkIdentity* NetworkManager::local_player() const {
  if (host_) return player_of(kLocalConnection);
  // Zero means that no player has been announced; client_spawn refuses it as a network id.
  return local_player_id_ ? find(local_player_id_) : nullptr;
}

bool NetworkManager::observes(uint32_t connection, const NetworkIdentity& id) const {
  auto it = peers_.find(connection);
  return it != peers_.end() && it->second.visible.contains(id.net_id());
}

NetReader NetworkManager::reader(std::span<const uint8_t> message) const {
  return NetReader(message, [this](uint32_t id) { return resolve(id); });
}

// --- Calls --------------------------------------------------------------------------------------------------------

void NetworkManager::send_call(NetworkBehaviour& from, const CallInfo& call, const NetWriter& args) {
  // Needs a behaviour with an identity, which NetworkBehaviour::send_call checks before it passes
  // the call on.
  NetworkIdentity& id = *from.identity();
  const auto& behaviours = id.behaviours();
  const auto index = std::find(behaviours.begin(), behaviours.end(), &from) - behaviours.begin();
  auto w = writer_pool().take();
  w->u8(static_cast<uint8_t>(Msg::Call));
  w->u32(id.net_id());
  w->u8(static_cast<uint8_t>(index));
  w->u32(call.id);
  w->raw(args.bytes());
  switch (call.kind) {
    case CallKind::Command:
      if (!client_active()) return log_warning("Command {} sent with no client active", call.method);
      // Spares a pointless trip; the server checks ownership again in run_call and does not rely
      // on the client having done so.
      if (call.requires_authority && !id.has_authority()) {
        return log_warning("Command {} sent for {}, which this client does not own", call.method, from.name());
      }
      return to_server(w->bytes());
    case CallKind::ClientCall:
      if (!server_) return log_warning("RPC {} sent with no server active", call.method);
      // The host's client is among these peers, and to_connection puts its message in the local
      // queue.
      for (auto& [c, peer] : peers_) {
        if (peer.visible.contains(id.net_id())) to_connection(c, w->bytes());
      }
      return;
    case CallKind::TargetCall:
      if (!server_) return log_warning("TargetRPC {} sent with no server active", call.method);
      if (!peers_.contains(id.owner()))
        return log_warning("TargetRPC {} sent for an object no client owns", call.method);
      return to_connection(id.owner(), w->bytes());
  }
}

void NetworkManager::to_connection(uint32_t connection, std::span<const uint8_t> message) {
  if (host_ && connection == kLocalConnection) {
    // Copies the bytes, because the writer behind message returns to the pool when send_call ends,
    // long before poll reads the queue.
    local_to_client_.emplace_back(message.begin(), message.end());
  } else if (server_) {
    server_->send(connection, message);
  }
}

void NetworkManager::to_server(std::span<const uint8_t> message) {
  if (host_) {
    local_to_server_.emplace_back(message.begin(), message.end());
  } else if (client_) {
    client_->send(message);
  }
}

// Returns false only for a message that should not exist, which costs a remote sender its
// connection. A call that is merely late or refused returns true and is ignored.
bool NetworkManager::run_call(NetReader& r, uint32_t connection, bool on_server) {
  uint32_t net_id = 0, call_id = 0;
  uint8_t index = 0;
  if (!r.u32(net_id) || !r.u8(index) || !r.u32(call_id)) return false;
  const CallInfo* call = CallTable::find(call_id);
  // Commands run only on the server and the other kinds only on a client: a Command that reaches a
  // client compares true with false and is rejected.
  if (!call || (call->kind == CallKind::Command) != on_server) return false;
  NetworkIdentity* id = find(net_id);
  // An object that has just gone, or one this connection cannot see, takes no calls; neither is the sender's fault.
  if (!id || (on_server && !observes(connection, *id))) return true;
  if (on_server && call->requires_authority && id->owner() != connection) {
    log_warning("Command {} from connection {} refused: it does not own {}", call->method, connection,
                id->object().name);
    return true;
  }
  if (index >= id->behaviours().size()) return false;
  return call->invoke(*id->behaviours()[index], r, connection);
}

bool NetworkManager::server_message(uint32_t connection, std::span<const uint8_t> message) {
  NetReader r = reader(message);
  uint8_t type = 0;
  // Calls are all that a client may send; spawns, states and despawns travel only from server to
  // client.
  if (!r.u8(type) || type != static_cast<uint8_t>(Msg::Call)) return false;
  return run_call(r, connection, true);
}

bool NetworkManager::client_message(std::span<const uint8_t> message) {
  NetReader r = reader(message);
  uint8_t type = 0;
  if (!r.u8(type)) return false;
  switch (static_cast<Msg>(type)) {
    case Msg::Spawn: return client_spawn(r);
    case Msg::State: return client_state(r);
    case Msg::Call: return run_call(r, kLocalConnection, false);
    case Msg::Despawn: {
      uint32_t net_id = 0;
      if (!r.u32(net_id) || r.remaining() != 0) return false;
      // An unknown id is not an error, since the copy may have been destroyed locally, which
      // already removed its entry.
      if (auto it = copies_.find(net_id); it != copies_.end()) {
        if (it->second) {
          // Without this, on_destroy would erase the entry through on_identity_destroyed while the
          // iterator still points to it.
          it->second->manager_ = nullptr;
          hooks_.destroy(it->second->object());
        }
        copies_.erase(it);
      }
      return true;
    }
    default: return false;
  }
}

bool NetworkManager::client_spawn(NetReader& r) {
  uint32_t net_id = 0;
  std::string template_name;
  uint8_t flags = 0, count = 0;
  MatchGuid guid{};
  Vec3 position(0);
  Quat rotation(1, 0, 0, 0);
  // A zero id or one already in use counts as malformed: zero stands for no object in references,
  // and a second copy would displace the first.
  if (!r.u32(net_id) || net_id == 0 || copies_.contains(net_id) || !r.text(template_name) || !r.u8(flags) ||
      !r.guid(guid) || !read_vec(r, position) || !read_quat(r, rotation) || !r.u8(count)) {
    return false;
  }
  Object* o = hooks_.make(template_name, position, rotation);
  NetworkIdentity* id = o ? o->get<NetworkIdentity>() : nullptr;
  if (!id) {
    if (o) hooks_.destroy(*o);
    log_error("The server spawned {}, which this client cannot make", template_name);
    return false;
  }
  id->bind(this, net_id, template_name);
  id->authority_ = (flags & kOwned) != 0;
  id->guid_ = guid;
  // Registered before its state is read, so that a reference to the object inside that state
  // resolves to it.
  copies_[net_id] = Ref<NetworkIdentity>(id);
  if (flags & kYourPlayer) local_player_id_ = net_id;
  // From here on a failure leaves a half-read copy registered; on a remote client the message
  // handler then removes all copies as it leaves the server.
  if (count != id->behaviours().size()) return false;
  for (NetworkBehaviour* b : id->behaviours()) {
    std::span<const uint8_t> block;
    if (!read_block(r, block)) return false;
    NetReader br = reader(block);
    // Bytes left over mean that the two sides disagree on the behaviour's layout, so they fail the
    // message just as missing bytes do.
    if (!b->read_state(br, true) || br.remaining() != 0) return false;
  }
  return r.remaining() == 0;
}

bool NetworkManager::client_state(NetReader& r) {
  uint32_t net_id = 0;
  uint8_t count = 0;
  if (!r.u32(net_id) || !r.u8(count)) return false;
  NetworkIdentity* id = find(net_id);
  for (uint8_t k = 0; k < count; ++k) {
    uint8_t index = 0;
    std::span<const uint8_t> block;
    if (!r.u8(index) || !read_block(r, block)) return false;
    if (!id) continue;  // gone already; its blocks are skipped whole
    if (index >= id->behaviours().size()) return false;
    NetReader br = reader(block);
    if (!id->behaviours()[index]->read_state(br, false) || br.remaining() != 0) return false;
  }
  // Holds for a missing object too, since its blocks have been consumed by their lengths.
  return r.remaining() == 0;
}

void NetworkManager::clear_client_copies() {
  for (auto& [net_id, id] : copies_) {
    if (!id) continue;
    // Detached first, so that the identity's on_destroy does not erase from copies_ during this
    // loop.
    id->manager_ = nullptr;
    hooks_.destroy(id->object());
  }
  copies_.clear();
  local_player_id_ = 0;
}

}  // namespace engine::net
