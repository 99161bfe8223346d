/*
 * Turns the player's entry into a ladder end into a mount or a dismount by writing the Ladder
 * fields of OnFootControl. The Ladder flag on the controller decides which: if it is already set,
 * the player has come from the other end.
 */
#include "game/character/ladder_volume.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/on_foot_control.h"

namespace game {

namespace {

/// A collider on one of the player's own parts (a hit box, a limb), which stands for no one.
bool part_of_player(const engine::Object& who, const engine::Object* player) {
  // The player's own root object is not a part, and with no player nothing is.
  return player && &who != player && who.is_child_of(*player);
}

}  // namespace

void LadderVolume::on_trigger_enter(engine::Collider& other) {
  if (JogadorAqui) return;
  engine::Object& who = other.object();
  if (part_of_player(who, player())) return;
  auto* controller = &who == player() ? who.get<OnFootControl>() : nullptr;
  if (controller && controller->Ladder) {
    controller->Ladder = false;
    // Leaving at the top gives 0 and at the bottom 1, the reverse of mounting, where the bottom
    // gives 0 and the top 1.
    controller->LadderStart = FromTop ? 0 : 1;
    controller->LadderHandPos = HandPos.get();
    controller->LadderFootPos = FromTop ? nullptr : FootPos.get();
    engine::log_info("Desativou");
  } else if (controller && (!controller->anim || controller->anim->get_float("BZWep") == 0)) {
    // Mounting needs "BZWep" to be 0, unless there is no animator to ask. The foot position is
    // passed on only at the top here, and only at the bottom when dismounting.
    controller->LadderPos = LadderPos.get();
    controller->LadderHandPos = HandPos.get();
    controller->LadderFootPos = FromTop ? FootPos.get() : nullptr;
    controller->LadderStart = FromTop ? 1 : 0;
    controller->Ladder = true;
    engine::log_info("Ativou");
  }
  JogadorAqui = true;
}

void LadderVolume::on_trigger_exit(engine::Collider& other) {
  // A limb leaving the volume does not free it; only the avatar itself does.
  if (&other.object() == player()) JogadorAqui = false;
}

engine::Object* LaddeTriggers::player() const { return engine::world().find_with_tag("Player"); }

}  // namespace game
