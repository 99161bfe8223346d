/*
 * Answers rays, sweeps and overlaps against the physics world, and holds the gravity and layer
 * settings. Queries first bring the world's structure up to date through world_for_query(), then
 * hand Bullet's results to a collector that maps them to colliders and drops those the mask or
 * trigger rule hides. Rays take candidates from the broadphase and test each shape here, while
 * sweeps first list what the shape already overlaps so that it can be passed over. The settings
 * live outside the world, so they can be read and set without one; the pair filter reads the layer
 * matrix from them.
 */
#include "engine/physics/physics.h"

#include <algorithm>
#include <array>
#include <optional>

#include <BulletCollision/NarrowPhaseCollision/btRaycastCallback.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace engine {

using detail::bt;
using detail::PhysicsWorld;
using detail::vec;

namespace {

struct Settings {
  Vec3 gravity{0, -9.81f, 0};
  std::array<uint32_t, kLayerCount> ignore{};  // bit b of ignore[a]: layers a and b pass through each other
  std::array<std::string, kLayerCount> names{"Default", "TransparentFX", "Ignore Raycast", "", "Water", "UI"};
};

// Built on first use, so a call from another file's static initialiser finds it ready.
Settings& settings() {
  static Settings s;
  return s;
}

// Guards both the array indices and the shifts by a layer number.
bool valid_layer(int l) { return l >= 0 && l < kLayerCount; }

/// Whether a query may report this collider.
bool visible(const Collider* c, uint32_t mask, QueryTriggers triggers) {
  if (!c || !c->active_and_enabled()) return false;
  if (c->is_trigger && triggers == QueryTriggers::Ignore) return false;
  int layer = c->object().layer();
  // Bit n of the mask stands for layer n: a mask of 5 shows layers 0 and 2 and hides layer 1.
  return valid_layer(layer) && (mask & (1u << layer));
}

// Structural changes made since the last step are applied before the query looks. Null means there
// is no world, which callers answer with an empty result.
PhysicsWorld* world_for_query() {
  PhysicsWorld* w = detail::physics_world();
  if (w) w->sync_structure();
  return w;
}

/// The outward normal of a mesh collider's triangle, by the engine's clockwise winding.
std::optional<Vec3> triangle_normal(const Collider* c, int triangle) {
  auto* mc = dynamic_cast<const MeshCollider*>(c);
  if (!mc || !mc->mesh || triangle < 0) return std::nullopt;
  // Triangle numbers run on through the submeshes. With submeshes of 10 and 6 triangles, number 12
  // is triangle 2 of the second, whose indices start at 6.
  int base = 0;
  for (const auto& sub : mc->mesh->submeshes) {
    int count = int(sub.size() / 3);
    if (triangle < base + count) {
      size_t i = size_t(triangle - base) * 3;
      const auto& p = mc->mesh->positions;
      const Object& o = mc->object();
      // The corners go to world space before the cross product, so an uneven scale still gives a
      // true normal.
      Vec3 a = o.transform_point(p[sub[i]]), b = o.transform_point(p[sub[i + 1]]), d = o.transform_point(p[sub[i + 2]]);
      return normalized(cross(b - a, d - a));
    }
    base += count;
  }
  return std::nullopt;
}

// Gathers all visible hits along a ray, unsorted. Each path returns the closest fraction
// unchanged, so no hit shortens the ray and hides those behind it.
class RayCollector final : public btCollisionWorld::RayResultCallback {
 public:
  RayCollector(const Vec3& from, const Vec3& to, uint32_t mask, QueryTriggers triggers)
      : from_(from), to_(to), mask_(mask), triggers_(triggers) {}
  std::vector<RaycastHit> hits;

  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    // For a mesh this is the triangle, for a compound the child's number, and -1 when Bullet gives
    // neither.
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::collider_of(r.m_collisionObject, nullptr, index);
    if (!visible(c, mask_, triggers_)) return m_closestHitFraction;
    Vec3 dir = to_ - from_;
    Vec3 normal = normal_in_world ? vec(r.m_hitNormalLocal)
                                  : vec(r.m_collisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
    // A ray that starts inside a collider, or meets a mesh from behind, does not see it.
    if (auto face = triangle_normal(c, index)) {
      // The face looks along the ray, so it is being met from behind.
      if (dot(*face, dir) >= 0) return m_closestHitFraction;
      normal = *face;
    } else if (c->contains(from_)) {
      return m_closestHitFraction;
    }
    RaycastHit h;
    h.collider = c;
    h.rigidbody = c->attached_rigidbody();
    // The fraction covers the whole ray: 0.2 of a 50 m ray is 10 m from its start.
    h.point = from_ + dir * float(r.m_hitFraction);
    h.normal = normalized(normal);
    h.distance = length(dir) * float(r.m_hitFraction);
    // For other colliders the index may be a compound child's, which would mean nothing to the
    // caller.
    h.triangle_index = dynamic_cast<MeshCollider*>(c) ? index : -1;
    hits.push_back(h);
    return m_closestHitFraction;  // keep looking: every hit is wanted
  }

 private:
  Vec3 from_, to_;
  uint32_t mask_;
  QueryTriggers triggers_;
};

/// What the broadphase finds along a ray.
struct Candidates final : btBroadphaseRayCallback {
  // These objects had their bounding box crossed; the ray may still miss the shape inside.
  std::vector<const btCollisionObject*> found;
  Candidates(const btVector3& from, const btVector3& to) {
    btVector3 dir = (to - from).normalized();
    for (int i = 0; i < 3; ++i) {
      // An axis the ray does not move along gets a huge inverse in place of a division by zero.
      m_rayDirectionInverse[i] = dir[i] == 0 ? btScalar(BT_LARGE_FLOAT) : 1 / dir[i];
      m_signs[i] = m_rayDirectionInverse[i] < 0;
    }
    // `dir` has unit length, so this is the ray's length, past which the broadphase stops.
    m_lambda_max = dir.dot(to - from);
  }
  bool process(const btBroadphaseProxy* proxy) override {
    found.push_back(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    return true;
  }
};

/// Passes a compound child's index on with each hit of Bullet's own ray test.
struct ChildRay final : btCollisionWorld::RayResultCallback {
  // Each adapter starts with its own closest fraction of 1, so a hit on one child does not cut the
  // ray short for the next.
  btCollisionWorld::RayResultCallback& out;
  btCollisionWorld::LocalShapeInfo info{};
  ChildRay(btCollisionWorld::RayResultCallback& o, int child) : out(o) {
    info.m_shapePart = -1;
    info.m_triangleIndex = child;
    m_flags = btTriangleRaycastCallback::kF_UseGjkConvexCastRaytest;
  }
  btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool normal_in_world) override {
    // A mesh hit already brings its triangle index, which must not be overwritten. A child of -1
    // means the shape is not in a compound, and nothing is added.
    if (!r.m_localShapeInfo && info.m_triangleIndex >= 0) r.m_localShapeInfo = &info;
    return out.addSingleResult(r, normal_in_world);
  }
};

/// A box by its slabs: exact at any size, where the general convex test loses precision on long boxes (a road).
void ray_test_box(const btCollisionObject* o, const btBoxShape& box, const btTransform& t, int child,
                  const btVector3& from, const btVector3& to, btCollisionWorld::RayResultCallback& cb) {
  // In the box's own frame each pair of faces is a slab, and `enter` and `leave` are fractions of
  // the ray. With a half size of 1, a ray from x = -3 to x = 5 enters at 2 / 8 = 0.25 and leaves
  // at 4 / 8 = 0.5.
  btVector3 a = t.invXform(from), b = t.invXform(to), d = b - a;
  btVector3 half = box.getHalfExtentsWithMargin();
  float enter = 0, leave = 1;
  int axis = -1;
  float side = 0;
  for (int i = 0; i < 3; ++i) {
    // Parallel to this slab: the ray is either outside it all along, or the slab sets no bound.
    if (std::abs(d[i]) < 1e-12f) {
      if (a[i] < -half[i] || a[i] > half[i]) return;
      continue;
    }
    float t0 = (-half[i] - a[i]) / d[i], t1 = (half[i] - a[i]) / d[i];
    // The sign of the face the ray enters by: moving towards +x it meets the -x face, so the
    // normal is -1 there.
    float s = -1;
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1;
    }
    if (t0 > enter) {
      enter = t0;
      axis = i;
      side = s;
    }
    leave = std::min(leave, t1);
    // The ray leaves one slab before it enters another. As the range starts at 0 to 1, this also
    // rejects boxes behind the start or past the end.
    if (enter > leave) return;
  }
  if (axis < 0) return;  // starts inside: not a hit
  btVector3 n(0, 0, 0);
  n[axis] = side;
  // The result holds a pointer to this, so it has to live until addSingleResult() returns.
  btCollisionWorld::LocalShapeInfo info{};
  info.m_shapePart = -1;
  info.m_triangleIndex = child;
  btCollisionWorld::LocalRayResult r(o, child >= 0 ? &info : nullptr, t.getBasis() * n, enter);
  cb.addSingleResult(r, true);
}

void ray_test_object(const btCollisionObject* o, const btVector3& from, const btVector3& to,
                     btCollisionWorld::RayResultCallback& cb) {
  auto test = [&](const btCollisionShape* shape, const btTransform& t, int child) {
    if (shape->getShapeType() == BOX_SHAPE_PROXYTYPE) {
      ray_test_box(o, *static_cast<const btBoxShape*>(shape), t, child, from, to, cb);
      return;
    }
    ChildRay adapter(cb, child);
    btCollisionWorld::rayTestSingle(btTransform(btQuaternion::getIdentity(), from),
                                    btTransform(btQuaternion::getIdentity(), to), const_cast<btCollisionObject*>(o),
                                    shape, t, adapter);
  };
  const btCollisionShape* shape = o->getCollisionShape();
  if (!shape->isCompound()) {
    test(shape, o->getWorldTransform(), -1);
    return;
  }
  // Children are tested one at a time so that each hit carries its child's number, from which
  // collider_of() finds the collider.
  auto* compound = static_cast<const btCompoundShape*>(shape);
  for (int i = 0; i < compound->getNumChildShapes(); ++i)
    test(compound->getChildShape(i), o->getWorldTransform() * compound->getChildTransform(i), i);
}

std::vector<RaycastHit> ray_hits(const Vec3& origin, const Vec3& direction, float max_distance, uint32_t mask,
                                 QueryTriggers triggers) {
  PhysicsWorld* w = world_for_query();
  Vec3 dir = normalized(direction);
  // Written as a negation so that a NaN distance is turned away too.
  if (!w || dir == Vec3(0) || !(max_distance > 0)) return {};
  // An infinite distance would give an end point Bullet cannot compute with.
  float reach = std::min(max_distance, 1e6f);
  Vec3 to = origin + dir * reach;
  RayCollector cb(origin, to, mask, triggers);
  Candidates candidates(bt(origin), bt(to));
  w->bullet().getBroadphase()->rayTest(bt(origin), bt(to), candidates);
  for (const btCollisionObject* o : candidates.found) ray_test_object(o, bt(origin), bt(to), cb);
  // Hits arrive in broadphase order, and raycast() takes the front one as the nearest.
  std::sort(cb.hits.begin(), cb.hits.end(), [](auto& a, auto& b) { return a.distance < b.distance; });
  return std::move(cb.hits);
}

/// Everything a shape at a pose overlaps, by collider.
class OverlapCollector final : public btCollisionWorld::ContactResultCallback {
 public:
  OverlapCollector(const btCollisionObject* self, uint32_t mask, QueryTriggers triggers)
      : self_(self), mask_(mask), triggers_(triggers) {}
  std::vector<Collider*> found;

  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return static_cast<btCollisionObject*>(proxy->m_clientObject) != self_;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int index_a,
                           const btCollisionObjectWrapper* b, int, int index_b) override {
    // Bullet also reports points that are close but still apart.
    if (cp.getDistance() > 0) return 0;
    // The probe can be on either side of the pair, so the other side is picked by comparing with
    // it.
    const btCollisionObjectWrapper* other = a->getCollisionObject() == self_ ? b : a;
    int index = other == a ? index_a : index_b;
    const btCollisionShape* shape = other->getCollisionShape();
    Collider* c = PhysicsWorld::collider_of(other->getCollisionObject(), shape, index);
    // One collider can yield many contact points but is listed once.
    if (visible(c, mask_, triggers_) && std::find(found.begin(), found.end(), c) == found.end()) found.push_back(c);
    return 0;
  }

 private:
  const btCollisionObject* self_;
  uint32_t mask_;
  QueryTriggers triggers_;
};

std::vector<Collider*> overlaps(btCollisionShape& shape, const Vec3& center, const Quat& rotation, uint32_t mask,
                                QueryTriggers triggers) {
  PhysicsWorld* w = world_for_query();
  if (!w) return {};
  // The probe is not added to the world and does not own the shape, so both can live on the stack
  // for this one test.
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  probe.setWorldTransform(bt(center, rotation));
  OverlapCollector cb(&probe, mask, triggers);
  w->bullet().contactTest(&probe, cb);
  return std::move(cb.found);
}

// Keeps the nearest visible hit of a moving shape. It holds `inside` by reference, so that list
// must outlive the collector.
class SweepCollector final : public btCollisionWorld::ConvexResultCallback {
 public:
  SweepCollector(const std::vector<Collider*>& inside, uint32_t mask, QueryTriggers triggers)
      : inside_(inside), mask_(mask), triggers_(triggers) {}
  std::optional<RaycastHit> best;
  // Starts above 1 so that a first hit at the very end of the sweep is still taken.
  float best_fraction = 2;

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    Collider* c = PhysicsWorld::collider_of(r.m_hitCollisionObject, nullptr, index);
    if (!visible(c, mask_, triggers_)) return m_closestHitFraction;
    if (std::find(inside_.begin(), inside_.end(), c) != inside_.end()) return m_closestHitFraction;
    if (float(r.m_hitFraction) >= best_fraction) return m_closestHitFraction;
    RaycastHit h;
    h.collider = c;
    h.rigidbody = c->attached_rigidbody();
    // Despite its name, Bullet gives this point in world space.
    h.point = vec(r.m_hitPointLocal);
    Vec3 n = normal_in_world ? vec(r.m_hitNormalLocal)
                             : vec(r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
    h.normal = normalized(n);
    h.triangle_index = dynamic_cast<MeshCollider*>(c) ? index : -1;
    best = h;
    best_fraction = float(r.m_hitFraction);
    // Lets Bullet skip whatever lies farther than this hit.
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

 private:
  const std::vector<Collider*>& inside_;
  uint32_t mask_;
  QueryTriggers triggers_;
};

bool sweep(btConvexShape& shape, const Vec3& center, const Quat& rotation, const Vec3& direction, RaycastHit& hit,
           float max_distance, uint32_t mask, QueryTriggers triggers) {
  PhysicsWorld* w = world_for_query();
  Vec3 dir = normalized(direction);
  if (!w || dir == Vec3(0) || !(max_distance > 0)) return false;
  float reach = std::min(max_distance, 1e5f);
  // What the shape already overlaps where it starts is not in its way.
  std::vector<Collider*> inside = overlaps(shape, center, rotation, kAllLayers, QueryTriggers::Collide);
  // `inside` was gathered over all layers and with triggers; the mask is applied to the sweep's
  // hits.
  SweepCollector cb(inside, mask, triggers);
  w->bullet().convexSweepTest(&shape, bt(center, rotation), bt(center + dir * reach, rotation), cb);
  if (!cb.best) return false;
  hit = *cb.best;
  // This is how far the shape travels before it touches, not the distance from its centre to the
  // hit point: 0.25 of a 20 m reach is 5 m.
  hit.distance = reach * cb.best_fraction;
  return true;
}

}  // namespace

// Needs a hit that a query has filled in.
Object& RaycastHit::object() const { return collider->object(); }

// On a miss `hit` keeps what it held before.
bool Physics::raycast(const Vec3& origin, const Vec3& direction, RaycastHit& hit, float max_distance, uint32_t mask,
                      QueryTriggers triggers) {
  auto hits = ray_hits(origin, direction, max_distance, mask, triggers);
  if (hits.empty()) return false;
  hit = hits.front();
  return true;
}

bool Physics::raycast(const Vec3& origin, const Vec3& direction, float max_distance, uint32_t mask,
                      QueryTriggers triggers) {
  RaycastHit hit;
  return raycast(origin, direction, hit, max_distance, mask, triggers);
}

std::vector<RaycastHit> Physics::raycast_all(const Vec3& origin, const Vec3& direction, float max_distance,
                                             uint32_t mask, QueryTriggers triggers) {
  return ray_hits(origin, direction, max_distance, mask, triggers);
}

bool Physics::sphere_cast(const Vec3& origin, float radius, const Vec3& direction, RaycastHit& hit, float max_distance,
                          uint32_t mask, QueryTriggers triggers) {
  btSphereShape shape(std::max(radius, 1e-4f));
  return sweep(shape, origin, Quat(1, 0, 0, 0), direction, hit, max_distance, mask, triggers);
}

bool Physics::capsule_cast(const Vec3& p1, const Vec3& p2, float radius, const Vec3& direction, RaycastHit& hit,
                           float max_distance, uint32_t mask, QueryTriggers triggers) {
  Vec3 axis = p2 - p1;
  float len = length(axis);
  // With both ends in one place the capsule is a sphere, and the division by `len` below would
  // fail.
  if (len < 1e-5f) return sphere_cast(p1, radius, direction, hit, max_distance, mask, triggers);
  // Bullet's capsule stands along y and its height is the distance between the cap centres, so
  // `len` goes in without the radius and the rotation starts from up.
  btCapsuleShape shape(std::max(radius, 1e-4f), len);
  Quat r = from_to_rotation(kUp, axis / len);
  return sweep(shape, (p1 + p2) * 0.5f, r, direction, hit, max_distance, mask, triggers);
}

bool Physics::box_cast(const Vec3& center, const Vec3& half_extents, const Vec3& direction, RaycastHit& hit,
                       const Quat& orientation, float max_distance, uint32_t mask, QueryTriggers triggers) {
  // Negative extents are taken as positive, and a flat box gets a sliver of thickness.
  btBoxShape shape(bt(glm::max(glm::abs(half_extents), Vec3(1e-4f))));
  return sweep(shape, center, orientation, direction, hit, max_distance, mask, triggers);
}

std::vector<Collider*> Physics::overlap_sphere(const Vec3& center, float radius, uint32_t mask,
                                               QueryTriggers triggers) {
  btSphereShape shape(std::max(radius, 1e-4f));
  return overlaps(shape, center, Quat(1, 0, 0, 0), mask, triggers);
}

std::vector<Collider*> Physics::overlap_box(const Vec3& center, const Vec3& half_extents, const Quat& orientation,
                                            uint32_t mask, QueryTriggers triggers) {
  btBoxShape shape(bt(glm::max(glm::abs(half_extents), Vec3(1e-4f))));
  return overlaps(shape, center, orientation, mask, triggers);
}

bool Physics::check_sphere(const Vec3& center, float radius, uint32_t mask, QueryTriggers triggers) {
  return !overlap_sphere(center, radius, mask, triggers).empty();
}

Vec3 Physics::gravity() { return settings().gravity; }

void Physics::set_gravity(const Vec3& g) {
  settings().gravity = g;
  if (auto* w = detail::physics_world()) w->set_gravity(g);
}

// Sets the bit on both sides so that the matrix stays symmetric: ignoring 4 and 5 sets bit 5 of
// m[4] and bit 4 of m[5]. A layer out of range changes nothing.
void Physics::ignore_layer_collision(int a, int b, bool ignore) {
  if (!valid_layer(a) || !valid_layer(b)) return;
  auto& m = settings().ignore;
  if (ignore) {
    m[a] |= 1u << b;
    m[b] |= 1u << a;
  } else {
    m[a] &= ~(1u << b);
    m[b] &= ~(1u << a);
  }
  // Tells a live world that the rules its pairs were judged by have changed.
  if (auto* w = detail::physics_world()) w->structure_changed();
}

bool Physics::get_ignore_layer_collision(int a, int b) {
  // A layer out of range counts as not ignored.
  if (!valid_layer(a) || !valid_layer(b)) return false;
  return (settings().ignore[a] >> b) & 1u;
}

std::string Physics::layer_to_name(int layer) { return valid_layer(layer) ? settings().names[layer] : std::string(); }

// Returns -1 for an unknown name; when two layers share a name, the lower number wins.
int Physics::name_to_layer(std::string_view name) {
  if (name.empty()) return -1;
  auto& names = settings().names;
  for (int i = 0; i < kLayerCount; ++i)
    if (names[i] == name) return i;
  return -1;
}

void Physics::set_layer_name(int layer, std::string name) {
  if (valid_layer(layer)) settings().names[layer] = std::move(name);
}

// Unknown names are left out without an error. With the default names, "Water" and "UI" give 16 +
// 32 = 48; if no name is known the mask is 0, which hides everything.
uint32_t Physics::get_mask(std::initializer_list<std::string_view> names) {
  uint32_t mask = 0;
  for (auto n : names)
    if (int l = name_to_layer(n); l >= 0) mask |= 1u << l;
  return mask;
}

}  // namespace engine
