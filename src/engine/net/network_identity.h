#pragma once
// Networked objects: the identity that names an object on every side, and the base of every networked behaviour,
// with its synchronised variables (one dirty bit each) and synchronised lists.

#include <cstdint>
#include <string>
#include <vector>

#include "engine/net/message.h"
#include "engine/scene/component.h"

namespace engine::net {

class NetworkManager;
class NetworkBehaviour;
struct CallInfo;

/// No connection: an object that the server owns itself.
inline constexpr uint32_t kNoConnection = 0xffffffffu;
/// The connection of the host's own client, inside the server's process.
inline constexpr uint32_t kLocalConnection = 0;

/// Names one networked object on the server and on every client that sees it; carries its owner and its match.
class NetworkIdentity final : public Component {
 public:
  uint32_t net_id() const { return net_id_; }
  /// The template the object was made from; clients make their copy from it.
  const std::string& template_name() const { return template_name_; }
  /// On the server: the owning connection, or kNoConnection.
  uint32_t owner() const { return owner_; }
  /// True on the copy that this process's client owns.
  bool has_authority() const { return authority_; }
  const MatchGuid& match_guid() const { return guid_; }
  /// On the server: moves the object to another match; observers change at once.
  void set_match_guid(const MatchGuid& guid);
  NetworkManager* manager() const { return manager_; }
  /// The networked behaviours of the object and its children, in a fixed order.
  const std::vector<NetworkBehaviour*>& behaviours() const { return behaviours_; }

 protected:
  void on_destroy() override;

 private:
  friend class NetworkManager;
  void bind(NetworkManager* manager, uint32_t net_id, std::string template_name);

  NetworkManager* manager_ = nullptr;
  uint32_t net_id_ = 0;
  uint32_t owner_ = kNoConnection;
  bool authority_ = false;
  MatchGuid guid_{};
  std::string template_name_;
  std::vector<NetworkBehaviour*> behaviours_;
};

/// A list whose changes the server sends with its behaviour's state.
class SyncListBase {
 public:
  virtual ~SyncListBase() = default;
  virtual void write_full(NetWriter& w) const = 0;
  virtual void write_changes(NetWriter& w) const = 0;
  virtual bool read_full(NetReader& r) = 0;
  virtual bool read_changes(NetReader& r) = 0;
  bool changed() const { return recording_ && change_count_ > 0; }
  void clear_changes() {
    change_count_ = 0;
    forget_changes();
  }
  /// Only the server records changes for sending; elsewhere a change is local.
  void set_recording(bool on) {
    recording_ = on;
    clear_changes();
  }

 protected:
  virtual void forget_changes() = 0;
  bool recording_ = false;
  size_t change_count_ = 0;
};

/// A synchronised list of values with the message codecs write(w, T) and read(r, T).
template <typename T>
class SyncList final : public SyncListBase {
 public:
  enum class Op : uint8_t { Add, Clear, Insert, RemoveAt, Set };
  /// Most entries a reader accepts.
  static constexpr uint32_t kMaxEntries = 4096;

  const std::vector<T>& items() const { return items_; }
  size_t size() const { return items_.size(); }
  bool empty() const { return items_.empty(); }
  const T& operator[](size_t i) const { return items_[i]; }
  auto begin() const { return items_.begin(); }
  auto end() const { return items_.end(); }

  void add(T v) { record(Op::Add, 0, v), items_.push_back(std::move(v)); }
  void clear() { record(Op::Clear, 0, T{}), items_.clear(); }
  void insert(size_t i, T v) { record(Op::Insert, i, v), items_.insert(items_.begin() + i, std::move(v)); }
  void remove_at(size_t i) { record(Op::RemoveAt, i, T{}), items_.erase(items_.begin() + i); }
  void set(size_t i, T v) { record(Op::Set, i, v), items_[i] = std::move(v); }
  /// Removes the first entry equal to v; false when there is none.
  bool remove(const T& v) {
    for (size_t i = 0; i < items_.size(); ++i) {
      if (items_[i] == v) return remove_at(i), true;
    }
    return false;
  }

  void write_full(NetWriter& w) const override {
    w.u32(static_cast<uint32_t>(items_.size()));
    for (const T& v : items_) write(w, v);
  }
  void write_changes(NetWriter& w) const override {
    w.u32(static_cast<uint32_t>(changes_.size()));
    for (const Change& c : changes_) {
      w.u8(static_cast<uint8_t>(c.op));
      w.u32(static_cast<uint32_t>(c.index));
      if (c.op == Op::Add || c.op == Op::Insert || c.op == Op::Set) write(w, c.value);
    }
  }
  bool read_full(NetReader& r) override {
    uint32_t n = 0;
    if (!r.u32(n) || n > kMaxEntries) return false;
    items_.assign(n, T{});
    for (T& v : items_) {
      if (!read(r, v)) return false;
    }
    return true;
  }
  bool read_changes(NetReader& r) override {
    uint32_t n = 0;
    if (!r.u32(n) || n > kMaxEntries) return false;
    for (uint32_t k = 0; k < n; ++k) {
      if (!apply(r)) return false;
    }
    return true;
  }

 private:
  struct Change {
    Op op;
    size_t index;
    T value;
  };
  void record(Op op, size_t index, const T& value) {
    if (!recording_) return;
    ++change_count_;
    changes_.push_back({op, index, value});
  }
  void forget_changes() override { changes_.clear(); }
  bool apply(NetReader& r) {
    uint8_t op = 0;
    uint32_t i = 0;
    T v{};
    if (!r.u8(op) || !r.u32(i)) return false;
    switch (static_cast<Op>(op)) {
      case Op::Add:
        if (!read(r, v) || items_.size() >= kMaxEntries) return false;
        return items_.push_back(std::move(v)), true;
      case Op::Clear: return items_.clear(), true;
      case Op::Insert:
        if (!read(r, v) || i > items_.size() || items_.size() >= kMaxEntries) return false;
        return items_.insert(items_.begin() + i, std::move(v)), true;
      case Op::RemoveAt:
        if (i >= items_.size()) return false;
        return items_.erase(items_.begin() + i), true;
      case Op::Set:
        if (!read(r, v) || i >= items_.size()) return false;
        return items_[i] = std::move(v), true;
    }
    return false;
  }

  std::vector<T> items_;
  std::vector<Change> changes_;
};

/// The base of every networked behaviour: its side, its authority, its synchronised state and its remote calls.
class NetworkBehaviour : public Component {
 public:
  NetworkIdentity* identity() const;
  /// A server is active in this process (a dedicated server or a host).
  bool is_server() const;
  /// A client is active in this process (a client or a host).
  bool is_client() const;
  /// This process's client owns the object.
  bool has_authority() const;

  uint64_t dirty_mask() const { return dirty_; }
  bool is_dirty() const;
  void clear_dirty();
  /// Whole state (first appearance) or the changes since the last send: variables, then lists.
  void write_state(NetWriter& w, bool initial) const;
  bool read_state(NetReader& r, bool initial);

  /// Hands a remote call's arguments to the layer; used by the senders of RemoteCall.
  void send_call(const CallInfo& call, const NetWriter& args);

 protected:
  /// A variable's setter: an equal value changes nothing; another sets the variable's dirty bit.
  template <typename T>
  void set_sync(T& field, const T& value, uint64_t bit) {
    if (field == value) return;
    dirty_ |= bit;
    field = value;
  }
  /// Registers a list with this behaviour; call it from the constructor, in a fixed order.
  void register_list(SyncListBase& list) { lists_.push_back(&list); }
  /// Writes the variables whose bits are in mask, in bit order (all of them for the whole state).
  virtual void write_vars(NetWriter& w, uint64_t mask) const {}
  /// Reads the variables whose bits are in mask, through their setters.
  virtual bool read_vars(NetReader& r, uint64_t mask) { return true; }

 private:
  friend class NetworkManager;
  uint64_t dirty_ = 0;
  std::vector<SyncListBase*> lists_;
};

}  // namespace engine::net
