#pragma once
// A built navigation surface. It is registered with the navigation system to be walked on (NavMesh::add_data);
// an asynchronous update swaps its changed tiles in on the main thread.

#include <memory>

#include "engine/core/math.h"
#include "engine/navigation/nav_mesh_source.h"
#include "engine/navigation/nav_mesh_types.h"

namespace engine {

namespace nav {
struct TileSetBuild;
struct DataAccess;
}  // namespace nav

/// The walkable surface over one build box, in tiles.
class NavMeshData {
 public:
  NavMeshData();
  ~NavMeshData();
  NavMeshData(const NavMeshData&) = delete;
  NavMeshData& operator=(const NavMeshData&) = delete;

  /// Builds at once, on every core. An empty or failed build gives data without surface, with the reason in report().
  static std::shared_ptr<NavMeshData> build(const NavMeshBuildSettings& settings,
                                            const std::vector<NavMeshBuildSource>& sources, const Bounds& box);

  const NavMeshBuildSettings& settings() const { return settings_; }
  const Bounds& box() const { return box_; }
  /// The last build or update that was applied, or that failed.
  const NavMeshBuildReport& report() const { return report_; }
  bool empty() const;
  int tile_count() const;
  int polygon_count() const;
  /// Rises every time the surface changes.
  uint64_t version() const { return version_; }

 private:
  friend struct nav::DataAccess;
  struct Impl;
  /// Swaps a finished build in; false (keeping the old surface) when it failed.
  bool apply(nav::TileSetBuild&& build, const Bounds& box, double seconds);

  std::unique_ptr<Impl> impl_;
  NavMeshBuildSettings settings_;
  Bounds box_;
  NavMeshBuildReport report_;
  uint64_t version_ = 0;
};

using NavMeshDataPtr = std::shared_ptr<NavMeshData>;

}  // namespace engine
