#pragma once
// The reliable, ordered message protocol that runs over datagrams. It owns no socket: datagrams go in through
// input() and come out through the output callback, and the caller drives time with update().

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <span>
#include <vector>

namespace engine::net {

/// One segment header on the wire: 24 bytes, little-endian, in this order.
struct SegmentHeader {
  static constexpr size_t kSize = 24;
  uint32_t conv = 0;  ///< Conversation id; both ends of a link use the same.
  uint8_t cmd = 0;    ///< One of the kCmd values below.
  uint8_t frg = 0;    ///< Fragments of the same message that still follow this one (0 for the last).
  uint16_t wnd = 0;   ///< Segments the sender can still take into its receive queue.
  uint32_t ts = 0;    ///< Sender's clock in milliseconds (for an ack: the acked segment's ts).
  uint32_t sn = 0;    ///< Sequence number (for an ack: the acked segment's sn).
  uint32_t una = 0;   ///< Every sequence number below this one has been received.
  uint32_t len = 0;   ///< Bytes of payload after the header.
};

class ByteWriter;
class ByteReader;
/// Writes a header's 24 bytes; reads them back, false when fewer remain.
void write_header(ByteWriter& w, const SegmentHeader& h);
bool read_header(ByteReader& r, SegmentHeader& h);

inline constexpr uint8_t kCmdPush = 81;
inline constexpr uint8_t kCmdAck = 82;
inline constexpr uint8_t kCmdWindowAsk = 83;
inline constexpr uint8_t kCmdWindowTell = 84;

/// Tuning of one channel. Times are in milliseconds, windows in segments.
struct ChannelConfig {
  uint32_t mtu = 1200;            ///< Largest datagram the channel writes.
  uint32_t interval = 10;         ///< Time between flushes driven by update().
  uint32_t min_rto = 30;          ///< Lower bound of the retransmission time-out.
  uint32_t max_rto = 5000;        ///< Upper bound of the retransmission time-out.
  uint32_t fast_resend = 2;       ///< Resend a segment once this many later segments were acked (0: never).
  uint16_t send_window = 256;     ///< Segments in flight at most.
  uint16_t receive_window = 256;  ///< Segments the receiver buffers at most.
  uint32_t dead_link = 20;        ///< Transmissions of one segment after which the link counts as dead.
  size_t max_send_queue = 4096;   ///< Segments waiting to be sent at most; send() refuses beyond it.
  uint32_t probe_interval = 500;  ///< Time between window asks while the peer's window is shut.
};

/// Result of feeding a datagram in.
enum class InputResult { Ok, WrongConversation, Malformed };

/// A reliable, ordered, message-preserving channel with retransmission, fragmentation and flow windows.
class ReliableChannel {
 public:
  using Output = std::function<void(std::span<const uint8_t> datagram)>;

  ReliableChannel(uint32_t conv, Output output, ChannelConfig config = {});

  /// Queues one message; false when it is too large for the peer's window or the send queue is full.
  bool send(std::span<const uint8_t> message);
  /// Moves the next whole message into out; false when none is complete yet.
  bool receive(std::vector<uint8_t>& out);
  /// Size of the next whole message, or -1 when none is complete.
  int peek_size() const;
  /// Feeds one datagram (one or more segments) received from the peer.
  InputResult input(std::span<const uint8_t> datagram);
  /// Advances the clock; flushes when an interval has passed.
  void update(uint32_t now_ms);
  /// Writes acks, window messages, new and due segments now.
  void flush();

  /// Largest message send() takes.
  size_t max_message_size() const;
  /// Segments queued or in flight.
  size_t pending_segments() const { return send_queue_.size() + send_buffer_.size(); }
  /// True once a segment went unacknowledged dead_link times.
  bool dead() const { return dead_; }
  uint32_t conv() const { return conv_; }
  uint32_t rto() const { return rto_; }
  uint64_t retransmissions() const { return retransmissions_; }

 private:
  struct Segment {
    SegmentHeader h;
    std::vector<uint8_t> data;
    uint32_t resend_at = 0;
    uint32_t rto = 0;
    uint32_t fast_acks = 0;
    uint32_t transmissions = 0;
  };

  InputResult check(std::span<const uint8_t> datagram) const;
  void write_segment(const SegmentHeader& h, std::span<const uint8_t> data);
  void emit_pending();
  uint16_t free_receive_window() const;
  void acknowledge_up_to(uint32_t una);
  void acknowledge(uint32_t sn);
  void note_fast_ack(uint32_t sn);
  void update_rtt(int32_t rtt);
  void accept_push(Segment&& seg);
  void promote_received();
  void flush_acks(SegmentHeader& h);
  void flush_probes(SegmentHeader& h);
  void fill_send_buffer();
  void flush_send_buffer(SegmentHeader& h);

  uint32_t conv_;
  Output output_;
  ChannelConfig cfg_;
  uint32_t mss_;

  uint32_t snd_una_ = 0;
  uint32_t snd_nxt_ = 0;
  uint32_t rcv_nxt_ = 0;
  uint16_t remote_window_;
  bool ask_window_ = false;
  bool tell_window_ = false;
  uint32_t probe_at_ = 0;

  int32_t srtt_ = 0;
  int32_t rttvar_ = 0;
  uint32_t rto_ = 200;

  uint32_t now_ = 0;
  uint32_t next_flush_ = 0;
  bool started_ = false;
  bool dead_ = false;
  uint64_t retransmissions_ = 0;

  std::deque<Segment> send_queue_;
  std::deque<Segment> send_buffer_;
  std::deque<Segment> receive_buffer_;                       ///< Out-of-order segments, sorted by sn.
  std::deque<Segment> receive_queue_;                        ///< In-order segments waiting to be read as messages.
  std::vector<std::pair<uint32_t, uint32_t>> pending_acks_;  ///< (sn, ts)
  std::vector<uint8_t> out_;
};

}  // namespace engine::net
