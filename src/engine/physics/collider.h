#pragma once
// Colliders: the shapes that bodies, casts and triggers see. Colliders on a body's object or under it join that
// body as one compound; the others stand still in the world. A trigger collides with nothing and reports overlaps.

#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
namespace detail {
struct ColliderState;
class PhysicsWorld;
}  // namespace detail

/// How a surface rubs and bounces.
struct PhysicMaterial {
  float friction = 0.6f;    ///< Coulomb coefficient, 0 = ice.
  float bounciness = 0.0f;  ///< 0..1, the share of the approach speed given back.
};

/// The base of every shape; a trigger reports enter, stay and exit instead of colliding.
class Collider : public Component {
 public:
  Collider();
  ~Collider() override;

  bool is_trigger = false;
  PhysicMaterial material;

  /// The world box around the shape.
  virtual Bounds bounds() const = 0;
  /// The body this collider belongs to, or null for a static collider.
  Rigidbody* attached_rigidbody() const;
  /// The point of the shape nearest to p, in world space (p itself when inside). Mesh colliders use their bounds.
  virtual Vec3 closest_point(const Vec3& p) const = 0;
  /// Whether p lies inside or on the shape.
  bool contains(const Vec3& p) const { return distance(closest_point(p), p) < 1e-5f; }

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class detail::PhysicsWorld;
  std::unique_ptr<detail::ColliderState> state_;
};

/// A box, `size` long on each local axis around `center`.
class BoxCollider final : public Collider {
 public:
  Bounds bounds() const override;
  Vec3 closest_point(const Vec3& p) const override;
  Vec3 center{0};
  Vec3 size{1};
};

/// A ball of `radius` around `center`.
class SphereCollider final : public Collider {
 public:
  Bounds bounds() const override;
  Vec3 closest_point(const Vec3& p) const override;
  Vec3 center{0};
  float radius = 0.5f;  ///< Metres.
};

/// A pill along one local axis; `height` counts the round ends.
class CapsuleCollider final : public Collider {
 public:
  Bounds bounds() const override;
  Vec3 closest_point(const Vec3& p) const override;
  Vec3 center{0};
  float radius = 0.5f;  ///< Metres.
  float height = 2.0f;  ///< Metres, end to end.
  int direction = 1;    ///< 0 = x, 1 = y, 2 = z.
};

/// A mesh: a static triangle surface, or its convex hull when `convex` is set (which bodies always use).
class MeshCollider final : public Collider {
 public:
  Bounds bounds() const override;
  Vec3 closest_point(const Vec3& p) const override;
  MeshPtr mesh;
  bool convex = false;
};

/// One point of contact between two colliders.
struct ContactPoint {
  Vec3 point{0};
  Vec3 normal{0};  ///< From the other collider towards this one.
  float separation = 0;
};

/// A touch between this side's collider and another, as its callbacks see it.
struct Collision {
  Collider* collider = nullptr;    ///< The other collider.
  Rigidbody* rigidbody = nullptr;  ///< The other collider's body, or null.
  Collider* this_collider = nullptr;
  std::vector<ContactPoint> contacts;
  Vec3 relative_velocity{0};  ///< The other side's velocity minus this side's, metres a second.
  Vec3 impulse{0};            ///< Newton seconds, summed over the contacts.
  Object& object() const { return collider->object(); }
};

}  // namespace engine
