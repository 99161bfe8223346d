#pragma once
// The police car's driver: heads for the player along the streets, steers round what its five short sensors see,
// rams a player at the wheel, follows a player on foot and brakes short of him, backs up when stuck, and stops near
// a player on foot to let an officer out, who chases on foot and gets back in when the player drives off.

#include <array>
#include <cstdint>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"

namespace engine {
class Object;
class Rigidbody;
}  // namespace engine

namespace game {

class ActionCarCore;
class CarDrive;
class CarEngineSound;
class Garagem;
class StreetNavigator;

/// Throttle and foot brake for a drive.
struct Pedals {
  float throttle = 0, brake = 0;
};

/// The sensors' angles in whole degrees, in their order: ahead, a third of the way out on the right, fully out on the
/// right, fully out on the left, a third out on the left.
std::array<int, 5> sensor_angles(float outer_degrees);
/// What one counted sensor hit adds to the steering correction: near obstacles on one side push to the other.
float sensor_push(int angle_degrees, float hit_distance, float ray_length);
/// Pedals following a player on foot: full throttle until the braking zone, which grows with the speed, then braking
/// harder the closer the car gets. Not yet clamped to 0..1.
Pedals follow_pedals(float distance, float kmh, float stop_distance, float top_kmh, float steering);
/// Steering toward a desired velocity given in the car's frame: in proportion to its sideways part, at full lock
/// when it points behind the car.
float steering_towards(const engine::Vec3& local);
/// Pedals ramming a player at the wheel: full throttle up to 90 % of the top speed.
Pedals chase_pedals(float kmh, float top_kmh, float steering);

/// On each pooled police car.
class NavCarAiControl final : public engine::Component {
 public:
  enum class NavigationMode { ChaseTarget = 0, FollowTarget = 1 };

  static constexpr float kDropDistance = 10;  ///< Metres: nearer than this to a player on foot, an officer gets out.
  static constexpr float kDropBelowKmh = 15;  ///< The car must be slower than this.
  static constexpr float kStuckBelowKmh = 5;  ///< Slower than this, and hardly moving forward, counts as stuck.
  static constexpr float kStuckReverseSeconds = 2;
  static constexpr float kStuckEndSeconds = 4;
  static constexpr float kUnstuckKmh = 20;
  /// Metres above the car's root (which stands on the ground) at which the sensors look, clear of kerbs.
  static constexpr float kSensorHeight = 0.6f;

  engine::Ref<CarDrive> controller;
  engine::Ref<CarEngineSound> audioCar;
  engine::Ref<engine::Rigidbody> m_Rigidbody;
  engine::Ref<Garagem> garagem;
  float maximumSpeed = 0;  ///< Km/h.
  engine::Ref<StreetNavigator> navigator;
  engine::Ref<engine::Object> targetChase;
  engine::Ref<ActionCarCore> m_TargetCar;
  NavigationMode navigationMode = NavigationMode::ChaseTarget;
  float raycastLength = 3;  ///< Metres.
  float raycastAngle = 30;  ///< Degrees.
  uint32_t obstacleLayers = engine::kAllLayers;
  bool useRaycasts = true;
  float rayInput = 0;
  bool raycasting = false;
  bool ignoreWaypointNow = false;
  float navigatorInput = 0;
  float steerInput = 0, throttleInput = 0, brakeInput = 0;
  float distanceToTarget = 0;  ///< Metres.
  int stopFollowDistance = 5;  ///< Metres.
  bool smoothedSteer = true;
  float resetTime = 0;  ///< Seconds.
  bool reversingNow = false;
  bool m_Driving = false;
  engine::Ref<engine::Object> positionCop;  ///< Where the officer gets out and back in.
  std::string Cop;                          ///< The officer's template.
  engine::Ref<engine::Object> driver;       ///< The officer let out and still out.
  bool Invisivel = false;
  bool Destruir = false;

  /// Engine on and driving; called when the car goes out and when its officer is back in.
  void Ligar();
  /// Engine off, standing.
  void Desligar();
  /// The pool puts this car away.
  void Guardar();
  /// The officer let out has died: the car goes away as soon as nobody sees it.
  void GuardarDelay();
  void Stop();

 private:
  void on_load() override;
  void on_enable() override;
  void on_disable() override;
  void on_start() override;
  void on_frame() override;
  void on_physics_step() override;

  void find_pool();
  bool player_seated() const;
  /// The hit is the player, a part of the player, or the vehicle the player sits in.
  bool is_target(const engine::RaycastHit& hit) const;
  void follow_visibility();
  void sensors();
  void navigation();
  void check_stuck();
  void feed_drive();
  void drop_officer();
  float front_axle() const;
};

}  // namespace game
