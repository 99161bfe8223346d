#pragma once
// A car's or a motorbike's wheel: a ray down from the wheel's object, a spring and damper, a spinning wheel, and
// tyre forces from slip curves, applied to the body that the wheel hangs under.

#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Collider;
class Rigidbody;

/// Grip against slip: rising to the extremum, then easing to the asymptote. Values are in units of the load.
struct WheelFrictionCurve {
  float extremum_slip = 0.4f;  ///< Metres a second of slip.
  float extremum_value = 1.0f;
  float asymptote_slip = 0.8f;  ///< Metres a second of slip.
  float asymptote_value = 0.5f;
  float stiffness = 1.0f;  ///< Multiplies the values; infinity grips as hard as the cap allows.
  float evaluate(float slip) const;
};

/// The suspension's spring and damper. Under the sprung mass alone the wheel rests at target_position.
struct SuspensionSpring {
  float spring = 35000;          ///< Newtons per metre.
  float damper = 4500;           ///< Newton seconds per metre.
  float target_position = 0.5f;  ///< Where the wheel rests along the travel: 0 fully compressed, 1 fully extended.
};

/// Where a wheel touches the ground, and how hard.
struct WheelHit {
  Collider* collider = nullptr;
  Vec3 point{0};
  Vec3 normal{0};
  Vec3 forward_dir{0};
  Vec3 sideways_dir{0};
  float force = 0;          ///< Newtons of load on the tyre.
  float forward_slip = 0;   ///< Metres a second: tyre surface speed minus ground speed, forwards.
  float sideways_slip = 0;  ///< Metres a second of sideways sliding.
};

/// One wheel under a body; the car's code sets the torques and the steer angle every step.
class WheelCollider final : public Component {
 public:
  Vec3 center{0};                      ///< Local to the object: the top of the wheel's travel.
  float radius = 0.5f;                 ///< Metres, times the object's y scale.
  float mass = 20;                     ///< Kilograms; the wheel's inertia is ½·m·r².
  float suspension_distance = 0.3f;    ///< Metres of travel.
  float force_app_point_distance = 0;  ///< Metres above the contact where the forces act.
  float wheel_damping_rate = 0.25f;    ///< Newton metre seconds per radian.
  SuspensionSpring suspension_spring;
  WheelFrictionCurve forward_friction{0.4f, 1.0f, 0.8f, 0.5f, 1.0f};
  WheelFrictionCurve sideways_friction{0.2f, 1.0f, 0.5f, 0.75f, 1.0f};
  float motor_torque = 0;  ///< Newton metres; positive drives forwards.
  float brake_torque = 0;  ///< Newton metres, always against the spin.
  float steer_angle = 0;   ///< Degrees about the object's up axis; positive turns right.

  float rpm() const;  ///< Turns a minute.
  bool is_grounded() const { return grounded_; }
  bool get_ground_hit(WheelHit& hit) const;
  /// The wheel's centre and rotation (steer and spin), for the visible wheel.
  void get_world_pose(Vec3& position, Quat& rotation) const;
  /// The share of the body's mass resting on this wheel, kilograms.
  float sprung_mass() const { return sprung_mass_; }
  Rigidbody* body() const;

 protected:
  void on_enable() override;
  void on_disable() override;
  void on_destroy() override;

 private:
  void probe(float dt);
  void solve(float dt, bool first);
  void finish(float dt);

  bool registered_ = false;
  bool grounded_ = false;
  WheelHit hit_;
  float radius_ = 0.5f;   // metres, scaled
  float spin_ = 0;        // radians a second
  float spin_angle_ = 0;  // degrees
  float extension_ = 0;   // metres below the top of the travel
  float sprung_mass_ = 0;
  float load_ = 0;
  float long_impulse_ = 0, side_impulse_ = 0, brake_impulse_ = 0;  // accumulated over the step's iterations
  float long_limit_ = 0, side_limit_ = 0, cap_ = 0;
  Rigidbody* body_ = nullptr;
  Rigidbody* ground_ = nullptr;  // the body the wheel stands on, if any

 public:
  /// Runs every wheel of the world for one step: suspension, then the tyre impulses together.
  static void simulate_all(const std::vector<WheelCollider*>& wheels, float dt);
};

}  // namespace engine
