/*
 * Turns joint components into Bullet constraints and keeps the two matched while bodies come and
 * go. Each step() goes through build(), which keeps the present constraint, replaces it when a
 * body was rebuilt, or fails when a body is missing; hinges then get their limits, motor and
 * spring afresh. check_break() reads the flag that Bullet's solver clears on an overloaded
 * constraint, so it has to run after the simulation. JointState carries the rest pose from one
 * constraint to the next.
 */
#include "engine/physics/joints.h"

#include "engine/core/time.h"
#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"

namespace engine {

using detail::bt;
using detail::vec;

namespace detail {
struct JointState {
  btTypedConstraint* constraint = nullptr;
  btRigidBody* a = nullptr;
  btRigidBody* b = nullptr;
  // Compared along with the pointers, because a rebuilt body can land at the address of the old
  // one.
  uint64_t serial_a = 0, serial_b = 0;
  // Tells a partner that was destroyed from one that was never set; without it the joint would
  // fall back to holding its body to the world.
  bool had_connected = false;
  bool registered = false;
  // The joint's frame in each object's own frame, fixed at the first build, so that rebuilding a body (it turned
  // kinematic, its centre of mass moved) keeps the rest pose.
  bool anchored = false;
  // Without a partner, in_b is in world space.
  btTransform in_a, in_b;
};
}  // namespace detail

namespace {

/// A frame whose x axis (z for a hinge, which turns about z) is `axis`, its next axis as close to `second` as it
/// can be.
btMatrix3x3 frame_basis(Vec3 axis, Vec3 second, bool hinge) {
  axis = normalized(axis);
  if (axis == Vec3(0)) axis = kRight;
  second = project_on_plane(second, axis);
  // `second` was parallel to the axis, so another direction stands in: up, or forward once the
  // axis is within about 26 degrees of vertical.
  if (length(second) < 1e-4f) second = project_on_plane(std::abs(axis.y) < 0.9f ? kUp : kForward, axis);
  second = normalized(second);
  Vec3 third = cross(axis, second);
  // The arguments run row by row, so the columns are second, third, axis. That cyclic order keeps
  // the frame right-handed with the hinge's axis on z.
  if (hinge) return btMatrix3x3(second.x, third.x, axis.x, second.y, third.y, axis.y, second.z, third.z, axis.z);
  return btMatrix3x3(axis.x, second.x, third.x, axis.y, second.y, third.y, axis.z, second.z, third.z);
}

}  // namespace

Joint::Joint() : state_(std::make_unique<detail::JointState>()) {}

Joint::~Joint() {
  if (auto* w = detail::physics_world()) w->remove(*this);
  release();
}

void Joint::on_enable() {
  if (auto* w = detail::physics_world(); w && !state_->registered) {
    w->add(*this);
    state_->registered = true;
  }
}

void Joint::on_disable() {
  if (auto* w = detail::physics_world()) w->remove(*this);
  state_->registered = false;
}

void Joint::on_destroy() { on_disable(); }

bool Joint::uses(const Rigidbody& b) const {
  const auto& s = *b.state_;
  // The null test matters: a joint held to the world has a null b, which a body without a Bullet
  // body would otherwise match.
  return s.rb && (state_->a == s.rb || state_->b == s.rb);
}

// Takes the constraint out of Bullet's world before deleting it, as that world holds a plain
// pointer. The anchored frames stay, so a later build() restores the same rest pose.
void Joint::release() {
  auto& s = *state_;
  if (!s.constraint) return;
  if (auto* w = detail::physics_world()) w->bullet().removeConstraint(s.constraint);
  delete s.constraint;
  s.constraint = nullptr;
  s.a = s.b = nullptr;
}

float Joint::current_force() const {
  auto& s = *state_;
  // Impulse over time gives force: 2 newton seconds in a step of 0.02 s is 100 N.
  return s.constraint ? float(s.constraint->getAppliedImpulse()) / time().fixed_delta : 0.0f;
}

// Returns true when a constraint on the current bodies is in place. On false an outdated one may
// still be there, which step() then releases.
bool Joint::build() {
  auto& s = *state_;
  auto* body = get<Rigidbody>();
  Rigidbody* other = connected_body.get();
  if (other) s.had_connected = true;
  if (!body || !body->state_->in_world) return false;
  if (s.had_connected && (!other || !other->state_->in_world)) return false;  // its partner is gone
  auto& bs = *body->state_;
  btRigidBody* rb_b = other ? other->state_->rb : nullptr;
  if (s.constraint && s.a == bs.rb && s.b == rb_b && s.serial_a == bs.serial &&
      (!other || s.serial_b == other->state_->serial))
    return true;
  release();

  Object& o = object();
  auto object_frame = [](const Object& x) { return bt(x.position(), x.rotation()); };
  if (!s.anchored) {
    Vec3 second = kUp;
    if (auto* cj = dynamic_cast<CharacterJoint*>(this)) second = cj->swing_axis;
    bool hinge = dynamic_cast<HingeJoint*>(this) != nullptr;
    btTransform world_frame(frame_basis(o.transform_direction(axis), o.transform_direction(second), hinge),
                            bt(o.transform_point(anchor)));
    s.in_a = object_frame(o).inverse() * world_frame;
    s.in_b = other ? object_frame(other->object()).inverse() * world_frame : world_frame;
    s.anchored = true;
  }
  // From each object's frame to its body's, which sits at the centre of mass.
  btTransform frame_a = btTransform(btQuaternion::getIdentity(), bt(-bs.com)) * s.in_a;
  // Subtracting the centre of mass moves the frame into the body's: an anchor at (0, 1, 0) with
  // the centre at (0, 0.25, 0) becomes (0, 0.75, 0).
  btTransform frame_b = other ? btTransform(btQuaternion::getIdentity(), bt(-other->state_->com)) * s.in_b : s.in_b;
  btRigidBody& fixed = rb_b ? *rb_b : btTypedConstraint::getFixedBody();

  btTypedConstraint* c = nullptr;
  if (auto* h = dynamic_cast<HingeJoint*>(this)) {
    auto* hinge = new btHingeConstraint(*bs.rb, fixed, frame_a, frame_b);
    if (h->use_limits) hinge->setLimit(h->limits.min * kDeg2Rad, h->limits.max * kDeg2Rad);
    c = hinge;
  } else if (auto* cj = dynamic_cast<CharacterJoint*>(this)) {
    auto* d = new btGeneric6DofSpring2Constraint(*bs.rb, fixed, frame_a, frame_b);
    d->setLinearLowerLimit(btVector3(0, 0, 0));
    d->setLinearUpperLimit(btVector3(0, 0, 0));
    d->setAngularLowerLimit(
        btVector3(cj->low_twist_limit * kDeg2Rad, -cj->swing1_limit * kDeg2Rad, -cj->swing2_limit * kDeg2Rad));
    d->setAngularUpperLimit(
        btVector3(cj->high_twist_limit * kDeg2Rad, cj->swing1_limit * kDeg2Rad, cj->swing2_limit * kDeg2Rad));
    c = d;
  } else {
    c = new btFixedConstraint(*bs.rb, fixed, frame_a, frame_b);
  }
  // Bullet compares impulses, so the force is scaled by the step: 500 N at 0.02 s is a threshold
  // of 10. An infinite force leaves Bullet's default in place.
  if (std::isfinite(break_force)) c->setBreakingImpulseThreshold(break_force * time().fixed_delta);
  // Bullet requires feedback to be on before getAppliedImpulse() is read, as current_force() does.
  c->enableFeedback(true);
  // Bullet's flag means "disable collisions between the linked bodies", hence the negation.
  detail::physics_world()->bullet().addConstraint(c, !enable_collision);
  s.constraint = c;
  s.a = bs.rb;
  s.b = rb_b;
  s.serial_a = bs.serial;
  s.serial_b = other ? other->state_->serial : 0;
  return true;
}

// A failed build is not final: the joint lets go now and tries again at the next step.
void Joint::step(float dt) {
  if (!build()) {
    release();
    return;
  }
  auto& s = *state_;
  auto* h = dynamic_cast<HingeJoint*>(this);
  if (!h) return;
  auto* hinge = static_cast<btHingeConstraint*>(s.constraint);
  if (h->use_limits)
    hinge->setLimit(h->limits.min * kDeg2Rad, h->limits.max * kDeg2Rad);
  else
    hinge->setLimit(1, -1);  // a lower limit above the upper one frees the hinge
  // Bullet takes the motor's strength as an impulse per step, so 10 newton metres at 0.02 s become
  // 0.2.
  hinge->enableAngularMotor(h->use_motor, h->motor.target_velocity * kDeg2Rad, h->motor.force * dt);
  if (h->use_spring) {
    // A spring and damper towards the target angle, as a torque about the hinge's axis.
    float error = (h->spring.target_position - h->angle()) * kDeg2Rad;
    float torque = h->spring.spring * error - h->spring.damper * h->velocity() * kDeg2Rad;
    btVector3 world_axis = s.a->getWorldTransform().getBasis() * hinge->getAFrame().getBasis().getColumn(2);
    // Applying a torque does not wake a sleeping body.
    s.a->activate(true);
    s.a->applyTorque(world_axis * torque);
    if (s.b) s.b->applyTorque(-world_axis * torque);
  }
  if (h->use_motor) s.a->activate(true);
}

void Joint::check_break() {
  auto& s = *state_;
  if (s.constraint && !s.constraint->isEnabled()) {
    release();
    world().destroy(*this);
  }
}

float HingeJoint::angle() const {
  auto* hinge = static_cast<btHingeConstraint*>(state_->constraint);
  return hinge ? float(hinge->getHingeAngle()) * kRad2Deg : 0.0f;
}

float HingeJoint::velocity() const {
  auto& s = *state_;
  auto* hinge = static_cast<btHingeConstraint*>(s.constraint);
  if (!hinge) return 0;
  btVector3 world_axis = s.a->getWorldTransform().getBasis() * hinge->getAFrame().getBasis().getColumn(2);
  // The world counts as still, so without a partner this is the body's own spin.
  btVector3 rel = s.a->getAngularVelocity() - (s.b ? s.b->getAngularVelocity() : btVector3(0, 0, 0));
  return float(rel.dot(world_axis)) * kRad2Deg;
}

}  // namespace engine
