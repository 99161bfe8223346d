// Which pairs of Bullet objects may meet: the layer matrix, triggers, sleepers and still things.

#include <BulletCollision/CollisionDispatch/btCollisionDispatcher.h>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace engine::detail {

namespace {

/// One side of a possible pair, as the filter sees it.
struct Side {
  Collider* collider = nullptr;
  Rigidbody* body = nullptr;
  Object* object = nullptr;
  bool trigger = false;
  bool character = false;
  bool kinematic = false;
};

Side side_of(const btCollisionObject* o) {
  Side s;
  if (o->getUserIndex() == kColliderTag) {
    s.collider = static_cast<Collider*>(o->getUserPointer());
    s.object = &s.collider->object();
    s.trigger = s.collider->is_trigger;
    s.character = PhysicsWorld::is_character(*s.collider);
    s.body = PhysicsWorld::synced_body(*s.collider);
  } else if (o->getUserIndex() == kBodyTag) {
    s.body = static_cast<Rigidbody*>(o->getUserPointer());
    s.object = &s.body->object();
  }
  if (s.body) s.kinematic = s.body->is_kinematic;
  return s;
}

bool belongs_to(const Side& character, const Side& other) {
  if (other.object == character.object || other.object->is_child_of(*character.object)) return true;
  return other.body && &other.body->object() == character.object;
}

}  // namespace

/// Which pairs of objects Bullet may look at: the layer matrix, triggers, and nothing between two still things.
bool pair_allowed(const btCollisionObject* a, const btCollisionObject* b) {
  if (!a->checkCollideWith(b) || !b->checkCollideWith(a)) return false;  // jointed bodies that must not collide
  Side sa = side_of(a), sb = side_of(b);
  if (!sa.object || !sb.object) return false;
  if (sa.body && sa.body == sb.body) return false;
  bool a_moves = sa.body || sa.character, b_moves = sb.body || sb.character;
  if (!a_moves && !b_moves) return false;
  if (Physics::get_ignore_layer_collision(sa.object->layer(), sb.object->layer())) return false;
  if (!sa.trigger && !sb.trigger) {
    bool a_dynamic = sa.body && !sa.kinematic && !sa.character;
    bool b_dynamic = sb.body && !sb.kinematic && !sb.character;
    if (!a_dynamic && !b_dynamic) return false;
  }
  if (sa.character && belongs_to(sa, sb)) return false;
  if (sb.character && belongs_to(sb, sa)) return false;
  return true;
}

namespace {

class Filter final : public btOverlapFilterCallback {
 public:
  bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
    return pair_allowed(static_cast<btCollisionObject*>(p0->m_clientObject),
                        static_cast<btCollisionObject*>(p1->m_clientObject));
  }
};

bool both_asleep(const btCollisionObject* a, const btCollisionObject* b) {
  // Two sleepers keep their old contacts; a trigger keeps looking at sleepers so that they do not "leave".
  bool trigger = !a->hasContactResponse() || !b->hasContactResponse();
  return !trigger && !a->isActive() && !b->isActive();
}

class Dispatcher final : public btCollisionDispatcher {
 public:
  explicit Dispatcher(btCollisionConfiguration* config) : btCollisionDispatcher(config) {
    setNearCallback(&Dispatcher::near);
  }
  bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override {
    return !both_asleep(a, b) && pair_allowed(a, b);
  }

 private:
  // A pair that is no longer allowed (a layer changed, a collider became a trigger's body) drops its contacts,
  // so that neither the solver nor the callbacks see them again.
  static void near(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
    auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
    auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
    if (pair.m_algorithm && !both_asleep(a, b) && !pair_allowed(a, b)) {
      pair.m_algorithm->~btCollisionAlgorithm();
      d.freeCollisionAlgorithm(pair.m_algorithm);
      pair.m_algorithm = nullptr;
      return;
    }
    defaultNearCallback(pair, d, info);
  }
};

}  // namespace

std::unique_ptr<btCollisionDispatcher> make_dispatcher(btCollisionConfiguration& config) {
  return std::make_unique<Dispatcher>(&config);
}

std::unique_ptr<btOverlapFilterCallback> make_pair_filter() { return std::make_unique<Filter>(); }

}  // namespace engine::detail
