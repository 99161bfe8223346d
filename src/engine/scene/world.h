#pragma once
// Owns every object of every loaded scene and calls their components' hooks in order.

#include <algorithm>
#include <memory>
#include <string>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/object.h"

namespace engine {

class Scene;

class World {
 public:
  World();
  ~World();

  /// A new active object in the scene being built, or else the active scene.
  Object& create(std::string name, Object* parent = nullptr);
  /// Marks for destruction at the end of the frame (or after delay seconds). Safe inside any callback.
  void destroy(Object& object, float delay = 0.0f);
  void destroy(Component& component);
  /// Destroys at once; only for tearing down (scene unload, tests).
  void destroy_now(Object& object);
  /// Destroys every object at once, persistent ones too (engine shutdown, tests).
  void clear();

  /// Active objects by name, tag or component type. The tag and type lookups use an index.
  Object* find(std::string_view name) const;
  Object* find_with_tag(std::string_view tag) const;
  std::vector<Object*> find_all_with_tag(std::string_view tag) const;
  template <typename T>
  T* find_first(bool include_inactive = false) const;
  template <typename T>
  std::vector<T*> find_all(bool include_inactive = false) const;
  /// Number of active and enabled components by class name, for the drive tool's state.
  std::vector<std::pair<std::string, int>> active_component_counts() const;
  size_t object_count() const { return objects_.size(); }
  const std::vector<std::unique_ptr<Object>>& objects() const { return objects_; }

  /// While a build is open, new components wait; closing the outermost runs on_load and on_enable in creation order.
  void begin_build();
  void end_build();

  // Frame phases, called by the engine loop.
  void run_starts();
  void run_physics_step();
  void run_frame();
  void run_after_frame();
  void run_destruction();

  /// The scene that new objects go into.
  Scene* target_scene() const { return target_scene_; }
  void set_target_scene(Scene* scene) { target_scene_ = scene; }
  /// Runs lifecycles that waited for a scene to be activated.
  void flush_pending();

  /// Teardown of everything in one scene, at once.
  void destroy_scene_objects(Scene& scene);
  void move_to_scene(Object& root, Scene& scene);

 private:
  friend class Object;
  friend class Component;
  struct BucketKey {
    std::type_index want, have;
    bool operator==(const BucketKey&) const = default;
  };
  struct BucketKeyHash {
    size_t operator()(const BucketKey& k) const { return k.want.hash_code() * 31 + k.have.hash_code(); }
  };
  bool bucket_is(std::type_index want, std::type_index have, Component* sample, bool (*test)(Component*)) const;

  template <typename Hook>
  void dispatch(uint32_t flag, Hook hook);
  void register_component(Component& c, std::type_index type);
  void unregister_component(Component& c);
  void refresh_active(Component& c);
  void lifecycle_activate(Component& c);
  bool deferred(const Component& c) const;
  void retag(Object& o, const std::string& old_tag);
  void destroy_tree(Object& o);
  void mark_destroying(Object& o);

  std::vector<std::unique_ptr<Object>> objects_;
  std::vector<Component*> components_;  // creation order; null where removed
  std::unordered_map<std::type_index, std::vector<Component*>> by_type_;
  std::unordered_map<std::type_index, const char*> type_names_;
  std::unordered_map<std::string, std::vector<Object*>> by_tag_;
  mutable std::unordered_map<BucketKey, bool, BucketKeyHash> bucket_cache_;
  std::vector<Component*> pending_;  // waiting for their build or scene
  std::vector<Component*> pending_start_;
  std::vector<std::pair<double, Ref<Object>>> delayed_destroy_;
  std::vector<Object*> destroy_queue_;
  std::vector<Component*> component_destroy_queue_;
  Scene* target_scene_ = nullptr;
  int build_depth_ = 0;
  uint64_t next_serial_ = 1;
  bool removed_any_ = false;
};

World& world();

/// Opens a build for the life of the scope.
class BuildScope {
 public:
  BuildScope() { world().begin_build(); }
  ~BuildScope() { world().end_build(); }
  BuildScope(const BuildScope&) = delete;
  BuildScope& operator=(const BuildScope&) = delete;
};

template <typename T>
std::vector<T*> World::find_all(bool include_inactive) const {
  std::vector<T*> out;
  bool mixed = false;
  for (const auto& [type, list] : by_type_) {
    if (list.empty()) continue;
    if (!bucket_is(typeid(T), type, list.front(), [](Component* c) { return dynamic_cast<T*>(c) != nullptr; }))
      continue;
    if (!out.empty()) mixed = true;
    for (Component* c : list)
      if (include_inactive || c->active_and_enabled()) {
        if constexpr (std::is_base_of_v<Component, T>)
          out.push_back(static_cast<T*>(c));
        else
          out.push_back(dynamic_cast<T*>(c));
      }
  }
  if (mixed) {
    std::sort(out.begin(), out.end(),
              [](T* a, T* b) { return dynamic_cast<Component*>(a)->serial_ < dynamic_cast<Component*>(b)->serial_; });
  }
  return out;
}

template <typename T>
T* World::find_first(bool include_inactive) const {
  auto all = find_all<T>(include_inactive);
  return all.empty() ? nullptr : all.front();
}

}  // namespace engine
