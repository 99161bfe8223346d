#pragma once
// Non-blocking IPv4 datagram sockets and the addresses they speak to.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>

namespace engine::net {

/// An IPv4 address and port, both in host byte order.
struct Address {
  uint32_t ip = 0;
  uint16_t port = 0;

  bool operator==(const Address&) const = default;
  std::string to_string() const;
  /// The first IPv4 address of a host name or dotted quad, or nothing.
  static std::optional<Address> resolve(const std::string& host, uint16_t port);
  static Address loopback(uint16_t port) { return {0x7f000001u, port}; }
};

/// A non-blocking UDP socket; it is closed with the object.
class UdpSocket {
 public:
  UdpSocket() = default;
  UdpSocket(const UdpSocket&) = delete;
  UdpSocket& operator=(const UdpSocket&) = delete;
  UdpSocket(UdpSocket&& other) noexcept;
  UdpSocket& operator=(UdpSocket&& other) noexcept;
  ~UdpSocket();

  /// Binds to the port on every interface (0: a free port) or, when loopback_only, on 127.0.0.1 only.
  /// On failure returns false and fills error.
  bool open(uint16_t port, bool loopback_only, std::string& error);
  void close();
  bool is_open() const { return fd_ >= 0; }
  uint16_t local_port() const { return port_; }

  /// Sends one datagram; false when the kernel refused it (the datagram is then lost, as on the wire).
  bool send_to(const Address& to, std::span<const uint8_t> datagram);
  /// Reads one waiting datagram into buffer; its size, or -1 when none waits. A datagram larger than the buffer is
  /// discarded whole and reported as size 0 so that it never reaches a parser cut short.
  long receive_from(std::span<uint8_t> buffer, Address& from);

 private:
  int fd_ = -1;
  uint16_t port_ = 0;
};

}  // namespace engine::net
