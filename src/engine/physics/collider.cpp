/*
 * Ties colliders to the physics world and answers their world-space bounds and closest-point
 * queries. Enabling adds a collider; disabling, destroying and the destructor each ask for its
 * removal, so the world can be asked to remove the same one more than once. Without a world these
 * calls do nothing. Boxes, spheres and capsules are computed from the object's transform and
 * absolute scale, while a mesh answers with its transformed box.
 */
#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
float max3(const Vec3& v) { return std::max({v.x, v.y, v.z}); }
Vec3 abs_scale(const Object& o) { return glm::abs(o.lossy_scale()); }
}  // namespace

namespace detail {
Vec3 closest_on_capsule(const Segment& s, const Vec3& p) {
  Vec3 ab = s.b - s.a;
  float len2 = dot(ab, ab);
  // Both ends coincide when a capsule is no longer than its round ends; t = 0 then treats it as a
  // ball and avoids dividing by zero.
  float t = len2 > 0 ? std::clamp(dot(p - s.a, ab) / len2, 0.0f, 1.0f) : 0.0f;
  Vec3 on = s.a + ab * t;
  Vec3 d = p - on;
  float len = length(d);
  return len <= s.radius ? p : on + d * (s.radius / len);
}

Bounds capsule_bounds(const Segment& s) {
  Bounds b{glm::min(s.a, s.b) - Vec3(s.radius), glm::max(s.a, s.b) + Vec3(s.radius)};
  return b;
}
}  // namespace detail

Collider::Collider() : state_(std::make_unique<detail::ColliderState>()) {}

Collider::~Collider() {
  if (auto* w = detail::physics_world()) w->remove(*this);
}

void Collider::on_enable() {
  if (auto* w = detail::physics_world()) w->add(*this);
}

void Collider::on_disable() {
  if (auto* w = detail::physics_world()) w->remove(*this);
}

void Collider::on_destroy() { on_disable(); }

Rigidbody* Collider::attached_rigidbody() const {
  // The search starts at the collider's own object and the nearest enabled body wins; a disabled
  // one is passed over in favour of one further up.
  for (Object* o = &object(); o; o = o->parent())
    if (auto* b = o->get<Rigidbody>(); b && b->active_and_enabled()) return b;
  return nullptr;
}

// ---- box ----

Bounds BoxCollider::bounds() const {
  const Object& o = object();
  Vec3 half = glm::abs(size * abs_scale(o)) * 0.5f;
  Vec3 c = o.transform_point(center);
  Mat3 r = glm::mat3_cast(o.rotation());
  // Sums how far each rotated half axis reaches along the world axes: a unit box turned 45 degrees
  // about y reaches 0.354 + 0.354 = 0.707 along x.
  Vec3 extent = glm::abs(r[0]) * half.x + glm::abs(r[1]) * half.y + glm::abs(r[2]) * half.z;
  return {c - extent, c + extent};
}

Vec3 BoxCollider::closest_point(const Vec3& p) const {
  const Object& o = object();
  Vec3 half = glm::abs(size * abs_scale(o)) * 0.5f;
  Vec3 c = o.transform_point(center);
  Quat r = o.rotation();
  // In the box's own frame the nearest point is a plain clamp, which leaves inside points
  // unchanged.
  Vec3 local = glm::clamp(glm::inverse(r) * (p - c), -half, half);
  return c + r * local;
}

// ---- sphere ----

Bounds SphereCollider::bounds() const {
  Vec3 c = object().transform_point(center);
  // A ball cannot stretch, so the largest scale counts: radius 0.5 at scale (1, 3, 2) becomes 1.5.
  float r = std::abs(radius) * max3(abs_scale(object()));
  return {c - Vec3(r), c + Vec3(r)};
}

Vec3 SphereCollider::closest_point(const Vec3& p) const {
  Vec3 c = object().transform_point(center);
  float r = std::abs(radius) * max3(abs_scale(object()));
  Vec3 d = p - c;
  float len = length(d);
  return len <= r ? p : c + d * (r / len);
}

// ---- capsule ----

namespace {
detail::Segment segment_of(const CapsuleCollider& c) {
  const Object& o = c.object();
  Vec3 s = abs_scale(o);
  int axis = std::clamp(c.direction, 0, 2);
  // Only the two axes across the capsule widen it; the scale along its axis affects the height
  // alone.
  float r = std::abs(c.radius) * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
  float half = std::max(0.0f, std::abs(c.height) * s[axis] * 0.5f - r);
  Vec3 dir(0);
  dir[axis] = 1;
  Vec3 mid = o.transform_point(c.center);
  Vec3 along = o.rotation() * dir * half;
  return {mid - along, mid + along, r};
}
}  // namespace

Bounds CapsuleCollider::bounds() const { return detail::capsule_bounds(segment_of(*this)); }
Vec3 CapsuleCollider::closest_point(const Vec3& p) const { return detail::closest_on_capsule(segment_of(*this), p); }

// ---- mesh ----

Bounds MeshCollider::bounds() const {
  if (!mesh) return {object().position(), object().position()};
  return mesh->bounds.transformed(object().world_matrix());
}

Vec3 MeshCollider::closest_point(const Vec3& p) const {
  Bounds b = bounds();
  return glm::clamp(p, b.min, b.max);
}

}  // namespace engine
