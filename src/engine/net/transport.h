#pragma once
// Connections over UDP: a cookie handshake, keep-alive, time-out and per-connection limits, carrying the reliable
// channel's messages. The server and the client are driven by poll() at the start of a frame and flush() at its end,
// so a frame's messages leave together in as few datagrams as the channel can pack them into.

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/net/reliable_channel.h"
#include "engine/net/udp_socket.h"

namespace engine::net {

/// Why a connection ended.
enum class DropReason { Closed, TimedOut, Malformed, Flood, Backlog, DeadLink, Refused, ServerFull };
const char* to_string(DropReason reason);

/// Limits and timings of the transport; times in milliseconds.
struct TransportConfig {
  ChannelConfig channel;
  uint32_t keepalive = 1000;                 ///< Silence after which a keep-alive is sent.
  uint32_t timeout = 10000;                  ///< Silence from the peer after which it is dropped.
  uint32_t handshake_resend = 200;           ///< Time between handshake repeats while connecting.
  uint32_t connect_timeout = 5000;           ///< Time a client tries to connect before it gives up.
  uint32_t max_datagrams_per_second = 4000;  ///< A peer that sends more in one second is dropped.
  size_t max_connections = 64;
};

/// Datagram kinds, the first byte of every datagram.
enum class Packet : uint8_t { Hello = 1, Cookie = 2, Connect = 3, Accept = 4, Data = 5, Ping = 6, Bye = 7, Full = 8 };

/// Size of a hello; an unknown address must send this much to get a cookie (which is smaller) back.
inline constexpr size_t kHelloSize = 64;
inline constexpr size_t kCookieSize = 16;

/// One established link: the reliable channel, its peer and the counters that guard it.
class Connection {
 public:
  Connection(uint32_t id, Address peer, uint32_t conv, UdpSocket& socket, const TransportConfig& cfg, uint32_t now);

  uint32_t id() const { return id_; }
  const Address& peer() const { return peer_; }
  uint32_t conv() const { return channel_.conv(); }

  /// Takes one datagram from the peer; a reason when the connection must end.
  std::optional<DropReason> receive(std::span<const uint8_t> datagram, uint32_t now);
  /// Queues a message; false (and the connection should end) when the peer has stopped taking them.
  bool send(std::span<const uint8_t> message);
  /// Largest message that one send carries.
  size_t max_message_size() const { return channel_.max_message_size(); }
  bool next_message(std::vector<uint8_t>& out) { return channel_.receive(out); }
  /// Resends, keeps alive and checks for time-out; a reason when the connection must end.
  std::optional<DropReason> tick(uint32_t now);
  void flush();
  void send_bye();
  /// Data datagrams written so far.
  uint64_t datagrams_sent() const { return datagrams_sent_; }

 private:
  void raw_send(std::span<const uint8_t> datagram);

  uint32_t id_;
  Address peer_;
  UdpSocket& socket_;
  const TransportConfig& cfg_;
  ReliableChannel channel_;
  uint32_t last_heard_;
  uint32_t last_sent_;
  uint32_t now_;
  uint32_t window_start_;
  uint32_t datagrams_in_window_ = 0;
  uint64_t datagrams_sent_ = 0;
  std::vector<uint8_t> frame_;
};

/// What a transport reports while it is polled.
struct TransportEvents {
  std::function<void(uint32_t connection)> connected;
  std::function<void(uint32_t connection, std::span<const uint8_t> message)> message;
  std::function<void(uint32_t connection, DropReason reason)> disconnected;
};

/// The listening end: many connections on one port. Unknown addresses get a stateless cookie and nothing else.
class TransportServer {
 public:
  explicit TransportServer(TransportConfig cfg = {});
  ~TransportServer();

  /// Listens on the port (0: any free port); false with an error when the port is taken or not usable.
  bool start(uint16_t port, bool loopback_only, std::string& error);
  void stop();
  bool running() const { return socket_.is_open(); }
  uint16_t port() const { return socket_.local_port(); }

  void poll(uint32_t now, const TransportEvents& events);
  /// Queues a message for one connection; a connection whose peer stopped reading is dropped at the next poll.
  /// A message larger than a connection carries is refused with an error and harms no connection.
  void send(uint32_t connection, std::span<const uint8_t> message);
  void flush();
  /// Ends one connection, telling the peer.
  void disconnect(uint32_t connection);
  size_t connection_count() const { return connections_.size(); }
  std::optional<Address> peer_of(uint32_t connection) const;

 private:
  void handle(const Address& from, std::span<const uint8_t> datagram, uint32_t now, const TransportEvents& events);
  void answer_hello(const Address& from, std::span<const uint8_t> datagram, uint32_t now);
  void answer_connect(const Address& from, std::span<const uint8_t> datagram, uint32_t now,
                      const TransportEvents& events);
  void drop(uint32_t connection, DropReason reason, const TransportEvents& events);
  std::array<uint8_t, kCookieSize> cookie_for(const Address& from, uint32_t epoch) const;

  TransportConfig cfg_;
  UdpSocket socket_;
  uint64_t key_[2] = {};
  uint32_t next_id_ = 1;
  std::unordered_map<uint32_t, std::unique_ptr<Connection>> connections_;
  std::unordered_map<uint64_t, uint32_t> by_address_;
  std::vector<std::pair<uint32_t, DropReason>> pending_drops_;
};

/// The connecting end: one connection to one server.
class TransportClient {
 public:
  enum class State { Idle, Connecting, Connected, Disconnected };

  explicit TransportClient(TransportConfig cfg = {});
  ~TransportClient();

  /// Starts connecting; false with an error when the address is unusable.
  bool connect(const std::string& host, uint16_t port, uint32_t now, std::string& error);
  void close();
  void poll(uint32_t now, const TransportEvents& events);
  /// False when not connected, when the message is too large (logged), or when the server stopped reading.
  bool send(std::span<const uint8_t> message);
  void flush();
  State state() const { return state_; }
  std::optional<DropReason> last_drop() const { return last_drop_; }
  uint64_t datagrams_sent() const { return connection_ ? connection_->datagrams_sent() : 0; }
  uint16_t local_port() const { return socket_.local_port(); }

 private:
  void handshake(uint32_t now);
  void handle(std::span<const uint8_t> datagram, uint32_t now, const TransportEvents& events);
  void end(DropReason reason, const TransportEvents& events);

  TransportConfig cfg_;
  UdpSocket socket_;
  Address server_;
  State state_ = State::Idle;
  std::optional<std::array<uint8_t, kCookieSize>> cookie_;
  uint32_t started_ = 0;
  uint32_t last_handshake_ = 0;
  std::unique_ptr<Connection> connection_;
  std::optional<DropReason> last_drop_;
  bool backlogged_ = false;
};

/// Milliseconds of a steady clock, wrapping; the transport's notion of now.
uint32_t steady_ms();

}  // namespace engine::net
