#pragma once
// A simulated body: its colliders (on its object and below it) move as one, pushed by gravity, forces and contacts.

#include <cstdint>
#include <memory>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
struct BodyState;
class PhysicsWorld;
}  // namespace detail

enum class ForceMode {
  Force,          ///< Newtons, over the step.
  Acceleration,   ///< Metres a second squared, whatever the mass.
  Impulse,        ///< Newton seconds, at once.
  VelocityChange  ///< Metres a second, at once, whatever the mass.
};

enum class RigidbodyInterpolation { None, Interpolate, Extrapolate };
enum class CollisionDetection { Discrete, Continuous };

/// What the simulation may not do to a body, combined with |: move along a world axis, or turn about one of the
/// body's own axes (a motorbike frozen about its z stays upright whichever way it heads).
namespace freeze {
inline constexpr uint32_t kNone = 0;
inline constexpr uint32_t kPositionX = 1 << 1, kPositionY = 1 << 2, kPositionZ = 1 << 3;
inline constexpr uint32_t kRotationX = 1 << 4, kRotationY = 1 << 5, kRotationZ = 1 << 6;
inline constexpr uint32_t kPosition = kPositionX | kPositionY | kPositionZ;
inline constexpr uint32_t kRotation = kRotationX | kRotationY | kRotationZ;
inline constexpr uint32_t kAll = kPosition | kRotation;
}  // namespace freeze

/// A rigid body. Fields are read at the next physics step; velocities and forces act at once.
class Rigidbody final : public Component {
 public:
  Rigidbody();
  ~Rigidbody() override;

  float mass = 1.0f;           ///< Kilograms.
  float drag = 0.0f;           ///< Per second: the share of the velocity lost is drag × dt.
  float angular_drag = 0.05f;  ///< Per second, as drag for turning.
  bool use_gravity = true;
  /// Moved only by code (move_position, the transform); pushes others, is pushed by nothing.
  bool is_kinematic = false;
  RigidbodyInterpolation interpolation = RigidbodyInterpolation::None;
  CollisionDetection collision_detection = CollisionDetection::Discrete;
  uint32_t constraints = freeze::kNone;
  float max_angular_velocity = 7.0f;  ///< Radians a second.

  Vec3 velocity() const;  ///< Metres a second.
  void set_velocity(const Vec3& v);
  Vec3 angular_velocity() const;  ///< Radians a second, world axes.
  void set_angular_velocity(const Vec3& w);
  /// The velocity of a world point as if fixed to the body.
  Vec3 point_velocity(const Vec3& world_point) const;

  /// Local to the object; computed from the colliders until set.
  Vec3 center_of_mass() const;
  void set_center_of_mass(const Vec3& local);
  void reset_center_of_mass();
  Vec3 world_center_of_mass() const;
  /// Kilogram square metres about the principal axes; computed from the colliders until set.
  Vec3 inertia_tensor() const;
  void set_inertia_tensor(const Vec3& inertia);

  void add_force(const Vec3& force, ForceMode mode = ForceMode::Force);
  void add_relative_force(const Vec3& local_force, ForceMode mode = ForceMode::Force);
  void add_torque(const Vec3& torque, ForceMode mode = ForceMode::Force);
  void add_relative_torque(const Vec3& local_torque, ForceMode mode = ForceMode::Force);
  void add_force_at_position(const Vec3& force, const Vec3& world_point, ForceMode mode = ForceMode::Force);
  /// A push away from `position` that falls off linearly to nothing at `radius` (none when radius is 0);
  /// `upwards` moves the push's origin down by that many metres, which lifts what it throws.
  void add_explosion_force(float force, const Vec3& position, float radius, float upwards = 0.0f,
                           ForceMode mode = ForceMode::Force);

  /// For kinematic bodies: reach this pose at the next step, pushing what is in the way.
  void move_position(const Vec3& position);
  void move_rotation(const Quat& rotation);
  Vec3 position() const;  ///< The simulated pose, which may differ from the drawn one.
  Quat rotation() const;

  bool is_sleeping() const;
  void sleep();
  void wake_up();

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class detail::PhysicsWorld;
  friend class Joint;
  friend class WheelCollider;
  void apply(const Vec3& amount, ForceMode mode, bool torque, const Vec3* at_point);
  /// Makes the simulated body if it is not there yet (the world exists, the body is not yet enabled).
  void ensure_state();
  std::unique_ptr<detail::BodyState> state_;
};

}  // namespace engine
