/*
 * Keeps the process-wide registry of remote calls, keyed by a hash of class and method name. Each
 * declared call is added once and keeps its address, and a receiver looks it up by id.
 */
#include "engine/net/remote_call.h"

#include <memory>
#include <unordered_map>

namespace engine::net {

namespace {

std::unordered_map<uint32_t, std::unique_ptr<CallInfo>>& table() {
  // A function-local static is built on first use, so calls declared as globals can register
  // whatever the initialisation order.
  static std::unordered_map<uint32_t, std::unique_ptr<CallInfo>> calls;
  return calls;
}

}  // namespace

uint32_t CallTable::id_of(std::string_view class_name, std::string_view method) {
  // FNV-1a over "class.method": the same in every process and build.
  uint32_t h = 2166136261u;
  auto mix = [&](std::string_view s) {
    for (unsigned char c : s) h = (h ^ c) * 16777619u;
  };
  mix(class_name);
  // The separator keeps "ab" + "c" and "a" + "bc" from hashing the same text.
  mix(".");
  mix(method);
  return h;
}

const CallInfo& CallTable::add(CallInfo info) {
  info.id = id_of(info.class_name, info.method);
  auto& calls = table();
  if (auto it = calls.find(info.id); it != calls.end()) {
    if (it->second->class_name != info.class_name || it->second->method != info.method) {
      log_error("Remote calls {}.{} and {}.{} share an id; the second is not registered", it->second->class_name,
                it->second->method, info.class_name, info.method);
    }
    return *it->second;
  }
  // The heap allocation keeps the returned reference valid when the map rehashes.
  auto stored = std::make_unique<CallInfo>(std::move(info));
  const CallInfo& ref = *stored;
  calls.emplace(ref.id, std::move(stored));
  return ref;
}

const CallInfo* CallTable::find(uint32_t id) {
  auto it = table().find(id);
  return it == table().end() ? nullptr : it->second.get();
}

}  // namespace engine::net
