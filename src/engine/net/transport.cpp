/*
 * Runs both ends of a UDP link. A client repeats a hello until it gets a cookie, then returns the
 * cookie until it is accepted; the server allocates a connection only once the cookie checks out.
 * From then on poll() reads the socket, hands datagrams to the connection's reliable channel,
 * delivers finished messages through the events and ticks the timers. Both ends record a refused
 * send and end that link in poll(), where the events are at hand. Callbacks may close links, so
 * the loops recheck their state after each one.
 */
#include "engine/net/transport.h"

#include <chrono>
#include <cstring>
#include <random>

#include "engine/core/log.h"
#include "engine/net/bytes.h"

namespace engine::net {

namespace {

constexpr uint32_t kCookieEpoch = 10000;  // ms; a cookie stays good for one to two epochs
// Has to hold a whole datagram: the kind byte plus the channel's mtu, 1201 bytes with the
// defaults. An mtu above 2047 needs a larger buffer.
constexpr size_t kReadBuffer = 2048;
// Bounds one poll, so that a steady stream of datagrams cannot keep it from reaching the ticks and
// time-outs.
constexpr int kMaxReadsPerPoll = 20000;

// b must lie in 1 to 63; at 0 the right shift would be by 64, which is undefined.
uint64_t rotl(uint64_t x, int b) { return (x << b) | (x >> (64 - b)); }

// A keyed pseudo-random function (SipHash-2-4) over a short message; it makes cookies unforgeable without the key.
uint64_t keyed_hash(const uint64_t key[2], std::span<const uint8_t> m) {
  uint64_t v0 = 0x736f6d6570736575ull ^ key[0], v1 = 0x646f72616e646f6dull ^ key[1];
  uint64_t v2 = 0x6c7967656e657261ull ^ key[0], v3 = 0x7465646279746573ull ^ key[1];
  auto round = [&] {
    v0 += v1, v1 = rotl(v1, 13), v1 ^= v0, v0 = rotl(v0, 32);
    v2 += v3, v3 = rotl(v3, 16), v3 ^= v2;
    v0 += v3, v3 = rotl(v3, 21), v3 ^= v0;
    v2 += v1, v1 = rotl(v1, 17), v1 ^= v2, v2 = rotl(v2, 32);
  };
  auto absorb = [&](uint64_t w) {
    v3 ^= w;
    round();
    round();
    v0 ^= w;
  };
  size_t i = 0;
  for (; i + 8 <= m.size(); i += 8) {
    uint64_t w = 0;
    for (int k = 0; k < 8; ++k) w |= static_cast<uint64_t>(m[i + k]) << (8 * k);
    absorb(w);
  }
  // The last word carries the length in its top byte and the 0 to 7 leftover bytes below it. A
  // 10-byte message gives one full word, then a word with 2 bytes and the length 10.
  uint64_t last = static_cast<uint64_t>(m.size()) << 56;
  for (size_t k = 0; i + k < m.size(); ++k) last |= static_cast<uint64_t>(m[i + k]) << (8 * k);
  absorb(last);
  v2 ^= 0xff;
  for (int k = 0; k < 4; ++k) round();
  return v0 ^ v1 ^ v2 ^ v3;
}

uint64_t address_key(const Address& a) { return (static_cast<uint64_t>(a.ip) << 16) | a.port; }

std::mt19937_64& entropy() {
  static std::mt19937_64 rng{std::random_device{}()};
  return rng;
}

std::vector<uint8_t> packet(Packet kind, std::span<const uint8_t> body = {}) {
  std::vector<uint8_t> d{static_cast<uint8_t>(kind)};
  d.insert(d.end(), body.begin(), body.end());
  return d;
}

std::vector<uint8_t> conv_packet(Packet kind, uint32_t conv) {
  ByteWriter w;
  w.u8(static_cast<uint8_t>(kind));
  w.u32(conv);
  return w.bytes();
}

// Checked before the channel's send(), so that a false from there can be taken as a full queue,
// which ends the link, and not as an oversized message, which must not.
bool fits(const Connection& c, std::span<const uint8_t> message) {
  if (message.size() <= c.max_message_size()) return true;
  log_error("A message of {} bytes is larger than a connection carries ({} bytes); it is not sent", message.size(),
            c.max_message_size());
  return false;
}

// The datagram must not be empty, since subspan(1) skips the kind byte. Exactly four bytes have to
// follow it.
bool read_conv(std::span<const uint8_t> datagram, uint32_t& conv) {
  ByteReader r(datagram.subspan(1));
  return r.u32(conv) && r.remaining() == 0;
}

}  // namespace

const char* to_string(DropReason reason) {
  switch (reason) {
    case DropReason::Closed: return "closed";
    case DropReason::TimedOut: return "timed out";
    case DropReason::Malformed: return "malformed data";
    case DropReason::Flood: return "too many datagrams";
    case DropReason::Backlog: return "peer stopped reading";
    case DropReason::DeadLink: return "nothing acknowledged";
    case DropReason::Refused: return "refused";
    case DropReason::ServerFull: return "server full";
  }
  return "unknown";
}

// The value wraps after about 49.7 days. Compare times by unsigned difference, as the code here
// does: from 4294967290 to 5 gives 11, while a plain less-than would fail.
uint32_t steady_ms() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

// --- Connection -------------------------------------------------------------------------------------------------

Connection::Connection(uint32_t id, Address peer, uint32_t conv, UdpSocket& socket, const TransportConfig& cfg,
                       uint32_t now)
    : id_(id),
      peer_(peer),
      socket_(socket),
      cfg_(cfg),
      channel_(
          conv, [this](std::span<const uint8_t> d) { raw_send(d); }, cfg.channel),
      last_heard_(now),
      last_sent_(now),
      now_(now),
      window_start_(now) {
  frame_.reserve(cfg.channel.mtu + 1);
}

// The channel's output callback. It gets no time of its own, so it stamps last_sent_ with the now_
// of the latest tick; data sent this way postpones the next ping.
void Connection::raw_send(std::span<const uint8_t> datagram) {
  frame_.assign(1, static_cast<uint8_t>(Packet::Data));
  frame_.insert(frame_.end(), datagram.begin(), datagram.end());
  socket_.send_to(peer_, frame_);
  ++datagrams_sent_;
  last_sent_ = now_;
}

std::optional<DropReason> Connection::receive(std::span<const uint8_t> datagram, uint32_t now) {
  // The count restarts with the first datagram that arrives a second or more after the window
  // began. With the default limit, the 4001st datagram inside one window ends the link.
  if (now - window_start_ >= 1000) {
    window_start_ = now;
    datagrams_in_window_ = 0;
  }
  if (++datagrams_in_window_ > cfg_.max_datagrams_per_second) return DropReason::Flood;
  last_heard_ = now;
  switch (static_cast<Packet>(datagram[0])) {
    case Packet::Data:
      if (channel_.input(datagram.subspan(1)) != InputResult::Ok) return DropReason::Malformed;
      return std::nullopt;
    case Packet::Ping: return std::nullopt;
    case Packet::Bye: {
      uint32_t conv = 0;
      // A bye counts as an orderly close only when it names this link's conversation.
      if (read_conv(datagram, conv) && conv == channel_.conv()) return DropReason::Closed;
      return DropReason::Malformed;
    }
    default: return DropReason::Malformed;
  }
}

bool Connection::send(std::span<const uint8_t> message) { return channel_.send(message); }

std::optional<DropReason> Connection::tick(uint32_t now) {
  // Set before update(), which may write datagrams through raw_send(), and that reads now_.
  now_ = now;
  channel_.update(now);
  if (channel_.dead()) return DropReason::DeadLink;
  if (now - last_heard_ >= cfg_.timeout) return DropReason::TimedOut;
  if (now - last_sent_ >= cfg_.keepalive) {
    const uint8_t ping = static_cast<uint8_t>(Packet::Ping);
    socket_.send_to(peer_, std::span(&ping, 1));
    last_sent_ = now;
  }
  return std::nullopt;
}

void Connection::flush() { channel_.flush(); }

// Goes out beside the channel, so it is never resent; if it is lost, the peer notices the end by
// its own time-out.
void Connection::send_bye() { socket_.send_to(peer_, conv_packet(Packet::Bye, channel_.conv())); }

// --- TransportServer --------------------------------------------------------------------------------------------

TransportServer::TransportServer(TransportConfig cfg) : cfg_(cfg) {}

TransportServer::~TransportServer() { stop(); }

bool TransportServer::start(uint16_t port, bool loopback_only, std::string& error) {
  if (!socket_.open(port, loopback_only, error)) return false;
  // A new key for each start makes cookies from an earlier run worthless.
  key_[0] = entropy()();
  key_[1] = entropy()();
  return true;
}

// Byes go out while the socket is still open. No disconnected events are raised and nothing queued
// is flushed.
void TransportServer::stop() {
  for (auto& [id, c] : connections_) c->send_bye();
  connections_.clear();
  by_address_.clear();
  pending_drops_.clear();
  socket_.close();
}

std::array<uint8_t, kCookieSize> TransportServer::cookie_for(const Address& from, uint32_t epoch) const {
  ByteWriter w;
  w.u32(from.ip);
  w.u16(from.port);
  w.u32(epoch);
  std::array<uint8_t, kCookieSize> cookie{};
  // The elements of a braced list are evaluated left to right, so the first hash covers address,
  // port and epoch alone, and the second covers the same bytes plus a trailing 1. Together they
  // fill the 16 bytes.
  const uint64_t halves[2] = {keyed_hash(key_, w.bytes()), keyed_hash(key_, [&] {
                                w.u8(1);
                                return w.bytes();
                              }())};
  std::memcpy(cookie.data(), halves, kCookieSize);
  return cookie;
}

void TransportServer::poll(uint32_t now, const TransportEvents& events) {
  std::array<uint8_t, kReadBuffer> buffer;
  Address from;
  for (int i = 0; i < kMaxReadsPerPoll; ++i) {
    const long n = socket_.receive_from(buffer, from);
    if (n < 0) break;
    // Empty datagrams are skipped because handle() reads the first byte unchecked.
    if (n > 0) handle(from, std::span(buffer.data(), static_cast<size_t>(n)), now, events);
  }
  // Reasons are collected first, since drop() erases from connections_ and would invalidate the
  // loop's iterator. An id may be listed twice; drop() ignores one already gone, so the tick's
  // reason wins over a backlog and one event is raised.
  std::vector<std::pair<uint32_t, DropReason>> ended;
  for (auto& [id, c] : connections_) {
    if (auto reason = c->tick(now)) ended.emplace_back(id, *reason);
  }
  ended.insert(ended.end(), pending_drops_.begin(), pending_drops_.end());
  pending_drops_.clear();
  for (auto [id, reason] : ended) drop(id, reason, events);
}

void TransportServer::handle(const Address& from, std::span<const uint8_t> datagram, uint32_t now,
                             const TransportEvents& events) {
  const auto kind = static_cast<Packet>(datagram[0]);
  // Comes before the lookup, because a connect is valid from an unknown address and also from a
  // known one whose accept got lost.
  if (kind == Packet::Connect) return answer_connect(from, datagram, now, events);
  auto known = by_address_.find(address_key(from));
  if (known == by_address_.end()) {
    // Strangers get a cookie for a full-sized hello and nothing else; no state is kept for them.
    if (kind == Packet::Hello) answer_hello(from, datagram, now);
    return;
  }
  const uint32_t id = known->second;
  Connection& c = *connections_.at(id);
  // A late duplicate hello is ignored here; receive() would treat it as malformed and end the
  // link.
  if (kind == Packet::Hello) return;
  if (auto reason = c.receive(datagram, now)) return drop(id, *reason, events);
  std::vector<uint8_t> message;
  // The message callback may disconnect this id, which destroys c, so the map is asked before c is
  // touched again.
  while (connections_.contains(id) && c.next_message(message)) {
    if (events.message) events.message(id, message);
  }
}

void TransportServer::answer_hello(const Address& from, std::span<const uint8_t> datagram, uint32_t now) {
  // The reply is 17 bytes against at least 64 received, so a hello with a forged source address
  // cannot make the server send more than came in.
  if (datagram.size() < kHelloSize) return;
  const auto cookie = cookie_for(from, now / kCookieEpoch);
  socket_.send_to(from, packet(Packet::Cookie, cookie));
}

void TransportServer::answer_connect(const Address& from, std::span<const uint8_t> datagram, uint32_t now,
                                     const TransportEvents& events) {
  if (datagram.size() != 1 + kCookieSize) return;
  const auto given = datagram.subspan(1);
  const uint32_t epoch = now / kCookieEpoch;
  auto matches = [&](uint32_t e) {
    const auto expected = cookie_for(from, e);
    return std::equal(given.begin(), given.end(), expected.begin());
  };
  // A cookie made at 19999 belongs to epoch 1 and is taken until 29999, in epoch 2. In epoch 0 the
  // subtraction wraps to a number that no real epoch reaches.
  if (!matches(epoch) && !matches(epoch - 1)) return;
  if (auto known = by_address_.find(address_key(from)); known != by_address_.end()) {
    // The accept was lost: say it again.
    socket_.send_to(from, conv_packet(Packet::Accept, connections_.at(known->second)->conv()));
    return;
  }
  if (connections_.size() >= cfg_.max_connections) {
    socket_.send_to(from, packet(Packet::Full));
    return;
  }
  const uint32_t id = next_id_++;
  uint32_t conv = 0;
  while (conv == 0) conv = static_cast<uint32_t>(entropy()());
  // Both maps are filled before the connected event, so the callback can already send to the new
  // id.
  connections_.emplace(id, std::make_unique<Connection>(id, from, conv, socket_, cfg_, now));
  by_address_[address_key(from)] = id;
  socket_.send_to(from, conv_packet(Packet::Accept, conv));
  if (events.connected) events.connected(id);
}

void TransportServer::send(uint32_t connection, std::span<const uint8_t> message) {
  auto it = connections_.find(connection);
  if (it == connections_.end() || !fits(*it->second, message)) return;
  // The drop waits for poll(), which has the events to report it. A refusal inside a message
  // callback is handled at the end of that same poll.
  if (!it->second->send(message)) pending_drops_.emplace_back(connection, DropReason::Backlog);
}

void TransportServer::flush() {
  for (auto& [id, c] : connections_) c->flush();
}

void TransportServer::disconnect(uint32_t connection) {
  auto it = connections_.find(connection);
  if (it == connections_.end()) return;
  // Flushed before the bye, because the peer ends the link on reading it. Segments lost now are
  // not resent, and no disconnected event is raised.
  it->second->flush();
  it->second->send_bye();
  by_address_.erase(address_key(it->second->peer()));
  connections_.erase(it);
}

void TransportServer::drop(uint32_t connection, DropReason reason, const TransportEvents& events) {
  auto it = connections_.find(connection);
  if (it == connections_.end()) return;
  log_info("Connection {} from {} ended: {}", connection, it->second->peer().to_string(), to_string(reason));
  if (reason != DropReason::Closed) it->second->send_bye();
  by_address_.erase(address_key(it->second->peer()));
  connections_.erase(it);
  // Raised last, when both maps have forgotten the connection, so the callback sees it as gone.
  if (events.disconnected) events.disconnected(connection, reason);
}

std::optional<Address> TransportServer::peer_of(uint32_t connection) const {
  auto it = connections_.find(connection);
  if (it == connections_.end()) return std::nullopt;
  return it->second->peer();
}

// --- TransportClient --------------------------------------------------------------------------------------------

TransportClient::TransportClient(TransportConfig cfg) : cfg_(cfg) {}

TransportClient::~TransportClient() { close(); }

bool TransportClient::connect(const std::string& host, uint16_t port, uint32_t now, std::string& error) {
  close();
  const auto server = Address::resolve(host, port);
  if (!server || port == 0) {
    error = "cannot resolve the server address " + host;
    return false;
  }
  // A server on 127.x.x.x gets a socket bound to loopback only.
  if (!socket_.open(0, server->ip >> 24 == 127, error)) return false;
  server_ = *server;
  state_ = State::Connecting;
  started_ = now;
  // Backdated by one interval so that handshake() sends at once: with 200 ms the difference is
  // exactly 200, which passes its check.
  last_handshake_ = now - cfg_.handshake_resend;
  last_drop_.reset();
  handshake(now);
  return true;
}

void TransportClient::close() {
  // The connection writes through socket_, so its last messages and the bye must leave before the
  // socket closes.
  if (connection_) {
    connection_->flush();
    connection_->send_bye();
  }
  connection_.reset();
  cookie_.reset();
  backlogged_ = false;
  socket_.close();
  state_ = State::Idle;
}

void TransportClient::handshake(uint32_t now) {
  if (now - last_handshake_ < cfg_.handshake_resend) return;
  last_handshake_ = now;
  // The cookie outlives the attempt with the defaults: it is good for at least 10000 ms, while
  // connecting gives up after 5000.
  if (cookie_) {
    socket_.send_to(server_, packet(Packet::Connect, *cookie_));
  } else {
    // Padded to kHelloSize, since the server ignores anything shorter.
    std::vector<uint8_t> hello(kHelloSize, 0);
    hello[0] = static_cast<uint8_t>(Packet::Hello);
    socket_.send_to(server_, hello);
  }
}

void TransportClient::poll(uint32_t now, const TransportEvents& events) {
  if (state_ != State::Connecting && state_ != State::Connected) return;
  std::array<uint8_t, kReadBuffer> buffer;
  Address from;
  // A callback may call close(), so the socket is tested again before each read.
  for (int i = 0; i < kMaxReadsPerPoll && socket_.is_open(); ++i) {
    const long n = socket_.receive_from(buffer, from);
    if (n < 0) break;
    if (n > 0 && from == server_) handle(std::span(buffer.data(), static_cast<size_t>(n)), now, events);
  }
  if (state_ == State::Connecting) {
    if (now - started_ >= cfg_.connect_timeout) return end(DropReason::TimedOut, events);
    handshake(now);
  } else if (state_ == State::Connected) {
    if (backlogged_) return end(DropReason::Backlog, events);
    if (auto reason = connection_->tick(now)) end(*reason, events);
  }
}

void TransportClient::handle(std::span<const uint8_t> datagram, uint32_t now, const TransportEvents& events) {
  const auto kind = static_cast<Packet>(datagram[0]);
  if (state_ == State::Connecting) {
    uint32_t conv = 0;
    if (kind == Packet::Cookie && datagram.size() == 1 + kCookieSize) {
      cookie_.emplace();
      std::copy(datagram.begin() + 1, datagram.end(), cookie_->begin());
      // Backdated again, so the connect answers the cookie now and not at the next resend.
      last_handshake_ = now - cfg_.handshake_resend;
      handshake(now);
    } else if (kind == Packet::Accept && cookie_ && read_conv(datagram, conv)) {
      connection_ = std::make_unique<Connection>(1, server_, conv, socket_, cfg_, now);
      state_ = State::Connected;
      if (events.connected) events.connected(1);
    } else if (kind == Packet::Full) {
      end(DropReason::ServerFull, events);
    }
    return;
  }
  // Repeated handshake replies can arrive after the link is up; receive() would end it as
  // malformed.
  if (state_ != State::Connected || kind == Packet::Accept || kind == Packet::Cookie) return;
  if (auto reason = connection_->receive(datagram, now)) return end(*reason, events);
  std::vector<uint8_t> message;
  // The state is tested first because a callback that calls close() leaves connection_ null.
  while (state_ == State::Connected && connection_->next_message(message)) {
    if (events.message) events.message(1, message);
  }
}

bool TransportClient::send(std::span<const uint8_t> message) {
  if (state_ != State::Connected || !fits(*connection_, message)) return false;
  if (connection_->send(message)) return true;
  // The server has stopped taking our messages; the link ends at the next poll.
  backlogged_ = true;
  return false;
}

void TransportClient::flush() {
  if (connection_) connection_->flush();
}

// Leaves the socket open until close() or the next connect(). The event comes last, so its
// callback may start a new connection without this method overwriting the state.
void TransportClient::end(DropReason reason, const TransportEvents& events) {
  if (connection_ && reason != DropReason::Closed) connection_->send_bye();
  connection_.reset();
  state_ = State::Disconnected;
  last_drop_ = reason;
  if (events.disconnected) events.disconnected(1, reason);
}

}  // namespace engine::net
