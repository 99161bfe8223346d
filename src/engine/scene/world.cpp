/*
 * Owns all objects, indexes them by tag and their components by type, and drives the component
 * lifecycle. A registered component either goes live at once through refresh_active or waits in
 * pending_ until its build ends and its scene is activated. Start hooks run just before the next
 * physics or frame pass, and the per-frame passes call only started, active components.
 * Destruction is normally queued and done in run_destruction; hooks run over a whole tree before
 * its memory is freed.
 */
#include "engine/scene/world.h"

#include <cxxabi.h>

#include <algorithm>
#include <cstdlib>
#include <map>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene_manager.h"

namespace engine {

namespace {
// The demangled buffer comes from malloc, hence std::free, which accepts null. If demangling fails
// the mangled name is used. "engine::Object" gives "Object".
std::string short_class_name(const char* mangled) {
  int status = 0;
  char* d = abi::__cxa_demangle(mangled, nullptr, nullptr, &status);
  std::string s = status == 0 && d ? d : mangled;
  std::free(d);
  if (auto pos = s.rfind("::"); pos != std::string::npos) s = s.substr(pos + 2);
  return s;
}
}  // namespace

World::World() = default;
World::~World() = default;

World& world() {
  static auto* w = new World();  // never destroyed: the engine tears scenes down itself
  return *w;
}

Object& World::create(std::string name, Object* parent) {
  auto owned = std::unique_ptr<Object>(new Object());
  Object& o = *owned;
  o.name = std::move(name);
  o.world_ = this;
  // A scene being built takes precedence; otherwise the object joins the active scene.
  o.scene_ = target_scene_ ? target_scene_ : scenes().active_scene();
  objects_.push_back(std::move(owned));
  by_tag_[o.tag_].push_back(&o);
  if (parent) {
    // Passing false keeps the local values, so the new object sits at its parent's origin and not
    // at the world's.
    o.set_parent(parent, false);
  }
  o.active_in_hierarchy_ = o.active_self_ && (!o.parent_ || o.parent_->active_in_hierarchy_);
  return o;
}

void World::register_component(Component& c, std::type_index type) {
  c.serial_ = next_serial_++;
  components_.push_back(&c);
  by_type_[type].push_back(&c);
  type_names_.emplace(type, type.name());
  if (deferred(c)) {
    c.pending_lifecycle_ = true;
    pending_.push_back(&c);
  } else {
    refresh_active(c);
  }
}

// Holds hooks back during any build, and for objects in a scene that is not yet activated.
bool World::deferred(const Component& c) const {
  if (build_depth_ > 0) return true;
  Scene* s = c.object_->scene_;
  return s && !s->activated_;
}

// Brings a component in line with its enabled flag and its object's activity, and does nothing
// when they already agree. on_load runs once, when the object is first active, even if the
// component is disabled; on_enable then waits until it is enabled.
void World::refresh_active(Component& c) {
  if (c.pending_lifecycle_ || c.removed_) return;
  Object& o = *c.object_;
  if (o.active_in_hierarchy_ && !c.loaded_ && !o.destroying_) {
    c.loaded_ = true;
    guarded([&] { return c.describe(); }, [&] { c.on_load(); });
  }
  // Evaluated after on_load, which may have disabled or removed the component.
  bool want = c.enabled_ && o.active_in_hierarchy_ && !o.destroying_ && !c.removed_;
  if (want == c.active_) return;
  // Set before the hook, so a nested call from inside it does not fire the same hook again.
  c.active_ = want;
  if (want) {
    guarded([&] { return c.describe(); }, [&] { c.on_enable(); });
    if (!c.started_) pending_start_.push_back(&c);
  } else {
    guarded([&] { return c.describe(); }, [&] { c.on_disable(); });
    // Disabling just the component does not reach stop_all; its object becoming inactive does.
    if (!o.active_in_hierarchy_) scheduler().stop_all(c);
  }
}

void World::begin_build() { ++build_depth_; }

void World::end_build() {
  // Builds can nest; only the outermost end releases the waiting components.
  if (--build_depth_ == 0) flush_pending();
}

void World::flush_pending() {
  if (build_depth_ > 0) return;
  bool again = true;
  while (again) {
    again = false;
    std::vector<Component*> ready;
    std::vector<Component*> waiting;
    for (Component* c : pending_) {
      Scene* s = c->object_->scene_;
      if (s && !s->activated_)
        waiting.push_back(c);
      else
        ready.push_back(c);
    }
    // Replaced before any hook runs, so components queued by hooks land in the new list.
    pending_ = std::move(waiting);
    // Cleared for the whole batch first; otherwise a hook that enables a later component in the
    // batch would be ignored by refresh_active.
    for (Component* c : ready) c->pending_lifecycle_ = false;
    for (Component* c : ready) {
      if (c->removed_) continue;
      refresh_active(*c);
      again = true;
    }
    // Lifecycles may have built more; they have queued themselves if they must wait.
    again = again && std::any_of(pending_.begin(), pending_.end(),
                                 [](Component* c) { return !c->object_->scene_ || c->object_->scene_->activated_; });
  }
}

void World::run_starts() {
  // A start hook may enable further components, which are then started in this same call.
  while (!pending_start_.empty()) {
    auto list = std::move(pending_start_);
    pending_start_.clear();
    for (Component* c : list) {
      // A component enabled, disabled and enabled again before starting is listed twice; started_
      // makes the second entry harmless.
      if (c->removed_ || c->started_ || !c->active_) {
        if (!c->removed_ && !c->started_ && !c->active_) {
          // Disabled again before its first frame: it starts when next enabled.
        }
        continue;
      }
      c->started_ = true;
      guarded([&] { return c->describe(); }, [&] { c->on_start(); });
    }
  }
}

// Calls one per-frame hook on every started, active component, in creation order. Components made during the pass
// wait for the next one.
template <typename Hook>
void World::dispatch(uint32_t flag, Hook hook) {
  size_t n = components_.size();
  // Uses an index because hooks can add components, and a growing vector would invalidate
  // iterators.
  for (size_t i = 0; i < n; ++i) {
    Component* c = components_[i];
    if (c && c->active_ && c->started_ && !c->removed_ && (c->hooks_ & flag))
      guarded([&] { return c->describe(); }, [&] { (c->*hook)(); });
  }
}

void World::run_physics_step() {
  run_starts();
  dispatch(Component::kPhysicsHook, &Component::on_physics_step);
}

void World::run_frame() {
  run_starts();
  dispatch(Component::kFrameHook, &Component::on_frame);
}

// Runs no starts itself, so a component enabled during the frame pass gets no after-frame call
// until it has started.
void World::run_after_frame() { dispatch(Component::kAfterFrameHook, &Component::after_frame); }

void World::destroy(Object& object, float delay) {
  if (delay > 0) {
    // The Ref lets run_destruction notice that the object has already gone. It is not marked as
    // destroying until the delay is over.
    delayed_destroy_.emplace_back(time().now + delay, Ref<Object>(object));
    return;
  }
  if (object.destroying_) return;
  // Marks the whole subtree but queues only its top, since destroy_tree takes the descendants
  // along. A second request returns above.
  mark_destroying(object);
  destroy_queue_.push_back(&object);
}

void World::mark_destroying(Object& o) {
  o.destroying_ = true;
  for (Object* c : o.children_) mark_destroying(*c);
}

void World::destroy(Component& component) {
  if (std::find(component_destroy_queue_.begin(), component_destroy_queue_.end(), &component) ==
      component_destroy_queue_.end())
    component_destroy_queue_.push_back(&component);
}

// Only sets flags; the callers purge the lists and free the memory afterwards.
void World::unregister_component(Component& c) {
  c.removed_ = true;
  removed_any_ = true;
}

// Expects o.tag_ to hold the new tag already, which is why the old one is passed in.
void World::retag(Object& o, const std::string& old_tag) {
  auto it = by_tag_.find(old_tag);
  if (it != by_tag_.end()) std::erase(it->second, &o);
  by_tag_[o.tag_].push_back(&o);
}

namespace {
void collect(Object& o, std::vector<Object*>& out) {
  out.push_back(&o);
  for (Object* c : o.children()) collect(*c, out);
}
}  // namespace

void World::destroy_tree(Object& root) {
  std::vector<Object*> all;
  collect(root, all);
  for (Object* o : all) o->destroying_ = true;
  // Hooks first, while everything is still whole.
  for (Object* o : all) {
    // A copy, because a hook may add components to the object and invalidate a loop over
    // components_.
    std::vector<Component*> list;
    for (auto& c : o->components_) list.push_back(c.get());
    for (Component* c : list) {
      if (c->removed_) continue;
      if (c->active_) {
        c->active_ = false;
        guarded([&] { return c->describe(); }, [&] { c->on_disable(); });
      }
      // on_destroy pairs with on_load: a component that never loaded gets neither.
      if (c->loaded_) guarded([&] { return c->describe(); }, [&] { c->on_destroy(); });
    }
  }
  // Then unlink and free.
  for (Object* o : all) {
    for (auto& c : o->components_) unregister_component(*c);
    auto it = by_tag_.find(o->tag_);
    if (it != by_tag_.end()) std::erase(it->second, o);
  }
  if (root.parent_) std::erase(root.parent_->children_, &root);
  root.parent_ = nullptr;
  // Compact every list while the components' memory is still valid.
  auto removed = [](Component* c) { return c->removed_; };
  // These predicates read removed_ through the pointers, so they must run before objects_ is
  // trimmed.
  std::erase_if(components_, removed);
  for (auto& [type, list] : by_type_) std::erase_if(list, removed);
  std::erase_if(pending_, removed);
  std::erase_if(pending_start_, removed);
  std::erase_if(component_destroy_queue_, removed);
  // Sorted for the binary searches below; the parent-first order is no longer needed once the
  // hooks have run.
  std::sort(all.begin(), all.end());
  std::erase_if(destroy_queue_, [&](Object* o) { return std::binary_search(all.begin(), all.end(), o); });
  std::erase_if(objects_,
                [&](const std::unique_ptr<Object>& o) { return std::binary_search(all.begin(), all.end(), o.get()); });
}

void World::destroy_now(Object& object) { destroy_tree(object); }

void World::clear() {
  // Loops until empty, so objects created by hooks during teardown are destroyed as well.
  while (!objects_.empty()) {
    Object* o = objects_.back().get();
    destroy_tree(*o->root());
  }
  delayed_destroy_.clear();
  destroy_queue_.clear();
}

void World::run_destruction() {
  // Due objects join destroy_queue_ and are freed later in this same call.
  for (auto& [due, ref] : delayed_destroy_)
    if (due <= time().now && ref) destroy(*ref);
  std::erase_if(delayed_destroy_, [](const auto& d) { return d.first <= time().now || !d.second; });

  while (!component_destroy_queue_.empty()) {
    Component* c = component_destroy_queue_.back();
    component_destroy_queue_.pop_back();
    if (c->removed_) continue;
    if (c->active_) {
      c->active_ = false;
      guarded([&] { return c->describe(); }, [&] { c->on_disable(); });
    }
    if (c->loaded_) guarded([&] { return c->describe(); }, [&] { c->on_destroy(); });
    unregister_component(*c);
    auto removed = [](Component* x) { return x->removed_; };
    std::erase_if(components_, removed);
    for (auto& [type, list] : by_type_) std::erase_if(list, removed);
    std::erase_if(pending_, removed);
    std::erase_if(pending_start_, removed);
    // This frees the component, so it comes after its pointer has left every other list.
    std::erase_if(c->object_->components_, [&](const std::unique_ptr<Component>& p) { return p.get() == c; });
  }

  while (!destroy_queue_.empty()) {
    // Not popped here: destroy_tree removes the object from the queue, which is what ends the
    // loop.
    Object* o = destroy_queue_.front();
    destroy_tree(*o);
  }
}

void World::destroy_scene_objects(Scene& scene) {
  // Collected first because destroy_tree erases from objects_. Children go with their root,
  // whatever scene they name.
  std::vector<Object*> roots;
  for (auto& o : objects_)
    if (o->scene_ == &scene && !o->parent_) roots.push_back(o.get());
  for (Object* r : roots) destroy_tree(*r);
}

void World::move_to_scene(Object& root, Scene& scene) {
  root.scene_ = &scene;
  for (Object* c : root.children_) move_to_scene(*c, scene);
}

Object* World::find(std::string_view name) const {
  for (auto& o : objects_)
    if (o->active_in_hierarchy_ && !o->destroying_ && o->name == name) return o.get();
  return nullptr;
}

// Looks only at objects with this tag, in the order they were tagged, and returns the first active
// one.
Object* World::find_with_tag(std::string_view tag) const {
  auto it = by_tag_.find(std::string(tag));
  if (it == by_tag_.end()) return nullptr;
  for (Object* o : it->second)
    if (o->active_in_hierarchy_ && !o->destroying_) return o;
  return nullptr;
}

std::vector<Object*> World::find_all_with_tag(std::string_view tag) const {
  std::vector<Object*> out;
  auto it = by_tag_.find(std::string(tag));
  if (it == by_tag_.end()) return out;
  for (Object* o : it->second)
    if (o->active_in_hierarchy_ && !o->destroying_) out.push_back(o);
  return out;
}

bool World::bucket_is(std::type_index want, std::type_index have, Component* sample, bool (*test)(Component*)) const {
  BucketKey key{want, have};
  auto it = bucket_cache_.find(key);
  if (it != bucket_cache_.end()) return it->second;
  // Components in a bucket share one concrete type, so the answer for a single sample holds for
  // all and is cached per pair of types.
  bool is = test(sample);
  bucket_cache_.emplace(key, is);
  return is;
}

std::vector<std::pair<std::string, int>> World::active_component_counts() const {
  std::map<std::string, int> counts;
  for (const auto& [type, list] : by_type_) {
    int n = 0;
    for (Component* c : list)
      if (c->active_) ++n;
    // Added up because types from different namespaces can shorten to the same name: 2 active in
    // one and 3 in the other give 5. The map returns the names sorted.
    if (n > 0) counts[short_class_name(type_names_.at(type))] += n;
  }
  return {counts.begin(), counts.end()};
}

}  // namespace engine
