/*
 * Runs a body on foot once per frame. Decision chooses the target, the agent's destination, the
 * movement state and the aim flags; SpeedStep turns the state into a speed, AnimatorStep passes
 * the results to the animator, and GunStep fires. The order matters, as later steps read what
 * earlier ones wrote in the same frame. Speed and shots also wait for the animator to reach the
 * matching state, so a decision shows its effect only once the animation has followed.
 */
#include "game/city/masai_brain.h"

#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/character/on_foot_control.h"
#include "game/city/ai_law.h"
#include "game/city/ia_agent_waypointer.h"
#include "game/shell/global_objects.h"
#include "game/vehicle/bike_control.h"
#include "game/vehicle/door_interaction.h"
#include "game/vehicle/vehicle_control.h"
#include "game/weapons/weapon_info.h"

namespace game {

namespace {

constexpr int kBaseLayer = 0;
constexpr int kFireLayer = 1;
// Squared, so two points are the same when less than 0.00001 m apart.
constexpr float kSameSpotSquared = 1e-10f;  ///< Vector equality.
/// Square metres: a wander point this near counts as reached. The agent stops within a few centimetres of its
/// point, and a body that waited for exact equality would walk on the spot until its next point.
constexpr float kWanderReachedSquared = 0.01f;
// These factors act on squares, so the distance grows by their square root: with a KeepDistance of
// 5, 250 is about 15.8 m, and the factor 3 below gives about 8.7 m.
constexpr float kNoShotRangeFactor = 10;  ///< Times KeepDistance squared, for a target without health.
constexpr float kTurnRangeFactor = 3;     ///< Times KeepDistance squared: close enough to turn toward the target.

bool same_spot(const engine::Vec3& a, const engine::Vec3& b) {
  engine::Vec3 d = a - b;
  return engine::dot(d, d) < kSameSpotSquared;
}

}  // namespace

// The guess lies within the radius and the surface may be a further radius away, so a point can be
// up to twice the radius from the origin. On failure out is left untouched.
bool random_nav_point(const engine::Vec3& origin, float radius, engine::Vec3& out) {
  engine::Vec3 guess = origin + engine::random().inside_unit_sphere() * radius;
  engine::NavMeshHit hit;
  if (!engine::NavMesh::sample_position(guess, radius, engine::kNavAllAreas, hit)) return false;
  out = hit.position;
  return true;
}

// Targets must be changed through here, so that the cached health and the flag match. The flag
// tells a target that never had a health from one whose health has since gone.
void MASAIBrain::set_Target(engine::Object* value) {
  targetTransform = value;
  VidaTarget = value ? value->get<HealthCore>() : nullptr;
  had_target_health_ = static_cast<bool>(VidaTarget);
}

bool MASAIBrain::police() const { return object().get<AILaw>() != nullptr; }

void MASAIBrain::revived() {
  ForcarCorrida = false;
  if (rotas) rotas->ChangeSameRoute();
}

void MASAIBrain::died_for_good() {
  // With no car the cast gives null as well, and nothing is done.
  if (auto* car = dynamic_cast<OfficerCar*>(carCop.get())) car->GuardarDelay();
}

void MASAIBrain::on_start() {
  agent = object().get<engine::NavMeshAgent>();
  // Starts full, so the first call of Wander picks a point at once.
  timer = wanderTimer;
  if (Gun) {
    armaAtual = Gun->get<GunCore>();
    if (armaAtual) armaAtual->GunUser = &object();
  }
  if (engine::Object* hub = engine::world().find_with_tag("GlobalManager")) Global_Script = hub->get<GlobalObjects>();
  Health_Script = object().get<HealthCore>();
  rotas = object().get<IAAgentWaypointer>();
  if (!anim) anim = object().get<engine::Animator>();
}

void MASAIBrain::on_frame() {
  Decision();
  SpeedStep();
  AnimatorStep();
  if (CarTarget) {
    // Someone after a car does not shoot, and GunStep is left out altogether.
    Aim = Attack = false;
  } else {
    GunStep();
  }
  AutoAim();
}

float MASAIBrain::distance_squared(const engine::Vec3& p) const {
  engine::Vec3 d = object().position() - p;
  return engine::dot(d, d);
}

HealthCore* MASAIBrain::target_health() {
  // A target that had a health and lost it (the body was removed) is let go.
  if (had_target_health_ && !VidaTarget) set_Target(nullptr);
  return VidaTarget.get();
}

// ---- 1. the decision ----

void MASAIBrain::Decision() {
  // A dead body decides nothing; SpeedStep brings its speed to zero.
  if (!Health_Script || !Health_Script->alive) return;
  // Set again each frame, so the car wins over any target chosen otherwise.
  if (CarTarget) set_Target(CarTarget.get());
  // An officer who has reached the car target starts his own car, and the body on foot leaves the
  // scene.
  if (CarTarget && police() && carCop && distance_squared(CarTarget->position()) < kCarReachSquared) {
    if (auto* car = dynamic_cast<OfficerCar*>(carCop.get())) car->Ligar();
    engine::world().destroy(object());
    return;
  }
  if (Target() && !CarTarget) decide_shooting();
  if (!agent || !agent->enabled()) {
    Aim = Attack = false;
    return;
  }
  // The order is the precedence: a job, then a forced run, then the target, and last the route or
  // wandering.
  if (decide_job()) return;
  if (ForcarCorrida) {
    Wander(true);
    return;
  }
  inJob = false;
  JobID = 0;
  if (Target()) {
    decide_with_target();
  } else {
    decide_without_target();
  }
}

bool MASAIBrain::decide_shooting() {
  const float d2 = distance_squared(Target()->position());
  const float keep2 = KeepDistance * KeepDistance;
  if (HealthCore* life = target_health()) {
    // A dead target is let go. ShootFromRange multiplies the square: with KeepDistance 5 and a
    // factor of 4, shooting starts within 10 m.
    if (!life->alive) {
      set_Target(nullptr);
      Aim = Attack = false;
    } else if (d2 < keep2 * ShootFromRange && Gun) {
      aim_at_target();
    } else {
      Aim = Attack = false;
    }
  } else if (Target() && d2 < keep2 * kNoShotRangeFactor && Gun) {
    aim_at_target();
  }
  return Aim;
}

void MASAIBrain::aim_at_target() {
  Aim = Attack = true;
  // Beyond this range the body still aims but does not turn.
  if (distance_squared(Target()->position()) >= KeepDistance * KeepDistance * kTurnRangeFactor) return;
  engine::Vec3 to = Target()->position() - object().position();
  engine::Quat look = engine::look_rotation(engine::normalized(to));
  // Without x and z only the turn about the vertical is left, so the body stays upright when the
  // target is higher or lower.
  look.x = look.z = 0;  // the yaw part only
  look = glm::normalize(look);
  // Clamped because glm::lerp needs a factor from 0 to 1; a long frame then turns all the way and
  // no further.
  float t = engine::clamp01(kAimTurnRate * engine::time().delta);
  object().set_rotation(glm::normalize(glm::lerp(object().rotation(), look, t)));
}

bool MASAIBrain::decide_job() {
  if (AIJob == Job::None) return false;
  inJob = true;
  if (AIJob == Job::Vender) JobID = 1;
  // Being shot ends the job, though this frame still counts as work; the next decision goes on to
  // the other cases.
  if (Health_Script->LastShooter) {
    AIJob = Job::None;
    agent->set_enabled(true);
  }
  return true;
}

void MASAIBrain::decide_with_target() {
  HealthCore* life = target_health();
  // Tested again because target_health may just have let the target go.
  if (!Target()) return;
  if (life && !life->alive) {
    Wander(false);
    set_Target(nullptr);
    return;
  }
  const float d2 = distance_squared(Target()->position());
  // A target without health is simply run to, with no distance kept.
  if (!life) {
    go_to(Target()->position(), 0);
    AIMovementState = MoveState::Running;
    return;
  }
  if (AIType != MindState::Policial) return;
  go_to(Target()->position(), 1);
  // With KeepDistance 5, an armed officer runs until about 8.7 m away and an unarmed one until 5
  // m.
  const float keep2 = KeepDistance * KeepDistance;
  if (d2 < KeepDistance)
    AIMovementState = MoveState::Idle;
  else if (d2 < keep2 * (Gun ? 3.0f : 1.0f))
    AIMovementState = MoveState::Walking;
  else
    AIMovementState = MoveState::Running;
}

void MASAIBrain::decide_without_target() {
  engine::Object* shooter = Health_Script->LastShooter.get();
  // A shooter without hit points cannot be fought or fled from for long: it is forgotten.
  if (shooter && !shooter->get<HealthCore>()) {
    Health_Script->LastShooter = nullptr;
    shooter = nullptr;
  }
  if (WayPoint && !shooter) {
    go_to(WayPoint->position(), 0);
    AIMovementState = distance_squared(WayPoint->position()) < KeepDistance ? MoveState::Idle : MoveState::Walking;
  } else if (WayPoint && Gun) {
    // An armed body leaves its route for the shooter, who becomes the target that later frames
    // deal with first.
    WayPoint = nullptr;
    set_Target(shooter);
  } else if (!WayPoint && !shooter) {
    Wander(false);
  } else if (!WayPoint && Gun) {
    set_Target(shooter);
  } else if (shooter->get<HealthCore>()->alive) {
    // The shooter cannot be null here, since both cases without one are taken above, and one
    // without health was already forgotten. An unarmed body runs while the shooter lives.
    Wander(true);
  } else {
    Health_Script->LastShooter = nullptr;
  }
}

// ---- wandering and destinations ----

void MASAIBrain::Wander(bool run) {
  timer += engine::time().delta;
  if (timer >= wanderTimer) {
    // Comes before the point is drawn: the guard may move the body, and the point must lie round
    // its new place.
    off_mesh_guard();
    // With no surface in reach the body stays where it is.
    if (!random_nav_point(object().position(), wanderRadius, newPos)) newPos = object().position();
    if (agent) agent->set_destination(newPos);
    timer = 0;
  }
  if (distance_squared(newPos) < kWanderReachedSquared)
    AIMovementState = MoveState::Idle;
  else
    AIMovementState = run ? MoveState::Running : MoveState::Walking;
}

void MASAIBrain::off_mesh_guard() {
  if (!agent || agent->is_on_nav_mesh()) return;
  if (rotas) rotas->TpEmergencia();
  engine::log_info("{} estava fora do NavMesh!", object().name);
}

// Uses the agent untested; Decision has already returned when the agent is missing or off.
void MASAIBrain::go_to(const engine::Vec3& point, float stopping_distance) {
  off_mesh_guard();
  agent->stopping_distance = stopping_distance;
  // The same destination again would only plan the same path again.
  if (!agent->has_path() || !same_spot(agent->destination(), point)) agent->set_destination(point);
}

// ---- 2. speed and 3. animator ----

void MASAIBrain::SpeedStep() {
  if (!agent) return;
  const bool alive = Health_Script && Health_Script->alive;
  walking = running = false;
  if (!alive || AIMovementState == MoveState::Idle) {
    agent->speed = 0;
    return;
  }
  if (anim) stateInfo = anim->get_current_state_info(kBaseLayer);
  if (AIMovementState == MoveState::Walking) {
    walking = true;
    // The agent stands still until the animator is really in the walk state, so the body does not
    // slide while the animation changes; running works the same way.
    agent->speed = stateInfo.is_name("Walk") ? moveSpeed : 0;
  } else {
    running = true;
    agent->speed = stateInfo.is_name("Run") ? RunSpeed : 0;
  }
}

void MASAIBrain::AnimatorStep() {
  if (!anim) return;
  anim->set_float("Speed", agent ? agent->speed : 0);
  anim->set_bool("Walk", walking);
  anim->set_bool("Run", running);
  anim->set_bool("Aim", Aim);
  anim->set_bool("Fire", Attack);
  anim->set_bool("hasRifle", hasRifle);
  anim->set_bool("InJob", inJob);
  anim->set_float("JobID", static_cast<float>(JobID));
  anim->set_float("Gender", Gender == GenderV::Female ? 1.0f : 0.0f);
}

// ---- 4. the gun ----

void MASAIBrain::GunStep() {
  if (!Health_Script || !Health_Script->alive || !Gun || !armaAtual) return;
  const int slot = armaAtual->SlotID;
  // Slots 2, 4 and up are held as rifles, 3 and those below 2 as pistols.
  hasRifle = slot == 2 || slot > 3;
  FireTest(hasRifle ? "Shoot Rifle" : "Shoot Pistol");
  if (!HandPosition) return;
  engine::Object& gun = *Gun;
  // The parent is compared first so that the gun is attached only when it is not yet in the hand.
  if (gun.parent() != HandPosition.get()) gun.set_parent(HandPosition.get(), false);
  if (!same_spot(gun.position(), HandPosition->position())) {
    gun.set_rotation(HandPosition->rotation());
    gun.set_position(HandPosition->position());
  }
}

void MASAIBrain::FireTest(const char* state) {
  if (!anim) return;
  GunCore& gun = *armaAtual;
  stateInfo = anim->get_current_state_info(kFireLayer);
  const float now = static_cast<float>(engine::time().now);
  // Eases the recoil toward zero. The smoothing speed is kept in the gun, so the motion runs on
  // smoothly from frame to frame.
  auto recover = [&gun] {
    gun.currentRecoilZPos = engine::smooth_damp(gun.currentRecoilZPos, 0, gun.currentRecoilZPosV, gun.recoilRecoverTime,
                                                engine::time().delta);
  };
  if (!stateInfo.is_name(state)) {
    // Outside the shooting state the gun's rotation offsets start again from zero.
    gun.XRotation = gun.YRotation = 0;
  } else if (now > gun.nextFire) {
    const bool loaded = gun.AmmoLeft >= 1;
    if (loaded) {
      fire_once(gun);
    } else {
      recover();
    }
    gun.after_pull(now, loaded, object().position(), AudioVolume);
  }
  recover();
}

void MASAIBrain::fire_once(GunCore& gun) {
  firing(gun, gun.SlotID);
  // Each shot adds its kick to whatever has not yet eased away, so quick fire builds up.
  gun.currentRecoilZPos -= gun.recoilAmount;
  gun.BulletSpray();
}

void MASAIBrain::struck(const engine::RaycastHit& hit, GunCore& gun) {
  // The rigidbody's object is preferred, so a hit on one part of a vehicle is searched from the
  // whole vehicle.
  engine::Object& struck = hit.rigidbody ? hit.rigidbody->object() : hit.collider->object();
  if (!struck.get_in_children<PDV::VehicleControl>() && !struck.get_in_children<BikeControl>() &&
      !struck.get_in_children<DoorInteractionCore>())
    return;
  for (DoorInteractionCore* seat : struck.get_all_in_children<DoorInteractionCore>()) {
    // Empty seats and dead occupants are passed over; the first living occupant takes the damage
    // and ends the search.
    if (!seat->User) continue;
    auto* user = seat->User->get<HealthCore>();
    if (!user || !user->alive) continue;
    damage = gun.Damage * kSeatDamageShare;
    user->Takedamage(damage, &object());
    return;
  }
}

void MASAIBrain::hit_body(HealthCore& victim, const engine::RaycastHit&, GunCore& gun) {
  // The shooter's own body takes no harm from its shots.
  if (&victim.object() == &object() || !victim.alive) return;
  damage = gun.Damage * kSeatDamageShare;
  victim.Takedamage(damage, &object());
}

// ---- 5. automatic aim ----

void MASAIBrain::AutoAim() {
  if (!Global_Script || !Global_Script->player) return;
  engine::Object& player = *Global_Script->player;
  auto* control = player.get<OnFootControl>();
  if (!control) return;
  if (distance_squared(player.position()) < kAutoAimReachSquared) {
    // When several bodies are in reach, the last to run takes the place.
    control->AutoTarget = &object();
  } else if (control->AutoTarget.get() == &object()) {
    // Only its own entry is cleared, so a body out of reach does not undo another's.
    control->AutoTarget = nullptr;
  }
}

}  // namespace game
