/*
 * Encodes texts, match ids and object references, and recycles writers: give_back clears each one,
 * so a taken writer starts empty.
 */
#include "engine/net/message.h"

#include "engine/net/network_identity.h"
#include "engine/scene/object.h"

namespace engine::net {

void NetWriter::object(const Object* o) {
  const NetworkIdentity* id = o ? o->get<NetworkIdentity>() : nullptr;
  u32(id ? id->net_id() : 0);
}

bool NetReader::text(std::string& s, bool* null_out) {
  uint32_t n = 0;
  std::span<const uint8_t> bytes;
  if (!u32(n)) return false;
  if (null_out) *null_out = n == 0;
  if (n == 0) {
    s.clear();
    return true;
  }
  // The prefix is the length plus one: "abc" arrives as 4 and three bytes follow, while 1 is an
  // empty text.
  if (n - 1 > kMaxTextBytes || !raw(n - 1, bytes)) {
    // An oversized length stops the test before raw runs, so nothing has failed yet; asking for
    // one byte more than remains does it.
    raw(remaining() + 1, bytes);  // fails the reader for good
    return false;
  }
  s.assign(bytes.begin(), bytes.end());
  return true;
}

bool NetReader::guid(MatchGuid& g) {
  std::span<const uint8_t> bytes;
  if (!raw(g.size(), bytes)) return false;
  std::copy(bytes.begin(), bytes.end(), g.begin());
  return true;
}

bool NetReader::object(Object*& o) {
  uint32_t id = 0;
  if (!u32(id)) return false;
  o = (id != 0 && resolver_) ? resolver_(id) : nullptr;
  return true;
}

WriterPool::Loan WriterPool::take() {
  if (free_.empty()) {
    ++created_;
    return Loan(*this, std::make_unique<NetWriter>());
  }
  auto w = std::move(free_.back());
  free_.pop_back();
  return Loan(*this, std::move(w));
}

void WriterPool::give_back(std::unique_ptr<NetWriter> w) {
  w->clear();
  free_.push_back(std::move(w));
}

WriterPool& writer_pool() {
  static WriterPool pool;
  return pool;
}

}  // namespace engine::net
