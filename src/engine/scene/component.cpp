/*
 * Gives components their delayed calls, routines and guarded hooks, mostly by passing requests on
 * to the scheduler with the component as owner. That ownership lets the destructor end whatever is
 * still pending. Enabling goes through the World, and engine modules reach the protected hooks
 * through Hooks.
 */
#include "engine/scene/component.h"

#include <cxxabi.h>

#include <cstdlib>
#include <typeinfo>

#include "engine/scene/world.h"

namespace engine {

namespace {
// The demangler allocates its result with malloc, hence the free, which accepts null. If
// demangling fails, the raw type name is used.
std::string class_name(const std::type_info& t) {
  int status = 0;
  char* d = abi::__cxa_demangle(t.name(), nullptr, nullptr, &status);
  std::string s = status == 0 && d ? d : t.name();
  std::free(d);
  return s;
}
}  // namespace

// Pending callbacks may refer to this component, so none may remain once it is gone.
Component::~Component() {
  scheduler().stop_all(*this);
  scheduler().cancel_all_calls(*this);
}

// typeid on the object itself gives the derived class; the question mark covers a component not
// yet attached.
std::string Component::describe() const {
  return (object_ ? object_->name : std::string("?")) + " (" + class_name(typeid(*this)) + ")";
}

const std::string& Component::name() const { return object_->name; }

// Needs an attached component, since the World is reached through object_. Setting the same value
// again does nothing.
void Component::set_enabled(bool enabled) {
  if (enabled_ == enabled) return;
  enabled_ = enabled;
  object_->world_->refresh_active(*this);
}

void Component::call_after(std::string name, float seconds, std::function<void()> fn) {
  scheduler().call_after(*this, std::move(name), seconds, 0.0f, std::move(fn));
}

void Component::call_every(std::string name, float delay, float interval, std::function<void()> fn) {
  // call_after passes an interval of 0 for a single call, so the floor of 0.0001 seconds keeps a
  // repeating call from looking like one.
  scheduler().call_after(*this, std::move(name), delay, std::max(interval, 1e-4f), std::move(fn));
}

void Component::cancel_calls(const std::string& name) { scheduler().cancel_calls(*this, name); }
void Component::cancel_calls() { scheduler().cancel_all_calls(*this); }
bool Component::is_call_pending(const std::string& name) const { return scheduler().is_call_pending(*this, name); }

RoutineId Component::start_routine(Routine routine) { return scheduler().start(*this, std::move(routine)); }
void Component::stop_routine(RoutineId id) { scheduler().stop(id); }
void Component::stop_routines() { scheduler().stop_all(*this); }

// The description is passed as a lambda, so its strings are built only if guarded asks for them.
#define ORLA_HOOK(call) guarded([&] { return c.describe(); }, [&] { call; })
void Hooks::trigger_enter(Component& c, Collider& other) { ORLA_HOOK(c.on_trigger_enter(other)); }
void Hooks::trigger_stay(Component& c, Collider& other) { ORLA_HOOK(c.on_trigger_stay(other)); }
void Hooks::trigger_exit(Component& c, Collider& other) { ORLA_HOOK(c.on_trigger_exit(other)); }
void Hooks::collision_enter(Component& c, const Collision& col) { ORLA_HOOK(c.on_collision_enter(col)); }
void Hooks::collision_stay(Component& c, const Collision& col) { ORLA_HOOK(c.on_collision_stay(col)); }
void Hooks::collision_exit(Component& c, const Collision& col) { ORLA_HOOK(c.on_collision_exit(col)); }
void Hooks::became_visible(Component& c) { ORLA_HOOK(c.on_became_visible()); }
void Hooks::became_invisible(Component& c) { ORLA_HOOK(c.on_became_invisible()); }
void Hooks::animation_event(Component& c, const std::string& name, float f, int i, const std::string& s) {
  ORLA_HOOK(c.on_animation_event(name, f, i, s));
}
#undef ORLA_HOOK

}  // namespace engine
