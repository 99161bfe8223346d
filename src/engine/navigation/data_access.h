#pragma once
// The module's own way into a NavMeshData's library objects; not for other modules.

#include <cstdint>
#include <vector>

#include "engine/navigation/nav_mesh_data.h"

class dtNavMesh;
class dtNavMeshQuery;

namespace engine::nav {

struct TileGrid;

struct DataAccess {
  static dtNavMesh* mesh(const NavMeshData& d);
  static dtNavMeshQuery* query(const NavMeshData& d);
  static const TileGrid* grid(const NavMeshData& d);
  static const std::vector<uint64_t>& hashes(const NavMeshData& d);
  static bool apply(NavMeshData& d, TileSetBuild&& build, const Bounds& box, double seconds) {
    return d.apply(std::move(build), box, seconds);
  }
};

}  // namespace engine::nav
