#pragma once
// The game's guns as one table, their templates, the marks that shots and explosions leave, and what a character
// needs to carry guns: the weapons, the hands' inverse kinematics, the aim poses and the hit boxes on its rig.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {
class Object;
}

namespace content::templates {

/// One gun of the game: its template, its slot and its stats.
struct GunRow {
  std::string template_name;  ///< Also what a saved loadout names.
  std::string GunName;        ///< What the shop and the display call it.
  std::string model;          ///< The kind of model (content/art/guns.h).
  int SlotID;
  float Damage;              ///< Hit points per hit.
  float fireRate;            ///< Seconds between shots.
  int Totalammo;             ///< Rounds a magazine.
  int megazine;              ///< Spare magazines it comes with.
  float MinSpray, MaxSpray;  ///< Degrees.
  float recoilAmount;        ///< Metres the aim pose kicks back.
  float recoilRecoverTime;   ///< Seconds.
};

/// Every gun, slot by slot.
const std::vector<GunRow>& gun_table();
/// The row of a template, or null.
const GunRow* find_gun(const std::string& template_name);

/// Registers each gun's template (held or lying, it is the same object), the impact marks of the six surfaces and
/// of unknown ones, the blood of a hit box, and the explosion.
void register_gun_templates();

/// The templates of the marks and the explosion.
inline constexpr const char* kHitEffect = "Sangue";
inline constexpr const char* kMissEffect = "Impacto";
inline constexpr const char* kExplosionEffect = "Explosao";

/// Gives a character built on the rig, with its health, the weapons of the player: the slots, the inverse
/// kinematics, the hand that holds the gun, the aim poses and the look target.
void add_player_weapons(engine::Object& root, float height);
/// Guns lying on the ground beside a place, for a passer-by to pick up: a pistol, a revolver and a shotgun.
void lay_guns_beside(engine::Vec3 place, float yaw_degrees);
/// Hit boxes on the rig's bones that name the character's health.
void add_hit_boxes(engine::Object& root, float height);

}  // namespace content::templates
