// The reliable channel: its wire format, its delivery through a faulty link, its windows and its refusals.

#include "engine/net/reliable_channel.h"

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <numeric>
#include <string>

#include "engine/net/bytes.h"
#include "link_sim.h"

using namespace engine::net;
using net_test::LinkFaults;
using net_test::SimLink;

namespace {

std::vector<uint8_t> bytes_of(const std::string& s) { return {s.begin(), s.end()}; }

// Ignores whether the read succeeded, so callers check the datagram's size first.
SegmentHeader header_of(std::span<const uint8_t> d) {
  ByteReader r(d);
  SegmentHeader h;
  read_header(r, h);
  return h;
}

// Fills in len from the payload, so the header lists in the tests can leave that last field at 0.
std::vector<uint8_t> segment(SegmentHeader h, const std::string& payload) {
  ByteWriter w;
  h.len = static_cast<uint32_t>(payload.size());
  write_header(w, h);
  w.raw(bytes_of(payload));
  return w.bytes();
}

// Two channels joined by a simulated link in each direction, stepped 10 ms at a time.
struct Pair {
  // Both channels use conversation 7, as each would refuse the other's segments otherwise.
  // Separate seeds let the two directions fail independently. The callbacks capture this, so a
  // Pair must stay where it was built.
  Pair(LinkFaults faults, uint32_t seed, ChannelConfig cfg = {})
      : ab(faults, seed),
        ba(faults, seed + 1),
        a(
            7, [this](std::span<const uint8_t> d) { ab.send(now, d); }, cfg),
        b(
            7, [this](std::span<const uint8_t> d) { ba.send(now, d); }, cfg) {}

  // Delivers what is due before updating the channels, so acks and window changes take effect in
  // the same step. A segment sent at 10 ms with the default 5 ms delay is due at 15 and gets
  // delivered in the step at 20. With b_reads false, messages stay in b and fill its window.
  void step(bool b_reads = true) {
    now += 10;
    ab.deliver(now, [this](std::span<const uint8_t> d) { ASSERT_EQ(b.input(d), InputResult::Ok); });
    ba.deliver(now, [this](std::span<const uint8_t> d) { ASSERT_EQ(a.input(d), InputResult::Ok); });
    a.update(now);
    b.update(now);
    std::vector<uint8_t> m;
    while (b_reads && b.receive(m)) received.push_back(m);
  }

  uint32_t now = 0;
  SimLink ab, ba;
  ReliableChannel a, b;
  std::vector<std::vector<uint8_t>> received;
};

TEST(ReliableChannel, APushIsOneLittleEndianSegmentOfTwentyFourBytesAndThePayload) {
  std::vector<std::vector<uint8_t>> out;
  ReliableChannel ch(0x01020304, [&](std::span<const uint8_t> d) { out.emplace_back(d.begin(), d.end()); });
  ASSERT_TRUE(ch.send(bytes_of("hello")));
  ch.update(1000);
  ASSERT_EQ(out.size(), 1u);
  ASSERT_EQ(out[0].size(), 24u + 5u);
  const std::vector<uint8_t> head(out[0].begin(), out[0].begin() + 24);
  // Low byte first: the window 256 is 0x0100, hence 00 01, and the time 1000 is 0x03e8, hence e8
  // 03.
  const std::vector<uint8_t> expected = {4, 3, 2, 1, 81, 0, 0x00, 0x01, 0xe8, 0x03, 0, 0,
                                         0, 0, 0, 0, 0,  0, 0,    0,    5,    0,    0, 0};
  EXPECT_EQ(head, expected) << "conv, cmd 81, frg 0, wnd 256, ts 1000, sn 0, una 0, len 5";
  EXPECT_EQ(std::string(out[0].begin() + 24, out[0].end()), "hello");
}

TEST(ReliableChannel, AReceivedPushIsAckedWithItsSnAndTsAndAnOpenWindowAndDeliveredWhole) {
  std::vector<std::vector<uint8_t>> out;
  ReliableChannel ch(9, [&](std::span<const uint8_t> d) { out.emplace_back(d.begin(), d.end()); });
  ch.update(50);
  // A two-fragment message, its second half first.
  ASSERT_EQ(ch.input(segment({9, kCmdPush, 0, 128, 33, 1, 0, 0}, "lo")), InputResult::Ok);
  std::vector<uint8_t> m;
  EXPECT_FALSE(ch.receive(m));
  // The fragment number counts down: 1 on sn 0 means that one more follows, 0 on sn 1 marks the
  // last. The message becomes readable only when sn 0 fills the gap.
  ASSERT_EQ(ch.input(segment({9, kCmdPush, 1, 128, 31, 0, 0, 0}, "hel")), InputResult::Ok);
  ASSERT_TRUE(ch.receive(m));
  EXPECT_EQ(std::string(m.begin(), m.end()), "hello");

  ch.flush();
  ASSERT_EQ(out.size(), 1u);
  ASSERT_EQ(out[0].size(), 48u) << "both acks share one datagram";
  // Acks leave in order of arrival, so sn 1 comes before sn 0, each with the timestamp of the push
  // it answers.
  const SegmentHeader first = header_of(out[0]);
  const SegmentHeader second = header_of(std::span(out[0]).subspan(24));
  EXPECT_EQ(first.cmd, kCmdAck);
  EXPECT_EQ(first.sn, 1u);
  EXPECT_EQ(first.ts, 33u);
  EXPECT_EQ(second.sn, 0u);
  EXPECT_EQ(second.ts, 31u);
  // Segments 0 and 1 have both arrived, so 2 is the next number expected. The window is fully open
  // again because the message was read before the flush.
  EXPECT_EQ(second.una, 2u);
  EXPECT_EQ(second.wnd, 256u);
  EXPECT_EQ(second.len, 0u);
}

TEST(ReliableChannel, RefusesMalformedAndForeignDatagrams) {
  ReliableChannel ch(9, [](std::span<const uint8_t>) {});
  std::vector<uint8_t> push = segment({9, kCmdPush, 0, 128, 0, 0, 0, 0}, "abc");
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    InputResult expected;
  };
  std::vector<uint8_t> truncated(push.begin(), push.end() - 1);
  // One byte less than the 24 of a header.
  std::vector<uint8_t> short_header(push.begin(), push.begin() + 23);
  std::vector<uint8_t> trailing = push;
  trailing.push_back(0);
  std::vector<uint8_t> bad_cmd = segment({9, 99, 0, 128, 0, 0, 0, 0}, "");
  // Fragment number 255 announces 255 more fragments, 256 in all, which a window of 32 could never
  // hold together. It therefore goes to the narrow channel below.
  std::vector<uint8_t> endless = segment({9, kCmdPush, 255, 128, 0, 0, 0, 0}, "x");
  ChannelConfig small;
  small.receive_window = 32;
  const Case cases[] = {
      {"payload shorter than its len", truncated, InputResult::Malformed},
      {"header cut short", short_header, InputResult::Malformed},
      {"bytes after the last segment", trailing, InputResult::Malformed},
      {"unknown command", bad_cmd, InputResult::Malformed},
      {"another conversation", segment({10, kCmdPush, 0, 128, 0, 0, 0, 0}, "abc"), InputResult::WrongConversation},
  };
  for (const Case& c : cases) EXPECT_EQ(ch.input(c.bytes), c.expected) << c.what;
  ReliableChannel narrow(
      9, [](std::span<const uint8_t>) {}, small);
  EXPECT_EQ(narrow.input(endless), InputResult::Malformed) << "more fragments than the window holds";
  std::vector<uint8_t> m;
  // The case with a trailing byte starts with a complete, valid push, so this also shows that a
  // datagram is refused as a whole.
  EXPECT_FALSE(ch.receive(m)) << "nothing from a refused datagram is delivered";
}

TEST(ReliableChannel, DeliversEverythingInOrderThroughLossDuplicationAndReordering) {
  const LinkFaults faults{.loss = 0.2, .duplicate = 0.1, .min_delay = 5, .max_delay = 60};
  std::vector<std::vector<uint8_t>> sent;
  for (int i = 0; i < 2000; ++i) {
    // Mostly small messages, every 50th spans several fragments.
    const size_t size = (i % 50 == 0) ? 5000 + static_cast<size_t>(i) : 1 + static_cast<size_t>(i % 90);
    std::vector<uint8_t> m(size);
    // Starts each message at its own index modulo 256, so neighbouring messages differ and a swap
    // would be noticed.
    std::iota(m.begin(), m.end(), static_cast<uint8_t>(i));
    sent.push_back(m);
  }
  for (uint32_t seed : {42u, 7u, 1234u}) {
    Pair p(faults, seed);
    size_t next = 0;
    const auto start = std::chrono::steady_clock::now();
    // The limit is in link time: 600000 ms is 60000 steps. At 20 messages a step, sending alone
    // takes at least 100 steps.
    while (p.received.size() < sent.size() && p.now < 600000) {
      for (int k = 0; k < 20 && next < sent.size(); ++k) ASSERT_TRUE(p.a.send(sent[next++]));
      p.step();
    }
    const double cpu_ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    ASSERT_EQ(p.received.size(), sent.size()) << "seed " << seed;
    for (size_t i = 0; i < sent.size(); ++i) ASSERT_EQ(p.received[i], sent[i]) << "seed " << seed << ", message " << i;
    // Makes sure the link really lost something; without resends the run would prove little.
    EXPECT_GT(p.a.retransmissions(), 0u);
    EXPECT_FALSE(p.a.dead());
    std::printf("2000 messages through 20%% loss (seed %u): %u ms of link time, %.1f ms of CPU, %llu resends\n", seed,
                p.now, cpu_ms, static_cast<unsigned long long>(p.a.retransmissions()));
  }
}

TEST(ReliableChannel, AReaderThatStopsShutsTheWindowAndTheSenderResumesWhenItReadsAgain) {
  ChannelConfig cfg;
  cfg.receive_window = 16;
  cfg.send_window = 16;
  Pair p({}, 1, cfg);
  for (int i = 0; i < 40; ++i) ASSERT_TRUE(p.a.send(bytes_of(std::to_string(i))));
  // With nobody reading, b can hold only its 16 segments, so 24 of the 40 are still pending at a
  // however long the link runs.
  for (int i = 0; i < 100; ++i) p.step(false);
  EXPECT_EQ(p.b.peek_size() > 0, true);
  EXPECT_EQ(p.a.pending_segments(), 40u - 16u) << "only one window's worth left the sender";
  EXPECT_FALSE(p.a.dead()) << "a shut window is not a dead link";
  // Reading reopens b's window, and a has to learn of it to send the remaining 24 messages.
  for (int i = 0; i < 200 && p.received.size() < 40; ++i) p.step(true);
  ASSERT_EQ(p.received.size(), 40u);
  EXPECT_EQ(std::string(p.received.back().begin(), p.received.back().end()), "39");
}

TEST(ReliableChannel, RefusesOversizedMessagesAndAFullSendQueue) {
  ChannelConfig cfg;
  cfg.max_send_queue = 8;
  ReliableChannel ch(
      1, [](std::span<const uint8_t>) {}, cfg);
  std::vector<uint8_t> too_big(ch.max_message_size() + 1);
  EXPECT_FALSE(ch.send(too_big));
  std::vector<uint8_t> empty;
  // An empty message still takes a place in the queue, so eight of them fill it.
  for (int i = 0; i < 8; ++i) EXPECT_TRUE(ch.send(empty));
  EXPECT_FALSE(ch.send(empty)) << "the ninth message finds the queue full";
}

TEST(ReliableChannel, ALinkThatDeliversNothingIsDeclaredDead) {
  // The link draws from 0 up to but not including 1, so a loss of 1.0 drops every datagram in both
  // directions.
  LinkFaults all_lost{.loss = 1.0};
  Pair p(all_lost, 3);
  ASSERT_TRUE(p.a.send(bytes_of("anyone?")));
  // Allows 200 seconds of link time, which passes without any real waiting.
  for (int i = 0; i < 20000 && !p.a.dead(); ++i) p.step();
  EXPECT_TRUE(p.a.dead());
}

}  // namespace
