#pragma once
// Particles: soft round sprites emitted from a shape, moved on the CPU and drawn in one batch per system.

#include <functional>
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/scene/component.h"

namespace engine {

enum class EmitShape { Cone, Sphere, Box };
enum class SimulationSpace { Local, World };

/// A stop on a gradient over a particle's life, at `time` 0..1.
struct ColorKey {
  float time;
  Color color;
};
struct FloatKey {
  float time;
  float value;
};

/// A segment test against the world: true with the hit point and surface normal when from→to hits something.
using ParticleCollisionQuery = std::function<bool(Vec3 from, Vec3 to, Vec3& hit, Vec3& normal)>;
/// Wires particle collisions to the world (the game points it at its physics casts); empty turns them off.
void set_particle_collision_query(ParticleCollisionQuery query);
const ParticleCollisionQuery& particle_collision_query();

/// Emits, moves and draws particles.
class ParticleSystem final : public Component {
 public:
  struct Burst {
    float time;  ///< Seconds after play.
    int count;
  };
  struct Particle {
    Vec3 position;
    Vec3 velocity;
    float age;
    float lifetime;
    float size;        ///< Metres, now.
    float start_size;  ///< Metres, at birth.
    Color color;
  };

  // Emission.
  float rate = 10.0f;  ///< Particles per second.
  std::vector<Burst> bursts;
  int max_particles = 1000;
  bool looping = true;
  float duration = 5.0f;  ///< Seconds of one cycle.
  bool play_on_start = true;
  // Start values.
  float start_lifetime = 2.0f;  ///< Seconds.
  float start_speed = 5.0f;     ///< Metres per second.
  float start_size = 0.5f;      ///< Metres.
  Color start_color = Color::rgb(0xffffff);
  float random_spread = 0.2f;             ///< 0..1: how much lifetime, speed and size vary.
  std::vector<ColorKey> color_over_life;  ///< Multiplies the start colour; empty keeps it.
  std::vector<FloatKey> size_over_life;   ///< Multiplies the start size; empty keeps it.
  float gravity = 0.0f;                   ///< Times the world's 9.81 m/s² downwards.
  float drag = 0.0f;                      ///< Per second.
  // Shape, in the object's frame: the cone opens along forward.
  EmitShape shape = EmitShape::Cone;
  float cone_angle = 25.0f;  ///< Half angle, degrees.
  float radius = 0.1f;       ///< Metres (cone base, sphere).
  Vec3 box_size{1, 1, 1};    ///< Metres.
  SimulationSpace space = SimulationSpace::World;
  // Collisions through the injected query.
  bool collisions = false;
  float bounce = 0.4f;             ///< Share of speed kept along the normal.
  float collision_damping = 0.2f;  ///< Share of speed lost along the surface.
  float lifetime_loss = 0.2f;      ///< Share of the remaining life lost on each hit.
  MaterialPtr material;            ///< Particles kind by default.
  /// Called with the world point where a particle struck something.
  std::function<void(const Vec3& point)> on_collision;

  ParticleSystem();
  void play();
  void stop(bool clear = false);
  bool is_playing() const { return playing_; }
  void emit(int count);
  void clear();
  int particle_count() const { return static_cast<int>(particles_.size()); }
  const std::vector<Particle>& particles() const { return particles_; }
  /// Advances by dt seconds (the render module calls it every frame).
  void simulate(float dt);
  /// The box in the world around the live particles.
  Bounds world_bounds() const;

 private:
  void on_start() override;
  void spawn_one();
  void move(Particle& p, float dt);
  Color color_at(float t) const;
  float size_at(float t) const;
  std::vector<Particle> particles_;
  bool playing_ = false;
  float elapsed_ = 0.0f;
  float emit_debt_ = 0.0f;
  size_t next_burst_ = 0;
};

}  // namespace engine
