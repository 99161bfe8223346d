/*
 * Moves an upright capsule by sweeping it through the Bullet world instead of simulating it.
 * move() pushes the capsule out of overlaps, tries the horizontal walk both flat and lifted by the
 * step height, keeps the better one, then applies the vertical part and snaps down to ground it
 * has just left. These steps work on the capsule's centre, which sync_capsule() turns back into an
 * object position. The contact flags of one move feed the next through is_grounded(), which
 * simple_move() also reads to build up its fall speed.
 */
#include "engine/physics/character_controller.h"

#include "engine/core/time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace engine {

using detail::bt;
using detail::PhysicsWorld;
using detail::vec;

namespace {
constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
}  // namespace

struct CharacterController::Sweep {
  float distance = 0;  // metres along the sweep until contact
  Vec3 normal{0};
  Vec3 point{0};
};

namespace {

/// Whether the capsule should treat this collider as solid ground or wall.
bool blocks(const CharacterController& self, const Collider* c) {
  if (!c || c == &self || c->is_trigger || !c->active_and_enabled()) return false;
  const Object& me = self.object();
  const Object& o = c->object();
  // The character's own object and the objects below it must not block, or the capsule would
  // collide with its own parts.
  if (&o == &me || o.is_child_of(me)) return false;
  if (Rigidbody* b = PhysicsWorld::synced_body(*c); b && &b->object() == &me) return false;
  return !Physics::get_ignore_layer_collision(me.layer(), o.layer());
}

class CapsuleSweep final : public btCollisionWorld::ConvexResultCallback {
 public:
  CapsuleSweep(const CharacterController& self, const Vec3& dir) : self_(self), dir_(dir) {}
  bool found = false;
  Vec3 normal{0}, point{0};
  float fraction = 1;

  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool normal_in_world) override {
    int index = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
    // Returning the unchanged closest fraction leaves the sweep's limit alone, so an ignored
    // collider cannot hide a solid one behind it.
    if (!blocks(self_, PhysicsWorld::collider_of(r.m_hitCollisionObject, nullptr, index))) return m_closestHitFraction;
    Vec3 n = normal_in_world ? vec(r.m_hitNormalLocal)
                             : vec(r.m_hitCollisionObject->getWorldTransform().getBasis() * r.m_hitNormalLocal);
    if (r.m_hitFraction >= fraction) return m_closestHitFraction;
    // A capsule that starts out touching a surface can still leave it, or move parallel to it,
    // without being stopped at fraction 0.
    if (dot(n, dir_) >= 0) return m_closestHitFraction;  // moving away from what it touches
    found = true;
    fraction = float(r.m_hitFraction);
    normal = normalized(n);
    point = vec(r.m_hitPointLocal);
    m_closestHitFraction = r.m_hitFraction;
    return r.m_hitFraction;
  }

 private:
  const CharacterController& self_;
  Vec3 dir_;
};

// Gathers one push vector that moves the probe capsule out of the blocking colliders it overlaps.
class CapsuleContacts final : public btCollisionWorld::ContactResultCallback {
 public:
  CapsuleContacts(const CharacterController& self, const btCollisionObject* probe) : self_(self), probe_(probe) {}
  Vec3 push{0};

  // Replaces Bullet's own group and mask test, so the layer rules are applied by blocks() for each
  // contact.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    return static_cast<btCollisionObject*>(proxy->m_clientObject) != probe_;
  }
  btScalar addSingleResult(btManifoldPoint& cp, const btCollisionObjectWrapper* a, int, int index_a,
                           const btCollisionObjectWrapper* b, int, int index_b) override {
    bool probe_is_a = a->getCollisionObject() == probe_;
    const btCollisionObjectWrapper* other = probe_is_a ? b : a;
    Collider* c = PhysicsWorld::collider_of(other->getCollisionObject(), other->getCollisionShape(),
                                            probe_is_a ? index_b : index_a);
    // Bullet reports overlap as a negative distance, so depth is positive only when the shapes
    // penetrate.
    float depth = -float(cp.getDistance());
    if (depth <= 0 || !blocks(self_, c)) return 0;
    // The normal points from b to a; the probe moves out along it when it is a.
    Vec3 n = vec(cp.m_normalWorldOnB) * (probe_is_a ? 1.0f : -1.0f);
    Vec3 along = n * depth;
    // Keeps the largest push per axis instead of a sum: two floor contacts 0.02 deep give 0.02
    // upwards, not 0.04.
    for (int i = 0; i < 3; ++i)
      if (std::abs(along[i]) > std::abs(push[i])) push[i] = along[i];
    return 0;
  }

 private:
  const CharacterController& self_;
  const btCollisionObject* probe_;
};

// Length of the straight part between the round ends: radius 0.5 and height 2 give 1. A height of
// twice the radius or less gives 0, a ball.
float cylinder_of(float radius, float height) { return std::max(0.0f, height - 2 * radius); }

}  // namespace

// The object's rotation only turns the centre offset; the capsule itself stays upright, and its
// radius and height ignore the object's scale.
Bounds CharacterController::bounds() const {
  Vec3 c = object().position() + object().rotation() * center;
  float half = std::max(0.0f, height * 0.5f - radius);
  return detail::capsule_bounds({c - Vec3(0, half, 0), c + Vec3(0, half, 0), radius});
}

Vec3 CharacterController::closest_point(const Vec3& p) const {
  Vec3 c = object().position() + object().rotation() * center;
  float half = std::max(0.0f, height * 0.5f - radius);
  return detail::closest_on_capsule({c - Vec3(0, half, 0), c + Vec3(0, half, 0), radius}, p);
}

// Compares the normal's upward part with the cosine of the limit: 45 degrees needs about 0.707.
// The small tolerance lets a slope exactly at the limit pass despite rounding.
bool CharacterController::walkable(const Vec3& normal) const {
  return normal.y >= std::cos(std::clamp(slope_limit, 0.0f, 90.0f) * kDeg2Rad) - 1e-4f;
}

bool CharacterController::sweep(const Vec3& from, const Vec3& to, Sweep& hit) const {
  PhysicsWorld* w = detail::physics_world();
  // A sweep this short has no usable direction to normalize, so it counts as hitting nothing.
  if (!w || distance(from, to) < 1e-6f) return false;
  btCapsuleShape shape(radius, cylinder_of(radius, height));
  CapsuleSweep cb(*this, normalized(to - from));
  btTransform a(btQuaternion::getIdentity(), bt(from)), b(btQuaternion::getIdentity(), bt(to));
  w->bullet().convexSweepTest(&shape, a, b, cb);
  if (!cb.found) return false;
  // The fraction covers the whole way from `from` to `to`, including any skin width the caller
  // added.
  hit.distance = distance(from, to) * cb.fraction;
  hit.normal = cb.normal;
  hit.point = cb.point;
  return true;
}

// Repeats because a push out of one collider can lead into another; it ends early once the
// remaining push is negligible.
Vec3 CharacterController::depenetrate(Vec3 position) {
  PhysicsWorld* w = detail::physics_world();
  if (!w) return position;
  btCapsuleShape shape(radius, cylinder_of(radius, height));
  btCollisionObject probe;
  probe.setCollisionShape(&shape);
  for (int i = 0; i < kDepenetrationIterations; ++i) {
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), bt(position)));
    CapsuleContacts cb(*this, &probe);
    w->bullet().contactTest(&probe, cb);
    if (length(cb.push) < 1e-5f) break;
    position += cb.push;
  }
  return position;
}

// Walks along the motion until something is hit, then redirects what is left along the surface.
// Bits are only added to flags, so a caller can collect several slides in one value.
Vec3 CharacterController::slide(Vec3 position, Vec3 motion, uint32_t& flags, bool vertical) {
  Vec3 remaining = motion;
  Vec3 first_normal(0);
  int planes = 0;
  for (int i = 0; i < kSlideIterations; ++i) {
    float len = length(remaining);
    if (len < 1e-6f) break;
    Vec3 dir = remaining / len;
    Sweep hit;
    // Looking ahead by the skin width finds a surface that the move would end too close to, even
    // without reaching it.
    if (!sweep(position, position + dir * (len + skin_width), hit)) {
      position += remaining;
      break;
    }
    // Stops short by the skin width: a hit at 0.5 with skin 0.02 travels 0.48, and a hit at 0.01
    // travels 0 and never backwards.
    float travel = std::clamp(hit.distance - skin_width, 0.0f, len);
    position += dir * travel;
    Vec3 n = hit.normal;
    if (walkable(n))
      flags |= kCollidedBelow;
    else if (n.y < -0.1f)
      flags |= kCollidedAbove;
    else
      flags |= kCollidedSides;
    if (vertical && walkable(n) && motion.y <= 0) break;  // standing on walkable ground: no sliding down it
    if (!vertical && !walkable(n) && n.y > 0) {
      // A slope too steep to climb is a wall to walking.
      n.y = 0;
      n = normalized(n);
      if (n == Vec3(0)) break;
    }
    remaining = dir * (len - travel);
    if (planes == 0) {
      // Takes out the part that runs into the surface: (0.3, 0, 0.4) against the normal (-1, 0, 0)
      // leaves (0, 0, 0.4).
      remaining -= n * dot(remaining, n);
      first_normal = n;
    } else {
      // In a crease between two surfaces only the line where they meet is left to slide along.
      Vec3 crease = cross(first_normal, n);
      // Nearly parallel normals have no meaningful crease, so the second surface is handled like a
      // single plane.
      if (length(crease) < 1e-4f) {
        remaining -= n * dot(remaining, n);
      } else {
        crease = normalized(crease);
        remaining = crease * dot(remaining, crease);
      }
    }
    ++planes;
    if (dot(remaining, motion) <= 1e-6f) break;  // never back against the wish: that is how corners jitter
    if (planes >= 2 && i >= 2) break;
  }
  return position;
}

bool CharacterController::stands_on(const Vec3& capsule_centre, const Sweep& hit) const {
  if (walkable(hit.normal)) return true;
  // The round bottom meets the edge of a step at a slant; what counts is the surface just past the edge.
  Vec3 out(hit.point.x - capsule_centre.x, 0, hit.point.z - capsule_centre.z);
  // The ray starts 1 cm beyond the contact and 5 cm above it; with a length of 10 cm it finds
  // ground down to 5 cm below the contact.
  Vec3 from = hit.point + normalized(out) * 0.01f + Vec3(0, 0.05f, 0);
  RaycastHit below;
  if (!Physics::raycast(from, {0, -1, 0}, below, 0.1f, kAllLayers, QueryTriggers::Ignore)) return false;
  return walkable(below.normal) && below.collider != this;
}

// Leaves position and flags untouched on failure, so move() can fall back to the flat walk, or let
// the character fall when no ground is within reach.
bool CharacterController::step_down(Vec3& position, float distance_down, uint32_t& flags) {
  Sweep hit;
  if (!sweep(position, position - Vec3(0, distance_down + skin_width, 0), hit) || !stands_on(position, hit))
    return false;
  position.y -= std::max(0.0f, hit.distance - skin_width);
  flags |= kCollidedBelow;
  return true;
}

// Undoes the centre calculation at the top of move(). The physics world is told after the object
// has its new position.
void CharacterController::sync_capsule(const Vec3& capsule_centre) {
  Object& o = object();
  o.set_position(capsule_centre - o.rotation() * center);
  if (auto* w = detail::physics_world()) w->moved(*this);
}

uint32_t CharacterController::move(const Vec3& motion) {
  // A skipped move keeps the previous flags, so a resting character stays grounded. With gravity
  // -9.81 and a frame of 0.01 s, simple_move() asks for only 0.00098 m, under the default minimum.
  if (!active_and_enabled() || length(motion) < min_move_distance) return flags_;
  Object& o = object();
  Vec3 start = o.position() + o.rotation() * center;
  Vec3 pos = depenetrate(start);
  bool was_grounded = is_grounded();
  Vec3 horizontal(motion.x, 0, motion.z);
  uint32_t flags = 0;

  if (length(horizontal) > 1e-6f) {
    uint32_t flat_flags = 0;
    Vec3 flat = slide(pos, horizontal, flat_flags, false);
    // The same walk lifted by the step height and set down again: kept when it gets further and lands on ground.
    Sweep up;
    float lift = step_offset + skin_width;
    // Under a low ceiling the lift shrinks to what fits: with the default 0.32, a hit at 0.2 gives
    // 0.18.
    float lifted = sweep(pos, pos + Vec3(0, lift, 0), up) ? std::max(0.0f, up.distance - skin_width) : lift;
    uint32_t step_flags = 0;
    Vec3 stepped = slide(pos + Vec3(0, lifted, 0), horizontal, step_flags, false);
    auto progress = [&](const Vec3& p) { return length(Vec3(p.x - pos.x, 0, p.z - pos.z)); };
    // The margin favours the flat walk on a tie, so an unobstructed walk is not turned into a
    // step.
    bool better = step_offset > 0 && progress(stepped) > progress(flat) + 1e-4f;
    if (better && step_down(stepped, lifted, step_flags)) {
      pos = stepped;
      flags |= step_flags & ~kCollidedBelow;
      flags |= kCollidedBelow;
    } else {
      pos = flat;
      flags |= flat_flags;
    }
  }
  if (motion.y != 0) {
    pos = slide(pos, Vec3(0, motion.y, 0), flags, true);
  }
  // Walking down stairs or a slope keeps the feet on the ground.
  if (was_grounded && motion.y <= 0 && !(flags & kCollidedBelow)) step_down(pos, step_offset, flags);

  sync_capsule(pos);
  float dt = time().delta;
  // Measured from the position before depenetration, so being pushed out of an overlap counts as
  // velocity too.
  velocity_ = dt > 0 ? (pos - start) / dt : Vec3(0);
  flags_ = flags;
  return flags;
}

bool CharacterController::simple_move(const Vec3& speed) {
  float dt = time().delta;
  float g = Physics::gravity().y;
  // On the ground the speed restarts at one frame of gravity instead of growing. That slight
  // downward motion keeps testing for the floor: -9.81 over 0.02 s gives -0.196 m/s.
  fall_speed_ = is_grounded() ? g * dt : fall_speed_ + g * dt;
  move(Vec3(speed.x * dt, fall_speed_ * dt, speed.z * dt));
  if (is_grounded()) fall_speed_ = 0;
  return is_grounded();
}

}  // namespace engine
