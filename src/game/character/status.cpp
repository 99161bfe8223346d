/*
 * Hunger and thirst fall in each frame, and an empty need passes damage on to the health component
 * on the same object. A stand's trigger hands its articles to the shared window, which keeps its
 * own copy, fills its rows from it and later sells by position in that copy. A purchase raises the
 * need through the same capped calls and charges the global purse. The survival setting is read at
 * start by the needs and by the stands.
 */
#include "game/character/status.h"

#include <algorithm>

#include "engine/core/time.h"
#include "engine/physics/collider.h"
#include "engine/scene/scene_manager.h"
#include "engine/storage/settings.h"
#include "game/character/health.h"
#include "game/shell/global_objects.h"
#include "game/shell/saved_keys.h"

namespace game {

namespace {
constexpr const char* kCreativeScene = "MODO CRIATIVO";
constexpr float kResetBelow = 60;
constexpr float kResetTo = 80;
}  // namespace

bool Status::survival_on() {
  // A setting that was never saved counts as on.
  if (engine::settings().get_int(keys::kSobrevivencia, 1) == 0) return false;
  engine::Scene* scene = engine::scenes().active_scene();
  return !(scene && scene->name() == kCreativeScene);
}

void Status::Eat(float amount) { hungry = std::min(hungry + amount, kFull); }

void Status::Drink(float amount) { thirst = std::min(thirst + amount, kFull); }

void Status::ResetStatus() {
  // For example, 59 becomes 80 while 60 stays 60.
  if (hungry < kResetBelow) hungry = kResetTo;
  if (thirst < kResetBelow) thirst = kResetTo;
}

void Status::on_start() {
  if (!survival_on()) set_enabled(false);
  healthScript = object().get<HealthCore>();
}

void Status::fall(float& need, float decrease) {
  if (need > 0) {
    // Clamped so that a long frame can't leave a negative need; the drain begins on the next
    // frame.
    need = std::max(need - decrease * engine::time().delta, 0.0f);
  } else {
    need = 0;
    if (healthScript) healthScript->TakeDamageStatus(kEmptyDrain);
  }
}

void Status::on_frame() {
  fall(hungry, hungryDecrease);
  fall(thirst, thirstDecrease);
}

void StatusStoreUI::on_start() {
  if (engine::settings().get_int(keys::kSobrevivencia, 1) == 0) object().set_active(false);
}

void StatusStoreUI::OpenInterface(const std::vector<Item>& items, const std::string& storeName) {
  if (!statusPlayer && GlobalObjects::instance && GlobalObjects::instance->player)
    statusPlayer = GlobalObjects::instance->player->get<Status>();
  currentItens = items;
  if (title) title->set(storeName);
  // Rows filled for a longer list must not stay visible under a shorter one.
  for (Row& row : itens)
    if (row.object) row.object->set_active(false);
  // Row i shows article i, the position Buy expects; articles beyond the last row aren't shown.
  for (size_t i = 0; i < items.size() && i < itens.size(); ++i) {
    Row& row = itens[i];
    if (row.name) row.name->set(items[i].name);
    if (row.price) row.price->set(std::to_string(items[i].price));
    if (row.icon) row.icon->sprite = items[i].icon;
    if (row.object) row.object->set_active(true);
  }
  if (canvas) canvas->set_active(true);
}

void StatusStoreUI::Buy(int id) {
  // Until a shop has been opened the list is empty, so every id returns here.
  if (id < 0 || id >= static_cast<int>(currentItens.size())) return;
  const Item& item = currentItens[id];
  if (statusPlayer) {
    if (item.type == Item::Type::food)
      statusPlayer->Eat(static_cast<float>(item.amount));
    else
      statusPlayer->Drink(static_cast<float>(item.amount));
  }
  if (GlobalObjects::instance) GlobalObjects::instance->Purchase(item.price);
}

void StatusStore::on_start() {
  if (engine::settings().get_int(keys::kSobrevivencia, 1) == 0) object().set_active(false);
}

void StatusStore::on_trigger_enter(engine::Collider& other) {
  if (other.object().compare_tag("Player") && storeUI) storeUI->OpenInterface(itens, storeName);
}

}  // namespace game
