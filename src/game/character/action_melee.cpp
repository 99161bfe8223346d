/*
 * Answers the punch clip's animation event with one forward ray from the controller's probe, and
 * passes damage and a reaction to the health found on whatever it meets.
 */
#include "game/character/action_melee.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/character/health.h"
#include "game/character/on_foot_control.h"

namespace game {

void ActionMeleeCore::on_start() { CTRL_Script = get<OnFootControl>(); }

void ActionMeleeCore::on_animation_event(const std::string& name, float, int, const std::string&) {
  if (name == "DetectMeleeDamage") DetectMeleeDamage();
}

bool ActionMeleeCore::DetectMeleeDamage() {
  if (!CTRL_Script || !CTRL_Script->ParkourDetector) return false;
  engine::Object& probe = *CTRL_Script->ParkourDetector;
  DamageRay = {probe.position(), engine::normalized(probe.forward())};
  // Cleared first, so a miss can't leave the collider of an earlier blow behind.
  DamageHit = {};
  if (!engine::Physics::raycast(DamageRay.origin, DamageRay.direction, DamageHit, CTRL_Script->prkrdtector))
    return false;
  HealthCore* health = health_of(DamageHit.object());
  if (!health) return false;
  health->Takedamage(kDamage, &object());
  health->ReactDamage();
  engine::log_info("Hit Melee");
  return true;
}

// Only a Health counts; any other HealthCore on the struck object gives null and takes no damage.
HealthCore* Action_Melee::health_of(engine::Object& struck) const { return struck.get<Health>(); }

}  // namespace game
