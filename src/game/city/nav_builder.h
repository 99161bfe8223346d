#pragma once
// The scene's navigation surface: it registers the baked surface at start and can rebuild it at run time, on a
// worker thread, over a fixed box from the scene's physics colliders.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_mesh.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/scene/component.h"

namespace game {

/// The walkable ground of the colliders inside a box, on the layers of a mask: static mesh and box colliders that
/// are not triggers and ride on no moving body. Boxes taller than a storey are solid obstacles.
std::vector<engine::NavMeshBuildSource> collider_nav_sources(const engine::Bounds& box, uint32_t layer_mask);

/// Owns the scene's navigation surface data and its registration.
class NavBuilder final : public engine::Component {
 public:
  engine::Vec3 BoundsCenter{0};
  engine::Vec3 BoundsSize{512, 4000, 512};  ///< Metres; half of it is the box's extent.
  uint32_t BuildMask = ~0u;                 ///< Layers whose colliders feed an update.
  uint32_t NullMask = 0;                    ///< Layers used by a full build: none.
  engine::NavMeshDataPtr NavMeshData;
  engine::NavMeshDataInstance NavMeshDataInstance;

  /// A new, empty surface over the box, registered; an update fills it.
  void Build();
  /// Rebuilds the surface from the colliders of BuildMask on a worker thread, then registers it.
  void UpdateNavmeshData();
  std::vector<engine::NavMeshBuildSource> GetBuildSources(uint32_t mask) const;
  /// Registers NavMeshData, in place of an earlier registration.
  void AddNavMeshData();
  engine::Bounds build_box() const;

 private:
  void on_start() override;
  void on_destroy() override;
};

}  // namespace game
