/*
 * Links behaviours to the manager that spawned them and moves their state to and from the wire. A
 * behaviour finds its manager through the identity on its object or a parent; until bind has set
 * one, is_server and is_client answer false and calls are dropped with a warning. State goes as
 * variables, then lists, and both directions must keep that order.
 */
#include "engine/net/network_identity.h"

#include "engine/net/network_manager.h"
#include "engine/scene/object.h"

namespace engine::net {

void NetworkIdentity::bind(NetworkManager* manager, uint32_t net_id, std::string template_name) {
  manager_ = manager;
  net_id_ = net_id;
  template_name_ = std::move(template_name);
  // A behaviour's position in this list is the index that call and state messages carry, so both
  // sides must find the same behaviours in the same order.
  behaviours_ = object().get_all_in_children<NetworkBehaviour>(true);
}

void NetworkIdentity::set_match_guid(const MatchGuid& guid) {
  if (guid == guid_) return;
  guid_ = guid;
  if (manager_) manager_->on_guid_changed(*this);
}

void NetworkIdentity::on_destroy() {
  if (manager_) manager_->on_identity_destroyed(*this);
}

NetworkIdentity* NetworkBehaviour::identity() const { return object().get_in_parent<NetworkIdentity>(); }

bool NetworkBehaviour::is_server() const {
  const NetworkIdentity* id = identity();
  return id && id->manager() && id->manager()->server_active();
}

bool NetworkBehaviour::is_client() const {
  const NetworkIdentity* id = identity();
  return id && id->manager() && id->manager()->client_active();
}

bool NetworkBehaviour::has_authority() const {
  const NetworkIdentity* id = identity();
  return id && id->has_authority();
}

bool NetworkBehaviour::is_dirty() const {
  if (dirty_ != 0) return true;
  for (const SyncListBase* l : lists_) {
    if (l->changed()) return true;
  }
  return false;
}

void NetworkBehaviour::clear_dirty() {
  dirty_ = 0;
  for (SyncListBase* l : lists_) l->clear_changes();
}

void NetworkBehaviour::write_state(NetWriter& w, bool initial) const {
  if (initial) {
    // Whole state carries no mask, because read_state assumes all 64 bits for it as well.
    write_vars(w, ~uint64_t{0});
  } else {
    w.u64(dirty_);
    write_vars(w, dirty_);
  }
  for (const SyncListBase* l : lists_) initial ? l->write_full(w) : l->write_changes(w);
}

bool NetworkBehaviour::read_state(NetReader& r, bool initial) {
  uint64_t mask = ~uint64_t{0};
  if (!initial && !r.u64(mask)) return false;
  // The second test catches a read_vars that returned true although a read had failed.
  if (!read_vars(r, mask) || r.failed()) return false;
  for (SyncListBase* l : lists_) {
    if (!(initial ? l->read_full(r) : l->read_changes(r))) return false;
  }
  return true;
}

void NetworkBehaviour::send_call(const CallInfo& call, const NetWriter& args) {
  NetworkIdentity* id = identity();
  if (!id || !id->manager()) {
    log_warning("{} sent from {}, which is not spawned on the network", call.method, name());
    return;
  }
  id->manager()->send_call(*this, call, args);
}

}  // namespace engine::net
