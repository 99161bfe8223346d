#pragma once
// The guns' models. Each is held at the origin, where the right hand closes on the grip, with its muzzle along +z
// and its top along +y, in metres. The magazine is a model of its own, so that it can be hidden while empty.

#include <string>
#include <vector>

#include "content/art/model.h"

namespace content::art {

/// A gun's drawing and the points that hold it, fire it and feed it, in the gun's space.
struct GunArt {
  Model body;
  Model magazine;               ///< Empty for a gun whose rounds do not show (the revolver).
  engine::Vec3 muzzle{0};       ///< Where shots leave, looking along +z.
  engine::Vec3 left_grip{0};    ///< Where the left hand's wrist goes.
  engine::Vec3 magazine_at{0};  ///< Where the magazine model stands.
  engine::Vec3 shell_port{0};   ///< Where spent cases fly out, to the right.
  engine::Vec3 size{0};         ///< Of the box that the gun lies in when dropped.
  engine::Vec3 centre{0};       ///< Of that box.
  bool scope = false;
};

/// The eight guns by name: "pistol", "revolver", "shotgun", "smg", "assault_rifle", "carbine", "sniper_rifle",
/// "launcher".
GunArt gun_art(const std::string& kind);
const std::vector<std::string>& gun_kinds();

}  // namespace content::art
