#pragma once
// The one brain of every body on foot in a town: passers-by, armed people, street vendors and police officers. Each
// frame it chooses between walking its route, wandering, fleeing, chasing and shooting a target, standing at a job
// and walking back into the police car that dropped it; it drives the body's navigation agent, animator and gun.

#include <string>

#include "engine/animation/animator.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/physics/physics.h"
#include "engine/scene/component.h"
#include "game/character/health.h"
#include "game/weapons/combat_links.h"
#include "game/weapons/shot.h"

namespace engine {
class NavMeshAgent;
}

namespace game {

class GlobalObjects;
class GunCore;
class IAAgentWaypointer;

/// Only a `Policial` chases its target.
enum class MindState { Normal, Policial };
enum class MoveState { Idle, Walking, Running };
/// The animator float "Gender" is 1 for `Female`.
enum class GenderV { Male, Female };
/// A `Vender` stands at its stall (animator "JobID" 1).
enum class Job { None, Vender };

/// The police car that dropped an officer, as the officer's brain and its death call it. The car's driver speaks it.
class OfficerCar {
 public:
  virtual ~OfficerCar() = default;
  /// The officer is back in: the engine starts and the car drives on.
  virtual void Ligar() = 0;
  /// The officer died: the car goes back to the garage once nobody sees it.
  virtual void GuardarDelay() = 0;
};

/// The brain of a body on foot; see the file's comment. Defaults are those of a new brain; templates set the rest.
class MASAIBrain final : public engine::Component,
                         public Shot,
                         public ShotWitness,
                         public GunHolderBrain,
                         public BodyLife {
 public:
  static constexpr float kAimTurnRate = 5;           ///< The turn toward a close target, share per second.
  static constexpr float kAutoAimReachSquared = 25;  ///< The player within 5 m is auto-aimed at this body.
  static constexpr float kSeatDamageShare = 0.5f;    ///< Of the gun's damage, to the user of a struck vehicle.
  static constexpr float kCarReachSquared = 2;       ///< An officer this close to its car gets in.
  static constexpr int kLauncherSlot = 6;

  engine::Ref<engine::Animator> anim;
  engine::AnimatorStateInfo stateInfo;  ///< The last state read: layer 0 by the speed step, 1 by the fire test.
  engine::Ref<HealthCore> Health_Script;
  engine::Ref<engine::Object> WayPoint;   ///< The route point to walk to; written by the route follower.
  engine::Ref<HealthCore> VidaTarget;     ///< The target's health, or none.
  engine::Ref<engine::Object> CarTarget;  ///< Beside the police car, to walk back to; written by the car.
  GenderV Gender = GenderV::Male;
  MindState AIType = MindState::Normal;
  Job AIJob = Job::None;
  MoveState AIMovementState = MoveState::Idle;
  engine::Ref<GlobalObjects> Global_Script;
  float wanderRadius = 10;    ///< Metres.
  float wanderTimer = 5;      ///< Seconds between wander points.
  float ShootFromRange = 10;  ///< Times KeepDistance squared: the range of the aim.
  float moveSpeed = 1.35f;    ///< Metres per second while walking.
  float RunSpeed = 3.2f;      ///< Metres per second while running.
  float KeepDistance = 2;     ///< Metres: the base of every chase and shooting range.
  bool inJob = false;
  int JobID = 0;
  engine::Ref<engine::Object> Gun;  ///< The gun held; none for an unarmed body.
  engine::Ref<GunCore> armaAtual;
  engine::Ref<engine::Object> HandPosition;  ///< Where the gun is held.
  bool hasRifle = false;
  bool walking = false, running = false;
  bool Aim = false, Attack = false;
  engine::Ref<engine::NavMeshAgent> agent;
  float timer = 0;  ///< Seconds since the last wander point.
  engine::Vec3 newPos{0};
  engine::Ref<IAAgentWaypointer> rotas;
  /// Seconds; a gun is ready once the game time has passed its nextFire, so the gun's own fireRate paces the shots
  /// and this setting only tells the templates' cadence apart.
  float FiringRate = 0.7f;
  uint32_t CastLayer = engine::kAllLayers;
  float AudioVolume = 1;
  float damage = 0;                       ///< Of the last hit dealt.
  std::string ExplosionEffect;            ///< Template spawned where a launcher's shot lands.
  engine::Ref<engine::Component> carCop;  ///< The police car that dropped this officer; speaks OfficerCar.
  bool ForcarCorrida = false;             ///< Forced flight: shots landed nearby.

  /// The current target, or none.
  engine::Object* Target() const { return targetTransform.get(); }
  /// Sets the target, and its health when it has one.
  void set_Target(engine::Object* value);

  /// The body is an officer (it carries AILaw).
  bool police() const override;
  void flee() override { ForcarCorrida = true; }
  engine::Object* target() const override { return Target(); }
  void revived() override;
  void died_for_good() override;

 protected:
  engine::Object& shooter() const override { return object(); }
  uint32_t cast_layers() const override { return CastLayer; }
  std::string explosion_template() const override { return ExplosionEffect; }
  void struck(const engine::RaycastHit& hit, GunCore& gun) override;
  void hit_body(HealthCore& victim, const engine::RaycastHit& hit, GunCore& gun) override;

 private:
  void on_start() override;
  void on_frame() override;

  void Decision();
  bool decide_shooting();
  void aim_at_target();
  bool decide_job();
  void decide_with_target();
  void decide_without_target();
  void SpeedStep();
  void AnimatorStep();
  void GunStep();
  void FireTest(const char* state);
  void fire_once(GunCore& gun);
  void AutoAim();
  void Wander(bool run);
  /// Gives the agent a destination after the off-mesh guard.
  void go_to(const engine::Vec3& point, float stopping_distance);
  void off_mesh_guard();
  float distance_squared(const engine::Vec3& p) const;
  /// The target's health when the target is still there; a target gone is dropped.
  HealthCore* target_health();

  engine::Ref<engine::Object> targetTransform;
  bool had_target_health_ = false;  // the target had a health when it was set
};

/// A random point within `radius` of `origin`, snapped to the nearest surface position within `radius`; false when
/// there is no surface that near.
bool random_nav_point(const engine::Vec3& origin, float radius, engine::Vec3& out);

}  // namespace game
