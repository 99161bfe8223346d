#pragma once
// The standard encodings of the message layer (integers, booleans, floats, texts, match ids, references to networked
// objects) and the pool that writers are taken from and returned to.

#include <array>
#include <bit>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/bytes.h"

namespace engine {
class Object;
}

namespace engine::net {

/// The 128-bit id of a match; objects are shown only to players who carry the same one.
using MatchGuid = std::array<uint8_t, 16>;

/// Longest text a reader accepts, in bytes.
inline constexpr uint32_t kMaxTextBytes = 64 * 1024;

/// A writer of message values; taken from the WriterPool.
class NetWriter : public ByteWriter {
 public:
  void i32(int32_t v) { u32(static_cast<uint32_t>(v)); }
  void boolean(bool v) { u8(v ? 1 : 0); }
  void f32(float v) { u32(std::bit_cast<uint32_t>(v)); }
  /// A text, or null: its byte count plus one (0 for null), then the UTF-8 bytes.
  void text(const std::string& s) {
    u32(static_cast<uint32_t>(s.size()) + 1);
    raw({reinterpret_cast<const uint8_t*>(s.data()), s.size()});
  }
  void null_text() { u32(0); }
  void guid(const MatchGuid& g) { raw(g); }
  /// A networked object as its network id (0: none).
  void object(const Object* o);
};

/// A reader of message values; a value that does not fit what remains fails the reader for good.
class NetReader : public ByteReader {
 public:
  using Resolver = std::function<Object*(uint32_t net_id)>;
  explicit NetReader(std::span<const uint8_t> data, Resolver resolver = {})
      : ByteReader(data), resolver_(std::move(resolver)) {}

  bool i32(int32_t& v) {
    uint32_t u = 0;
    if (!u32(u)) return false;
    v = static_cast<int32_t>(u);
    return true;
  }
  bool boolean(bool& v) {
    uint8_t b = 0;
    if (!u8(b)) return false;
    v = b != 0;
    return true;
  }
  bool f32(float& v) {
    uint32_t u = 0;
    if (!u32(u)) return false;
    v = std::bit_cast<float>(u);
    return true;
  }
  /// A text; null reads as the empty text (null_out, when given, tells them apart).
  bool text(std::string& s, bool* null_out = nullptr);
  bool guid(MatchGuid& g);
  /// A networked object: the local copy, or null when this side does not know it.
  bool object(Object*& o);

 private:
  Resolver resolver_;
};

// The value codecs used by remote-call arguments and synchronised lists; records add their own overloads.
inline void write(NetWriter& w, int32_t v) { w.i32(v); }
inline void write(NetWriter& w, bool v) { w.boolean(v); }
inline void write(NetWriter& w, float v) { w.f32(v); }
inline void write(NetWriter& w, const std::string& v) { w.text(v); }
inline void write(NetWriter& w, Object* v) { w.object(v); }
inline bool read(NetReader& r, int32_t& v) { return r.i32(v); }
inline bool read(NetReader& r, bool& v) { return r.boolean(v); }
inline bool read(NetReader& r, float& v) { return r.f32(v); }
inline bool read(NetReader& r, std::string& v) { return r.text(v); }
inline bool read(NetReader& r, Object*& v) { return r.object(v); }

/// Reusable writers, so that a send allocates nothing once the pool is warm.
class WriterPool {
 public:
  /// A writer on loan; it goes back to the pool when this handle ends.
  class Loan {
   public:
    Loan(WriterPool& pool, std::unique_ptr<NetWriter> w) : pool_(&pool), writer_(std::move(w)) {}
    Loan(Loan&&) = default;
    ~Loan() {
      if (writer_) pool_->give_back(std::move(writer_));
    }
    NetWriter& operator*() const { return *writer_; }
    NetWriter* operator->() const { return writer_.get(); }

   private:
    WriterPool* pool_;
    std::unique_ptr<NetWriter> writer_;
  };

  Loan take();
  /// Writers ever made by this pool.
  size_t created() const { return created_; }

 private:
  void give_back(std::unique_ptr<NetWriter> w);
  std::vector<std::unique_ptr<NetWriter>> free_;
  size_t created_ = 0;
};

/// The pool of the main thread.
WriterPool& writer_pool();

}  // namespace engine::net
