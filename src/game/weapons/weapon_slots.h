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
  AimPose pose;
};

inline constexpr int kUnarmed = 0;
inline constexpr int kSlotCount = 7;     ///< Unarmed and the six gun slots.
inline constexpr int kLauncherSlot = 6;  ///< Its shot spawns an explosion where the ray lands and ejects no shell.

inline constexpr std::array<WeaponSlot, kSlotCount> kWeaponSlots{{
    {0, "", AimPose::none},
    {1, "Pistol", AimPose::pistol},
    {2, "Heavy", AimPose::rifle},
    {3, "SMG", AimPose::pistol},
    {4, "Assault", AimPose::rifle},
    {5, "Sniper", AimPose::rifle},
    {6, "Launchers", AimPose::rifle},
}};

/// Slots 1 and 3: the slot number with bit 1 set equals 3.
constexpr bool pistol_class(int slot) { return (slot | 2) == 3; }
constexpr bool gun_slot(int slot) { return slot >= 1 && slot <= 6; }
/// How the gun of a slot is aimed; none outside the gun slots.
constexpr AimPose aim_pose(int slot) { return gun_slot(slot) ? kWeaponSlots[slot].pose : AimPose::none; }

static_assert(
    [] {
      for (int k = 1; k < kSlotCount; ++k)
        if ((aim_pose(k) == AimPose::pistol) != pistol_class(k) || kWeaponSlots[k].number != k) return false;
      return true;
    }(),
    "the slot table agrees with the pistol-class rule and its numbers");

}  // namespace game
