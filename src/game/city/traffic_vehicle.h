#pragma once
// A traffic car: driven along the waypoints by moving its kinematic body, not by the wheels. It slows to a stop for
// anything its sensors see in front (a car, a person, the player, a red light), waits its turn at crossings, hoots
// now and then while it stands, tumbles as a physical body for a while after a crash, and is removed once the player
// is far away and does not see it. A carjacker who pulls out its driver gets an ordinary car.

#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class AudioSource;
class BoxCollider;
class Collider;
class Object;
class Rigidbody;
struct Collision;
}  // namespace engine

namespace game {

class DoorInteractionCore;
class TrafficDriver;
class AIWaypoint;
class TrafficJunction;
class VeiculoUtilsCore;

/// The sensors' reach, metres, for a cruising speed value: 4 below 50, 5 from 50.
int sensor_length(int max_velocity);
/// The turning rate for a cruising speed value.
float rotation_damping(int max_velocity);

/// Drives one traffic car.
class AIVehicle final : public engine::Component {
 public:
  /// Seconds a crashed car stays a physical body.
  static constexpr float kBrokenSeconds = 7;
  /// Degrees that the two angled sensors turn off the car's forward.
  static constexpr float kSensorAngle = 22;
  /// Seconds between the distance and horn checks.
  static constexpr float kCheckInterval = 5;
  /// A car that has stood this long where nobody sees it is taken away, so that a jam behind something that never
  /// moves clears itself.
  static constexpr float kStuckSeconds = 90;

  engine::Ref<engine::Object> LookAt;  ///< The waypoint driven to.
  int distanceToDestroy = 160;         ///< Metres.
  int maxVelocity = 50;                ///< Cruising speed value; the car moves at velocity ÷ 5 metres a second.
  float velocity = 0;                  ///< Current speed value.
  int nextVelocity = 0;                ///< Speed value aimed at; 0 while blocked.
  engine::Ref<engine::Object> player;
  bool failed = false;  ///< Crashed: a physical body until it drives on.
  float rotationDamping = 0;
  float length = 4;                                 ///< Metres: the sensors' reach.
  engine::Ref<engine::Object> sensorStartPosition;  ///< The sensors' origin, at the car's front.
  engine::Ref<engine::AudioSource> hornSound;
  std::vector<engine::Ref<engine::Object>> wheels;  ///< The wheel meshes, turned about their x axes.
  bool currentColliders = false;                    ///< The player is inside the car's trigger volume.
  float XRay = 0;                                   ///< Metres: the side sensors' offset.

  engine::Ref<engine::BoxCollider> body;         ///< The box the side sensors' offset is taken from.
  engine::Ref<engine::AudioSource> engineSound;  ///< The engine's loop, playing while the car drives.
  engine::Ref<DoorInteractionCore> door;         ///< The driver's door, which a carjacker opens.
  engine::Ref<TrafficDriver> driver;             ///< The person at the wheel.
  /// The ordinary controller, idle while the traffic drives the car and handed over to a carjacker.
  std::vector<engine::Ref<engine::Component>> handedOver;

  /// Metres a second.
  float speed() const { return velocity / 5; }
  /// Seconds since the car last moved, or 0 while it moves.
  float standing_time() const;
  /// The crossing the car holds, if any.
  TrafficJunction* held_junction() const { return holding_.get(); }
  /// Cars taken away after standing kStuckSeconds unseen, since the program started.
  static int stuck_removals();

  engine::Routine Broken();

 private:
  void on_start() override;
  void on_frame() override;
  void on_destroy() override;
  void on_collision_enter(const engine::Collision& collision) override;
  void on_trigger_enter(engine::Collider& other) override;
  void on_trigger_exit(engine::Collider& other) override;

  void speed_step(float dt);
  bool sensors_blocked() const;
  /// An angled sensor (`angled`) passes over standing scenery: only what moves, the people and a red light stop it.
  bool sensor_hits(const engine::Vec3& from, const engine::Vec3& direction, bool angled) const;
  bool junction_blocked();
  bool exit_has_room(const AIWaypoint& gate, const TrafficJunction& crossing) const;
  void turn_step(float dt);
  void spin_wheels(float dt);
  void passed_waypoint();
  void engine_step();
  void CheckDistance();
  void carjacked();
  void offer_seat();
  bool is_player(const engine::Collider& other) const;
  bool player_still_beside() const;
  bool goes_first(const engine::Object& other) const;
  engine::Object* find_player();

  engine::Ref<engine::Rigidbody> rb_;
  engine::Ref<VeiculoUtilsCore> utils_;
  engine::Ref<TrafficJunction> holding_;
  mutable engine::Ref<const engine::Object> blocker_;  // what the sensors stopped for, this frame
  double moved_at_ = 0;
  int player_volumes_ = 0;  // the car's volumes (around it, at its door) that the player stands in
};

}  // namespace game
