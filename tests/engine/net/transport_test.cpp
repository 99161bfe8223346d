// Connections over loopback UDP: the handshake, delivery, batching, and the misbehaving peer that is dropped alone.

#include "engine/net/transport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>

#include "engine/core/log.h"
#include "engine/net/bytes.h"

using namespace engine::net;

namespace {

std::vector<uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

// A server and any number of clients, pumped in real time a millisecond apart.
class TransportTest : public ::testing::Test {
 public:
  void SetUp() override { restart({}); }

  // Replaces the server and remembers the settings for clients added later. Clients and recorded
  // events are kept, so a test restarts before it adds its first client.
  void restart(TransportConfig cfg) {
    config = cfg;
    owned = std::make_unique<TransportServer>(cfg);
    engine::set_log_to_stderr(false);
    std::string error;
    ASSERT_TRUE(owned->start(0, true, error)) << error;
    // Ids are stored in the order in which connections open, so connected[0] is the first client
    // to get in and connected.back() the latest.
    server_events.connected = [this](uint32_t id) { connected.push_back(id); };
    server_events.message = [this](uint32_t id, std::span<const uint8_t> m) {
      at_server[id].emplace_back(m.begin(), m.end());
    };
    server_events.disconnected = [this](uint32_t id, DropReason r) { dropped[id] = r; };
  }

  struct Client {
    // The handler captures this, so a Client must not move; the fixture holds each one through a
    // unique_ptr.
    explicit Client(TransportConfig cfg) : transport(cfg) {
      events.message = [this](uint32_t, std::span<const uint8_t> m) { received.emplace_back(m.begin(), m.end()); };
    }
    TransportClient transport;
    TransportEvents events;
    std::vector<std::vector<uint8_t>> received;
    bool reading = true;
  };

  // Only starts the handshake. The client is connected once pumping has carried the exchange
  // through, which is what connect_all waits for.
  Client& add_client() {
    clients.push_back(std::make_unique<Client>(config));
    std::string error;
    EXPECT_TRUE(clients.back()->transport.connect("127.0.0.1", server().port(), steady_ms(), error)) << error;
    return *clients.back();
  }

  // A client whose reading is false is still flushed but not polled, so it takes nothing in and
  // plays a peer that has stopped responding.
  void pump_once() {
    server().poll(steady_ms(), server_events);
    for (auto& c : clients) {
      if (c->reading) c->transport.poll(steady_ms(), c->events);
    }
    server().flush();
    for (auto& c : clients) c->transport.flush();
    std::this_thread::sleep_for(std::chrono::milliseconds(1));
  }

  // Measures real time, not frames, since the timeouts under test run on the same clock. The
  // unsigned difference stays right even if the millisecond counter wraps.
  bool pump_until(const std::function<bool()>& done, int max_ms = 3000) {
    const uint32_t start = steady_ms();
    while (!done()) {
      if (steady_ms() - start > static_cast<uint32_t>(max_ms)) return false;
      pump_once();
    }
    return true;
  }

  void pump_for(int ms) {
    const uint32_t start = steady_ms();
    while (steady_ms() - start < static_cast<uint32_t>(ms)) pump_once();
  }

  bool connect_all() {
    return pump_until([&] {
      // A client closed on purpose stays idle; every other one must be connected.
      for (auto& c : clients) {
        const auto state = c->transport.state();
        if (state != TransportClient::State::Connected && state != TransportClient::State::Idle) return false;
      }
      return true;
    });
  }

  TransportServer& server() { return *owned; }
  std::unique_ptr<TransportServer> owned;
  TransportConfig config;
  TransportEvents server_events;
  std::vector<uint32_t> connected;
  // Looking up an unknown id with [] adds an empty entry, so the waits can ask for a connection's
  // messages before the first one has arrived.
  std::map<uint32_t, std::vector<std::vector<uint8_t>>> at_server;
  std::map<uint32_t, DropReason> dropped;
  std::vector<std::unique_ptr<Client>> clients;
};

// A bare socket that speaks the handshake by hand, to play peers that the real client never would.
struct RawPeer {
  RawPeer() {
    std::string error;
    socket.open(0, true, error);
  }
  // Sends one datagram and keeps the server and the other clients running while it waits for an
  // answer. An empty result means that nothing came within 300 ms, so each check for silence takes
  // that long.
  std::vector<uint8_t> exchange(TransportTest& t, uint16_t port, std::span<const uint8_t> datagram) {
    socket.send_to(Address::loopback(port), datagram);
    std::vector<uint8_t> reply;
    t.pump_until(
        [&] {
          std::array<uint8_t, 2048> buf;
          Address from;
          const long n = socket.receive_from(buf, from);
          if (n > 0) reply.assign(buf.begin(), buf.begin() + n);
          return n > 0;
        },
        300);
    return reply;
  }
  UdpSocket socket;
};

using Raw = std::vector<uint8_t>;

TEST_F(TransportTest, ClientsConnectAndExchangeMessagesInOrderBothWays) {
  // a is added before b, and the test relies on them being connected[0] and connected[1] in that
  // order.
  Client& a = add_client();
  Client& b = add_client();
  ASSERT_TRUE(connect_all());
  ASSERT_EQ(connected.size(), 2u);
  for (int i = 0; i < 300; ++i) {
    ASSERT_TRUE(a.transport.send(bytes_of("a" + std::to_string(i))));
    server().send(connected[1], bytes_of("to b " + std::to_string(i)));
  }
  ASSERT_TRUE(pump_until([&] { return at_server[connected[0]].size() == 300 && b.received.size() == 300; }));
  for (int i = 0; i < 300; ++i) {
    ASSERT_EQ(at_server[connected[0]][i], bytes_of("a" + std::to_string(i)));
    ASSERT_EQ(b.received[i], bytes_of("to b " + std::to_string(i)));
  }
  EXPECT_TRUE(a.received.empty()) << "a message for one connection reaches no other";

  // A message too large to carry is refused where it is sent, and costs neither link.
  const std::vector<uint8_t> huge(1 << 20);
  // One mebibyte, above what a channel accepts. The client's send reports the refusal; on the
  // server's side the test checks that no connection is dropped for it.
  EXPECT_FALSE(a.transport.send(huge));
  server().send(connected[1], huge);
  // Gives a mistaken drop time to reach the events before they are checked.
  pump_for(50);
  EXPECT_TRUE(dropped.empty());
  EXPECT_EQ(a.transport.state(), TransportClient::State::Connected);
}

TEST_F(TransportTest, AFramesMessagesLeaveInAFewDatagrams) {
  Client& a = add_client();
  ASSERT_TRUE(connect_all());
  // Lets what remains of the handshake settle, so that the count below covers only the messages of
  // the single flush.
  pump_for(50);
  const uint64_t before = a.transport.datagrams_sent();
  for (int i = 0; i < 100; ++i) ASSERT_TRUE(a.transport.send(bytes_of("move " + std::to_string(i))));
  a.transport.flush();
  const uint64_t used = a.transport.datagrams_sent() - before;
  // The texts come to 690 bytes, and 100 headers of 24 bytes add 2400. These 3090 bytes fit into
  // four datagrams only if many segments share one.
  EXPECT_LE(used, 4u) << "100 small messages of one frame, " << used << " datagrams";
  ASSERT_TRUE(pump_until([&] { return at_server[connected[0]].size() == 100; }));
}

TEST_F(TransportTest, AStrangerGetsNoMoreBytesThanItSentAndCostsNoConnection) {
  RawPeer stranger;
  // Zeros pad the hello to its full size. The server answers no shorter one, which keeps its reply
  // no longer than the request.
  Raw hello(kHelloSize, 0);
  hello[0] = static_cast<uint8_t>(Packet::Hello);
  const Raw cookie = stranger.exchange(*this, server().port(), hello);
  ASSERT_EQ(cookie.size(), 1 + kCookieSize);
  EXPECT_LE(cookie.size(), hello.size());
  EXPECT_EQ(server().connection_count(), 0u) << "a hello leaves nothing behind";

  EXPECT_TRUE(stranger.exchange(*this, server().port(), Raw{1, 0, 0, 0}).empty()) << "a short hello gets no answer";
  Raw forged = cookie;
  forged[0] = static_cast<uint8_t>(Packet::Connect);
  // Flipping all the bits of a byte is sure to change it, so this cookie cannot equal the one the
  // server gave.
  forged[5] ^= 0xff;
  EXPECT_TRUE(stranger.exchange(*this, server().port(), forged).empty()) << "a forged cookie gets no answer";
  EXPECT_TRUE(stranger.exchange(*this, server().port(), Raw{5, 1, 2, 3, 4, 5}).empty()) << "data from a stranger";
  EXPECT_EQ(server().connection_count(), 0u);

  // The untouched cookie is sent back with only its leading byte changed, and it still works after
  // the forged attempt.
  Raw connect = cookie;
  connect[0] = static_cast<uint8_t>(Packet::Connect);
  const Raw accept = stranger.exchange(*this, server().port(), connect);
  // One byte for the kind and four for the conversation number, which the misbehaving peer below
  // reads out.
  ASSERT_EQ(accept.size(), 5u);
  EXPECT_EQ(accept[0], static_cast<uint8_t>(Packet::Accept));
  EXPECT_EQ(server().connection_count(), 1u) << "the returned cookie opens a connection";
}

// Each misbehaviour ends the guilty connection with its reason, and the other client goes on as before.
struct Misbehaviour {
  // Becomes the suffix of the test's name, so it may hold only letters and digits, as GoogleTest
  // requires.
  const char* name;
  DropReason expected;
  std::function<void(TransportTest&, RawPeer&, uint32_t conv)> act;
};

class Misbehaving : public TransportTest, public ::testing::WithParamInterface<Misbehaviour> {
 public:
  // Replaces the base SetUp, so only this server starts. The 600 ms timeout lets the silent case
  // end well within the 3 s wait, and the limit of 300 datagrams a second is low enough for the
  // flood to pass.
  void SetUp() override {
    TransportConfig quick;
    quick.keepalive = 100;
    quick.timeout = 600;
    quick.max_datagrams_per_second = 300;
    restart(quick);
  }
};

TEST_P(Misbehaving, DropsThatConnectionAndNoOther) {
  // Connects first and alone, so it is connected[0] and the raw peer that follows is
  // connected.back().
  Client& good = add_client();
  ASSERT_TRUE(connect_all());
  RawPeer bad;
  Raw hello(kHelloSize, 0);
  hello[0] = static_cast<uint8_t>(Packet::Hello);
  Raw connect = bad.exchange(*this, server().port(), hello);
  connect[0] = static_cast<uint8_t>(Packet::Connect);
  const Raw accept = bad.exchange(*this, server().port(), connect);
  ASSERT_EQ(accept.size(), 5u);
  uint32_t conv = 0;
  ByteReader(std::span(accept).subspan(1)).u32(conv);
  const uint32_t bad_id = connected.back();

  GetParam().act(*this, bad, conv);
  // The wait keeps pumping the good client, so its keep-alives go on while the raw peer sends
  // nothing more.
  ASSERT_TRUE(pump_until([&] { return dropped.contains(bad_id); }, 3000));
  EXPECT_EQ(dropped[bad_id], GetParam().expected);
  EXPECT_EQ(dropped.size(), 1u);
  ASSERT_TRUE(good.transport.send(bytes_of("still here")));
  server().send(connected[0], bytes_of("so am I"));
  ASSERT_TRUE(pump_until([&] { return !at_server[connected[0]].empty() && !good.received.empty(); }));
  EXPECT_EQ(good.transport.state(), TransportClient::State::Connected);
}

INSTANTIATE_TEST_SUITE_P(
    Transport, Misbehaving,
    ::testing::Values(Misbehaviour{"Garbage", DropReason::Malformed,
                                   [](TransportTest& t, RawPeer& p, uint32_t) {
                                     // Starts with the byte of a data packet, but three more bytes
                                     // cannot hold a 24-byte segment header.
                                     p.socket.send_to(Address::loopback(t.server().port()), Raw{5, 9, 9, 9});
                                   }},
                      Misbehaviour{"WrongConversation", DropReason::Malformed,
                                   [](TransportTest& t, RawPeer& p, uint32_t conv) {
                                     // A complete segment with no payload, wrong only in its
                                     // conversation. The number fills bytes 1 to 4 and the command
                                     // sits in byte 5. Adding 1 changes the low byte even when it
                                     // wraps from 255 to 0.
                                     Raw seg(1 + SegmentHeader::kSize, 0);
                                     seg[0] = 5;
                                     seg[1] = static_cast<uint8_t>(conv + 1);
                                     seg[5] = kCmdAck;
                                     p.socket.send_to(Address::loopback(t.server().port()), seg);
                                   }},
                      Misbehaviour{"Flood", DropReason::Flood,
                                   [](TransportTest& t, RawPeer& p, uint32_t) {
                                     // In bursts, so that the kernel's buffer does not shed them before the server
                                     // reads.
                                     for (int burst = 0; burst < 20; ++burst) {
                                       // 20 bursts of 50 make 1000 datagrams, well over the limit
                                       // of 300 a second.
                                       for (int i = 0; i < 50; ++i)
                                         p.socket.send_to(Address::loopback(t.server().port()), Raw{6});
                                       t.pump_once();
                                     }
                                   }},
                      Misbehaviour{"Silence", DropReason::TimedOut, [](TransportTest&, RawPeer&, uint32_t) {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TransportTest, APeerThatStopsReadingIsDroppedWhenItsQueueFills) {
  Client& reader = add_client();
  Client& sleeper = add_client();
  ASSERT_TRUE(connect_all());
  const uint32_t sleeper_id = connected[1];
  // From here on the sleeper acknowledges nothing, so what the server sends it piles up in its
  // queue.
  sleeper.reading = false;
  const Raw chunk(1000, 7);
  ASSERT_TRUE(pump_until(
      [&] {
        // Queues up to 200 kB a frame and stops as soon as the drop is reported. The backlog has
        // to fill before the silence times out, or the reason would be a different one.
        for (int i = 0; i < 200 && !dropped.contains(sleeper_id); ++i) server().send(sleeper_id, chunk);
        // One small message a frame for the client that reads, to show that its link carries on
        // beside the full one.
        server().send(connected[0], Raw{1});
        return dropped.contains(sleeper_id);
      },
      5000));
  EXPECT_EQ(dropped[sleeper_id], DropReason::Backlog);
  EXPECT_FALSE(dropped.contains(connected[0]));
  EXPECT_FALSE(reader.received.empty());
}

TEST_F(TransportTest, KeepAliveHoldsAnIdleLinkAndAVanishedClientTimesOut) {
  // The restart comes before any client exists, so both clients take over these short times from
  // config.
  TransportConfig quick;
  quick.keepalive = 50;
  quick.timeout = 300;
  restart(quick);
  Client& idle = add_client();
  Client& gone = add_client();
  ASSERT_TRUE(connect_all());
  // More than twice the 300 ms timeout, so the links could not have lasted without keep-alives.
  pump_for(700);
  EXPECT_TRUE(dropped.empty()) << "keep-alives hold both links open";
  // Leaves this client idle, a state that connect_all accepts, so the next wait is only for the
  // new client.
  gone.transport.close();  // says goodbye
  Client& vanished = add_client();
  ASSERT_TRUE(connect_all());
  const uint32_t vanished_id = connected.back();
  vanished.reading = false;  // stops polling: no keep-alives, no acks
  // The goodbye and the silence must be told apart: the client that closed is recorded as Closed,
  // the one that stopped polling as TimedOut.
  ASSERT_TRUE(pump_until([&] { return dropped.contains(vanished_id); }, 2000));
  EXPECT_EQ(dropped[vanished_id], DropReason::TimedOut);
  EXPECT_EQ(dropped[connected[1]], DropReason::Closed);
  EXPECT_EQ(idle.transport.state(), TransportClient::State::Connected);
}

TEST_F(TransportTest, RefusalsAtConnectTime) {
  TransportServer second;
  std::string error;
  EXPECT_FALSE(second.start(server().port(), true, error)) << "a taken port";
  // The message has to name the port, so that whoever starts the server can see which one is
  // taken.
  EXPECT_NE(error.find(std::to_string(server().port())), std::string::npos) << error;

  TransportConfig one;
  one.max_connections = 1;
  restart(one);
  add_client();
  // The first client must hold the only place before the second one asks, or either of them could
  // be the one refused.
  ASSERT_TRUE(connect_all());
  Client& late = add_client();
  ASSERT_TRUE(pump_until([&] { return late.transport.state() == TransportClient::State::Disconnected; }));
  EXPECT_EQ(late.transport.last_drop(), DropReason::ServerFull);

  TransportConfig brief;
  brief.connect_timeout = 200;
  TransportClient nobody(brief);
  // A bound socket that is never read: the port exists but gives no answer, so the attempt can end
  // only through the 200 ms limit.
  UdpSocket unused;
  ASSERT_TRUE(unused.open(0, true, error));
  ASSERT_TRUE(nobody.connect("127.0.0.1", unused.local_port(), steady_ms(), error));
  TransportEvents none;
  ASSERT_TRUE(pump_until([&] {
    // This client is not in the fixture's list, so the condition has to poll it.
    nobody.poll(steady_ms(), none);
    return nobody.state() == TransportClient::State::Disconnected;
  }));
  EXPECT_EQ(nobody.last_drop(), DropReason::TimedOut);
}

}  // namespace
