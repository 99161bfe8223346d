#pragma once
// The motorbike controller: the rider's inputs to the two wheels, the six-step gearbox, the lean of the visible
// body and handlebar, wheelies, and the bike's sounds, lights, dust and skid marks.

#include <array>
#include <string>
#include <vector>

#include "engine/core/event.h"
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

/// What a single-player motorbike and its networked twin share: the records set in the template and the whole
/// of the riding; each final class adds only what differs.
class BikeControlCore : public Drivetrain {
 public:
  /// The wheel meshes and the axles that ride the springs.
  struct ConnectWheel {
    engine::Ref<engine::Object> wheelFront, wheelBack;
    engine::Ref<engine::Object> AxleFront, AxleBack;
  };
  struct WheelSetting {
    float Radius = 0.3f;    ///< Metres.
    float Weight = 1000;    ///< Kilograms.
    float Distance = 0.2f;  ///< Metres of suspension travel.
  };
  struct BikeWheels {
    ConnectWheel wheels;
    WheelSetting setting;
  };
  struct BikeLights {
    std::vector<engine::Ref<engine::Light>> brakeLights;
    /// The headlight flares; all share one parent object, switched as the headlight unit.
    std::vector<engine::Ref<engine::LensFlare>> headLights;
  };
  struct BikeSounds : EngineSounds {
    engine::Ref<engine::AudioSource> lowCrash;
    engine::Ref<engine::AudioSource> Giro;  ///< The rev-cut sound.
  };
  struct BikeParticles {
    std::string brakeParticlePrefab;  ///< The template of a wheel's particle system.
  };
  struct BikeSetting : DriveSetting {
    BikeSetting();
    engine::Ref<engine::Object> bikerMan;
    engine::Ref<engine::Object> MainBody;   ///< The visible body that leans and lifts.
    engine::Ref<engine::Object> bikeSteer;  ///< The handlebar.
    float maxWheelie = 40;                  ///< Degrees.
    float speedWheelie = 30;                ///< Internal speed units.
    float slipBrake = 3;
    float bikePower = 120;
    engine::Vec3 shiftCentre{0, -0.6f, 0};  ///< Centre of mass, local to the bike.
    float maxTurn = 1.5f;                   ///< Lean per degree of handlebar.
  };
  /// A wheel at run time.
  struct WheelComponent {
    engine::Ref<engine::Object> wheel, axle;
    engine::Ref<engine::WheelCollider> collider;
    engine::Vec3 startPos{0};  ///< The axle's local position at wake.
    float rotation = 0;        ///< Spin angle, degrees.
    float maxSteer = 0;        ///< Degrees.
    bool drive = false;
    float pos_y = 0;
  };

  BikeWheels bikeWheels;
  BikeLights bikeLights;
  BikeSounds bikeSounds;
  BikeParticles bikeParticles;
  BikeSetting bikeSetting;
  engine::Quat SteerRotation{1, 0, 0, 0};          ///< The handlebar's rest rotation.
  bool grounded = true;                            ///< The last wheel tested touches the ground.
  float MotorRotation = 0;                         ///< Lean of the visible body, degrees.
  bool crash = false;                              ///< The rider was thrown off.
  float steer2 = 0;                                ///< Handlebar angle used for the lean, degrees.
  bool CorteDgiro = false;                         ///< Rev-cut button held.
  float tempRotX = 0, tempPosY = 0, tempPosZ = 0;  ///< Rest pose of the right-hand grip target.
  float flipRotate = 0;                            ///< 180 while the bike lies upside down.
  bool shifting = false;                           ///< Boost active this step.
  float Wheelie = 0;                               ///< Front lift, degrees.
  engine::Quat deltaRotation1{1, 0, 0, 0}, deltaRotation2{1, 0, 0, 0};
  std::vector<WheelComponent> wheels;  ///< 0 front, 1 rear.
  /// The right-hand grip target that the rev cut twists (the vehicle's IKTargetRight).
  engine::Ref<engine::Object> IKTargetRight;
  float shiftingNoAccelMp = 0;  ///< Wheelie fall rate while boosting without throttle, degrees a second.

 protected:
  void on_load() override;
  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;
  void on_collision_enter(const engine::Collision& collision) override;

  const DriveSetting& drive_setting() const override { return bikeSetting; }
  EngineSounds& engine_sounds() override { return bikeSounds; }
  float upshift_hold() const override { return 1; }

  /// The wheelie rule while boosting with the throttle open.
  virtual void raise_wheelie(float dt);
  /// After the wheelie moved: the single-player bike throws its rider past the limit.
  virtual void check_wheelie_crash() {}
  /// The rev-cut twist of the throttle hand: degrees and metres.
  virtual void rev_cut_pose(float& degrees, float& down, float& back) const;

 private:
  void make_wheels();
  WheelComponent make_wheel(engine::Object& mesh, engine::Object* axle, bool drive, float maxSteer);
  void set_up_colliders();
  void headlight_colour();
  void rev_cut(float dt);
  void lean(float dt);
  void wheelie(float dt);
  void body_pose();
  void read_input();
  void brake_lights();
  void wheels_step();
  void wheel_grip(WheelComponent& w, bool rear);
  void boost(float dt);
  void ground_step(int index, WheelComponent& w);
  void torque_step();
};

/// Drives one motorbike of the single-player game; idle until a rider's seat hand-over sets activeControl.
class BikeControl final : public BikeControlCore {
 public:
  bool noFuel = false;      ///< The tank is empty (written by the fuel rules).
  float LimitWheelie = 70;  ///< Degrees of wheelie past which the rider is thrown off.

  /// Raised once when a wheelie passes LimitWheelie: the rider's side throws the rider off without killing and
  /// takes the rider out of the seat. Right after it the bike is out of control and crashed until a rider sits
  /// on it again.
  static engine::Event<BikeControl&> OnWheelieCrash;

 private:
  bool engine_cut() const override { return noFuel; }
  void check_wheelie_crash() override;
};

}  // namespace game
