#pragma once
// Geometry that the navigation mesh is built from: streets, pavements and floors to walk on, and obstacles that
// cut holes in them.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_types.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// Marks its object's mesh or box as ground to walk on, or as an obstacle, for the navigation builds.
class NavMeshSource final : public Component {
 public:
  enum class Shape { Box, Mesh };
  Shape shape = Shape::Box;
  MeshPtr mesh;    ///< For Shape::Mesh, in the object's space.
  Vec3 center{0};  ///< For Shape::Box, in the object's space.
  Vec3 size{1};    ///< For Shape::Box, metres before the object's scale.
  /// False: an obstacle that agents keep away from. It is solid: ground that it covers seen from above, between its
  /// lowest and highest points there, is not walkable, so nothing walks inside a building.
  bool walkable = true;
  int area = kNavAreaWalkable;  ///< 0..15, matched by the queries' area masks.
};

/// One source's triangles in world space, copied so that a build on another thread never reads the scene.
struct NavMeshBuildSource {
  std::vector<Vec3> vertices;
  std::vector<uint32_t> indices;  ///< Triangles, clockwise seen from their front.
  bool walkable = true;           ///< False: solid, as NavMeshSource::walkable says.
  int area = 0;
};

/// The active sources whose geometry reaches into the box, on the layers of layer_mask.
std::vector<NavMeshBuildSource> collect_nav_mesh_sources(const Bounds& box, uint32_t layer_mask = ~0u);
/// A mesh as a source, its vertices carried into world space by transform.
NavMeshBuildSource nav_mesh_source(const Mesh& mesh, const Mat4& transform, bool walkable, int area = 0);
/// A box as a source (its faces outwards).
NavMeshBuildSource nav_box_source(const Mat4& transform, const Vec3& center, const Vec3& size, bool walkable,
                                  int area = 0);

}  // namespace engine
