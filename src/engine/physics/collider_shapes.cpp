// The Bullet shape of each kind of collider, rebuilt when its size or scale changes.

#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace engine::detail {

namespace {

Vec3 abs_scale(const Object& o) { return glm::abs(o.lossy_scale()); }

float max3(const Vec3& v) { return std::max({v.x, v.y, v.z}); }

// Collects what the Bullet shape depends on, already scaled, so that equal keys mean the old shape
// can stay. The kind numbers and slot order must match offset_of() and ensure_shape().
ShapeKey key_of(const Collider& c, const Vec3& scale, bool in_body) {
  ShapeKey k;
  auto put = [&](std::initializer_list<float> values) {
    int i = 0;
    for (float v : values) k.v[i++] = v;
  };
  if (auto* b = dynamic_cast<const BoxCollider*>(&c)) {
    k.kind = 0;
    Vec3 half = glm::abs(b->size * scale) * 0.5f;
    Vec3 off = b->center * scale;
    put({half.x, half.y, half.z, off.x, off.y, off.z});
  } else if (auto* s = dynamic_cast<const SphereCollider*>(&c)) {
    k.kind = 1;
    Vec3 off = s->center * scale;
    put({std::abs(s->radius) * max3(scale), off.x, off.y, off.z});
  } else if (auto* p = dynamic_cast<const CapsuleCollider*>(&c)) {
    k.kind = 2;
    int axis = std::clamp(p->direction, 0, 2);
    float side = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
    Vec3 off = p->center * scale;
    put({std::abs(p->radius) * side, std::abs(p->height) * scale[axis], float(axis), off.x, off.y, off.z});
  } else if (auto* m = dynamic_cast<const MeshCollider*>(&c)) {
    // A mesh that joins a body becomes a hull even without `convex`, so joining or leaving one
    // changes the key and forces a rebuild.
    k.kind = (m->convex || in_body) ? 4 : 3;
    k.mesh = m->mesh.get();
    // The version catches a mesh edited in place, whose pointer stays the same.
    k.mesh_version = m->mesh ? m->mesh->version : 0;
    put({scale.x, scale.y, scale.z});
  } else if (auto* cc = dynamic_cast<const CharacterController*>(&c)) {
    k.kind = 5;
    put({cc->radius, cc->height, cc->center.x, cc->center.y, cc->center.z});
  }
  return k;
}

// Reads the centre back from the slots key_of() filled: a capsule stores radius, height and axis
// first, so its offset starts at slot 3. Meshes have none because their vertices are already
// relative to the object.
Vec3 offset_of(const ShapeKey& k) {
  switch (k.kind) {
    case 0: return {k.v[3], k.v[4], k.v[5]};
    case 1: return {k.v[1], k.v[2], k.v[3]};
    case 2: return {k.v[3], k.v[4], k.v[5]};
    case 5: return {k.v[2], k.v[3], k.v[4]};
    default: return Vec3(0);
  }
}

// Bullet wants the length without the round ends: height 2 and radius 0.5 give a cylinder of 1.
btCollisionShape* capsule_shape(float radius, float height, int axis) {
  radius = std::max(radius, 1e-3f);
  float cylinder = std::max(0.0f, height - 2 * radius);
  if (axis == 0) return new btCapsuleShapeX(radius, cylinder);
  if (axis == 2) return new btCapsuleShapeZ(radius, cylinder);
  return new btCapsuleShape(radius, cylinder);
}

}  // namespace

// Returns true only when the shape was rebuilt. The old shape is detached from the compound and
// the collision object before it is deleted, since both refer to it by raw pointer.
bool PhysicsWorld::ensure_shape(Collider& c) {
  auto& s = *c.state_;
  bool in_body = s.body && !c.is_trigger;
  ShapeKey k = key_of(c, abs_scale(c.object()), in_body);
  if (s.shape && k == s.key) return false;
  if (s.shape) {
    if (s.in_compound && s.body) {
      s.body->state_->compound->removeChildShape(s.shape);
      s.body->state_->dirty = true;
    }
    if (s.object) s.object->setCollisionShape(nullptr);
    delete s.shape;
    s.shape = nullptr;
  }
  // Freed after the triangle shape that reads from it.
  delete s.mesh_array;
  s.mesh_array = nullptr;
  s.key = k;
  s.offset = offset_of(k);
  switch (k.kind) {
    case 0:
      // Half extents are at least 1 mm, so a flat or zero-sized box still gives a usable shape.
      s.shape = new btBoxShape(btVector3(std::max(k.v[0], 1e-3f), std::max(k.v[1], 1e-3f), std::max(k.v[2], 1e-3f)));
      break;
    case 1: s.shape = new btSphereShape(std::max(k.v[0], 1e-3f)); break;
    case 2: s.shape = capsule_shape(k.v[0], k.v[1], int(k.v[2])); break;
    case 5: s.shape = capsule_shape(k.v[0], k.v[1], 1); break;
    case 3:
    case 4: {
      auto& mc = static_cast<MeshCollider&>(c);
      Vec3 scale{k.v[0], k.v[1], k.v[2]};
      s.mesh_vertices.clear();
      s.mesh_indices.clear();
      if (mc.mesh)
        for (const Vec3& p : mc.mesh->positions) {
          Vec3 q = p * scale;
          s.mesh_vertices.insert(s.mesh_vertices.end(), {q.x, q.y, q.z});
        }
      if (mc.mesh)
        for (const auto& sub : mc.mesh->submeshes)
          for (uint32_t i : sub) s.mesh_indices.push_back(int(i));
      // Fewer than three indices cannot form a triangle, so such a mesh falls back to a hull of
      // its vertices.
      if (k.kind == 4 || s.mesh_indices.size() < 3) {
        auto* hull = new btConvexHullShape();
        // Passing false puts off the box update for each point; recalcLocalAabb() does it once at
        // the end.
        for (size_t i = 0; i + 2 < s.mesh_vertices.size(); i += 3)
          hull->addPoint(btVector3(s.mesh_vertices[i], s.mesh_vertices[i + 1], s.mesh_vertices[i + 2]), false);
        // A missing or empty mesh still gets one point, so the hull is never without vertices.
        if (s.mesh_vertices.empty()) hull->addPoint(btVector3(0, 0, 0), false);
        hull->recalcLocalAabb();
        hull->setMargin(0.01f);
        s.shape = hull;
      } else {
        // Bullet keeps pointers into mesh_indices and mesh_vertices instead of copying them, so
        // neither vector may change while this shape is alive.
        s.mesh_array = new btTriangleIndexVertexArray(int(s.mesh_indices.size() / 3), s.mesh_indices.data(),
                                                      int(3 * sizeof(int)), int(s.mesh_vertices.size() / 3),
                                                      s.mesh_vertices.data(), int(3 * sizeof(float)));
        s.shape = new btBvhTriangleMeshShape(s.mesh_array, true);
      }
      break;
    }
    default: s.shape = new btSphereShape(1e-3f); break;
  }
  s.shape->setUserPointer(&c);
  if (s.object) {
    s.object->setCollisionShape(s.shape);
    // Only an object already in the broadphase has a box there to refresh.
    if (s.object->getBroadphaseHandle()) world_->updateSingleAabb(s.object);
  }
  // The compound still lacks the new shape at this point; the flag marks the body as changed.
  if (s.in_compound && s.body) s.body->state_->dirty = true;
  return true;
}

}  // namespace engine::detail
