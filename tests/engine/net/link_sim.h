#pragma once
// A simulated datagram link between two endpoints: loss, duplication and reordering by random delay.

#include <cstdint>
#include <functional>
#include <random>
#include <span>
#include <vector>

namespace net_test {

struct LinkFaults {
  double loss = 0.0;       ///< Chance that a datagram is lost.
  double duplicate = 0.0;  ///< Chance that a datagram arrives twice.
  uint32_t min_delay = 5;  ///< Milliseconds.
  uint32_t max_delay = 5;  ///< Milliseconds; a spread above min_delay reorders datagrams.
};

/// One direction of the link: datagrams wait in flight until their arrival time.
class SimLink {
 public:
  SimLink(LinkFaults faults, uint32_t seed) : faults_(faults), rng_(seed) {}

  void send(uint32_t now, std::span<const uint8_t> datagram) {
    ++sent_;
    if (chance(faults_.loss)) return;
    const int copies = chance(faults_.duplicate) ? 2 : 1;
    for (int i = 0; i < copies; ++i) {
      std::uniform_int_distribution<uint32_t> delay(faults_.min_delay, faults_.max_delay);
      in_flight_.push_back({now + delay(rng_), {datagram.begin(), datagram.end()}});
    }
  }

  /// Hands every datagram due by now to deliver, in arrival order.
  void deliver(uint32_t now, const std::function<void(std::span<const uint8_t>)>& to) {
    std::vector<Flight> due;
    std::erase_if(in_flight_, [&](Flight& f) {
      if (f.at > now) return false;
      due.push_back(std::move(f));
      return true;
    });
    std::stable_sort(due.begin(), due.end(), [](const Flight& a, const Flight& b) { return a.at < b.at; });
    for (const Flight& f : due) to(f.bytes);
  }

  size_t sent() const { return sent_; }

 private:
  struct Flight {
    uint32_t at;
    std::vector<uint8_t> bytes;
  };
  bool chance(double p) { return std::uniform_real_distribution<double>(0.0, 1.0)(rng_) < p; }

  LinkFaults faults_;
  std::mt19937 rng_;
  std::vector<Flight> in_flight_;
  size_t sent_ = 0;
};

}  // namespace net_test
