#pragma once
// The grounds that a vehicle's wheel tells apart: every collider that vehicles drive on carries one of these tags,
// and a vehicle's surface rows name the same tags for their dust and sounds.

namespace game::surface_tags {

inline constexpr const char* kStreet = "street";  ///< Asphalt, paving, kerbs, concrete.
inline constexpr const char* kDirt = "dirt";      ///< Dirt tracks and the pitch.
inline constexpr const char* kGrass = "grass";    ///< Open ground between the roads.
inline constexpr const char* kSand = "sand";      ///< The beach.

}  // namespace game::surface_tags
