/*
 * Declares the scene object and defines its component lookups as templates after the class. World
 * owns the objects; parent and child pointers only link them, while each object owns its
 * components. Local position, rotation and scale are the stored values, and the point and
 * direction helpers work from the world matrix or rotation. Activity has two flags: the object's
 * own, and the effective one that also depends on its parents.
 */
#pragma once
// An object in a scene: a name, a tag, a layer, a place in the hierarchy, and its components.

#include <memory>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace engine {

class Component;
class Scene;
class World;

class Object final : public Tracked {
 public:
  std::string name;

  // Defined out of line, since freeing components_ needs the complete Component type.
  ~Object() override;
  std::string describe() const override { return name; }

  // Hierarchy and activity.
  Object* parent() const { return parent_; }
  // Returns the live list, so World::destroy_now on a child while looping over it invalidates the
  // loop.
  const std::vector<Object*>& children() const { return children_; }
  /// Re-parents; with keep_world the object stays where it is in the world.
  void set_parent(Object* parent, bool keep_world = true);
  Object* child(int index) const { return index >= 0 && index < (int)children_.size() ? children_[index] : nullptr; }
  int child_count() const { return static_cast<int>(children_.size()); }
  /// A descendant by name, or by a path of names separated by '/'.
  Object* find(std::string_view path) const;
  Object* root();
  bool is_child_of(const Object& other) const;
  int sibling_index() const;
  void set_sibling_index(int index);

  bool active_self() const { return active_self_; }
  bool active() const { return active_in_hierarchy_; }
  void set_active(bool active);

  const std::string& tag() const { return tag_; }
  void set_tag(std::string tag);
  bool compare_tag(std::string_view tag) const { return tag_ == tag; }
  int layer() const { return layer_; }
  void set_layer(int layer);
  void set_layer_recursive(int layer);
  Scene* scene() const { return scene_; }
  bool destroying() const { return destroying_; }

  // Transform: local values relative to the parent; world values computed.
  Vec3 local_position() const { return local_position_; }
  Quat local_rotation() const { return local_rotation_; }
  Vec3 local_scale() const { return local_scale_; }
  void set_local_position(const Vec3& p);
  void set_local_rotation(const Quat& q);
  void set_local_scale(const Vec3& s);
  void set_local_euler(const Vec3& e) { set_local_rotation(euler(e)); }
  Vec3 local_euler() const { return to_euler(local_rotation_); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 euler_angles() const { return to_euler(rotation()); }
  Vec3 lossy_scale() const;
  void set_position(const Vec3& p);
  void set_rotation(const Quat& q);
  void set_euler(const Vec3& e) { set_rotation(euler(e)); }
  void set_position_and_rotation(const Vec3& p, const Quat& q);

  Vec3 forward() const { return rotation() * kForward; }
  Vec3 right() const { return rotation() * kRight; }
  Vec3 up() const { return rotation() * kUp; }

  const Mat4& world_matrix() const;
  // Computes the inverse on every call. A zero scale on an axis makes the matrix singular, so no
  // usable inverse exists.
  Mat4 world_to_local() const { return glm::inverse(world_matrix()); }
  // w = 1 applies the translation, w = 0 in transform_vector drops it, and transform_direction
  // uses rotation alone. For an unrotated, unparented object at x = 10 with scale 2, (1, 0, 0)
  // becomes (12, 0, 0) as a point, (2, 0, 0) as a vector and (1, 0, 0) as a direction.
  Vec3 transform_point(const Vec3& p) const { return Vec3(world_matrix() * Vec4(p, 1)); }
  Vec3 inverse_transform_point(const Vec3& p) const { return Vec3(world_to_local() * Vec4(p, 1)); }
  Vec3 transform_direction(const Vec3& d) const { return rotation() * d; }
  Vec3 inverse_transform_direction(const Vec3& d) const { return glm::inverse(rotation()) * d; }
  Vec3 transform_vector(const Vec3& v) const { return Vec3(world_matrix() * Vec4(v, 0)); }
  void translate(const Vec3& d, bool world_space = false);
  void rotate(const Vec3& euler_degrees, bool world_space = false);
  void rotate_around(const Vec3& point, const Vec3& axis, float degrees);
  void look_at(const Vec3& target, const Vec3& up = kUp);
  /// Rises whenever this object's world transform changes, from its own change or a parent's.
  uint64_t transform_version() const;

  // Components.
  template <typename T, typename... A>
  T& add(A&&... args);
  template <typename T>
  T* get() const;
  template <typename T>
  std::vector<T*> get_all() const;
  template <typename T>
  T* get_in_children(bool include_inactive = false) const;
  template <typename T>
  std::vector<T*> get_all_in_children(bool include_inactive = false) const;
  template <typename T>
  T* get_in_parent() const;
  const std::vector<std::unique_ptr<Component>>& components() const { return components_; }

 private:
  friend class World;
  friend class Component;
  // Private so that objects come from World::create, which sets world_ and scene_ and files the
  // object under its tag.
  Object() = default;
  void mark_dirty();
  void update_active();
  Component& attach(std::unique_ptr<Component> c, std::type_index type);

  Object* parent_ = nullptr;
  std::vector<Object*> children_;
  std::vector<std::unique_ptr<Component>> components_;
  Scene* scene_ = nullptr;
  World* world_ = nullptr;
  // World::create indexes a new object under this tag, so a later change must also reach
  // World::retag or tag searches miss it.
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool active_self_ = true;
  bool active_in_hierarchy_ = true;
  // Set on a whole subtree before it is freed; World's searches skip such objects and their
  // components can no longer be enabled.
  bool destroying_ = false;

  Vec3 local_position_{0};
  Quat local_rotation_{1, 0, 0, 0};
  Vec3 local_scale_{1};
  mutable Mat4 world_matrix_{1};
  mutable bool world_dirty_ = true;
  uint64_t version_ = 1;
  mutable uint64_t seen_parent_version_ = 0;
};

}  // namespace engine

#include "engine/scene/component.h"

namespace engine {

template <typename T, typename... A>
T& Object::add(A&&... args) {
  static_assert(std::is_base_of_v<Component, T>);
  auto c = std::make_unique<T>(std::forward<A>(args)...);
  // Taken before the move empties c; the heap object itself stays put, so the reference remains
  // valid.
  T& ref = *c;
  attach(std::move(c), typeid(T));
  return ref;
}

// Returns the first match in list order; dynamic_cast also matches when T is a base class of the
// component.
template <typename T>
T* Object::get() const {
  for (auto& c : components_)
    if (!c->removed_)
      if (auto* t = dynamic_cast<T*>(c.get())) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> Object::get_all() const {
  std::vector<T*> out;
  for (auto& c : components_)
    if (!c->removed_)
      if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
  return out;
}

// Searches this object first, then each child's subtree in depth before the next child. An
// inactive object hides its whole subtree unless include_inactive is set.
template <typename T>
T* Object::get_in_children(bool include_inactive) const {
  if (!include_inactive && !active_in_hierarchy_) return nullptr;
  if (auto* t = get<T>()) return t;
  for (auto* ch : children_)
    if (auto* t = ch->get_in_children<T>(include_inactive)) return t;
  return nullptr;
}

template <typename T>
std::vector<T*> Object::get_all_in_children(bool include_inactive) const {
  std::vector<T*> out;
  if (!include_inactive && !active_in_hierarchy_) return out;
  out = get_all<T>();
  for (auto* ch : children_) {
    auto more = ch->get_all_in_children<T>(include_inactive);
    out.insert(out.end(), more.begin(), more.end());
  }
  return out;
}

// Starts at this object and climbs to the root, ignoring the active flags, so an inactive ancestor
// can match.
template <typename T>
T* Object::get_in_parent() const {
  for (const Object* o = this; o; o = o->parent_)
    if (auto* t = o->get<T>()) return t;
  return nullptr;
}

}  // namespace engine
