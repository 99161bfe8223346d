#pragma once
// What a shot strikes in the world: the six impact surfaces, the component that names one on a collider, and the
// surface tags that the town puts on its colliders (the same tags that tell a vehicle's wheels the ground).

#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/scene/component.h"

namespace engine {
class Collider;
}

namespace game {

/// An impact surface; stored as a 32-bit integer.
enum class Surface : int32_t { metal = 0, wood = 1, brick = 2, water = 3, glass = 4, dirt = 5 };

/// Names the impact surface of the colliders on its object; it does nothing else.
class SurfaceType final : public engine::Component {
 public:
  Surface TypeOfSurface = Surface::metal;
};

namespace surface_tags {
// Beside the grounds that wheels tell apart ("street", "dirt", "sand"): what else a bullet can strike.
inline constexpr const char* kMetal = "metal";  ///< Posts, railings, signs, vehicles' bodies.
inline constexpr const char* kWood = "wood";    ///< Benches, stalls, doors, crates.
inline constexpr const char* kBrick = "brick";  ///< Walls of houses and blocks.
inline constexpr const char* kWater = "water";  ///< The sea, pools.
inline constexpr const char* kGlass = "glass";  ///< Windows and shop fronts.
}  // namespace surface_tags

/// The impact surface that a tag names: the bullet surfaces by their own tags, asphalt and paving as brick, dirt and
/// sand as dirt; none for any other tag.
std::optional<Surface> surface_of_tag(std::string_view tag);
/// The impact surface of a collider: its object's SurfaceType when it has one, else the surface of its tag.
std::optional<Surface> surface_of(const engine::Collider& collider);

}  // namespace game
