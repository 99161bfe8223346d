#pragma once
// The base of every behaviour. The engine calls its hooks at fixed places in the frame:
//   input → physics steps (on_physics_step, simulate, triggers and collisions) → on_frame → delayed calls and
//   routines → animation → after_frame → draw → end-of-frame routines → destruction.
// A scene or template is built whole first; then its active components get on_load and on_enable, in creation
// order, and on_start before their first frame.

#include <cstdint>
#include <functional>
#include <string>

#include "engine/core/ref.h"
#include "engine/core/routine.h"
#include "engine/core/scheduler.h"

namespace engine {

class Object;
class Collider;
struct Collision;

class Component : public Tracked {
 public:
  ~Component() override;
  std::string describe() const override;

  Object& object() const { return *object_; }
  /// The object's name.
  const std::string& name() const;
  bool enabled() const { return enabled_; }
  void set_enabled(bool enabled);
  /// Enabled and on an active object.
  bool active_and_enabled() const { return active_; }

  template <typename T>
  T* get() const;

  // Delayed calls by name: pending many times over, cancelled by that name, ended with the component.
  void call_after(std::string name, float seconds, std::function<void()> fn);
  void call_every(std::string name, float delay, float interval, std::function<void()> fn);
  void cancel_calls(const std::string& name);
  void cancel_calls();
  bool is_call_pending(const std::string& name) const;

  // Routines end with the object's deactivation.
  RoutineId start_routine(Routine routine);
  void stop_routine(RoutineId id);
  void stop_routines();

 protected:
  Component() = default;

  virtual void on_load() {}
  virtual void on_enable() {}
  virtual void on_disable() {}
  virtual void on_start() {}
  virtual void on_frame() { hooks_ &= ~kFrameHook; }
  virtual void on_physics_step() { hooks_ &= ~kPhysicsHook; }
  virtual void after_frame() { hooks_ &= ~kAfterFrameHook; }
  virtual void on_destroy() {}
  virtual void on_trigger_enter(Collider& other) {}
  virtual void on_trigger_stay(Collider& other) {}
  virtual void on_trigger_exit(Collider& other) {}
  virtual void on_collision_enter(const Collision& collision) {}
  virtual void on_collision_stay(const Collision& collision) {}
  virtual void on_collision_exit(const Collision& collision) {}
  virtual void on_became_visible() {}
  virtual void on_became_invisible() {}
  /// For animation events: a named call with optional arguments.
  virtual void on_animation_event(const std::string& name, float float_arg, int int_arg, const std::string& text) {}

 private:
  friend class Object;
  friend class World;
  friend struct Hooks;
  static constexpr uint32_t kFrameHook = 1, kPhysicsHook = 2, kAfterFrameHook = 4;

  Object* object_ = nullptr;
  uint64_t serial_ = 0;
  uint32_t hooks_ = kFrameHook | kPhysicsHook | kAfterFrameHook;
  bool enabled_ = true;
  bool active_ = false;
  bool loaded_ = false;
  bool started_ = false;
  bool removed_ = false;
  bool pending_lifecycle_ = false;
};

/// How engine modules call a component's hooks; each call is guarded so that a fault ends only that callback.
struct Hooks {
  static void trigger_enter(Component& c, Collider& other);
  static void trigger_stay(Component& c, Collider& other);
  static void trigger_exit(Component& c, Collider& other);
  static void collision_enter(Component& c, const Collision& col);
  static void collision_stay(Component& c, const Collision& col);
  static void collision_exit(Component& c, const Collision& col);
  static void became_visible(Component& c);
  static void became_invisible(Component& c);
  static void animation_event(Component& c, const std::string& name, float f, int i, const std::string& s);
};

}  // namespace engine

#include "engine/scene/object.h"

namespace engine {
template <typename T>
T* Component::get() const {
  return object_->get<T>();
}
}  // namespace engine
