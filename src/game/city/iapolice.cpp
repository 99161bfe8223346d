/*
 * Drives the officer each frame by the distance to the player: with the default limits it stands
 * and fires under 8 m, walks and fires from 8 m, and runs from 20 m. The bands share the magazine,
 * the shot timer and the reload countdown, so a reload begun in one band carries on in another.
 * Aim runs through the pivot, kept above the officer and turned to a point on the player, and Shot
 * casts its ray along it.
 */
#include "game/city/iapolice.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/navigation/nav_mesh_agent.h"
#include "engine/physics/physics.h"
#include "engine/scene/world.h"
#include "game/character/health.h"

namespace game {

void IAPOLICE::on_start() {
  if (!player)
    if (engine::Object* found = engine::world().find_with_tag("Player")) player = found;
  if (!nav) nav = object().get<engine::NavMeshAgent>();
  if (!anim) anim = object().get<engine::Animator>();
}

void IAPOLICE::on_frame() {
  if (!player) {
    if (engine::Object* found = engine::world().find_with_tag("Player")) player = found;
    if (!player) return;
  }
  const float dt = engine::time().delta;
  if (po && pontodeReferencia) po->look_at(pontodeReferencia->position());
  if (gameobject) gameobject->set_position(object().position() + engine::Vec3(0, kPivotHeight, 0));
  distancia = engine::distance(object().position(), player->position());
  if (pontodeReferencia) pontodeReferencia->set_position(player->position() + engine::Vec3(0, kAimPointHeight, 0));
  // A distance equal to a limit belongs to the farther band. Should the run limit be set below the
  // walk limit, a distance between the two matches no branch.
  const bool beyond_walk = distancia >= DistanciaMaximaAndar, beyond_run = distancia >= DistanciaMaximoCorrer;
  if (beyond_walk && !beyond_run) {
    walk_and_fire(dt);
  } else if (beyond_walk && beyond_run) {
    run_toward();
  } else if (!beyond_walk && !beyond_run) {
    stand_and_fire(dt);
  }
}

void IAPOLICE::walk_and_fire(float dt) {
  if (pente <= 0) {
    look_at_aim();
    reload_step(dt);
    return;
  }
  if (reload) return;
  chase(kWalkSpeed, true, false);
  // The exact comparison works because the timer is set to 0 itself on each reset, not counted
  // down to it. A round is spent here only when the ray struck something.
  if (tempo == 0 && Shot()) pente -= 1;
  tempo += dt;
  if (tempo >= kWalkShotSeconds) tempo = 0;
}

void IAPOLICE::run_toward() {
  if (pente <= 0) {
    reload_step(engine::time().delta);
    return;
  }
  if (!reload) chase(kRunSpeed, false, true);
}

void IAPOLICE::stand_and_fire(float dt) {
  if (nav && nav->enabled()) nav->set_destination(object().position());
  look_at_aim();
  if (gameobject) object().set_euler({0, engine::to_euler(gameobject->rotation()).y, 0});
  // The parent is compared first, so the hips are attached once and not again each frame.
  if (hips && p && hips->parent() != p.get()) hips->set_parent(p.get(), true);
  if (p && po) {
    engine::Vec3 e = engine::to_euler(p->rotation());
    p->set_euler({engine::to_euler(po->rotation()).x, e.y, e.z});
  }
  if (pente <= 0) {
    reload_step(dt);
  } else if (!reload) {
    flags(true, false, false, false, false);
    if (tempo == 0) {
      // Standing fire spends the round before the ray is cast, whether or not it strikes.
      pente -= 1;
      Shot();
    }
  }
  tempo += dt;
  if (tempo >= kStandShotSeconds) tempo = 0;
}

bool IAPOLICE::Shot() {
  // Gives 1, 2 or 3, and 1 and 2 do harm: two of three shots that strike the player count.
  const int c = engine::random().range(1, 4);
  if (!gameobject) return false;
  engine::RaycastHit hit;
  if (!engine::Physics::raycast(gameobject->position(), gameobject->forward(), hit)) return false;
  if (audioEmissor && audioShoot) audioEmissor->play_one_shot(audioShoot);
  engine::Object& struck = hit.object();
  if (c <= 2 && struck.tag() == "Player")
    if (auto* life = struck.get<HealthCore>()) life->health -= kHitPoints;
  return true;
}

void IAPOLICE::chase(float speed, bool walk, bool run) {
  if (nav && nav->enabled()) {
    nav->set_destination(player->position());
    nav->speed = speed;
  }
  look_at_aim();
  flags(false, walk, run, false, false);
}

// Called each frame while the magazine is empty. The refill comes on the call after the countdown
// drops below zero: in frames of 0.1 s, 3.09 reaches -0.01 on the 31st call and the 32nd fills the
// magazine.
void IAPOLICE::reload_step(float dt) {
  flags(false, false, false, false, true);
  if (tempoReload >= 0) {
    tempoReload -= dt;
    reload = true;
  } else {
    reload = false;
    tempoReload = kReloadSeconds;
    pente = kMagazine;
  }
}

void IAPOLICE::flags(bool fire_idle, bool fire_walk, bool run, bool idle, bool reloading) {
  if (!anim) return;
  anim->set_bool("FireIdle", fire_idle);
  anim->set_bool("FireWalk", fire_walk);
  anim->set_bool("Run", run);
  anim->set_bool("Idle", idle);
  anim->set_bool("Reload", reloading);
}

void IAPOLICE::look_at_aim() {
  if (gameobject && pontodeReferencia) gameobject->look_at(pontodeReferencia->position());
}

}  // namespace game
