// Touches between colliders after a step, and the enter, stay and exit callbacks they raise.

#include <optional>

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace engine::detail {

namespace {
// A contact this close or closer counts as a touch; Bullet keeps points a little apart for stability.
constexpr float kTouchDistance = 0.01f;
// With 0 a trigger needs real overlap: a point at distance 0.005 is a touch between two solids but
// not for a trigger.
constexpr float kTriggerDistance = 0.0f;
}  // namespace

// Folds Bullet's contact points into one Touch per pair of colliders. The lower pointer comes
// first in the key, so a pair has the same key in whichever order Bullet lists its bodies;
// deliver() needs that to match one step with the next.
std::map<PhysicsWorld::PairKey, PhysicsWorld::Touch> PhysicsWorld::gather_touches() {
  std::map<PairKey, Touch> now;
  int n = dispatcher_->getNumManifolds();
  for (int i = 0; i < n; ++i) {
    btPersistentManifold* m = dispatcher_->getManifoldByIndexInternal(i);
    const btCollisionObject* oa = m->getBody0();
    const btCollisionObject* ob = m->getBody1();
    bool trigger = !oa->hasContactResponse() || !ob->hasContactResponse();
    for (int j = 0; j < m->getNumContacts(); ++j) {
      const btManifoldPoint& cp = m->getContactPoint(j);
      if (cp.getDistance() > (trigger ? kTriggerDistance : kTouchDistance)) continue;
      Collider* ca = collider_of(oa, nullptr, cp.m_index0);
      Collider* cb = collider_of(ob, nullptr, cp.m_index1);
      if (!ca || !cb || ca == cb) continue;
      Vec3 normal = vec(cp.m_normalWorldOnB);  // from b towards a
      Vec3 point = vec(cp.getPositionWorldOnB());
      // The normal turns with the swap, so in a Touch it points from t.b towards t.a.
      if (cb < ca) {
        std::swap(ca, cb);
        normal = -normal;
      }
      Touch& t = now[{ca, cb}];
      // The first accepted point fills in what belongs to the pair; later points add just their
      // contact and impulse.
      if (!t.a) {
        t.a = ca;
        t.b = cb;
        t.trigger = ca->is_trigger || cb->is_trigger;
        Rigidbody* ra = ca->attached_rigidbody();
        Rigidbody* rb = cb->attached_rigidbody();
        // Measured with the velocities from before the step, so that a landing reports its approach.
        auto before = [&](Rigidbody* r) {
          if (!r) return Vec3(0);
          const BodyState& s = *r->state_;
          return s.pre_velocity + cross(s.pre_angular, point - s.pre_center);
        };
        t.relative_velocity = before(ra) - before(rb);
      }
      t.contacts.push_back({point, normal, float(cp.getDistance())});
      t.impulse += normal * float(cp.getAppliedImpulse());
    }
  }
  return now;
}

namespace {

// Holds Refs in a list of its own, because a callback may destroy or add components while
// deliver() walks it. The body's object hears of touches on its child colliders too.
std::vector<Ref<Component>> listeners(Collider& c) {
  std::vector<Ref<Component>> out;
  for (auto& comp : c.object().components()) out.emplace_back(comp.get());
  if (Rigidbody* b = c.attached_rigidbody(); b && &b->object() != &c.object())
    for (auto& comp : b->object().components()) out.emplace_back(comp.get());
  return out;
}

// Turns a Touch into one side's view: normals and impulse point towards `self`, and the velocity
// is the other's minus its own. If a falls at (0, -5, 0) onto a still b, a is told (0, 5, 0) and b
// (0, -5, 0).
Collision collision_for(Collider& self, Collider& other, const std::vector<ContactPoint>& contacts, Vec3 impulse,
                        Vec3 relative, bool flip) {
  Collision col;
  col.collider = &other;
  col.rigidbody = other.attached_rigidbody();
  col.this_collider = &self;
  col.contacts = contacts;
  if (flip)
    for (auto& p : col.contacts) p.normal = -p.normal;
  col.impulse = flip ? -impulse : impulse;
  col.relative_velocity = flip ? relative : -relative;
  return col;
}

enum class Phase { Enter, Stay, Exit };

}  // namespace

void PhysicsWorld::deliver(const std::map<PairKey, Touch>& now) {
  struct Event {
    Phase phase;
    Touch touch;
  };
  std::vector<Event> events;
  // An exit carries the last step's Touch, as the pair has no entry in `now`.
  for (auto& [key, t] : touching_)
    if (!now.count(key)) events.push_back({Phase::Exit, t});
  for (auto& [key, t] : now) events.push_back({touching_.count(key) ? Phase::Stay : Phase::Enter, t});
  // Replaced before any callback runs; the events hold their own copies, so the loop below doesn't
  // depend on either map.
  touching_ = now;

  auto live = [](const Ref<Collider>& c) { return c && c->active_and_enabled(); };
  for (Event& e : events) {
    Touch& t = e.touch;
    for (int side = 0; side < 2; ++side) {
      Ref<Collider> self = side == 0 ? t.a : t.b;
      Ref<Collider> other = side == 0 ? t.b : t.a;
      // If either collider is gone or disabled, neither side hears more of this event, an exit
      // included.
      if (!live(self) || !live(other)) break;
      std::optional<Collision> col;
      if (!t.trigger) col = collision_for(*self, *other, t.contacts, t.impulse, t.relative_velocity, side == 1);
      for (Ref<Component>& c : listeners(*self)) {
        // Checked again for each listener, since the callback before it may have destroyed or
        // disabled any of them.
        if (!c || !c->active_and_enabled() || !live(self) || !live(other)) continue;
        if (t.trigger) {
          if (e.phase == Phase::Enter) Hooks::trigger_enter(*c, *other);
          if (e.phase == Phase::Stay) Hooks::trigger_stay(*c, *other);
          if (e.phase == Phase::Exit) Hooks::trigger_exit(*c, *other);
        } else {
          if (e.phase == Phase::Enter) Hooks::collision_enter(*c, *col);
          if (e.phase == Phase::Stay) Hooks::collision_stay(*c, *col);
          if (e.phase == Phase::Exit) Hooks::collision_exit(*c, *col);
        }
      }
    }
  }
}

}  // namespace engine::detail
