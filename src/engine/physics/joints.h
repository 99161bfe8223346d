#pragma once
// Joints tie this object's body to another body, or to the world: fixed, hinged, or a limb's ball joint.

#include <limits>
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component.h"

namespace engine {

namespace detail {
struct JointState;
class PhysicsWorld;
}  // namespace detail

/// The base of joints. Anchor and axis are local to this object; the pose at the first step is the rest pose.
class Joint : public Component {
 public:
  Joint();
  ~Joint() override;

  Ref<Rigidbody> connected_body;                               ///< Empty: held to the world.
  Vec3 anchor{0};                                              ///< Local to this object, metres.
  Vec3 axis{1, 0, 0};                                          ///< Local to this object.
  float break_force = std::numeric_limits<float>::infinity();  ///< Newtons; beyond it the joint is destroyed.
  bool enable_collision = false;  ///< Whether the two bodies still collide with each other.

  /// The force the joint held in the last step, in newtons.
  float current_force() const;

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  friend class detail::PhysicsWorld;
  void step(float dt);
  void check_break();
  void release();
  bool uses(const Rigidbody& b) const;
  bool build();

 protected:
  std::unique_ptr<detail::JointState> state_;
};

/// Holds the two bodies in their starting relative pose.
class FixedJoint final : public Joint {};

struct JointLimits {
  float min = 0;  ///< Degrees.
  float max = 0;  ///< Degrees.
};

struct JointMotor {
  float target_velocity = 0;  ///< Degrees a second.
  float force = 0;            ///< Newton metres at most.
};

struct JointSpring {
  float spring = 0;           ///< Newton metres per radian.
  float damper = 0;           ///< Newton metre seconds per radian.
  float target_position = 0;  ///< Degrees.
};

/// A door's or a wheel's pivot about `axis`, with optional limits, motor and spring.
class HingeJoint final : public Joint {
 public:
  bool use_limits = false;
  JointLimits limits;
  bool use_motor = false;
  JointMotor motor;
  bool use_spring = false;
  JointSpring spring;

  float angle() const;     ///< Degrees from the rest pose.
  float velocity() const;  ///< Degrees a second.
};

/// A limb's joint: twist about `axis` within its limits, swing about `swing_axis` and the third axis within theirs.
class CharacterJoint final : public Joint {
 public:
  Vec3 swing_axis{0, 1, 0};     ///< Local to this object.
  float low_twist_limit = -20;  ///< Degrees.
  float high_twist_limit = 70;  ///< Degrees.
  float swing1_limit = 40;      ///< Degrees, about swing_axis.
  float swing2_limit = 40;      ///< Degrees, about the third axis.
};

}  // namespace engine
