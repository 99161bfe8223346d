/*
 * Owns a built surface: the Detour mesh, a query on it, and a hash and polygon count for each
 * tile. A blocking build makes all tiles and hands them to apply(), which asynchronous updates
 * also reach through DataAccess. There the result either becomes a new mesh or replaces single
 * tiles in the present one, and the report and version are brought up to date.
 */
#include "engine/navigation/nav_mesh_data.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include <chrono>
#include <thread>

#include "engine/core/log.h"
#include "engine/navigation/data_access.h"
#include "engine/navigation/tile_builder.h"

namespace engine {

namespace {
// Search nodes for one query: enough for a path across a town.
constexpr int kQueryNodes = 32768;

// Detour allocates with its own functions, so its objects must go back through them and not
// through delete.
struct MeshDeleter {
  void operator()(dtNavMesh* m) const { dtFreeNavMesh(m); }
};
struct QueryDeleter {
  void operator()(dtNavMeshQuery* q) const { dtFreeNavMeshQuery(q); }
};
}  // namespace

// The query points into the mesh and is declared after it, so it is destroyed first. The hashes
// and tile_polygons share one index, z * tiles_x + x.
struct NavMeshData::Impl {
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh;
  std::unique_ptr<dtNavMeshQuery, QueryDeleter> query;
  nav::TileGrid grid;
  std::vector<uint64_t> hashes;
  std::vector<int> tile_polygons;
  bool has_grid = false;
};

NavMeshData::NavMeshData() : impl_(std::make_unique<Impl>()) {}
// Defined here because the destructor needs the complete Impl.
NavMeshData::~NavMeshData() = default;

bool NavMeshData::empty() const { return polygon_count() == 0; }

// Counts only tiles that hold ground: polygon counts of 0, 12 and 5 give 2 tiles, and 17 polygons
// below.
int NavMeshData::tile_count() const {
  int n = 0;
  for (int p : impl_->tile_polygons) n += p > 0;
  return n;
}

int NavMeshData::polygon_count() const {
  int n = 0;
  for (int p : impl_->tile_polygons) n += p;
  return n;
}

std::shared_ptr<NavMeshData> NavMeshData::build(const NavMeshBuildSettings& settings,
                                                const std::vector<NavMeshBuildSource>& sources, const Bounds& box) {
  auto start = std::chrono::steady_clock::now();
  auto data = std::make_shared<NavMeshData>();
  // hardware_concurrency() may return 0 when it cannot tell.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  nav::TileSetBuild built = nav::build_tiles(settings, box, sources, nullptr, nullptr, threads, nullptr);
  double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  // Set before apply(), which leaves both untouched when the build failed.
  data->settings_ = settings;
  data->box_ = box;
  data->apply(std::move(built), box, seconds);
  return data;
}

namespace {
// Makes an empty mesh with room for one tile per grid cell, so a grid of 40 by 30 allows 1200. On
// failure it fills in error and returns null.
std::unique_ptr<dtNavMesh, MeshDeleter> new_mesh(const nav::TileGrid& g, std::string& error) {
  std::unique_ptr<dtNavMesh, MeshDeleter> mesh(dtAllocNavMesh());
  dtNavMeshParams p{};
  for (int i = 0; i < 3; ++i) p.orig[i] = g.origin[i];
  p.tileWidth = p.tileHeight = g.tile_width;
  p.maxTiles = g.tiles_x * g.tiles_z;
  p.maxPolys = g.max_polygons;
  if (!mesh || dtStatusFailed(mesh->init(&p))) {
    error = "could not set up the tiles";
    return nullptr;
  }
  return mesh;
}
}  // namespace

bool NavMeshData::apply(nav::TileSetBuild&& build, const Bounds& box, double seconds) {
  NavMeshBuildReport r;
  r.seconds = seconds;
  r.error = build.error;
  Impl& m = *impl_;
  std::unique_ptr<dtNavMesh, MeshDeleter> fresh;
  // A complete build, or the first one, gets a mesh of its own; anything else edits the present
  // mesh in place.
  if (r.error.empty() && (build.complete || !m.mesh)) fresh = new_mesh(build.grid, r.error);
  // Nothing but the report has changed up to here, so the old surface and its version stay valid.
  // The counts reported are those of the old surface.
  if (!r.error.empty()) {
    r.tiles = tile_count();
    r.polygons = polygon_count();
    report_ = r;
    log_warning("navigation mesh build failed: {}", r.error);
    return false;
  }
  dtNavMesh* mesh = fresh ? fresh.get() : m.mesh.get();
  if (fresh) m.tile_polygons.assign(build.hashes.size(), 0);
  std::vector<int> refused;
  for (nav::BuiltTile& t : build.rebuilt) {
    // In a grid 10 tiles wide, the tile at x = 3, z = 2 has index 2 * 10 + 3 = 23.
    int index = t.z * build.grid.tiles_x + t.x;
    if (!fresh)
      if (dtTileRef old = mesh->getTileRefAt(t.x, t.z, 0)) mesh->removeTile(old, nullptr, nullptr);
    // Cleared first, so that a tile left without ground or refused below counts as empty.
    m.tile_polygons[index] = 0;
    if (t.blob.empty()) continue;
    int size = t.blob.size();
    // With DT_TILE_FREE_DATA the mesh takes over the bytes and frees them with the tile. If
    // addTile fails it has not taken them, so they are freed here. The size is read before the
    // release.
    unsigned char* bytes = t.blob.release();
    if (dtStatusFailed(mesh->addTile(bytes, size, DT_TILE_FREE_DATA, 0, nullptr))) {
      dtFree(bytes);
      refused.push_back(index);
      continue;
    }
    m.tile_polygons[index] = t.polygons;
  }
  r.tiles_built = static_cast<int>(build.rebuilt.size());
  if (fresh) {
    // The query still refers to the old mesh until it is replaced, so nothing may search between
    // these steps.
    m.mesh = std::move(fresh);
    m.query.reset(dtAllocNavMeshQuery());
    m.query->init(m.mesh.get(), kQueryNodes);
  }
  m.grid = build.grid;
  m.hashes = std::move(build.hashes);
  for (int index : refused) m.hashes[index] = 0;  // the next update builds them again
  m.has_grid = true;
  settings_ = build.settings;
  box_ = box;
  r.tiles = tile_count();
  r.polygons = polygon_count();
  // Separate from the return value: an update that removes the last ground is swapped in and
  // returns true, yet its report is not ok.
  r.ok = r.polygons > 0 && refused.empty();
  if (!refused.empty()) {
    r.error = fmt::format("{} tiles could not be added", refused.size());
    log_warning("navigation mesh: {}", r.error);
  } else if (!r.ok) {
    r.error = "no walkable surface in the build box";
    log_warning("navigation mesh is empty: {}", r.error);
  }
  report_ = r;
  ++version_;
  return true;
}

namespace nav {
dtNavMesh* DataAccess::mesh(const NavMeshData& d) { return d.impl_->mesh.get(); }
dtNavMeshQuery* DataAccess::query(const NavMeshData& d) { return d.impl_->query.get(); }
// Null until a build has been applied, as the grid holds nothing useful before that.
const TileGrid* DataAccess::grid(const NavMeshData& d) { return d.impl_->has_grid ? &d.impl_->grid : nullptr; }
const std::vector<uint64_t>& DataAccess::hashes(const NavMeshData& d) { return d.impl_->hashes; }
}  // namespace nav

}  // namespace engine
