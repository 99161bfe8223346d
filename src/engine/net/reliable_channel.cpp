/*
 * Turns an unreliable datagram path into an ordered stream of whole messages by numbering,
 * acknowledging and resending segments. Outgoing messages are cut into fragments in send_queue_,
 * then numbered and moved to send_buffer_, where they stay until acknowledged. Incoming fragments
 * are sorted in receive_buffer_ and move to receive_queue_ once they are next in line, from which
 * receive() rebuilds messages. Apart from the output callback nothing leaves by itself: input()
 * only records what must be answered, and update() has to be called regularly to set the clock and
 * trigger the flush that sends it.
 */
#include "engine/net/reliable_channel.h"

#include <algorithm>

#include "engine/net/bytes.h"

namespace engine::net {

namespace {

// Sequence numbers and clocks wrap; compare them by signed distance.
int32_t diff(uint32_t a, uint32_t b) { return static_cast<int32_t>(a - b); }

// Swapping the buffer into the writer and back appends the header behind segments already packed
// in out, without copying them.
void encode(const SegmentHeader& h, std::vector<uint8_t>& out) {
  ByteWriter w;
  w.bytes().swap(out);
  write_header(w, h);
  w.bytes().swap(out);
}

bool decode(ByteReader& r, SegmentHeader& h) { return read_header(r, h); }

}  // namespace

// Field order and widths must match read_header exactly, since both ends parse by position.
void write_header(ByteWriter& w, const SegmentHeader& h) {
  w.u32(h.conv);
  w.u8(h.cmd);
  w.u8(h.frg);
  w.u16(h.wnd);
  w.u32(h.ts);
  w.u32(h.sn);
  w.u32(h.una);
  w.u32(h.len);
}

bool read_header(ByteReader& r, SegmentHeader& h) {
  return r.u32(h.conv) && r.u8(h.cmd) && r.u8(h.frg) && r.u16(h.wnd) && r.u32(h.ts) && r.u32(h.sn) && r.u32(h.una) &&
         r.u32(h.len);
}

// Until the first segment arrives, the peer's window is assumed to equal our own. mss_ is the
// payload left in one datagram after a header.
ReliableChannel::ReliableChannel(uint32_t conv, Output output, ChannelConfig config)
    : conv_(conv),
      output_(std::move(output)),
      cfg_(config),
      mss_(config.mtu - static_cast<uint32_t>(SegmentHeader::kSize)),
      remote_window_(config.receive_window) {
  out_.reserve(cfg_.mtu);
}

// The fragment index travels in one byte, and a message must fit in the receive queue as a whole
// to be reassembled. With a window of 128 the limit is 127 fragments.
size_t ReliableChannel::max_message_size() const {
  const size_t fragments = std::min<size_t>(255, cfg_.receive_window - 1u);
  return fragments * mss_;
}

// Queues the whole message or, on false, nothing. Fragments count down to 0, which marks the last:
// with an mss_ of 1000, 2500 bytes become fragments 2, 1 and 0. An empty message still takes one
// empty segment, so the receiver gets it.
bool ReliableChannel::send(std::span<const uint8_t> message) {
  const size_t count = message.empty() ? 1 : (message.size() + mss_ - 1) / mss_;
  if (message.size() > max_message_size() || send_queue_.size() + count > cfg_.max_send_queue) return false;
  for (size_t i = 0; i < count; ++i) {
    Segment seg;
    const size_t begin = i * mss_;
    const size_t end = std::min(message.size(), begin + mss_);
    seg.data.assign(message.begin() + static_cast<ptrdiff_t>(begin), message.begin() + static_cast<ptrdiff_t>(end));
    seg.h.frg = static_cast<uint8_t>(count - i - 1);
    send_queue_.push_back(std::move(seg));
  }
  return true;
}

// Returns -1 until the message at the front is complete. Its first fragment's index tells how many
// more must follow, and the queue is already in sequence order.
int ReliableChannel::peek_size() const {
  if (receive_queue_.empty()) return -1;
  const Segment& first = receive_queue_.front();
  if (receive_queue_.size() < static_cast<size_t>(first.h.frg) + 1) return -1;
  size_t total = 0;
  for (const Segment& seg : receive_queue_) {
    total += seg.data.size();
    if (seg.h.frg == 0) break;
  }
  return static_cast<int>(total);
}

bool ReliableChannel::receive(std::vector<uint8_t>& out) {
  const int size = peek_size();
  if (size < 0) return false;
  const bool was_full = receive_queue_.size() >= cfg_.receive_window;
  out.clear();
  out.reserve(static_cast<size_t>(size));
  while (!receive_queue_.empty()) {
    Segment seg = std::move(receive_queue_.front());
    receive_queue_.pop_front();
    out.insert(out.end(), seg.data.begin(), seg.data.end());
    if (seg.h.frg == 0) break;
  }
  // Taking the message freed queue slots, so segments held back by a full queue can move up now.
  promote_received();
  // The peer stopped sending when our window shut; tell it that there is room again.
  if (was_full && receive_queue_.size() < cfg_.receive_window) tell_window_ = true;
  return true;
}

InputResult ReliableChannel::check(std::span<const uint8_t> datagram) const {
  if (datagram.size() < SegmentHeader::kSize) return InputResult::Malformed;
  ByteReader r(datagram);
  while (r.remaining() > 0) {
    SegmentHeader h;
    std::span<const uint8_t> payload;
    if (!decode(r, h)) return InputResult::Malformed;
    if (h.conv != conv_) return InputResult::WrongConversation;
    if (h.cmd < kCmdPush || h.cmd > kCmdWindowTell || !r.raw(h.len, payload)) return InputResult::Malformed;
    // A message longer than the receive window could never be completed and would stall the link.
    if (h.cmd == kCmdPush && h.frg >= cfg_.receive_window) return InputResult::Malformed;
  }
  return InputResult::Ok;
}

InputResult ReliableChannel::input(std::span<const uint8_t> datagram) {
  // A datagram is taken whole or not at all, so a malformed tail cannot leave half of it applied.
  if (const InputResult checked = check(datagram); checked != InputResult::Ok) return checked;
  ByteReader r(datagram);
  bool acked = false;
  uint32_t max_ack = 0;
  while (r.remaining() > 0) {
    SegmentHeader h;
    std::span<const uint8_t> payload;
    // The results can be ignored because check() has already parsed the same bytes successfully.
    decode(r, h);
    r.raw(h.len, payload);
    remote_window_ = h.wnd;
    // Each segment, whatever its command, carries the peer's next expected number, so even a lost
    // ack is made good by later traffic.
    acknowledge_up_to(h.una);
    if (h.cmd == kCmdAck) {
      // An ack echoes the timestamp of the push it answers, so the difference to our own clock is
      // the round trip; the peer's clock plays no part.
      if (diff(now_, h.ts) >= 0) update_rtt(diff(now_, h.ts));
      acknowledge(h.sn);
      if (!acked || diff(h.sn, max_ack) > 0) max_ack = h.sn;
      acked = true;
    } else if (h.cmd == kCmdPush) {
      // With rcv_nxt_ 10 and a window of 4, number 13 is stored, 14 is ignored without an ack, and
      // 9 is acked again but not stored, because the earlier ack may have been lost.
      if (diff(h.sn, rcv_nxt_ + cfg_.receive_window) < 0) {
        // Acks wait for the next flush; past a bound a peer's burst costs no more memory (it resends unacked ones).
        if (pending_acks_.size() < 4u * cfg_.receive_window) pending_acks_.emplace_back(h.sn, h.ts);
        if (diff(h.sn, rcv_nxt_) >= 0) accept_push(Segment{h, {payload.begin(), payload.end()}});
      }
    } else if (h.cmd == kCmdWindowAsk) {
      tell_window_ = true;
    }
  }
  if (acked) note_fast_ack(max_ack);
  return InputResult::Ok;
}

void ReliableChannel::acknowledge_up_to(uint32_t una) {
  while (!send_buffer_.empty() && diff(send_buffer_.front().h.sn, una) < 0) send_buffer_.pop_front();
  snd_una_ = send_buffer_.empty() ? snd_nxt_ : send_buffer_.front().h.sn;
}

// Numbers outside the range in flight, from snd_una_ up to but excluding snd_nxt_, are stale or
// were never sent and are ignored.
void ReliableChannel::acknowledge(uint32_t sn) {
  if (diff(sn, snd_una_) < 0 || diff(sn, snd_nxt_) >= 0) return;
  auto it = std::find_if(send_buffer_.begin(), send_buffer_.end(), [sn](const Segment& s) { return s.h.sn == sn; });
  if (it != send_buffer_.end()) send_buffer_.erase(it);
  snd_una_ = send_buffer_.empty() ? snd_nxt_ : send_buffer_.front().h.sn;
}

// Counts, once per datagram, the segments overtaken by a later ack. If 5, 6 and 7 are in flight
// and only 7 is acked, 5 and 6 each gain one, and enough of these trigger a resend before the
// timeout.
void ReliableChannel::note_fast_ack(uint32_t sn) {
  for (Segment& seg : send_buffer_) {
    if (diff(seg.h.sn, sn) >= 0) break;
    ++seg.fast_acks;
  }
}

// Smooths the round trip and its variation into the resend timeout. A first sample of 100 gives
// srtt_ 100 and rttvar_ 50; a second of 180 gives 57 and 110, so the timeout is 110 + 228 = 338
// before clamping, if the interval is no larger than 228. srtt_ is kept at 1 or more because 0
// means no sample yet.
void ReliableChannel::update_rtt(int32_t rtt) {
  if (srtt_ == 0) {
    srtt_ = std::max(rtt, 1);
    rttvar_ = rtt / 2;
  } else {
    const int32_t delta = std::abs(rtt - srtt_);
    rttvar_ = (3 * rttvar_ + delta) / 4;
    srtt_ = std::max((7 * srtt_ + rtt) / 8, 1);
  }
  const int64_t rto = srtt_ + std::max<int64_t>(cfg_.interval, 4 * static_cast<int64_t>(rttvar_));
  rto_ = static_cast<uint32_t>(std::clamp<int64_t>(rto, cfg_.min_rto, cfg_.max_rto));
}

void ReliableChannel::accept_push(Segment&& seg) {
  // Keep the out-of-order buffer sorted; a duplicate is dropped.
  auto it = std::find_if(receive_buffer_.begin(), receive_buffer_.end(),
                         [&](const Segment& s) { return diff(s.h.sn, seg.h.sn) >= 0; });
  if (it != receive_buffer_.end() && it->h.sn == seg.h.sn) return;
  receive_buffer_.insert(it, std::move(seg));
  promote_received();
}

// rcv_nxt_ advances only here, so a gap or a full queue also holds back the una value reported to
// the peer.
void ReliableChannel::promote_received() {
  while (!receive_buffer_.empty() && receive_buffer_.front().h.sn == rcv_nxt_ &&
         receive_queue_.size() < cfg_.receive_window) {
    receive_queue_.push_back(std::move(receive_buffer_.front()));
    receive_buffer_.pop_front();
    ++rcv_nxt_;
  }
}

uint16_t ReliableChannel::free_receive_window() const {
  const size_t used = receive_queue_.size();
  return used >= cfg_.receive_window ? 0 : static_cast<uint16_t>(cfg_.receive_window - used);
}

// Packs segments together until the next would exceed the mtu. Payloads are at most mss_ long, so
// one always fits in an emptied buffer.
void ReliableChannel::write_segment(const SegmentHeader& h, std::span<const uint8_t> data) {
  if (out_.size() + SegmentHeader::kSize + data.size() > cfg_.mtu) emit_pending();
  SegmentHeader written = h;
  written.len = static_cast<uint32_t>(data.size());
  encode(written, out_);
  out_.insert(out_.end(), data.begin(), data.end());
}

void ReliableChannel::emit_pending() {
  if (out_.empty()) return;
  output_(out_);
  out_.clear();
}

void ReliableChannel::update(uint32_t now_ms) {
  now_ = now_ms;
  if (!started_) {
    started_ = true;
    next_flush_ = now_;
  }
  int32_t late = diff(now_, next_flush_);
  // After a clock jump or a long pause the schedule restarts from now.
  if (late >= 10000 || late < -10000) {
    next_flush_ = now_;
    late = 0;
  }
  if (late < 0) return;
  next_flush_ += cfg_.interval;
  // Missed intervals are skipped, not made up: with an interval of 10 and a flush due at 100, a
  // call at 125 sets the next to 135, while a call at 103 keeps 110.
  if (diff(now_, next_flush_) >= 0) next_flush_ = now_ + cfg_.interval;
  flush();
}

// One header is shared by the steps, so each must set the fields it needs. Filling comes before
// sending so that newly numbered segments leave in this flush.
void ReliableChannel::flush() {
  SegmentHeader h;
  h.conv = conv_;
  h.wnd = free_receive_window();
  h.una = rcv_nxt_;
  flush_acks(h);
  flush_probes(h);
  fill_send_buffer();
  flush_send_buffer(h);
  emit_pending();
}

void ReliableChannel::flush_acks(SegmentHeader& h) {
  h.cmd = kCmdAck;
  for (auto [sn, ts] : pending_acks_) {
    h.sn = sn;
    h.ts = ts;
    write_segment(h, {});
  }
  pending_acks_.clear();
}

// While the peer's window is 0 no new data is numbered, so its reopening could go unnoticed. The
// first flush that sees 0 starts a timer, and each expiry asks for the window again.
void ReliableChannel::flush_probes(SegmentHeader& h) {
  if (remote_window_ == 0) {
    if (probe_at_ == 0) {
      probe_at_ = now_ + cfg_.probe_interval;
    } else if (diff(now_, probe_at_) >= 0) {
      ask_window_ = true;
      probe_at_ = now_ + cfg_.probe_interval;
    }
  } else {
    probe_at_ = 0;
  }
  h.sn = 0;
  h.ts = 0;
  if (ask_window_) {
    h.cmd = kCmdWindowAsk;
    write_segment(h, {});
  }
  if (tell_window_) {
    h.cmd = kCmdWindowTell;
    write_segment(h, {});
  }
  ask_window_ = tell_window_ = false;
}

// Numbers are given out only here, within the smaller of both windows: with snd_una_ 10 and a
// window of 4, up to 13.
void ReliableChannel::fill_send_buffer() {
  const uint32_t window = std::min<uint32_t>(cfg_.send_window, remote_window_);
  while (!send_queue_.empty() && diff(snd_nxt_, snd_una_ + window) < 0) {
    Segment seg = std::move(send_queue_.front());
    send_queue_.pop_front();
    seg.h.conv = conv_;
    seg.h.cmd = kCmdPush;
    seg.h.sn = snd_nxt_++;
    send_buffer_.push_back(std::move(seg));
  }
}

void ReliableChannel::flush_send_buffer(SegmentHeader& h) {
  for (Segment& seg : send_buffer_) {
    bool due = false;
    if (seg.transmissions == 0) {
      due = true;
      seg.rto = rto_;
    } else if (diff(now_, seg.resend_at) >= 0) {
      due = true;
      // Each timeout lengthens the wait by half, such as 200, 300, 450, up to max_rto; a fast
      // resend leaves it unchanged.
      seg.rto = std::min(cfg_.max_rto, seg.rto + seg.rto / 2);
      ++retransmissions_;
    } else if (cfg_.fast_resend > 0 && seg.fast_acks >= cfg_.fast_resend) {
      due = true;
      ++retransmissions_;
    }
    if (!due) continue;
    seg.fast_acks = 0;
    seg.resend_at = now_ + seg.rto;
    ++seg.transmissions;
    // A fresh timestamp on each transmission lets the echoed ack measure that transmission, not
    // the first.
    seg.h.ts = now_;
    seg.h.wnd = h.wnd;
    seg.h.una = rcv_nxt_;
    write_segment(seg.h, seg.data);
    if (seg.transmissions >= cfg_.dead_link) dead_ = true;
  }
}

}  // namespace engine::net
