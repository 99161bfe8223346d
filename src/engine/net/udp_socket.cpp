/*
 * Wraps one IPv4 datagram socket around a file descriptor that a single UdpSocket object owns.
 * Addresses stay in host byte order except inside the sockaddr_in exchanged with the kernel, so
 * each crossing swaps bytes. A descriptor of -1 means closed: open() starts from that state and
 * returns to it on failure, a move leaves the source in it, and sending or receiving then fails
 * without a system call.
 */
#include "engine/net/udp_socket.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netdb.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

#include <fmt/format.h>

namespace engine::net {

namespace {

sockaddr_in to_sockaddr(const Address& a) {
  sockaddr_in s{};
  s.sin_family = AF_INET;
  s.sin_addr.s_addr = htonl(a.ip);
  s.sin_port = htons(a.port);
  return s;
}

}  // namespace

std::string Address::to_string() const {
  return fmt::format("{}.{}.{}.{}:{}", ip >> 24, (ip >> 16) & 0xff, (ip >> 8) & 0xff, ip & 0xff, port);
}

std::optional<Address> Address::resolve(const std::string& host, uint16_t port) {
  addrinfo hints{};
  hints.ai_family = AF_INET;
  hints.ai_socktype = SOCK_DGRAM;
  addrinfo* found = nullptr;
  // Asking for AF_INET is what makes the cast to sockaddr_in below valid. The lookup may block the
  // calling thread, unlike the socket's own calls.
  if (getaddrinfo(host.c_str(), nullptr, &hints, &found) != 0 || found == nullptr) return std::nullopt;
  const auto* in = reinterpret_cast<const sockaddr_in*>(found->ai_addr);
  Address a{ntohl(in->sin_addr.s_addr), port};
  freeaddrinfo(found);
  return a;
}

UdpSocket::UdpSocket(UdpSocket&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), port_(std::exchange(other.port_, 0)) {}

UdpSocket& UdpSocket::operator=(UdpSocket&& other) noexcept {
  if (this != &other) {
    // Without this the descriptor held so far would leak; the self check keeps it from closing the
    // one about to be taken.
    close();
    fd_ = std::exchange(other.fd_, -1);
    port_ = std::exchange(other.port_, 0);
  }
  return *this;
}

UdpSocket::~UdpSocket() { close(); }

bool UdpSocket::open(uint16_t port, bool loopback_only, std::string& error) {
  close();
  fd_ = ::socket(AF_INET, SOCK_DGRAM | SOCK_NONBLOCK | SOCK_CLOEXEC, 0);
  if (fd_ < 0) {
    error = fmt::format("cannot open a UDP socket: {}", std::strerror(errno));
    return false;
  }
  const Address bind_to{loopback_only ? 0x7f000001u : 0u, port};
  const sockaddr_in s = to_sockaddr(bind_to);
  if (::bind(fd_, reinterpret_cast<const sockaddr*>(&s), sizeof s) != 0) {
    // The message is built before close(), which may overwrite errno.
    error = fmt::format("cannot use UDP port {}: {}", port, std::strerror(errno));
    close();
    return false;
  }
  // Reads the port back because the kernel picks one when port is 0.
  sockaddr_in bound{};
  socklen_t len = sizeof bound;
  ::getsockname(fd_, reinterpret_cast<sockaddr*>(&bound), &len);
  port_ = ntohs(bound.sin_port);
  return true;
}

void UdpSocket::close() {
  if (fd_ >= 0) ::close(fd_);
  fd_ = -1;
  port_ = 0;
}

bool UdpSocket::send_to(const Address& to, std::span<const uint8_t> datagram) {
  if (fd_ < 0) return false;
  const sockaddr_in s = to_sockaddr(to);
  const ssize_t n =
      ::sendto(fd_, datagram.data(), datagram.size(), MSG_NOSIGNAL, reinterpret_cast<const sockaddr*>(&s), sizeof s);
  return n == static_cast<ssize_t>(datagram.size());
}

long UdpSocket::receive_from(std::span<uint8_t> buffer, Address& from) {
  if (fd_ < 0) return -1;
  sockaddr_in s{};
  socklen_t len = sizeof s;
  // MSG_TRUNC returns the datagram's real length: 1500 bytes arriving for a 1200-byte buffer give
  // n = 1500, reported as 0. An empty datagram also gives 0.
  const ssize_t n = ::recvfrom(fd_, buffer.data(), buffer.size(), MSG_TRUNC, reinterpret_cast<sockaddr*>(&s), &len);
  if (n < 0) return -1;
  from = {ntohl(s.sin_addr.s_addr), ntohs(s.sin_port)};
  return static_cast<size_t>(n) > buffer.size() ? 0 : static_cast<long>(n);
}

}  // namespace engine::net
