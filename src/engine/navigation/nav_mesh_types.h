#pragma once
// Values that the navigation queries and builds take and give: settings, hits, paths and area masks.

#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

/// Surfaces carry one of 16 area types; a mask selects any set of them.
inline constexpr int kNavAreaCount = 16;
inline constexpr int kNavAllAreas = -1;
inline constexpr int kNavAreaWalkable = 0;

/// How the walkable surface is made from the scene's geometry.
struct NavMeshBuildSettings {
  float agent_radius = 0.5f;     ///< Metres kept clear of walls.
  float agent_height = 2.0f;     ///< Metres of headroom needed.
  float agent_climb = 0.4f;      ///< Metres; the highest step that is walked up.
  float agent_slope = 45.0f;     ///< Degrees; the steepest walkable ground.
  float cell_size = 1.0f / 6;    ///< Metres per voxel across the ground.
  float cell_height = 0.1f;      ///< Metres per voxel upwards.
  int tile_size = 256;           ///< Voxels along each side of a tile; a tile is rebuilt as one piece.
  float min_region_area = 2.0f;  ///< Square metres; smaller islands are dropped.

  bool operator==(const NavMeshBuildSettings&) const = default;
};

/// Where a query met the surface or its edge.
struct NavMeshHit {
  Vec3 position{0};
  Vec3 normal{0};
  float distance = 0;  ///< Metres from the query's point.
  int mask = 0;        ///< The area mask of the surface found.
  bool hit = false;
};

enum class NavMeshPathStatus { Complete, Partial, Invalid };

/// A path over the surface as the corners where it turns, first the start and last the end.
struct NavMeshPath {
  NavMeshPathStatus status = NavMeshPathStatus::Invalid;
  std::vector<Vec3> corners;
  float length() const;
  void clear() {
    status = NavMeshPathStatus::Invalid;
    corners.clear();
  }
};

/// What a build made, or why it made nothing.
struct NavMeshBuildReport {
  bool ok = false;
  std::string error;    ///< Why it failed or came out empty.
  int tiles = 0;        ///< Tiles that hold a surface.
  int tiles_built = 0;  ///< Tiles rebuilt by this build (an update skips unchanged ones).
  int polygons = 0;
  double seconds = 0;  ///< Real time the build took.
};

}  // namespace engine
