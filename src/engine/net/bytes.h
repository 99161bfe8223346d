#pragma once
// Little-endian byte encoding shared by the transport and the message layer; every read is bounds-checked.

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine::net {

/// Appends little-endian values to a growable buffer.
class ByteWriter {
 public:
  void u8(uint8_t v) { bytes_.push_back(v); }
  void u16(uint16_t v) { put(v, 2); }
  void u32(uint32_t v) { put(v, 4); }
  void u64(uint64_t v) { put(v, 8); }
  void raw(std::span<const uint8_t> data) { bytes_.insert(bytes_.end(), data.begin(), data.end()); }

  std::vector<uint8_t>& bytes() { return bytes_; }
  const std::vector<uint8_t>& bytes() const { return bytes_; }
  size_t size() const { return bytes_.size(); }
  void clear() { bytes_.clear(); }

 private:
  void put(uint64_t v, int n) {
    for (int i = 0; i < n; ++i) bytes_.push_back(static_cast<uint8_t>(v >> (8 * i)));
  }
  std::vector<uint8_t> bytes_;
};

/// Reads little-endian values from a span; a read past the end fails and leaves the reader failed for good.
class ByteReader {
 public:
  explicit ByteReader(std::span<const uint8_t> data) : data_(data) {}

  bool u8(uint8_t& v) { return get(v, 1); }
  bool u16(uint16_t& v) { return get(v, 2); }
  bool u32(uint32_t& v) { return get(v, 4); }
  bool u64(uint64_t& v) { return get(v, 8); }
  /// A view of the next n bytes, or an empty span (and failure) when fewer remain.
  bool raw(size_t n, std::span<const uint8_t>& out) {
    if (failed_ || n > remaining()) return fail();
    out = data_.subspan(pos_, n);
    pos_ += n;
    return true;
  }

  size_t remaining() const { return failed_ ? 0 : data_.size() - pos_; }
  bool failed() const { return failed_; }

 private:
  template <typename T>
  bool get(T& v, size_t n) {
    if (failed_ || n > remaining()) return fail();
    uint64_t acc = 0;
    for (size_t i = 0; i < n; ++i) acc |= static_cast<uint64_t>(data_[pos_ + i]) << (8 * i);
    v = static_cast<T>(acc);
    pos_ += n;
    return true;
  }
  bool fail() {
    failed_ = true;
    return false;
  }
  std::span<const uint8_t> data_;
  size_t pos_ = 0;
  bool failed_ = false;
};

}  // namespace engine::net
