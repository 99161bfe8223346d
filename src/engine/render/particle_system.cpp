/*
 * Emits particles and moves them on the CPU. simulate() is the per-frame entry: it fires due
 * bursts, turns the rate into whole particles, moves and ages every particle, then drops the
 * expired ones. Spawning and moving both depend on the simulation space, because positions are
 * stored either in the world or in the object's frame. Collisions go through one query shared by
 * all systems, and an empty query turns them off.
 */
#include "engine/render/particle_system.h"

#include "engine/core/random.h"
#include "engine/scene/object.h"

namespace engine {

namespace {
constexpr float kGravity = 9.81f;  // m/s²
constexpr float kMaxStep = 0.05f;  // seconds; longer frames are split so that bounces stay on the surface

// A function-local static is built on first use, so the query can be set at any point of start-up.
ParticleCollisionQuery& query_slot() {
  static ParticleCollisionQuery q;
  return q;
}
}  // namespace

void set_particle_collision_query(ParticleCollisionQuery query) { query_slot() = std::move(query); }
const ParticleCollisionQuery& particle_collision_query() { return query_slot(); }

ParticleSystem::ParticleSystem() = default;

void ParticleSystem::on_start() {
  if (play_on_start) play();
}

// Calling this while already playing changes nothing; the clock, the burst cursor and the emission
// debt restart only after a stop or a finished cycle.
void ParticleSystem::play() {
  if (!playing_) {
    elapsed_ = 0;
    next_burst_ = 0;
    emit_debt_ = 0;
  }
  playing_ = true;
}

void ParticleSystem::stop(bool clear_particles) {
  playing_ = false;
  if (clear_particles) clear();
}

void ParticleSystem::clear() { particles_.clear(); }

void ParticleSystem::emit(int count) {
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < max_particles; ++i) spawn_one();
}

void ParticleSystem::spawn_one() {
  Random& rng = random();
  // With a spread of 0.2, a start speed of 5 falls between 4 and 6.
  auto vary = [&](float v) { return v * (1.0f + rng.range(-random_spread, random_spread)); };
  Vec3 pos{0}, dir = kForward;
  switch (shape) {
    case EmitShape::Cone: {
      Vec2 disc = rng.inside_unit_circle();
      pos = Vec3(disc * radius, 0);
      // The clamp keeps the tangent finite. The same disc point sets position and tilt, so rays
      // fan out from the base without crossing.
      float spread = std::tan(std::clamp(cone_angle, 0.0f, 89.0f) * kDeg2Rad);
      dir = normalized(Vec3(disc * spread, 1));
      break;
    }
    case EmitShape::Sphere:
      dir = rng.on_unit_sphere();
      pos = dir * (radius * rng.value());
      break;
    case EmitShape::Box:
      pos = Vec3(rng.range(-0.5f, 0.5f), rng.range(-0.5f, 0.5f), rng.range(-0.5f, 0.5f)) * box_size;
      break;
  }
  Particle p{};
  p.velocity = dir * vary(start_speed);
  p.position = pos;
  // World-space particles take the object's transform once, at birth, and stay behind when it
  // moves.
  if (space == SimulationSpace::World) {
    p.position = object().transform_point(pos);
    p.velocity = object().transform_direction(p.velocity);
  }
  // The floor keeps the division by lifetime in simulate() valid.
  p.lifetime = std::max(0.01f, vary(start_lifetime));
  p.size = p.start_size = std::max(0.0f, vary(start_size));
  p.color = start_color;
  particles_.push_back(p);
}

namespace {
/// A gradient's value at t: linear between the keys around it, held beyond the ends.
template <typename Key, typename Value, typename Get>
Value sample(const std::vector<Key>& keys, float t, Get value) {
  Value v = value(keys.front());
  for (size_t i = 0; i + 1 < keys.size(); ++i) {
    const Key& a = keys[i];
    const Key& b = keys[i + 1];
    // Two keys at the same time would divide by zero, so the earlier one's value is used.
    if (t >= a.time && t <= b.time)
      return lerp(value(a), value(b), b.time > a.time ? (t - a.time) / (b.time - a.time) : 0.0f);
    if (t > b.time) v = value(b);
  }
  return v;
}
}  // namespace

Color ParticleSystem::color_at(float t) const {
  if (color_over_life.empty()) return start_color;
  Color k = sample<ColorKey, Color>(color_over_life, t, [](const ColorKey& c) { return c.color; });
  return {start_color.r * k.r, start_color.g * k.g, start_color.b * k.b, start_color.a * k.a};
}

float ParticleSystem::size_at(float t) const {
  if (size_over_life.empty()) return 1.0f;
  return sample<FloatKey, float>(size_over_life, t, [](const FloatKey& k) { return k.value; });
}

void ParticleSystem::move(Particle& p, float dt) {
  Vec3 down = space == SimulationSpace::World ? Vec3(0, -1, 0) : object().inverse_transform_direction(Vec3(0, -1, 0));
  // Gravity 1 over a 0.05 s step adds about 0.49 m/s.
  p.velocity += down * (gravity * kGravity * dt);
  p.velocity *= std::max(0.0f, 1.0f - drag * dt);
  Vec3 next = p.position + p.velocity * dt;
  const ParticleCollisionQuery& q = particle_collision_query();
  if (collisions && q) {
    bool local = space == SimulationSpace::Local;
    Vec3 from = local ? object().transform_point(p.position) : p.position;
    Vec3 to = local ? object().transform_point(next) : next;
    Vec3 hit, normal;
    if (q(from, to, hit, normal)) {
      normal = normalized(normal);
      if (local) {
        hit = object().inverse_transform_point(hit);
        normal = normalized(object().inverse_transform_direction(normal));
      }
      // Reflect: the normal part shrinks to `bounce`, the part along the surface loses `collision_damping`.
      Vec3 vn = normal * dot(p.velocity, normal);
      Vec3 vt = p.velocity - vn;
      // On flat ground with bounce 0.4 and damping 0.2, a velocity of (3, -4, 0) becomes (2.4,
      // 1.6, 0).
      p.velocity = vt * (1.0f - collision_damping) - vn * bounce;
      // Lifted slightly off the surface so that the next segment does not start on it.
      next = hit + normal * 0.01f;
      p.age += (p.lifetime - p.age) * clamp01(lifetime_loss);
      // This runs while particles_ is being iterated, so the callback must not emit into or clear
      // this system.
      if (on_collision) on_collision(local ? object().transform_point(hit) : hit);
    }
  }
  p.position = next;
}

void ParticleSystem::simulate(float dt) {
  if (dt <= 0) return;
  if (playing_) {
    float before = elapsed_;
    elapsed_ += dt;
    // The cursor stops at the first burst still to come, so `bursts` must be sorted by time.
    while (next_burst_ < bursts.size() && bursts[next_burst_].time <= elapsed_) {
      if (bursts[next_burst_].time >= before || before == 0) emit(bursts[next_burst_].count);
      ++next_burst_;
    }
    // The fraction carries over: rate 10 over 0.25 s gives 2.5, so two particles now and 0.5 kept.
    // Particles refused at max_particles are not owed later.
    emit_debt_ += rate * dt;
    int n = static_cast<int>(emit_debt_);
    emit_debt_ -= static_cast<float>(n);
    emit(n);
    if (elapsed_ >= duration) {
      if (looping) {
        elapsed_ = std::fmod(elapsed_, std::max(duration, 0.001f));
        next_burst_ = 0;
      } else {
        playing_ = false;
      }
    }
  }
  for (Particle& p : particles_) {
    // A frame of 0.12 s moves in steps of 0.05, 0.05 and 0.02.
    for (float left = dt; left > 0; left -= kMaxStep) move(p, std::min(left, kMaxStep));
    p.age += dt;
    float t = clamp01(p.age / p.lifetime);
    p.color = color_at(t);
    p.size = p.start_size * size_at(t);
  }
  std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
}

Bounds ParticleSystem::world_bounds() const {
  Vec3 here = object().position();
  Bounds b{here, here};
  bool local = space == SimulationSpace::Local;
  float pad = 0;
  for (const Particle& p : particles_) {
    b.encapsulate(local ? object().transform_point(p.position) : p.position);
    pad = std::max(pad, p.size);
  }
  // Positions are sprite centres, so the box grows by the largest size.
  b.min -= Vec3(pad);
  b.max += Vec3(pad);
  return b;
}

}  // namespace engine
