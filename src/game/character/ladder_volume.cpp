#include "game/character/ladder_volume.h"

#include "engine/core/log.h"
#include "engine/scene/object.h"
#include "engine/scene/world.h"
#include "game/character/on_foot_control.h"

namespace game {

void LadderVolume::on_trigger_enter(engine::Collider& other) {
  if (JogadorAqui) return;
  engine::Object& who = other.object();
  auto* controller = &who == player() ? who.get<OnFootControl>() : nullptr;
  if (controller && controller->Ladder) {
    controller->Ladder = false;
    controller->LadderStart = FromTop ? 0 : 1;
    controller->LadderHandPos = HandPos.get();
    controller->LadderFootPos = FromTop ? nullptr : FootPos.get();
    engine::log_info("Desativou");
  } else if (controller && (!controller->anim || controller->anim->get_float("BZWep") == 0)) {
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
  if (&other.object() == player()) JogadorAqui = false;
}

engine::Object* LaddeTriggers::player() const { return engine::world().find_with_tag("Player"); }

}  // namespace game
