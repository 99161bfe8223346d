#pragma once
// Remote calls, declared once with typed arguments: the declaration registers the call under (class, method) and is
// itself the sender; the registered invoker checks the side, reads the arguments in order and runs the body.

#include <cstdint>
#include <functional>
#include <string>
#include <tuple>

#include "engine/core/log.h"
#include "engine/net/network_identity.h"

namespace engine::net {

/// Command: owner's client to the server. Client call: server to every observer. Target call: server to the owner.
enum class CallKind : uint8_t { Command, ClientCall, TargetCall };
enum class Authority { Required, NotRequired };

/// One registered call.
struct CallInfo {
  uint32_t id = 0;  ///< Derived from class and method; the same in every process.
  CallKind kind = CallKind::Command;
  bool requires_authority = true;
  std::string class_name;
  std::string method;
  /// Runs the call on a behaviour; false when the arguments are malformed or the behaviour is of another class.
  std::function<bool(NetworkBehaviour&, NetReader&, uint32_t connection)> invoke;
};

/// Every call registered in this process, by id.
class CallTable {
 public:
  static const CallInfo& add(CallInfo info);
  static const CallInfo* find(uint32_t id);
  static uint32_t id_of(std::string_view class_name, std::string_view method);
};

/// A remote call of class C with arguments A...; calling it sends, and the body runs on the receiving side only.
template <typename C, typename... A>
class RemoteCall {
 public:
  using Body = void (C::*)(A...);

  RemoteCall(CallKind kind, const char* class_name, const char* method, Body body,
             Authority authority = Authority::Required)
      : info_(&CallTable::add(make_info(kind, class_name, method, body, authority))) {}

  /// The sender: takes a pooled writer, writes the arguments in order and hands them to the layer on channel 0.
  void operator()(C& self, const A&... args) const {
    auto w = writer_pool().take();
    (write(*w, args), ...);
    self.send_call(*info_, *w);
  }
  const CallInfo& info() const { return *info_; }

 private:
  static CallInfo make_info(CallKind kind, const char* class_name, const char* method, Body body, Authority authority) {
    CallInfo info;
    info.kind = kind;
    info.requires_authority = kind == CallKind::Command && authority == Authority::Required;
    info.class_name = class_name;
    info.method = method;
    std::string name = method;
    info.invoke = [kind, name, body](NetworkBehaviour& b, NetReader& r, uint32_t) {
      C* self = dynamic_cast<C*>(&b);
      if (!self) return false;
      if (!on_right_side(kind, name, b)) return true;
      std::tuple<std::decay_t<A>...> args;
      const bool ok = std::apply([&](auto&... a) { return (read(r, a) && ... && true); }, args);
      if (!ok || r.remaining() != 0) return false;
      std::apply([&](auto&... a) { (self->*body)(a...); }, args);
      return true;
    };
    return info;
  }

  static bool on_right_side(CallKind kind, const std::string& name, NetworkBehaviour& b) {
    if (kind == CallKind::Command && !b.is_server()) {
      log_error("Command {} called on client.", name);
      return false;
    }
    if (kind == CallKind::ClientCall && !b.is_client()) {
      log_error("RPC {} called on server.", name);
      return false;
    }
    if (kind == CallKind::TargetCall && !b.is_client()) {
      log_error("TargetRPC {} called on server.", name);
      return false;
    }
    return true;
  }

  const CallInfo* info_;
};

}  // namespace engine::net
