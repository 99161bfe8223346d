#pragma once
// Turns world-space triangles into navigation tiles, one independent piece of the surface per tile, on as many
// threads as asked. Only this module uses it.

#include <atomic>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/navigation/nav_mesh_source.h"
#include "engine/navigation/nav_mesh_types.h"

namespace engine::nav {

/// A finished tile in the navigation library's own format; empty when the tile holds no surface.
class TileBlob {
 public:
  TileBlob() = default;
  TileBlob(unsigned char* data, int size) : data_(data), size_(size) {}
  TileBlob(TileBlob&& o) noexcept;
  TileBlob& operator=(TileBlob&& o) noexcept;
  ~TileBlob();
  bool empty() const { return !data_; }
  /// Hands the bytes over to whoever frees them.
  unsigned char* release();
  int size() const { return size_; }

 private:
  unsigned char* data_ = nullptr;
  int size_ = 0;
};

/// The layout of the tiles over the build box, in the library's space.
struct TileGrid {
  float origin[3] = {0, 0, 0};
  float tile_width = 0;  ///< Metres.
  int tiles_x = 0, tiles_z = 0;
  int max_polygons = 0;  ///< Per tile, as the polygon ids allow.
  float height_min = 0, height_max = 0;
  bool operator==(const TileGrid&) const = default;
};

struct BuiltTile {
  int x = 0, z = 0;
  TileBlob blob;
  int polygons = 0;
};

struct TileSetBuild {
  NavMeshBuildSettings settings;
  TileGrid grid;
  std::vector<uint64_t> hashes;  ///< Of every tile's input, row by row.
  std::vector<BuiltTile> rebuilt;
  bool complete = false;  ///< Every tile was built, so the result replaces what was there.
  std::string error;
};

/// Progress that another thread may read while a build runs.
struct BuildProgress {
  std::atomic<int> done{0};
  std::atomic<int> total{0};
  std::atomic<bool> cancel{false};
};

/// The grid for a box, or an error when the box is empty or needs more tiles than the ids allow.
bool plan_grid(const NavMeshBuildSettings& settings, const Bounds& box, TileGrid& grid, std::string& error);

/// Builds the tiles whose input differs from previous_hashes (every tile when it is null or of another grid).
TileSetBuild build_tiles(const NavMeshBuildSettings& settings, const Bounds& box,
                         const std::vector<NavMeshBuildSource>& sources, const TileGrid* previous_grid,
                         const std::vector<uint64_t>* previous_hashes, int threads, BuildProgress* progress);

/// The engine's left-handed space against the library's right-handed one: z is mirrored.
inline void to_rc(const Vec3& v, float* out) {
  out[0] = v.x;
  out[1] = v.y;
  out[2] = -v.z;
}
inline Vec3 from_rc(const float* v) { return {v[0], v[1], -v[2]}; }

}  // namespace engine::nav
