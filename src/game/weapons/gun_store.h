#pragma once
// The gun shop and the loadout that outlives a scene: the shop's door, its items, and the restore of the guns
// bought when the character is spawned.

#include <array>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "game/weapons/weapon_slots.h"

namespace engine::ui {
class Text;
}

namespace game {

class GlobalObjects;
class HubCore;
class WeaponControl;
class WeaponControlCore;

/// The shop's door: interact inside opens the shop panel and holds the character's input until it is closed.
class ArmStoreTrigger final : public engine::Component {
 public:
  engine::Ref<GlobalObjects> GameMan;

 private:
  void on_start() override;
  void on_trigger_stay(engine::Collider& other) override;
};

/// What the single-player shop item and its networked twin share: the labels, the price's colour and the purchase.
/// A gun of another kind in the slot is never replaced without the hub's swap notice.
class GunShopItemCore : public engine::Component {
 public:
  static constexpr int kMagazinesSold = 5;

  std::string GunName;
  int Price = 0;  ///< Money units, for the gun and for each refill of five magazines.
  int SlotID = 1;
  std::string Item_Prefab;  ///< The gun's template.
  engine::Ref<engine::ui::Text> Text_UI, Price_UI;

  /// The item's button: buys when the balance covers the price, else does nothing (the red price says why).
  void PurchaseItem();
  /// The purchase into the item's slot: a new gun, five more magazines for the same gun, or the swap notice.
  virtual void AssignArmID();
  /// The confirmed swap: the slot's gun goes and the item is bought without a second look at the balance.
  virtual void Substituir();
  /// "Munição para " and the name in blue when the same gun is carried, else the name in grey.
  void CheckInformation();

 protected:
  void on_enable() override;
  void on_start() override;
  void on_frame() override;
  virtual HubCore* hub() const = 0;
  /// The weapons of the hub's player, or null.
  WeaponControlCore* player_weapons() const;
};

/// An item of the single-player gun shop's panel.
class ARMsProductID final : public GunShopItemCore {
 public:
  engine::Ref<GlobalObjects> Game_Manager;

 private:
  void on_enable() override;
  HubCore* hub() const override;
};

/// What the single-player loadout and its networked twin share: at spawn, each slot's saved gun comes back.
class LoadArmasCore : public engine::Component {
 public:
  /// The templates that can come back into each slot: Pistol, Heavy, SMG, Assault, Sniper, Launchers.
  std::vector<std::string> Pistol, Heavy, SMG, Assault, Sniper, Launchers;

  /// The templates of a slot 1..6.
  const std::vector<std::string>& templates_of(int slot) const;

 protected:
  void on_start() override;
  virtual WeaponControlCore* weapons() const = 0;
};

/// The player character's loadout.
class LoadArmas final : public LoadArmasCore {
 public:
  engine::Ref<WeaponControl> Controlador;

 private:
  void on_start() override;
  WeaponControlCore* weapons() const override;
};

}  // namespace game
