#pragma once
// The car controller, for the player's cars, buses and trucks: throttle, brake and steering to four wheels, the
// six-step gearbox, nitro, the steering wheel, an optional third axle, grip lost in hard impacts, and the car's
// sounds, lights and dust.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/render/light.h"
#include "game/vehicle/drivetrain.h"

namespace engine {
class Object;
class WheelCollider;
struct Collision;
}  // namespace engine

namespace game {
class TrocaCameras;
}

namespace game::PDV {

/// What a single-player car and its networked twin share: the records set in the template and the whole of the
/// driving; each final class adds only what differs.
class VehicleControlCore : public Drivetrain {
 public:
  struct ConnectWheel {
    bool frontWheelDrive = true;
    engine::Ref<engine::Object> frontRight, frontLeft;
    bool backWheelDrive = true;
    engine::Ref<engine::Object> backRight, backLeft;
  };
  struct WheelSetting {
    float Radius = 0.4f;    ///< Metres.
    float Weight = 1000;    ///< Kilograms.
    float Distance = 0.2f;  ///< Metres of suspension travel.
  };
  struct CarWheels {
    ConnectWheel wheels;
    WheelSetting setting;
  };
  struct CarLights {
    std::vector<engine::Ref<engine::Light>> brakeLights, reverseLights;
    /// The headlight flares; all share one parent object, switched as the headlight unit.
    std::vector<engine::Ref<engine::LensFlare>> headLights;
  };
  struct CarSounds : EngineSounds {
    engine::Ref<engine::AudioSource> nitro;
  };
  struct CarParticles {
    std::string brakeParticlePerfab;  ///< The template of a wheel's particle system.
    std::vector<engine::Ref<engine::Object>> wheelParticle;
  };
  struct CarSetting : DriveSetting {
    engine::Ref<engine::Object> carSteer;  ///< The steering-wheel model.
    bool InvertSteerWheel = false;
    float carPower = 120;
    engine::Ref<engine::Object> COM;  ///< Its local position is the centre of mass.
  };
  struct WheelComponent {
    engine::Ref<engine::Object> wheel;
    engine::Ref<engine::WheelCollider> collider;
    engine::Vec3 startPos{0};  ///< The collider object's local position at wake.
    float rotation = 0, rotation2 = 0;
    float maxSteer = 0;  ///< Degrees.
    bool drive = false;
    float pos_y = 0;
  };

  /// Grip given back each step after a car-to-car contact.
  static constexpr float kContactGripRecovery = 0.1f;

  CarWheels carWheels;
  CarLights carLights;
  CarSounds carSounds;
  CarParticles carParticles;
  CarSetting carSetting;
  bool shifmotor = false;              ///< Nitro armed.
  float lastSpeed = -10;               ///< speed of the previous step.
  float slip2 = 0;                     ///< Grip lost in a car-to-car contact; decays to 0.
  engine::Vec3 steerCurAngle{0};       ///< Rest Euler angles of the steering wheel, degrees.
  std::vector<WheelComponent> wheels;  ///< 0 front right, 1 front left, 2 rear right, 3 rear left.
  engine::Ref<engine::WheelCollider> ColliderAuxE, ColliderAuxD;  ///< Left and right wheel of a third axle.
  engine::Ref<engine::Object> RodaAuxE, RodaAuxD;                 ///< Their wheel meshes.

 protected:
  void on_load() override;
  void on_frame() override;
  void on_physics_step() override;
  void on_collision_enter(const engine::Collision& collision) override;
  void on_collision_stay(const engine::Collision& collision) override;

  const DriveSetting& drive_setting() const override { return carSetting; }
  EngineSounds& engine_sounds() override { return carSounds; }
  float upshift_hold() const override { return 1.5f; }

  /// The contact rules find this on the other vehicle's root.
  virtual VehicleControlCore* other_vehicle(engine::Object& root) const = 0;
  void make_wheels();
  void set_up_colliders();
  /// Suspension travel front and rear, and the wheel size front and rear, as the workshop sets them.
  void apply_suspension(float front, float rear, float size_front, float size_rear);

 private:
  void pose_third_axle();
  void grip_after_impact();
  void read_input();
  void turn_steering_wheel();
  void lights();
  void wheels_step();
  void wheel_grip(WheelComponent& w, bool front);
  void nitro(float dt);
  void torque_step();
};

/// Drives one of the player's cars, buses or trucks in single player; idle until a driver's seat hand-over sets
/// activeControl.
class VehicleControl final : public VehicleControlCore {
 public:
  bool noFuel = false;                ///< The tank is empty (written by the fuel rules).
  engine::Ref<TrocaCameras> cameras;  ///< The vehicle's camera set, taken at wake.

 private:
  void on_load() override;
  void on_start() override;
  bool engine_cut() const override { return noFuel; }
  VehicleControlCore* other_vehicle(engine::Object& root) const override;
  /// The workshop's suspension and wheel size (the networked twin gets them by message).
  void read_workshop();
};

/// Plays the crash sound when the car strikes something hard enough.
class VehicleDamage final : public engine::Component {
 public:
  engine::Ref<engine::AudioSource> crashSound;
  engine::Vec3 colPointToMe{0};  ///< From the first contact to the car, metres.
  float colStrength = 0;         ///< Metres a second of impact along the contact normal.

 private:
  void on_collision_enter(const engine::Collision& collision) override;
};

}  // namespace game::PDV
