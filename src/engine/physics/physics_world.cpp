/*
 * Mirrors the scene's colliders and rigidbodies into a Bullet world, steps it and writes the
 * results back to the objects. Registration only lists things and bumps a structure counter; the
 * next sync builds shapes, compares public fields with what was last built and rebuilds the bodies
 * marked dirty. A step then runs in a fixed order: sync, forces and kinematic targets, one Bullet
 * step, poses written back, touches delivered. Transform versions tell a move made by code from
 * one made here, so a pose written to an object must also record its new version. Between steps,
 * objects may show interpolated poses, which are undone before the next step.
 */
#include "engine/physics/physics_world.h"

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include <algorithm>
#include <functional>
#include <optional>

#include "engine/physics/bullet_math.h"
#include "engine/physics/character_controller.h"
#include "engine/physics/joints.h"
#include "engine/physics/physics.h"
#include "engine/physics/wheel_collider.h"
#include "engine/scene/object.h"

namespace engine::detail {

namespace {

// Set by the constructor and cleared once the destructor has removed everything; null while no
// world exists.
PhysicsWorld* g_world = nullptr;

}  // namespace

PhysicsWorld* physics_world() { return g_world; }

PhysicsWorld::PhysicsWorld() {
  auto config = std::make_unique<btDefaultCollisionConfiguration>();
  // A convex shape against a mesh's triangle finds one contact point a step, and the contacts kept from earlier
  // steps fall away as soon as a small body turns a little: a pistol lying on the pavement would stand on a single
  // point, rock, and sink through. Turning the shape slightly about the first point finds the rest of its face.
  config->setConvexConvexMultipointIterations(kContactPointSearches, kContactPointsWanted);
  config_ = std::move(config);
  dispatcher_ = make_dispatcher(*config_);
  broadphase_ = std::make_unique<btDbvtBroadphase>();
  solver_ = std::make_unique<btSequentialImpulseConstraintSolver>();
  // The Bullet world keeps raw pointers to these four parts, so they are built before it and must
  // outlive it.
  world_ =
      std::make_unique<btDiscreteDynamicsWorld>(dispatcher_.get(), broadphase_.get(), solver_.get(), config_.get());
  filter_ = make_pair_filter();
  // With a callback set, Bullet asks it about pairs instead of comparing group masks. That is why
  // everything here can be added with the default group and the all-inclusive mask.
  world_->getPairCache()->setOverlapFilterCallback(filter_.get());
  world_->setGravity(bt(Physics::gravity()));
  g_world = this;
}

// Both loops run over copies because remove erases from the lists. Colliders go first, while the
// bodies whose compounds hold their shapes still exist.
PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : std::vector<Collider*>(colliders_)) remove(*c);
  for (Rigidbody* b : std::vector<Rigidbody*>(bodies_)) remove(*b);
  g_world = nullptr;
}

void PhysicsWorld::set_gravity(const Vec3& g) { world_->setGravity(bt(g)); }

// ---- registration ----

void PhysicsWorld::add(Collider& c) {
  // Adding twice does nothing. The counter is at least 1 after the increment below, so a
  // seen_structure of 0 forces the next sync to look up this collider's body.
  auto& s = *c.state_;
  if (s.registered) return;
  s.registered = true;
  s.character = dynamic_cast<CharacterController*>(&c) != nullptr;
  s.seen_structure = 0;
  colliders_.push_back(&c);
  ++structure_;
}

// Takes the collider out of the simulation but keeps its shape and registration, so that a later
// sync can place it again. A body that held it is marked dirty, since its mass and compound must
// be worked out without it. The collider's own object leaves the world before it is deleted,
// because the world holds a raw pointer to it.
void PhysicsWorld::detach(Collider& c) {
  auto& s = *c.state_;
  if (s.body && s.in_compound) s.body->state_->dirty = true;
  s.body = nullptr;
  s.in_compound = false;
  if (s.object) {
    world_->removeCollisionObject(s.object);
    delete s.object;
    s.object = nullptr;
  }
}

void PhysicsWorld::remove(Collider& c) {
  auto& s = *c.state_;
  if (!s.registered) return;
  forget(c);
  if (s.in_compound && s.body && s.shape) {
    // The compound is rebuilt at the next sync; until then it must not hold a deleted shape.
    BodyState& bs = *s.body->state_;
    if (bs.compound) bs.compound->removeChildShape(s.shape);
    std::erase(bs.children, &c);
  }
  detach(c);
  delete s.shape;
  s.shape = nullptr;
  delete s.mesh_array;
  s.mesh_array = nullptr;
  s.key = {};
  s.registered = false;
  std::erase(colliders_, &c);
  ++structure_;
}

// The body enters Bullet's world only in rebuild, once it has at least one solid collider.
void PhysicsWorld::add(Rigidbody& b) {
  BodyState& s = body_state(b);
  if (std::find(bodies_.begin(), bodies_.end(), &b) != bodies_.end()) return;
  s.dirty = true;
  bodies_.push_back(&b);
  ++structure_;
}

// Creates the Bullet body on first use, with an empty compound and no motion state, so poses are
// read and written directly. The Bullet body's origin is the centre of mass, not the object's
// origin: an unrotated object at (0, 1, 0) with com (0, -0.5, 0) gives a position of (0, 0.5, 0).
BodyState& PhysicsWorld::body_state(Rigidbody& b) {
  BodyState& s = *b.state_;
  if (!s.rb) {
    s.compound = new btCompoundShape(true);
    btRigidBody::btRigidBodyConstructionInfo info(b.mass, nullptr, s.compound);
    s.rb = new btRigidBody(info);
    s.rb->setUserPointer(&b);
    // User pointers are untyped; this tag tells collider_of and body_of which type to cast to.
    s.rb->setUserIndex(kBodyTag);
    // Metres and radians a second. Bullet's defaults, 0.8 and 1.0, would put slowly moving bodies
    // to sleep.
    s.rb->setSleepingThresholds(0.1f, 0.1f);
    s.position = s.prev_position = b.object().position() + b.object().rotation() * s.com;
    s.rotation = s.prev_rotation = b.object().rotation();
    s.rb->setWorldTransform(bt(s.position, s.rotation));
    s.rb->setInterpolationWorldTransform(s.rb->getWorldTransform());
    // Recorded so that the next sync does not take the starting pose for a move by code.
    s.written_version = b.object().transform_version();
  }
  return s;
}

// Joints and colliders let go before the Bullet body is deleted. Shapes are only taken out of the
// compound, as they belong to their colliders. Those colliders stay registered, and the changed
// structure counter makes them look for a body again at the next sync.
void PhysicsWorld::remove(Rigidbody& b) {
  BodyState& s = *b.state_;
  auto it = std::find(bodies_.begin(), bodies_.end(), &b);
  if (it == bodies_.end()) return;
  bodies_.erase(it);
  for (Joint* j : joints_)
    if (j->uses(b)) j->release();
  for (Collider* c : colliders_)
    if (c->state_->body == &b) detach(*c);
  if (s.in_world) world_->removeRigidBody(s.rb);
  s.in_world = false;
  while (s.compound->getNumChildShapes() > 0) s.compound->removeChildShapeByIndex(0);
  s.children.clear();
  delete s.rb;
  delete s.compound;
  s.rb = nullptr;
  s.compound = nullptr;
  ++structure_;
}

void PhysicsWorld::remove(Joint& j) {
  j.release();
  std::erase(joints_, &j);
}

void PhysicsWorld::remove(WheelCollider& w) { std::erase(wheels_, &w); }

// Drops every touching pair that names the collider on either side, so no later pass meets its
// pointer. No callback is raised here.
void PhysicsWorld::forget(Collider& c) {
  for (auto it = touching_.begin(); it != touching_.end();)
    it = (it->first.first == &c || it->first.second == &c) ? touching_.erase(it) : std::next(it);
}

// Tries the shape's own pointer, then a collider's own object, then the body's compound by child
// index. An index out of range falls back to the first child: -1 on a compound of three gives
// child 0. Returns null for an empty compound or an object with neither tag.
Collider* PhysicsWorld::collider_of(const btCollisionObject* object, const btCollisionShape* shape, int child) {
  if (shape && shape->getUserPointer()) return static_cast<Collider*>(shape->getUserPointer());
  if (object->getUserIndex() == kColliderTag) return static_cast<Collider*>(object->getUserPointer());
  if (object->getUserIndex() != kBodyTag) return nullptr;
  auto* compound = static_cast<const btCompoundShape*>(object->getCollisionShape());
  if (compound->getNumChildShapes() == 0) return nullptr;
  if (child < 0 || child >= compound->getNumChildShapes()) child = 0;
  return static_cast<Collider*>(compound->getChildShape(child)->getUserPointer());
}

Rigidbody* PhysicsWorld::body_of(const btCollisionObject* object) {
  if (object->getUserIndex() == kBodyTag) return static_cast<Rigidbody*>(object->getUserPointer());
  if (object->getUserIndex() == kColliderTag)
    return static_cast<Collider*>(object->getUserPointer())->attached_rigidbody();
  return nullptr;
}
// ---- sync ----

void PhysicsWorld::sync() {
  // Bodies first, so they follow their objects; then colliders, which may mark bodies dirty;
  // rebuilding last gathers all those changes into one rebuild per body.
  synced_structure_ = structure_;
  for (Rigidbody* b : bodies_) sync_body(*b);
  for (Collider* c : std::vector<Collider*>(colliders_)) sync_collider(*c);
  for (Rigidbody* b : bodies_)
    if (b->state_->dirty) rebuild(*b);
}

// A solid collider under a body becomes a child of that body's compound. Triggers, characters and
// colliders without a body get a collision object of their own instead. Changing from one form to
// the other goes through detach.
void PhysicsWorld::sync_collider(Collider& c) {
  auto& s = *c.state_;
  Object& o = c.object();
  uint64_t version = o.transform_version();
  bool moved = version != s.seen_version;
  Rigidbody* body = s.body;
  // The body lookup is repeated only after a move or a change in registration; otherwise the
  // stored one stands.
  if (moved || s.seen_structure != structure_) {
    body = c.attached_rigidbody();
    s.seen_structure = structure_;
  }
  bool want_compound = body && !c.is_trigger && !s.character;
  if (body != s.body || want_compound != s.in_compound) {
    detach(c);
    s.body = body;
    s.in_compound = want_compound;
    if (want_compound) body->state_->dirty = true;
    moved = true;
  }
  if (!s.in_compound && s.body && s.body->is_kinematic != s.body->state_->built_kinematic) s.body->state_->dirty = true;
  if (ensure_shape(c)) moved = true;
  if (s.in_compound) {
    if (moved) {
      Object& bo = s.body->object();
      Quat inv = glm::inverse(bo.rotation());
      Vec3 rel_p = inv * (o.position() + o.rotation() * s.offset - bo.position());
      Quat rel_r = inv * o.rotation();
      // A moving body raises its children's versions too, but their relative pose stays the same.
      // With the body at (2, 0, 0) and the collider at (2, 1, 0), rel_p is (0, 1, 0), and it still
      // is after both move 3 along x. The tolerances keep rounding noise from causing a rebuild
      // every step.
      if (distance(rel_p, s.rel_position) > 1e-5f || angle_between(rel_r, s.rel_rotation) > 1e-3f) {
        s.rel_position = rel_p;
        s.rel_rotation = rel_r;
        s.body->state_->dirty = true;
      }
    }
  } else {
    if (!s.object) {
      s.object = new btCollisionObject();
      s.object->setCollisionShape(s.shape);
      s.object->setUserPointer(&c);
      s.object->setUserIndex(kColliderTag);
      int flags = 0;
      bool moving = s.body || s.character;
      flags |= moving ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
      if (c.is_trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
      s.object->setCollisionFlags(flags);
      // Bullet skips a pair when both its objects are asleep, so a mover or trigger allowed to
      // sleep would miss contacts with sleeping bodies.
      if (moving || c.is_trigger) s.object->setActivationState(DISABLE_DEACTIVATION);
      // Placed before it is added, because Bullet computes the broadphase box from the transform
      // at that moment.
      place_own_object(c);
      world_->addCollisionObject(s.object, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    } else if (moved) {
      place_own_object(c);
    }
    bool trigger_flag = (s.object->getCollisionFlags() & btCollisionObject::CF_NO_CONTACT_RESPONSE) != 0;
    if (trigger_flag != c.is_trigger) detach(c);  // rebuilt next sync with the right flags
    // The detach above may just have deleted the object. Material values are copied at each sync,
    // so changing them needs no rebuild.
    if (s.object) {
      s.object->setFriction(c.material.friction);
      s.object->setRestitution(c.material.bounciness);
    }
  }
  s.seen_version = version;
}

void PhysicsWorld::place_own_object(Collider& c) {
  auto& s = *c.state_;
  Object& o = c.object();
  // The character's capsule stays upright whatever its object's tilt.
  Quat rotation = s.character ? Quat(1, 0, 0, 0) : o.rotation();
  s.object->setWorldTransform(bt(o.position() + o.rotation() * s.offset, rotation));
  s.object->setInterpolationWorldTransform(s.object->getWorldTransform());
  // There is no broadphase handle until the object is in the world. Refreshing the box at once
  // lets queries between steps find the collider in its new place.
  if (s.object->getBroadphaseHandle()) world_->updateSingleAabb(s.object);
}

// Places a collider's own object without waiting for the next sync, and records the version so
// that sync does not repeat the work. Compound children have no such object and are left to
// sync_collider.
void PhysicsWorld::moved(Collider& c) {
  if (!c.state_->object) return;
  place_own_object(c);
  c.state_->seen_version = c.object().transform_version();
}

// Compares the body's public fields with the values last built. Mass, kinematic state, collision
// detection and frozen turns need a rebuild. Frozen positions do not: freezing X just sets the
// linear factor to (0, 1, 1).
void PhysicsWorld::sync_body(Rigidbody& b) {
  BodyState& s = *b.state_;
  bool ccd = b.collision_detection != CollisionDetection::Discrete;
  if (b.mass != s.built_mass || b.is_kinematic != s.built_kinematic || ccd != s.built_ccd) s.dirty = true;
  if (b.constraints != s.built_constraints) {
    auto axis = [&](uint32_t bit) { return (b.constraints & bit) ? 0.0f : 1.0f; };
    s.rb->setLinearFactor(btVector3(axis(freeze::kPositionX), axis(freeze::kPositionY), axis(freeze::kPositionZ)));
    if ((b.constraints & freeze::kRotation) != (s.built_constraints & freeze::kRotation)) s.dirty = true;
    s.built_constraints = b.constraints;
  }
  if (!s.children.empty()) {
    // A body rubs and bounces as its first solid collider's material says (Bullet keeps one per body).
    const PhysicMaterial& m = s.children.front()->material;
    s.rb->setFriction(m.friction);
    s.rb->setRestitution(m.bounciness);
  }
  Object& o = b.object();
  if (o.transform_version() != s.written_version) {
    // Moved by code: the body follows its object.
    s.position = o.position() + o.rotation() * s.com;
    s.rotation = o.rotation();
    // The previous pose jumps along too, or interpolation would draw the body sliding from its old
    // place to the new one.
    s.prev_position = s.position;
    s.prev_rotation = s.rotation;
    s.rb->setWorldTransform(bt(s.position, s.rotation));
    // Bullet derives a kinematic body's velocity from the gap between its interpolation and world
    // transforms. Leaving the first behind gives the body a velocity with which to push what it
    // meets.
    if (!b.is_kinematic) s.rb->setInterpolationWorldTransform(s.rb->getWorldTransform());
    if (s.in_world) world_->updateSingleAabb(s.rb);
    s.rb->activate(true);
    s.written_version = o.transform_version();
  }
}

// Refills the compound, then works out mass, centre of mass and inertia. The body is out of the
// world meanwhile, since Bullet reads its shape and flags on adding it. Its velocity is not reset,
// so a rebuild in mid-flight does not halt it.
void PhysicsWorld::rebuild(Rigidbody& b) {
  BodyState& s = *b.state_;
  if (s.in_world) world_->removeRigidBody(s.rb);
  s.in_world = false;
  while (s.compound->getNumChildShapes() > 0) s.compound->removeChildShapeByIndex(0);
  s.children.clear();
  for (Collider* c : colliders_)
    if (c->state_->in_compound && c->state_->body == &b && c->state_->shape) s.children.push_back(c);

  // Mass spreads over the children by the volume of their boxes.
  std::vector<float> share;
  // Two boxes with volumes 1 and 3 in a body of mass 8 get shares of 1/4 and 3/4, so masses of 2
  // and 6. With their centres at x = 0 and x = 4, the centre of mass lies at x = 3. The floor on
  // each volume keeps a flat shape from making the total zero.
  float total = 0;
  for (Collider* c : s.children) {
    btVector3 lo, hi;
    c->state_->shape->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 e = hi - lo;
    share.push_back(std::max(1e-6f, float(e.x() * e.y() * e.z())));
    total += share.back();
  }
  // Bullet treats a mass of zero as immovable, so a dynamic body always keeps a little.
  float mass = std::max(b.mass, 1e-4f);
  if (!s.com_set) {
    Vec3 com(0);
    for (size_t i = 0; i < s.children.size(); ++i) com += s.children[i]->state_->rel_position * (share[i] / total);
    s.com = com;
  }
  Mat3 tensor(0);
  for (size_t i = 0; i < s.children.size(); ++i) {
    auto& cs = *s.children[i]->state_;
    float m = mass * share[i] / total;
    btVector3 local;
    cs.shape->calculateLocalInertia(m, local);
    Mat3 r = glm::mat3_cast(cs.rel_rotation);
    Mat3 own = r * Mat3(Vec3(local.x(), 0, 0), Vec3(0, local.y(), 0), Vec3(0, 0, local.z())) * glm::transpose(r);
    Vec3 d = cs.rel_position - s.com;
    // The parallel axis theorem: a child's inertia, turned into the body's axes, grows with its
    // distance from the centre of mass. A mass of 2 at d = (3, 0, 0) adds nothing about x and 18
    // about y and z.
    tensor += own + m * (glm::dot(d, d) * Mat3(1) - glm::outerProduct(d, d));
    s.compound->addChildShape(bt(d, cs.rel_rotation), cs.shape);
  }
  // Only the diagonal is kept, as Bullet takes inertia along the body's own axes. Without
  // children, each axis gets the mass as a plain nonzero value.
  if (!s.inertia_set) s.inertia = s.children.empty() ? Vec3(mass) : Vec3(tensor[0][0], tensor[1][1], tensor[2][2]);

  int flags = s.rb->getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
  if (b.is_kinematic) {
    flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
    s.rb->setMassProps(0, btVector3(0, 0, 0));
    s.rb->setActivationState(DISABLE_DEACTIVATION);
  } else {
    // A frozen turn is an infinite inertia about the body's own axis: nothing can spin it that way.
    Vec3 inertia = s.inertia;
    const uint32_t frozen[3] = {freeze::kRotationX, freeze::kRotationY, freeze::kRotationZ};
    for (int i = 0; i < 3; ++i)
      if (b.constraints & frozen[i]) inertia[i] = 0;  // Bullet reads a zero as no inverse inertia
    s.rb->setMassProps(mass, bt(inertia));
    // The implicit gyroscopic step solves against the inertia and blows up when one axis of it is zero.
    int gyro = s.rb->getFlags() & ~BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY;
    s.rb->setFlags((b.constraints & freeze::kRotation) ? gyro : gyro | BT_ENABLE_GYROSCOPIC_FORCE_IMPLICIT_BODY);
    // setActivationState cannot leave DISABLE_DEACTIVATION, so a body that was kinematic has to be
    // forced back to normal sleeping.
    if (s.rb->getActivationState() == DISABLE_DEACTIVATION) s.rb->forceActivationState(ACTIVE_TAG);
  }
  // setMassProps turns on the static flag for a zero mass, so the flags read before it are written
  // back after it.
  s.rb->setCollisionFlags(flags);
  s.rb->updateInertiaTensor();
  s.compound->recalculateLocalAabb();
  s.rb->setCollisionShape(s.compound);

  Object& o = b.object();
  // The centre of mass may have changed above, so the position is taken anew from the object.
  s.position = o.position() + o.rotation() * s.com;
  s.rotation = o.rotation();
  s.rb->setWorldTransform(bt(s.position, s.rotation));
  s.rb->setInterpolationWorldTransform(s.rb->getWorldTransform());

  bool ccd = b.collision_detection != CollisionDetection::Discrete;
  s.ccd_radius = 0;
  if (ccd && !s.children.empty()) {
    btVector3 lo, hi;
    s.compound->getAabb(btTransform::getIdentity(), lo, hi);
    btVector3 e = hi - lo;
    // Serves both as the shortest travel worth sweeping and as the depth that counts as passing
    // through. A body whose thinnest side is 0.2 m gets 0.08 m; zero means no sweep.
    s.ccd_radius = float(std::min({e.x(), e.y(), e.z()})) * 0.4f;
  }
  // A body with no solid collider stays out of the world, so it neither falls nor has its pose
  // written back.
  if (!s.children.empty()) {
    world_->addRigidBody(s.rb, btBroadphaseProxy::DefaultFilter, btBroadphaseProxy::AllFilter);
    s.in_world = true;
  }
  // A body with wheels is kept awake. This comes after the activation state is chosen above, which
  // could otherwise let it sleep.
  for (WheelCollider* w : wheels_)
    if (w->body() == &b) s.rb->setActivationState(DISABLE_DEACTIVATION);
  s.built_mass = b.mass;
  s.built_kinematic = b.is_kinematic;
  s.built_ccd = ccd;
  s.dirty = false;
  ++s.serial;
}

// ---- the step ----

void PhysicsWorld::step(float dt) {
  // Touches are delivered last, when the objects already stand at their new poses. A substep limit
  // of 0 makes Bullet advance by exactly dt in a single step instead of dividing time itself.
  time_step_ = dt;
  sync();
  pre_step(dt);
  world_->stepSimulation(dt, 0, dt);
  post_step();
  deliver(gather_touches());
}

void PhysicsWorld::keep_frozen_turns(Rigidbody& b) {
  // Spin set from outside (a velocity written by code) along a frozen axis is taken out as well.
  BodyState& s = *b.state_;
  btMatrix3x3 basis = s.rb->getWorldTransform().getBasis();
  btVector3 w = s.rb->getAngularVelocity();
  const uint32_t frozen[3] = {freeze::kRotationX, freeze::kRotationY, freeze::kRotationZ};
  for (int i = 0; i < 3; ++i)
    if (b.constraints & frozen[i]) {
      // The columns of the basis are the body's own axes in world space. For an upright body with
      // Y frozen, a spin of (1, 5, 0) becomes (1, 0, 0).
      btVector3 axis = basis.getColumn(i);
      w -= axis * w.dot(axis);
    }
  s.rb->setAngularVelocity(w);
}

void PhysicsWorld::pre_step(float dt) {
  Vec3 g = Physics::gravity();
  for (Rigidbody* b : bodies_) {
    BodyState& s = *b->state_;
    if (!s.in_world) continue;
    if (b->is_kinematic) {
      if (s.has_target_position || s.has_target_rotation) {
        // If only a position or only a rotation was asked for, the other half keeps its present
        // value. The targeted flag tells post_step to write this pose to the object.
        Vec3 p = s.has_target_position ? s.target_position : s.position;
        Quat r = s.has_target_rotation ? s.target_rotation : s.rotation;
        s.rb->setWorldTransform(bt(p, r));
        s.has_target_position = s.has_target_rotation = false;
        s.targeted = true;
      }
      continue;
    }
    s.rb->setGravity(b->use_gravity ? bt(g) : btVector3(0, 0, 0));
    if (!s.rb->isActive()) continue;
    if (b->constraints & freeze::kRotation) keep_frozen_turns(*b);
    // A drag of 0.5 at dt 0.02 keeps 0.99 of the speed. The clamp makes a very large drag stop the
    // body rather than reverse it.
    float lin = std::max(0.0f, 1.0f - b->drag * dt), ang = std::max(0.0f, 1.0f - b->angular_drag * dt);
    s.rb->setLinearVelocity(s.rb->getLinearVelocity() * lin);
    s.rb->setAngularVelocity(s.rb->getAngularVelocity() * ang);
  }
  for (Joint* j : std::vector<Joint*>(joints_)) j->step(dt);
  WheelCollider::simulate_all(wheels_, dt);
  // Taken after joints and wheels have acted, so these are the values that enter Bullet's step.
  // pre_center is where stop_fast_body starts its sweep.
  for (Rigidbody* b : bodies_) {
    BodyState& s = *b->state_;
    s.pre_velocity = vec(s.rb->getLinearVelocity());
    s.pre_angular = vec(s.rb->getAngularVelocity());
    s.pre_center = vec(s.rb->getCenterOfMassPosition());
  }
}

namespace {

/// The first solid thing one of a fast body's shapes swept through during the step.
class FastSweep final : public btCollisionWorld::ClosestConvexResultCallback {
 public:
  FastSweep(const btCollisionObject* me, const btVector3& from, const btVector3& to, btScalar thickness)
      : ClosestConvexResultCallback(from, to), me_(me), thickness_(thickness) {}
  // Replaces the group mask test: the body itself, triggers and pairs that may not collide are
  // passed over.
  bool needsCollision(btBroadphaseProxy* proxy) const override {
    auto* other = static_cast<const btCollisionObject*>(proxy->m_clientObject);
    return other != me_ && other->hasContactResponse() && pair_allowed(me_, other);
  }
  btScalar addSingleResult(btCollisionWorld::LocalConvexResult& hit, bool normal_in_world) override {
    // The step's own contacts hold a surface that the body rests on, runs along or sinks into by less than its
    // thickness. Only a surface that the step would have carried it deeper past than that is one it passed through.
    btVector3 normal = normal_in_world
                           ? hit.m_hitNormalLocal
                           : hit.m_hitCollisionObject->getWorldTransform().getBasis() * hit.m_hitNormalLocal;
    // How far past the surface the rest of the travel would go. A 2 m move straight at a wall met
    // at fraction 0.75 gives 0.5 m; a slide along a floor gives 0.
    btScalar deeper = -(m_convexToWorld - m_convexFromWorld).dot(normal) * (1 - hit.m_hitFraction);
    // Returning the best fraction so far ignores this surface and leaves the search open to
    // others.
    if (deeper < thickness_) return m_closestHitFraction;
    return ClosestConvexResultCallback::addSingleResult(hit, normal_in_world);
  }

 private:
  const btCollisionObject* me_;
  btScalar thickness_;
};

}  // namespace

void PhysicsWorld::stop_fast_body(Rigidbody& b) {
  // Bullet's own continuous detection skips compound shapes, which every body here is: sweep each of the body's
  // shapes from where the step began to where it ended, and stop the body where the first of them met a wall.
  // Its own shapes, not a probe about its centre of mass: a car's sits low, and a probe about it would reach below
  // the body into the kerbs and the road under its wheels, while the car's nose went into the wall unswept.
  BodyState& s = *b.state_;
  // The sweep uses the final rotation at both ends, so only the travel is covered, not the
  // turning.
  const btTransform now = s.rb->getWorldTransform();
  btTransform before = now;
  before.setOrigin(bt(s.pre_center));
  if ((now.getOrigin() - before.getOrigin()).length() < s.ccd_radius) return;
  btScalar first = 1;
  btVector3 normal(0, 0, 0);
  for (int i = 0; i < s.compound->getNumChildShapes(); ++i) {
    btCollisionShape* shape = s.compound->getChildShape(i);
    if (!shape->isConvex()) continue;
    const btTransform from = before * s.compound->getChildTransform(i), to = now * s.compound->getChildTransform(i);
    FastSweep cb(s.rb, from.getOrigin(), to.getOrigin(), s.ccd_radius);
    world_->convexSweepTest(static_cast<btConvexShape*>(shape), from, to, cb);
    if (cb.hasHit() && cb.m_closestHitFraction < first) {
      first = cb.m_closestHitFraction;
      normal = cb.m_hitNormalWorld;
    }
  }
  if (first >= 1) return;
  btTransform t = now;
  // The centre stops at the hit's fraction of the way, plus a millimetre off the surface so that
  // the body does not start the next step touching it.
  t.setOrigin(before.getOrigin().lerp(now.getOrigin(), first) + normal * 1e-3f);
  s.rb->setWorldTransform(t);
  btVector3 v = s.rb->getLinearVelocity();
  btScalar into = v.dot(normal);
  // Only the part of the velocity into the wall is removed: (100, 5, 0) against a normal of (-1,
  // 0, 0) leaves (0, 5, 0), so the body can slide on.
  if (into < 0) s.rb->setLinearVelocity(v - normal * into);
}

void PhysicsWorld::post_step() {
  for (Rigidbody* b : bodies_) {
    BodyState& s = *b->state_;
    if (!s.in_world) continue;
    // Must come before the pose is read below, because it may move the body back.
    if (s.ccd_radius > 0 && !b->is_kinematic) stop_fast_body(*b);
    btVector3 w = s.rb->getAngularVelocity();
    if (float len = float(w.length()); len > b->max_angular_velocity && len > 0)
      s.rb->setAngularVelocity(w * (b->max_angular_velocity / len));
    const btTransform& t = s.rb->getWorldTransform();
    s.prev_position = s.position;
    s.prev_rotation = s.rotation;
    s.position = vec(t.getOrigin());
    s.rotation = quat(t.getRotation());
  }
  // A kinematic body that was not sent anywhere stays with its object (which may ride on a moving parent).
  pose_bodies(false, [](Rigidbody& b, Vec3& p, Quat& r) {
    BodyState& s = *b.state_;
    if (b.is_kinematic && !s.targeted) return false;
    p = s.position;
    r = s.rotation;
    return true;
  });
  for (Rigidbody* b : bodies_) b->state_->targeted = false;
  // Runs after the bodies' objects are placed, since the colliders take their places from them.
  follow_bodies();
  for (Joint* j : std::vector<Joint*>(joints_)) j->check_break();
}

// Asks the callback for each body's centre-of-mass pose and moves its object there; returning
// false leaves the object alone. Such a body keeps its old written version, so if a parent carries
// it along, the next sync sees a move and follows.
void PhysicsWorld::pose_bodies(bool only_untouched, const std::function<bool(Rigidbody&, Vec3&, Quat&)>& pose) {
  // Parents first, since placing a parent carries its children along; versions are read once all are placed, so
  // that a parent's move does not read as code moving its child.
  struct Entry {
    int depth;
    Rigidbody* body;
    bool write;
  };
  std::vector<Entry> order;
  for (Rigidbody* b : bodies_) {
    BodyState& s = *b->state_;
    if (!s.in_world) continue;
    if (only_untouched && b->object().transform_version() != s.written_version) continue;  // moved by code
    int depth = 0;
    for (Object* o = b->object().parent(); o; o = o->parent()) ++depth;
    order.push_back({depth, b, false});
  }
  std::stable_sort(order.begin(), order.end(), [](auto& x, auto& y) { return x.depth < y.depth; });
  for (Entry& e : order) {
    Vec3 p;
    Quat r;
    if (!pose(*e.body, p, r)) continue;
    e.write = true;
    // Undoes the centre-of-mass offset: p = (0, 0.5, 0) with com (0, -0.5, 0) and no turn puts the
    // object at (0, 1, 0).
    e.body->object().set_position_and_rotation(p - r * e.body->state_->com, r);
  }
  for (Entry& e : order)
    if (e.write) e.body->state_->written_version = e.body->object().transform_version();
}

void PhysicsWorld::follow_bodies() {
  for (Collider* c : colliders_) {
    auto& s = *c->state_;
    if (s.object && s.body) {
      place_own_object(*c);
      s.seen_version = c->object().transform_version();
    } else if (s.in_compound) {
      // The compound has already carried this child along; recording the version keeps the next
      // sync from checking it as a move.
      s.seen_version = c->object().transform_version();
    }
  }
}

// Changes only the objects; the simulated poses and Bullet's bodies stay as they are. With x going
// from 1 to 2, an alpha of 0.25 draws 1.25.
void PhysicsWorld::draw_poses(float alpha) {
  pose_bodies(true, [&](Rigidbody& b, Vec3& p, Quat& r) {
    BodyState& s = *b.state_;
    if (b.is_kinematic || b.interpolation == RigidbodyInterpolation::None) return false;
    if (b.interpolation == RigidbodyInterpolation::Interpolate) {
      // Drawn one step behind, between the last two simulated poses.
      p = lerp(s.prev_position, s.position, alpha);
      r = slerp(s.prev_rotation, s.rotation, alpha);
    } else {
      // Drawn ahead of the last simulated pose: at 10 m/s with a 0.02 s step, an alpha of 0.5 adds
      // 0.1 m.
      p = s.position + vec(s.rb->getLinearVelocity()) * (alpha * time_step_);
      r = s.rotation;
    }
    return true;
  });
}

// Puts the simulated poses back before a physics step, so a pose meant for drawing is not taken as
// the body's real place. An object that code has moved since is skipped, and the next sync picks
// up that move.
void PhysicsWorld::restore_poses() {
  pose_bodies(true, [](Rigidbody& b, Vec3& p, Quat& r) {
    if (b.is_kinematic || b.interpolation == RigidbodyInterpolation::None) return false;
    p = b.state_->position;
    r = b.state_->rotation;
    return true;
  });
}

}  // namespace engine::detail
