/*
 * Holds the object tree: parent links, activity and transforms. Local position, rotation and scale
 * are the stored truth; the world matrix is a cache rebuilt on demand after mark_dirty has flagged
 * it. Activity is pushed the other way, from parent to children, and the World is told of each
 * component affected. Changes to local values must go through the setters or end in mark_dirty, or
 * cached matrices go stale.
 */
#include "engine/scene/object.h"

#include <algorithm>

#include "engine/scene/world.h"

namespace engine {

// Destroys the components while the object's other members, such as its name, still exist.
Object::~Object() { components_.clear(); }

// The object takes ownership. The back pointer is set before registration so that the World sees a
// component that knows its object.
Component& Object::attach(std::unique_ptr<Component> c, std::type_index type) {
  Component& ref = *c;
  c->object_ = this;
  components_.push_back(std::move(c));
  world_->register_component(ref, type);
  return ref;
}

void Object::set_parent(Object* parent, bool keep_world) {
  if (parent == parent_) return;
  if (parent && (parent == this || parent->is_child_of(*this))) return;  // would make a loop
  // The world pose must be read before the links change, as it is computed through the old parent.
  Vec3 world_pos = position();
  Quat world_rot = rotation();
  Vec3 world_scale = lossy_scale();
  if (parent_) std::erase(parent_->children_, this);
  parent_ = parent;
  if (parent_) {
    parent_->children_.push_back(this);
    if (parent_->scene_ != scene_) world_->move_to_scene(*this, *parent_->scene_);
  }
  if (keep_world) {
    if (parent_) {
      local_position_ = parent_->inverse_transform_point(world_pos);
      local_rotation_ = glm::normalize(glm::inverse(parent_->rotation()) * world_rot);
      Vec3 ps = parent_->lossy_scale();
      // Divides out the new parent's scale: world 6 under a parent of 2 gives local 3. A parent
      // axis of 0 gives 0 instead of a division by zero.
      local_scale_ = {ps.x != 0 ? world_scale.x / ps.x : 0, ps.y != 0 ? world_scale.y / ps.y : 0,
                      ps.z != 0 ? world_scale.z / ps.z : 0};
    } else {
      local_position_ = world_pos;
      local_rotation_ = world_rot;
      local_scale_ = world_scale;
    }
  }
  world_dirty_ = false;  // force the walk below to reach every descendant
  mark_dirty();
  // The new parent may differ in activity. This comes last, so hooks run with the links and
  // transform already settled.
  update_active();
}

// Direct children are tried before deeper ones. For "arm/hand", each direct child named arm is
// searched in turn, and hand may lie at any depth below it; arm itself is not sought further down.
Object* Object::find(std::string_view path) const {
  auto slash = path.find('/');
  std::string_view head = path.substr(0, slash);
  for (Object* c : children_) {
    if (c->name == head) {
      if (slash == std::string_view::npos) return c;
      if (Object* r = c->find(path.substr(slash + 1))) return r;
    }
  }
  if (slash == std::string_view::npos) {
    for (Object* c : children_)
      if (Object* r = c->find(path)) return r;
  }
  return nullptr;
}

Object* Object::root() {
  Object* o = this;
  while (o->parent_) o = o->parent_;
  return o;
}

bool Object::is_child_of(const Object& other) const {
  for (Object* p = parent_; p; p = p->parent_)
    if (p == &other) return true;
  return false;
}

int Object::sibling_index() const {
  if (!parent_) return 0;
  auto it = std::find(parent_->children_.begin(), parent_->children_.end(), this);
  return static_cast<int>(it - parent_->children_.begin());
}

void Object::set_sibling_index(int index) {
  if (!parent_) return;
  auto& list = parent_->children_;
  std::erase(list, this);
  // Clamped after the removal: among 3 siblings, index 9 becomes 2, the last place.
  index = std::clamp(index, 0, static_cast<int>(list.size()));
  list.insert(list.begin() + index, this);
}

void Object::set_active(bool active) {
  if (active_self_ == active) return;
  active_self_ = active;
  update_active();
}

void Object::update_active() {
  bool now = active_self_ && (!parent_ || parent_->active_in_hierarchy_);
  // If the effective state is unchanged, the children's is too, so the walk ends here.
  if (now == active_in_hierarchy_) return;
  active_in_hierarchy_ = now;
  // A copy: a hook may add components.
  std::vector<Component*> list;
  for (auto& c : components_) list.push_back(c.get());
  for (Component* c : list) world_->refresh_active(*c);
  // Copied as well, since a hook may change the list of children.
  auto kids = children_;
  for (Object* c : kids) c->update_active();
}

void Object::set_tag(std::string tag) {
  if (tag == tag_) return;
  std::string old = std::move(tag_);
  tag_ = std::move(tag);
  // The object already carries the new tag here, so the old one is passed along.
  world_->retag(*this, old);
}

void Object::set_layer(int layer) { layer_ = std::clamp(layer, 0, 31); }

void Object::set_layer_recursive(int layer) {
  set_layer(layer);
  for (Object* c : children_) c->set_layer_recursive(layer);
}

// The version rises even when the flag is already set, so that every change is counted. Stopping
// early is sound because world_matrix cleans all ancestors before an object, so a clean object
// never sits below a dirty one.
void Object::mark_dirty() {
  ++version_;
  if (world_dirty_) return;  // a dirty object's descendants are dirty already
  world_dirty_ = true;
  for (Object* c : children_) c->mark_dirty();
}

// Sums the versions up to the root, so a moved ancestor shows too: 2 here and 3 in the parent give
// 5, and moving the parent gives 6.
uint64_t Object::transform_version() const {
  uint64_t v = 0;
  for (const Object* o = this; o; o = o->parent_) v += o->version_;
  return v;
}

void Object::set_local_position(const Vec3& p) {
  local_position_ = p;
  mark_dirty();
}

void Object::set_local_rotation(const Quat& q) {
  local_rotation_ = glm::normalize(q);
  mark_dirty();
}

void Object::set_local_scale(const Vec3& s) {
  local_scale_ = s;
  mark_dirty();
}

const Mat4& Object::world_matrix() const {
  if (world_dirty_) {
    Mat4 local = trs(local_position_, local_rotation_, local_scale_);
    world_matrix_ = parent_ ? parent_->world_matrix() * local : local;
    world_dirty_ = false;
  }
  return world_matrix_;
}

Vec3 Object::position() const { return Vec3(world_matrix()[3]); }

// Multiplied from the quaternions rather than taken from the matrix, which also contains scale.
Quat Object::rotation() const {
  return parent_ ? glm::normalize(parent_->rotation() * local_rotation_) : local_rotation_;
}

// A product per axis, which cannot express the shear that a rotated child gets under an unevenly
// scaled parent.
Vec3 Object::lossy_scale() const { return parent_ ? parent_->lossy_scale() * local_scale_ : local_scale_; }

void Object::set_position(const Vec3& p) { set_local_position(parent_ ? parent_->inverse_transform_point(p) : p); }

void Object::set_rotation(const Quat& q) { set_local_rotation(parent_ ? glm::inverse(parent_->rotation()) * q : q); }

void Object::set_position_and_rotation(const Vec3& p, const Quat& q) {
  set_position(p);
  set_rotation(q);
}

// A local offset is turned by the object's rotation but not scaled.
void Object::translate(const Vec3& d, bool world_space) {
  set_position(position() + (world_space ? d : rotation() * d));
}

// The side of the multiplication decides the axes: on the left it turns about the world's, on the
// right about the object's own.
void Object::rotate(const Vec3& e, bool world_space) {
  if (world_space)
    set_rotation(euler(e) * rotation());
  else
    set_local_rotation(local_rotation_ * euler(e));
}

void Object::rotate_around(const Vec3& point, const Vec3& axis, float degrees) {
  Quat q = angle_axis(degrees, axis);
  // Swings the offset from the point: turning (3,0,0) by 180 degrees about the y axis through
  // (1,0,0) gives (-1,0,0).
  set_position(point + q * (position() - point));
  set_rotation(q * rotation());
}

void Object::look_at(const Vec3& target, const Vec3& up) {
  Vec3 d = target - position();
  // A target at the object's own position gives no direction, so the rotation is kept.
  if (glm::length(d) > 1e-6f) set_rotation(look_rotation(d, up));
}

}  // namespace engine
