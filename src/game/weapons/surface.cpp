/*
 * Turns a collider into an impact surface, by its SurfaceType or else by an exact match of its
 * object's tag in a table.
 */
#include "game/weapons/surface.h"

#include "engine/physics/collider.h"
#include "engine/scene/object.h"
#include "game/vehicle/surface_tags.h"

namespace game {

std::optional<Surface> surface_of_tag(std::string_view tag) {
  // A tag added here also makes triggers that carry it stop shots, since stops_shot asks
  // surface_of about them.
  static const std::pair<const char*, Surface> kByTag[] = {
      {surface_tags::kMetal, Surface::metal}, {surface_tags::kWood, Surface::wood},
      {surface_tags::kBrick, Surface::brick}, {surface_tags::kWater, Surface::water},
      {surface_tags::kGlass, Surface::glass}, {surface_tags::kStreet, Surface::brick},
      {surface_tags::kDirt, Surface::dirt},   {surface_tags::kSand, Surface::dirt},
      {surface_tags::kGrass, Surface::dirt},
  };
  for (const auto& [name, surface] : kByTag)
    if (tag == name) return surface;
  return std::nullopt;
}

std::optional<Surface> surface_of(const engine::Collider& collider) {
  engine::Object& o = collider.object();
  // An object tagged as wood whose SurfaceType says glass counts as glass.
  if (auto* named = o.get<SurfaceType>()) return named->TypeOfSurface;
  return surface_of_tag(o.tag());
}

}  // namespace game
