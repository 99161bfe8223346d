/*
 * Draws an amount of cash at start, pays it if the first toucher belongs to the hub's player, and
 * has the cash removed either way.
 */
#include "game/character/action_money_pickup.h"

#include "engine/core/random.h"
#include "engine/physics/collider.h"
#include "engine/scene/world.h"
#include "game/shell/global_objects.h"

namespace game {

void MoneyPickupCore::on_start() { MoneyAmount = engine::random().range(kLeastAmount, kMostAmount + 1); }

void MoneyPickupCore::on_trigger_enter(engine::Collider& other) {
  if (taken_) return;
  taken_ = true;
  HubCore* h = hub();
  // The player's hit boxes and limbs are the player too.
  const engine::Object* toucher = &other.object();
  while (toucher && (!h || toucher != h->player.get())) toucher = toucher->parent();
  // Without a hub the walk runs up to null, so a non-null toucher also proves h is set.
  if (toucher) h->AddMoney(MoneyAmount);
  engine::Object* cash = object().parent();
  take_away(cash ? *cash : object());
}

void Action_MoneyPickup::on_start() {
  // The base draws the amount; without this call it would stay 0.
  MoneyPickupCore::on_start();
  if (engine::Object* manager = engine::world().find_with_tag("GlobalManager"))
    Global_Script = manager->get<GlobalObjects>();
}

void Action_MoneyPickup::take_away(engine::Object& cash) { engine::world().destroy(cash); }

}  // namespace game
