/*
 * Sells guns at a store and restores them at start. The door trigger opens the store screen for
 * the player; an item there fills an empty slot, adds magazines to the same gun, or asks before
 * replacing another one. A purchase stores the template name under the slot's settings key, and
 * LoadArmasCore reads the same key to instantiate the gun again. Items reach the money and the
 * player through hub(), which the derived class supplies.
 */
#include "game/weapons/gun_store.h"

#include "engine/physics/collider.h"
#include "engine/scene/templates.h"
#include "engine/scene/world.h"
#include "engine/storage/settings.h"
#include "engine/ui/text.h"
#include "game/input/scene_input_manager.h"
#include "game/shell/global_objects.h"
#include "game/shell/ui_manager.h"
#include "game/weapons/weapon_control.h"
#include "game/weapons/weapon_info.h"

namespace game {

namespace {

const engine::Color kCarriedColor{0, 0, 1, 1};
const engine::Color kNameColor{0.25f, 0.25f, 0.25f, 1};
const engine::Color kTooDearColor{1, 0, 0, 1};
const engine::Color kAffordableColor{0, 0, 0, 1};

// Purchases write this key and the loadout reads it, so both must go through here. The index is
// not checked: callers pass a valid slot.
const char* slot_key(int slot) { return kWeaponSlots[slot].field; }

}  // namespace

// ---- the door ----

void ArmStoreTrigger::on_start() { GameMan = engine::world().find_first<GlobalObjects>(); }

void ArmStoreTrigger::on_trigger_stay(engine::Collider& other) {
  if (!GameMan) GameMan = engine::world().find_first<GlobalObjects>();
  // InHardMenu is set once the store opens, so the stay events that keep arriving do not open it
  // again while the flag holds.
  if (!GameMan || GameMan->player.get() != &other.object() || GameMan->InHardMenu) return;
  if (!UIManager::instance || !UIManager::instance->interactTrigger) return;
  if (SceneInputManager::instance) SceneInputManager::Switch_UI_MAP();
  if (GameMan->GunStoreUI) GameMan->GunStoreUI->set_active(true);
  GameMan->InHardMenu = true;
}

// ---- an item ----

WeaponControlCore* GunShopItemCore::player_weapons() const {
  HubCore* h = hub();
  return h && h->player ? h->player->get<WeaponControlCore>() : nullptr;
}

void GunShopItemCore::on_enable() { CheckInformation(); }

void GunShopItemCore::on_start() {
  if (Price_UI) Price_UI->set(Price <= 0 ? "Grátis" : std::to_string(Price));
}

void GunShopItemCore::on_frame() {
  HubCore* h = hub();
  // The colour is set again each frame because the balance can change while the item is displayed.
  // A balance equal to the price still counts as affordable.
  if (Price_UI && h && Price_UI->active_and_enabled())
    Price_UI->color = h->Dinheiro < Price ? kTooDearColor : kAffordableColor;
}

void GunShopItemCore::PurchaseItem() {
  HubCore* h = hub();
  if (h && h->Dinheiro >= Price) AssignArmID();
}

void GunShopItemCore::AssignArmID() {
  WeaponControlCore* weapons = player_weapons();
  HubCore* h = hub();
  if (weapons && h && gun_slot(SlotID)) {
    // A reference to the weapon control's own slot, so the assignment below puts the new gun
    // straight into the player's loadout.
    engine::Ref<engine::Object>& slot = weapons->slot(SlotID);
    GunCore* carried = weapons->gun_in(SlotID);
    if (!slot) {
      slot = engine::templates().instantiate(Item_Prefab, engine::Vec3(0), engine::Quat(1, 0, 0, 0), h->player.get());
      h->Purchase(Price);
      engine::settings().set_string(slot_key(SlotID), Item_Prefab);
    } else if (carried && carried->GunName == GunName) {
      carried->megazine += kMagazinesSold;
      h->Purchase(Price);
      engine::settings().set_string(slot_key(SlotID), Item_Prefab);
    } else {
      // Another gun holds the slot: the item registers itself as the pending swap and shows the
      // notice, with nothing charged or saved yet.
      h->trocaAtual = this;
      if (h->AvisoPanel) h->AvisoPanel->set_active(true);
    }
  }
  CheckInformation();
}

void GunShopItemCore::Substituir() {
  WeaponControlCore* weapons = player_weapons();
  if (weapons && gun_slot(SlotID)) {
    engine::Ref<engine::Object>& slot = weapons->slot(SlotID);
    if (slot) engine::world().destroy(*slot);
    // The slot must be null before AssignArmID runs, so that it takes the empty-slot branch and
    // instantiates the new gun instead of showing the notice again.
    slot = nullptr;
    // If the removed gun was the one in use, the current gun is cleared too, so that it does not
    // go on referring to the destroyed object.
    if (weapons->CurrentSlot == SlotID) weapons->CurrentGun = nullptr;
  }
  AssignArmID();
}

void GunShopItemCore::CheckInformation() {
  if (!Text_UI) return;
  WeaponControlCore* weapons = player_weapons();
  GunCore* carried = weapons && gun_slot(SlotID) ? weapons->gun_in(SlotID) : nullptr;
  if (carried && carried->GunName == GunName) {
    Text_UI->set("Munição para " + GunName);
    Text_UI->color = kCarriedColor;
  } else {
    Text_UI->set(GunName);
    Text_UI->color = kNameColor;
  }
}

void ARMsProductID::on_enable() {
  // The hub must be set before the base call, whose label check finds the player's weapons through
  // it.
  if (!Game_Manager && UIManager::instance) Game_Manager = UIManager::instance->globalObjects;
  GunShopItemCore::on_enable();
}

HubCore* ARMsProductID::hub() const { return Game_Manager.get(); }

// ---- the loadout ----

const std::vector<std::string>& LoadArmasCore::templates_of(int slot) const {
  using List = std::vector<std::string> LoadArmasCore::*;
  // Indexed by slot number. Slot 0 has no list and its null entry must not be dereferenced, so
  // gun_slot is asked before the table is read; a refused slot gets the shared empty list.
  static constexpr List kBySlot[kSlotCount] = {nullptr,
                                               &LoadArmasCore::Pistol,
                                               &LoadArmasCore::Heavy,
                                               &LoadArmasCore::SMG,
                                               &LoadArmasCore::Assault,
                                               &LoadArmasCore::Sniper,
                                               &LoadArmasCore::Launchers};
  static const std::vector<std::string> none;
  return gun_slot(slot) ? this->*kBySlot[slot] : none;
}

void LoadArmasCore::on_start() {
  WeaponControlCore* w = weapons();
  if (!w) return;
  for (int slot = 1; slot < kSlotCount; ++slot) {
    if (!engine::settings().has_key(slot_key(slot))) continue;
    const std::string saved = engine::settings().get_string(slot_key(slot));
    // A saved name is instantiated only if this slot's list contains it; with any other name the
    // slot is left as it was.
    for (const std::string& name : templates_of(slot))
      if (name == saved) {
        w->slot(slot) = engine::templates().instantiate(name, engine::Vec3(0), engine::Quat(1, 0, 0, 0), &object());
        break;
      }
  }
}

void LoadArmas::on_start() {
  // Must come before the base call, which gets the weapon control through weapons() and returns at
  // once if it is null.
  Controlador = get<WeaponControl>();
  LoadArmasCore::on_start();
}

WeaponControlCore* LoadArmas::weapons() const { return Controlador.get(); }

}  // namespace game
