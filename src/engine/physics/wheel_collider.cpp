#include "engine/physics/wheel_collider.h"

#include <map>

#include "engine/physics/bullet_math.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/object.h"

namespace engine {

using detail::bt;
using detail::vec;

namespace {
/// The most grip a tyre gives, in units of its load, whatever its curves say: more rolls a car over.
constexpr float kGripCap = 1.3f;
/// Sequential passes over a body's wheels; each pass brings the tyre impulses closer to cancelling the slip.
constexpr int kSolverPasses = 8;
constexpr float kMaxStiffness = 1e6f;

float safe_stiffness(float s) {
  if (std::isnan(s) || s <= 0) return 0;
  return std::min(s, kMaxStiffness);
}

/// The curve's value before stiffness.
float curve_value(const WheelFrictionCurve& c, float slip) {
  float s = std::abs(slip);
  if (s <= c.extremum_slip) return c.extremum_slip > 0 ? c.extremum_value * s / c.extremum_slip : c.extremum_value;
  if (s >= c.asymptote_slip || c.asymptote_slip <= c.extremum_slip) return c.asymptote_value;
  float t = (s - c.extremum_slip) / (c.asymptote_slip - c.extremum_slip);
  return c.extremum_value + (c.asymptote_value - c.extremum_value) * t;
}

/// Grip for a slip, in units of the load: the curve, except that below its extremum the tyre sticks with the
/// extremum's grip (so that a parked car holds on a slope), and never above the cap.
float grip(const WheelFrictionCurve& c, float slip) {
  float value = std::abs(slip) <= c.extremum_slip ? c.extremum_value : curve_value(c, slip);
  float g = std::max(0.0f, value) * safe_stiffness(c.stiffness);
  return std::isfinite(g) ? std::min(kGripCap, g) : 0.0f;
}
}  // namespace

float WheelFrictionCurve::evaluate(float slip) const {
  float result = curve_value(*this, slip) * safe_stiffness(stiffness);
  return std::isfinite(result) ? result : 0.0f;
}

void WheelCollider::on_enable() {
  if (auto* w = detail::physics_world(); w && !registered_) {
    w->add(*this);
    registered_ = true;
  }
}

void WheelCollider::on_disable() {
  if (auto* w = detail::physics_world()) w->remove(*this);
  registered_ = false;
  grounded_ = false;
}

void WheelCollider::on_destroy() { on_disable(); }

Rigidbody* WheelCollider::body() const {
  for (Object* o = &object(); o; o = o->parent())
    if (auto* b = o->get<Rigidbody>(); b && b->active_and_enabled()) return b;
  return nullptr;
}

float WheelCollider::rpm() const { return spin_ * 60.0f / (2 * kPi); }

bool WheelCollider::get_ground_hit(WheelHit& hit) const {
  if (!grounded_) return false;
  hit = hit_;
  return true;
}

void WheelCollider::get_world_pose(Vec3& position, Quat& rotation) const {
  const Object& o = object();
  position = o.transform_point(center) - o.up() * extension_;  // the centre hangs below the top of the travel
  rotation = o.rotation() * angle_axis(steer_angle, kUp) * angle_axis(spin_angle_, kRight);
}

namespace {

/// The first hit below the wheel that is not part of its own car and not a trigger.
bool ground_below(const WheelCollider& w, Rigidbody* own, const Vec3& from, const Vec3& down, float reach,
                  RaycastHit& out) {
  uint32_t mask = 0;
  int layer = w.object().layer();
  for (int l = 0; l < kLayerCount; ++l)
    if (!Physics::get_ignore_layer_collision(layer, l)) mask |= 1u << l;
  for (const RaycastHit& h :
       Physics::raycast_all(from, down, reach, mask & kDefaultRaycastLayers, QueryTriggers::Ignore)) {
    if (h.rigidbody && h.rigidbody == own) continue;
    out = h;
    return true;
  }
  return false;
}

}  // namespace

void WheelCollider::probe(float dt) {
  radius_ = std::max(1e-3f, radius * std::abs(object().lossy_scale().y));  // a wheel scaled up is a bigger wheel
  const Object& o = object();
  Vec3 up = o.up();
  Vec3 top = o.transform_point(center);
  btRigidBody* rb = body_ ? body_->state_->rb : nullptr;
  long_impulse_ = side_impulse_ = brake_impulse_ = 0;
  load_ = 0;
  float travel = std::max(0.0f, suspension_distance);
  RaycastHit h;
  grounded_ = rb && ground_below(*this, body_, top, -up, travel + radius_, h);
  if (!grounded_) {
    extension_ = travel;
    return;
  }
  float raw = h.distance - radius_;  // below zero: bottomed out
  extension_ = std::clamp(raw, 0.0f, travel);
  float compression = travel - extension_;
  float target = (1.0f - std::clamp(suspension_spring.target_position, 0.0f, 1.0f)) * travel;

  Vec3 point = h.point + up * force_app_point_distance;
  Vec3 ground_v = h.rigidbody ? h.rigidbody->point_velocity(h.point) : Vec3(0);
  float closing = -dot(body_->point_velocity(point) - ground_v, up);  // compression speed
  float g = length(Physics::gravity());
  float force =
      sprung_mass_ * g + suspension_spring.spring * (compression - target) + suspension_spring.damper * closing;
  force = std::max(0.0f, force);
  float impulse = force * dt;
  if (raw <= 0 && closing > 0) {
    // At the end of its travel the wheel is a solid stop.
    float k = float(rb->computeImpulseDenominator(bt(point), bt(up)));
    impulse += k > 0 ? closing / k : 0;
  }
  rb->activate(true);
  rb->applyImpulse(bt(up * impulse), bt(point) - rb->getCenterOfMassPosition());
  load_ = impulse / dt;
  // A car standing on a body (another car, a crate) weighs on it and pushes it back.
  ground_ = h.rigidbody && !h.rigidbody->is_kinematic && h.rigidbody->state_->in_world ? h.rigidbody : nullptr;
  if (ground_) {
    btRigidBody* g = ground_->state_->rb;
    g->activate(true);
    g->applyImpulse(bt(-up * impulse), bt(h.point) - g->getCenterOfMassPosition());
  }

  Vec3 n = h.normal;
  Vec3 forward = o.rotation() * angle_axis(steer_angle, kUp) * kForward;
  forward = normalized(forward - n * dot(forward, n));
  Vec3 side = normalized(cross(n, forward));
  Vec3 v = body_->point_velocity(h.point) - ground_v;
  hit_.collider = h.collider;
  hit_.point = h.point;
  hit_.normal = n;
  hit_.forward_dir = forward;
  hit_.sideways_dir = side;
  hit_.force = load_;
  hit_.forward_slip = spin_ * radius_ - dot(v, forward);
  hit_.sideways_slip = dot(v, side);
  cap_ = kGripCap * load_ * dt;
  long_limit_ = grip(forward_friction, hit_.forward_slip) * load_ * dt;
  side_limit_ = grip(sideways_friction, hit_.sideways_slip) * load_ * dt;
}

void WheelCollider::solve(float dt, bool first) {
  float inertia = std::max(0.5f * mass * radius_ * radius_, 1e-4f);
  if (first) spin_ += (motor_torque - wheel_damping_rate * spin_) * dt / inertia;
  float brake_budget = std::max(0.0f, brake_torque) * dt;
  if (!grounded_ || load_ <= 0) {
    // In the air the brake only stops the wheel, up to its torque over the step.
    float held = std::clamp(brake_impulse_ - spin_ * inertia, -brake_budget, brake_budget);
    spin_ += (held - brake_impulse_) / inertia;
    brake_impulse_ = held;
    return;
  }

  btRigidBody* rb = body_->state_->rb;
  btRigidBody* ground = ground_ ? ground_->state_->rb : nullptr;
  btVector3 point = bt(hit_.point);
  btVector3 at = bt(hit_.point + hit_.normal * force_app_point_distance) - rb->getCenterOfMassPosition();
  // Velocities after this step's gravity, so that the impulses cancel it as well.
  Vec3 g = Physics::gravity() * dt;
  Vec3 v = vec(rb->getVelocityInLocalPoint(point - rb->getCenterOfMassPosition())) + (body_->use_gravity ? g : Vec3(0));
  if (ground)
    v -= vec(ground->getVelocityInLocalPoint(point - ground->getCenterOfMassPosition())) +
         (ground_->use_gravity ? g : Vec3(0));
  auto denominator = [&](const Vec3& dir) {
    float k = float(rb->computeImpulseDenominator(point, bt(dir)));
    return ground ? k + float(ground->computeImpulseDenominator(point, bt(dir))) : k;
  };
  float k_long = denominator(hit_.forward_dir);
  float k_side = denominator(hit_.sideways_dir);
  float v_long = dot(v, hit_.forward_dir);

  // First the wheel held still by its brake: the tyre then stops the body's forward motion by itself.
  float new_long = std::clamp(long_impulse_ - v_long / k_long, -long_limit_, long_limit_);
  float brake_needed = brake_impulse_ + (new_long - long_impulse_) * radius_ - spin_ * inertia;
  bool locked = brake_budget > 0 && std::abs(brake_needed) <= brake_budget;
  if (locked) {
    spin_ = 0;
    brake_impulse_ = brake_needed;
  } else {
    // The brake slips, or there is none: it gives what it has against the spin, and the tyre grips a turning wheel.
    float held = std::clamp(brake_impulse_ - spin_ * inertia, -brake_budget, brake_budget);
    spin_ += (held - brake_impulse_) / inertia;
    brake_impulse_ = held;
    float slip = spin_ * radius_ - v_long;
    new_long = std::clamp(long_impulse_ + slip / (k_long + radius_ * radius_ / inertia), -long_limit_, long_limit_);
  }
  float new_side = std::clamp(side_impulse_ - dot(v, hit_.sideways_dir) / k_side, -side_limit_, side_limit_);
  float total = std::sqrt(new_long * new_long + new_side * new_side);
  if (total > cap_ && total > 0) {
    new_long *= cap_ / total;
    new_side *= cap_ / total;
  }
  float apply_long = new_long - long_impulse_, apply_side = new_side - side_impulse_;
  long_impulse_ = new_long;
  side_impulse_ = new_side;
  btVector3 tyre = bt(hit_.forward_dir * apply_long + hit_.sideways_dir * apply_side);
  rb->applyImpulse(tyre, at);
  if (ground) ground->applyImpulse(-tyre, point - ground->getCenterOfMassPosition());
  if (!locked) spin_ -= apply_long * radius_ / inertia;
}

void WheelCollider::finish(float dt) {
  if (!std::isfinite(spin_)) spin_ = 0;
  spin_angle_ = repeat(spin_angle_ + spin_ * dt * kRad2Deg, 360.0f);
}

namespace {

/// Shares a body's mass over its wheels as a level body at rest would load them: the smallest shares whose sum
/// is the mass and whose moments balance about the centre of mass.
void share_mass(Rigidbody& body, const std::vector<WheelCollider*>& wheels, std::vector<float>& out) {
  const Object& o = body.object();
  Vec3 com = body.center_of_mass();
  std::vector<Vec2> at;
  for (WheelCollider* w : wheels) {
    Vec3 local =
        o.inverse_transform_point(w->object().transform_point(w->center)) / glm::max(o.lossy_scale(), Vec3(1e-6f));
    at.emplace_back(local.x - com.x, local.z - com.z);
  }
  // Rows: 1, x, z; the shares are Aᵀ(AAᵀ)⁻¹b with b = (mass, 0, 0).
  Mat3 aat(0);
  for (const Vec2& p : at) {
    Vec3 row(1, p.x, p.y);
    aat += glm::outerProduct(row, row);
  }
  float ridge = 1e-4f * (aat[0][0] + aat[1][1] + aat[2][2]);
  aat += Mat3(ridge);
  Vec3 y = glm::inverse(aat) * Vec3(body.mass, 0, 0);
  out.clear();
  for (const Vec2& p : at) out.push_back(std::max(0.0f, dot(Vec3(1, p.x, p.y), y)));
}

}  // namespace

void WheelCollider::simulate_all(const std::vector<WheelCollider*>& wheels, float dt) {
  std::map<Rigidbody*, std::vector<WheelCollider*>> by_body;
  for (WheelCollider* w : wheels) {
    w->body_ = w->active_and_enabled() ? w->body() : nullptr;
    if (w->body_ && (!w->body_->state_->in_world || w->body_->is_kinematic)) w->body_ = nullptr;
    if (w->body_) by_body[w->body_].push_back(w);
  }
  std::vector<float> shares;
  for (auto& [body, list] : by_body) {
    share_mass(*body, list, shares);
    for (size_t i = 0; i < list.size(); ++i) list[i]->sprung_mass_ = shares[i];
  }
  for (WheelCollider* w : wheels)
    if (w->body_) w->probe(dt);
  for (int pass = 0; pass < kSolverPasses; ++pass)
    for (WheelCollider* w : wheels)
      if (w->body_) w->solve(dt, pass == 0);
  for (WheelCollider* w : wheels) w->finish(dt);
}

}  // namespace engine
