#pragma once
// The six weapon slots as one table: a slot's number selects its field of the weapon holder, its saved key, a shop
// item's slot, a gun's SlotID and the display's icon.

#include <array>

namespace game {

/// How a slot's gun is held and aimed.
enum class AimPose { none, pistol, rifle };

/// One row of the slot table.
struct WeaponSlot {
  int number;         ///< 0 unarmed, 1..6.
  const char* field;  ///< The holder's field name, which is also the slot's saved key.
  const char* label;  ///< What the weapon wheel calls the slot.
  AimPose pose;
  bool explodes;  ///< The shot's ray spawns an explosion instead of hitting.
  bool ejects_shells;
};

inline constexpr int kUnarmed = 0;
inline constexpr int kSlotCount = 7;  ///< Unarmed and the six gun slots.
inline constexpr int kLauncherSlot = 6;

inline constexpr std::array<WeaponSlot, kSlotCount> kWeaponSlots{{
    {0, "", "Desarmado", AimPose::none, false, false},
    {1, "Pistol", "Pistola", AimPose::pistol, false, true},
    {2, "Heavy", "Shotgun", AimPose::rifle, false, true},
    {3, "SMG", "SMG", AimPose::pistol, false, true},
    {4, "Assault", "Rifle de Assalto", AimPose::rifle, false, true},
    {5, "Sniper", "Rifle Sniper", AimPose::rifle, false, true},
    {6, "Launchers", "Lança-foguetes", AimPose::rifle, true, false},
}};

/// Slots 1 and 3: the slot number with bit 1 set equals 3.
constexpr bool pistol_class(int slot) { return (slot | 1) == 3; }
/// Slots 2, 4, 5 and 6.
constexpr bool rifle_class(int slot) { return slot >= 1 && slot <= 6 && !pistol_class(slot); }
constexpr bool gun_slot(int slot) { return slot >= 1 && slot <= 6; }

}  // namespace game
