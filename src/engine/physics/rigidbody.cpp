/*
 * Passes game code's motion requests on to the Bullet body held in the shared BodyState.
 * Velocities and forces reach that body at once and create it if needed, while plain reads never
 * create it and give zero without one. Mass-property changes only set the dirty flag, and
 * kinematic moves only store a target, both left for the physics world to pick up. Forces and
 * torques of every kind funnel through one routine that turns the mode into a Bullet force or
 * impulse.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/bullet_math.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/object.h"

namespace engine {

using detail::bt;
using detail::vec;

Rigidbody::Rigidbody() : state_(std::make_unique<detail::BodyState>()) {}

// Disabling may already have removed the body, so the world can be asked to remove the same one
// more than once.
Rigidbody::~Rigidbody() {
  if (auto* w = detail::physics_world()) w->remove(*this);
}

void Rigidbody::on_enable() {
  if (auto* w = detail::physics_world()) w->add(*this);
}

void Rigidbody::on_disable() {
  if (auto* w = detail::physics_world()) w->remove(*this);
}

void Rigidbody::on_destroy() { on_disable(); }

Vec3 Rigidbody::velocity() const { return state_->rb ? vec(state_->rb->getLinearVelocity()) : Vec3(0); }

void Rigidbody::ensure_state() {
  // Made on first use, so that a body set moving while its scene is being built keeps that motion.
  if (!state_->rb)
    if (auto* w = detail::physics_world()) w->body_state(*this);
}

void Rigidbody::set_velocity(const Vec3& v) {
  ensure_state();
  btRigidBody* rb = state_->rb;
  // Still null when no physics world is running; the velocity is then dropped, not remembered.
  if (!rb) return;
  rb->setLinearVelocity(bt(v));
  // A zero velocity does not wake a sleeping body.
  if (glm::dot(v, v) > 0) rb->activate(true);
}

Vec3 Rigidbody::angular_velocity() const { return state_->rb ? vec(state_->rb->getAngularVelocity()) : Vec3(0); }

void Rigidbody::set_angular_velocity(const Vec3& w) {
  ensure_state();
  btRigidBody* rb = state_->rb;
  if (!rb) return;
  rb->setAngularVelocity(bt(w));
  if (glm::dot(w, w) > 0) rb->activate(true);
}

Vec3 Rigidbody::point_velocity(const Vec3& p) const {
  if (!state_->rb) return Vec3(0);
  // Bullet wants the offset from the centre of mass, in world axes. Spinning at 2 rad/s about y, a
  // point 3 m out along x gains 6 m/s along -z.
  return vec(state_->rb->getVelocityInLocalPoint(bt(p) - state_->rb->getCenterOfMassPosition()));
}

Vec3 Rigidbody::center_of_mass() const { return state_->com; }

void Rigidbody::set_center_of_mass(const Vec3& local) {
  // Skips a needless rebuild. The flag is tested too, so setting a value equal to the computed one
  // still pins it.
  if (state_->com_set && state_->com == local) return;
  state_->com = local;
  state_->com_set = true;
  state_->dirty = true;
}

void Rigidbody::reset_center_of_mass() {
  state_->com_set = false;
  state_->dirty = true;
}

// The offset is rotated but not scaled, so it is in world-sized units along the object's axes.
Vec3 Rigidbody::world_center_of_mass() const { return object().position() + object().rotation() * state_->com; }

Vec3 Rigidbody::inertia_tensor() const { return state_->inertia; }

void Rigidbody::set_inertia_tensor(const Vec3& inertia) {
  state_->inertia = inertia;
  state_->inertia_set = true;
  state_->dirty = true;
}

Vec3 Rigidbody::position() const { return object().position(); }
Quat Rigidbody::rotation() const { return object().rotation(); }

void Rigidbody::apply(const Vec3& amount, ForceMode mode, bool torque, const Vec3* at_point) {
  ensure_state();
  btRigidBody* rb = state_->rb;
  // A zero amount leaves before activate, so calling this every step with nothing to add lets the
  // body sleep.
  if (!rb || is_kinematic || glm::dot(amount, amount) == 0) return;
  rb->activate(true);
  btVector3 a = bt(amount);
  if (torque) {
    // Acceleration and velocity change scale by the inertia about the axis being turned.
    if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) {
      btMatrix3x3 inv = rb->getInvInertiaTensorWorld();
      // Torque is inertia times angular acceleration, hence the inverse of the inverse tensor. A
      // singular one cannot be inverted, so it yields no torque.
      a = inv.determinant() != 0 ? inv.inverse() * a : btVector3(0, 0, 0);
    }
    if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
      rb->applyTorque(a);
    else
      rb->applyTorqueImpulse(a);
    return;
  }
  // Cancels Bullet's division by mass: a change of 3 m/s on 2 kg becomes an impulse of 6, which
  // gives 3 m/s again.
  if (mode == ForceMode::Acceleration || mode == ForceMode::VelocityChange) a *= mass;
  // A zero offset pushes through the centre of mass and so adds no spin.
  btVector3 rel = at_point ? bt(*at_point) - rb->getCenterOfMassPosition() : btVector3(0, 0, 0);
  if (mode == ForceMode::Force || mode == ForceMode::Acceleration)
    rb->applyForce(a, rel);
  else
    rb->applyImpulse(a, rel);
}

void Rigidbody::add_force(const Vec3& force, ForceMode mode) { apply(force, mode, false, nullptr); }
void Rigidbody::add_relative_force(const Vec3& f, ForceMode mode) {
  apply(object().rotation() * f, mode, false, nullptr);
}
void Rigidbody::add_torque(const Vec3& torque, ForceMode mode) { apply(torque, mode, true, nullptr); }
void Rigidbody::add_relative_torque(const Vec3& t, ForceMode mode) {
  apply(object().rotation() * t, mode, true, nullptr);
}
void Rigidbody::add_force_at_position(const Vec3& force, const Vec3& p, ForceMode mode) {
  apply(force, mode, false, &p);
}

// Distance is measured from the true position, direction from the lowered origin. With force 100,
// radius 10, upwards 3 and a target 4 m away along x, the falloff is 0.6 and the direction (0.8,
// 0.6, 0), giving (48, 36, 0).
void Rigidbody::add_explosion_force(float force, const Vec3& position, float radius, float upwards, ForceMode mode) {
  Vec3 target = world_center_of_mass();
  Vec3 origin = position - Vec3(0, upwards, 0);
  Vec3 d = target - origin;
  float dist = length(target - position);
  if (radius > 0 && dist > radius) return;
  float falloff = radius > 0 ? 1.0f - dist / radius : 1.0f;
  // With the centre of mass on the origin there is no direction to normalise, so the push goes
  // straight up.
  Vec3 dir = length(d) > 1e-6f ? d / length(d) : kUp;
  add_force(dir * (force * falloff), mode);
}

void Rigidbody::move_position(const Vec3& p) {
  state_->target_position =
      p + (state_->has_target_rotation ? state_->target_rotation : object().rotation()) * state_->com;
  state_->has_target_position = true;
}

void Rigidbody::move_rotation(const Quat& r) {
  state_->target_rotation = glm::normalize(r);
  state_->has_target_rotation = true;
}

// A body that has no Bullet object yet counts as awake.
bool Rigidbody::is_sleeping() const { return state_->rb && !state_->rb->isActive(); }

void Rigidbody::sleep() {
  if (state_->rb && !is_kinematic) {
    // Velocities are cleared first, otherwise the old motion would resume on waking.
    state_->rb->setLinearVelocity(btVector3(0, 0, 0));
    state_->rb->setAngularVelocity(btVector3(0, 0, 0));
    state_->rb->setActivationState(ISLAND_SLEEPING);
  }
}

void Rigidbody::wake_up() {
  if (state_->rb) state_->rb->activate(true);
}

}  // namespace engine
