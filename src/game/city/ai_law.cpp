/*
 * Each frame turns the wanted level into the officer's orders: a level other than 0 makes the
 * player the brain's target, and 0 drops that target again. The hub found at start supplies both
 * the level and the player. A missing player is looked up again on later frames, while the level's
 * source is fetched here only at start.
 */
#include "game/city/ai_law.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/city/masai_brain.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"

namespace game {

namespace {

// The hub that the display knows, or the scene's own where there is no display.
GlobalObjects* known_hub() {
  if (UIManager::instance && UIManager::instance->globalObjects) return UIManager::instance->globalObjects.get();
  return engine::world().find_first<GlobalObjects>();
}

}  // namespace

void AILaw::on_start() {
  if (GlobalObjects* hub = known_hub()) {
    Global_Script = hub->copManager();
    player = hub->player;
  }
  AI_Brains = object().get<MASAIBrain>();
}

WantedLevelLink* AILaw::wanted() const { return dynamic_cast<WantedLevelLink*>(Global_Script.get()); }

void AILaw::on_frame() {
  WantedLevelLink* level = wanted();
  if (!AI_Brains || !level) return;
  if (!player)
    if (GlobalObjects* hub = known_hub()) player = hub->player;
  const bool chase = level->WantedLevel() != 0;
  if (chase && player) {
    AI_Brains->set_Target(player.get());
  } else if (!chase) {
    let_go();
  }
  if (icon) icon->set_active(chase);
}

void AILaw::let_go() {
  // Goes on only while the brain still targets the player, so the reset runs once when the chase
  // ends, not on every frame at level 0, and another target is left alone.
  if (!player || AI_Brains->Target() != player.get()) return;
  AI_Brains->set_Target(nullptr);
  if (auto* own = object().get<HealthCore>()) own->LastShooter = nullptr;
  if (auto* theirs = player->get<HealthCore>()) theirs->LastShooter = nullptr;
  AI_Brains->Aim = AI_Brains->Attack = false;
  engine::log_info("Resetou");
}

}  // namespace game
