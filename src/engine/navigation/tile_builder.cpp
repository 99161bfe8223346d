#include "engine/navigation/tile_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

namespace engine::nav {

TileBlob::TileBlob(TileBlob&& o) noexcept : data_(std::exchange(o.data_, nullptr)), size_(std::exchange(o.size_, 0)) {}

TileBlob& TileBlob::operator=(TileBlob&& o) noexcept {
  if (this != &o) {
    if (data_) dtFree(data_);
    data_ = std::exchange(o.data_, nullptr);
    size_ = std::exchange(o.size_, 0);
  }
  return *this;
}

TileBlob::~TileBlob() {
  if (data_) dtFree(data_);
}

unsigned char* TileBlob::release() {
  size_ = 0;
  return std::exchange(data_, nullptr);
}

namespace {

// Polygon ids hold a tile, a polygon and a salt; the salt needs at least 10 of the 32 bits.
constexpr int kIdBits = 22;
constexpr int kMaxVertsPerPoly = 6;

int bits_for(int n) {
  int bits = 0;
  while ((1 << bits) < n) ++bits;
  return bits;
}

// Voxel counts from metres; the small allowance keeps 0.5 / (0.5 / 3) at 3 and not 4.
int voxels_up(float metres, float cell) { return static_cast<int>(std::ceil(metres / cell - 1e-3f)); }
int voxels_down(float metres, float cell) { return static_cast<int>(std::floor(metres / cell + 1e-3f)); }

// A solid obstacle as the library marks it: a convex outline across the ground and a height range.
struct Volume {
  std::vector<float> outline;  // x, y, z per corner
  float low = 0, high = 0;
  float min_x = 0, max_x = 0, min_z = 0, max_z = 0;
};

struct Soup {
  std::vector<float> verts;  // library space
  std::vector<int> tris;     // counter-clockwise seen from the front, as the library wants
  std::vector<unsigned char> areas;
  std::vector<Volume> volumes;
};

float cross2(const Vec2& o, const Vec2& a, const Vec2& b) {
  return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x);
}

// The convex outline of the points seen from above (x and z).
std::vector<Vec2> convex_outline(std::vector<Vec2> p) {
  std::sort(p.begin(), p.end(), [](const Vec2& a, const Vec2& b) { return a.x < b.x || (a.x == b.x && a.y < b.y); });
  if (p.size() < 3) return p;
  std::vector<Vec2> hull(p.size() * 2);
  size_t k = 0;
  for (size_t i = 0; i < p.size(); ++i) {
    while (k >= 2 && cross2(hull[k - 2], hull[k - 1], p[i]) <= 0) --k;
    hull[k++] = p[i];
  }
  for (size_t i = p.size() - 1, t = k + 1; i > 0; --i) {
    while (k >= t && cross2(hull[k - 2], hull[k - 1], p[i - 1]) <= 0) --k;
    hull[k++] = p[i - 1];
  }
  hull.resize(k - 1);
  return hull;
}

Volume make_volume(const NavMeshBuildSource& src, float cell_height) {
  Volume v;
  std::vector<Vec2> flat;
  v.low = 1e30f;
  v.high = -1e30f;
  for (const Vec3& p : src.vertices) {
    float q[3];
    to_rc(p, q);
    flat.push_back({q[0], q[2]});
    v.low = std::min(v.low, q[1]);
    v.high = std::max(v.high, q[1]);
  }
  // Ground exactly at the bottom rounds into the cell below it.
  v.low -= cell_height;
  std::vector<Vec2> hull = convex_outline(flat);
  v.min_x = v.min_z = 1e30f;
  v.max_x = v.max_z = -1e30f;
  for (const Vec2& c : hull) {
    v.outline.insert(v.outline.end(), {c.x, v.low, c.y});
    v.min_x = std::min(v.min_x, c.x), v.max_x = std::max(v.max_x, c.x);
    v.min_z = std::min(v.min_z, c.y), v.max_z = std::max(v.max_z, c.y);
  }
  return v;
}

// All sources as one triangle list. Walkable ground keeps its area (+1, since 0 means no surface) where it is not
// too steep; obstacles stay at 0.
Soup make_soup(const NavMeshBuildSettings& s, const std::vector<NavMeshBuildSource>& sources) {
  Soup soup;
  rcContext ctx(false);
  for (const auto& src : sources) {
    int base = static_cast<int>(soup.verts.size() / 3);
    for (const Vec3& v : src.vertices) {
      float p[3];
      to_rc(v, p);
      soup.verts.insert(soup.verts.end(), p, p + 3);
    }
    size_t first = soup.tris.size();
    for (size_t i = 0; i + 2 < src.indices.size(); i += 3)
      // Mirroring z turns the winding over; swapping two corners keeps floors facing up.
      soup.tris.insert(soup.tris.end(),
                       {base + static_cast<int>(src.indices[i]), base + static_cast<int>(src.indices[i + 2]),
                        base + static_cast<int>(src.indices[i + 1])});
    if (src.solid && src.vertices.size() >= 3) soup.volumes.push_back(make_volume(src, s.cell_height));
    int count = static_cast<int>((soup.tris.size() - first) / 3);
    size_t area_first = soup.areas.size();
    soup.areas.resize(area_first + count, RC_NULL_AREA);
    if (!src.walkable) continue;
    rcMarkWalkableTriangles(&ctx, s.agent_slope, soup.verts.data(), static_cast<int>(soup.verts.size() / 3),
                            soup.tris.data() + first, count, soup.areas.data() + area_first);
    auto area = static_cast<unsigned char>(std::clamp(src.area, 0, kNavAreaCount - 1) + 1);
    for (size_t i = area_first; i < soup.areas.size(); ++i)
      if (soup.areas[i] != RC_NULL_AREA) soup.areas[i] = area;
  }
  return soup;
}

struct TileInput {
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  std::vector<int> volumes;
};

int border_voxels(const NavMeshBuildSettings& s) { return voxels_up(s.agent_radius, s.cell_size) + 3; }

std::vector<TileInput> bucket(const Soup& soup, const NavMeshBuildSettings& s, const TileGrid& g) {
  std::vector<TileInput> tiles(static_cast<size_t>(g.tiles_x) * g.tiles_z);
  float border = border_voxels(s) * s.cell_size;
  // Calls add(tile) for every tile whose area, widened by the border, the rectangle reaches.
  auto each_tile = [&](float minx, float maxx, float minz, float maxz, auto&& add) {
    auto cell = [&](float v, float o, int n) {
      return std::clamp(static_cast<int>(std::floor((v - o) / g.tile_width)), 0, n - 1);
    };
    if (maxx < g.origin[0] - border || maxz < g.origin[2] - border) return;
    if (minx > g.origin[0] + g.tile_width * g.tiles_x + border) return;
    if (minz > g.origin[2] + g.tile_width * g.tiles_z + border) return;
    int x0 = cell(minx - border, g.origin[0], g.tiles_x), x1 = cell(maxx + border, g.origin[0], g.tiles_x);
    int z0 = cell(minz - border, g.origin[2], g.tiles_z), z1 = cell(maxz + border, g.origin[2], g.tiles_z);
    for (int z = z0; z <= z1; ++z)
      for (int x = x0; x <= x1; ++x) add(tiles[static_cast<size_t>(z) * g.tiles_x + x]);
  };
  for (size_t t = 0; t * 3 < soup.tris.size(); ++t) {
    float minx = 1e30f, maxx = -1e30f, minz = 1e30f, maxz = -1e30f;
    for (int k = 0; k < 3; ++k) {
      const float* v = &soup.verts[soup.tris[t * 3 + k] * 3];
      minx = std::min(minx, v[0]), maxx = std::max(maxx, v[0]);
      minz = std::min(minz, v[2]), maxz = std::max(maxz, v[2]);
    }
    each_tile(minx, maxx, minz, maxz, [&](TileInput& in) {
      in.tris.insert(in.tris.end(), soup.tris.begin() + t * 3, soup.tris.begin() + t * 3 + 3);
      in.areas.push_back(soup.areas[t]);
    });
  }
  for (size_t i = 0; i < soup.volumes.size(); ++i) {
    const Volume& v = soup.volumes[i];
    each_tile(v.min_x, v.max_x, v.min_z, v.max_z, [&](TileInput& in) { in.volumes.push_back(static_cast<int>(i)); });
  }
  return tiles;
}

uint64_t fnv(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

uint64_t tile_hash(const Soup& soup, const TileInput& in, const NavMeshBuildSettings& s, const TileGrid& g) {
  uint64_t h = 14695981039346656037ull;
  h = fnv(h, &s, sizeof s);
  h = fnv(h, &g, sizeof g);
  for (size_t i = 0; i < in.areas.size(); ++i) {
    for (int k = 0; k < 3; ++k) h = fnv(h, &soup.verts[in.tris[i * 3 + k] * 3], sizeof(float) * 3);
    h = fnv(h, &in.areas[i], 1);
  }
  for (int i : in.volumes) {
    const Volume& v = soup.volumes[i];
    h = fnv(h, v.outline.data(), v.outline.size() * sizeof(float));
    h = fnv(h, &v.high, sizeof v.high);
  }
  return h;
}

struct RecastTile {
  rcHeightfield* solid = rcAllocHeightfield();
  rcCompactHeightfield* compact = rcAllocCompactHeightfield();
  rcContourSet* contours = rcAllocContourSet();
  rcPolyMesh* polys = rcAllocPolyMesh();
  rcPolyMeshDetail* detail = rcAllocPolyMeshDetail();
  ~RecastTile() {
    rcFreeHeightField(solid);
    rcFreeCompactHeightfield(compact);
    rcFreeContourSet(contours);
    rcFreePolyMesh(polys);
    rcFreePolyMeshDetail(detail);
  }
};

rcConfig tile_config(const NavMeshBuildSettings& s, const TileGrid& g, int tx, int tz) {
  rcConfig c{};
  c.cs = s.cell_size;
  c.ch = s.cell_height;
  c.walkableSlopeAngle = s.agent_slope;
  c.walkableHeight = voxels_up(s.agent_height, s.cell_height);
  c.walkableClimb = voxels_down(s.agent_climb, s.cell_height);
  c.walkableRadius = voxels_up(s.agent_radius, s.cell_size);
  c.maxEdgeLen = static_cast<int>(12.0f / s.cell_size);
  c.maxSimplificationError = 1.3f;
  c.minRegionArea = static_cast<int>(s.min_region_area / (s.cell_size * s.cell_size));
  c.mergeRegionArea = 400;
  c.maxVertsPerPoly = kMaxVertsPerPoly;
  c.tileSize = s.tile_size;
  c.borderSize = border_voxels(s);
  c.width = c.height = c.tileSize + c.borderSize * 2;
  c.detailSampleDist = s.cell_size * 6;
  c.detailSampleMaxError = s.cell_height;
  c.bmin[0] = g.origin[0] + tx * g.tile_width - c.borderSize * c.cs;
  c.bmin[1] = g.height_min;
  c.bmin[2] = g.origin[2] + tz * g.tile_width - c.borderSize * c.cs;
  c.bmax[0] = g.origin[0] + (tx + 1) * g.tile_width + c.borderSize * c.cs;
  c.bmax[1] = g.height_max;
  c.bmax[2] = g.origin[2] + (tz + 1) * g.tile_width + c.borderSize * c.cs;
  return c;
}

// The library's pipeline: voxels, filters, regions, contours, polygons, detail, then the tile's bytes.
bool build_tile(const Soup& soup, const TileInput& in, const NavMeshBuildSettings& s, const TileGrid& g, int tx, int tz,
                BuiltTile& out, std::string& error) {
  out.x = tx;
  out.z = tz;
  if (in.areas.empty()) return true;
  rcConfig c = tile_config(s, g, tx, tz);
  rcContext ctx(false);
  RecastTile t;
  int nverts = static_cast<int>(soup.verts.size() / 3), ntris = static_cast<int>(in.areas.size());
  if (!rcCreateHeightfield(&ctx, *t.solid, c.width, c.height, c.bmin, c.bmax, c.cs, c.ch) ||
      !rcRasterizeTriangles(&ctx, soup.verts.data(), nverts, in.tris.data(), in.areas.data(), ntris, *t.solid,
                            c.walkableClimb)) {
    error = "out of memory while voxelising";
    return false;
  }
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *t.solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *t.solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *t.solid);
  if (!rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *t.solid, *t.compact)) {
    error = "out of memory while voxelising";
    return false;
  }
  // A box is hollow to the voxels: its outline and height are blocked here, so that nothing walks inside it.
  for (int i : in.volumes) {
    const Volume& v = soup.volumes[i];
    rcMarkConvexPolyArea(&ctx, v.outline.data(), static_cast<int>(v.outline.size() / 3), v.low, v.high, RC_NULL_AREA,
                         *t.compact);
  }
  if (!rcErodeWalkableArea(&ctx, c.walkableRadius, *t.compact) || !rcBuildDistanceField(&ctx, *t.compact) ||
      !rcBuildRegions(&ctx, *t.compact, c.borderSize, c.minRegionArea, c.mergeRegionArea) ||
      !rcBuildContours(&ctx, *t.compact, c.maxSimplificationError, c.maxEdgeLen, *t.contours)) {
    error = "could not trace the walkable regions";
    return false;
  }
  if (t.contours->nconts == 0) return true;
  if (!rcBuildPolyMesh(&ctx, *t.contours, c.maxVertsPerPoly, *t.polys) ||
      !rcBuildPolyMeshDetail(&ctx, *t.polys, *t.compact, c.detailSampleDist, c.detailSampleMaxError, *t.detail)) {
    error = "could not make polygons";
    return false;
  }
  rcPolyMesh& pm = *t.polys;
  if (pm.npolys == 0) return true;
  if (pm.npolys > g.max_polygons) {
    error = "a tile holds more polygons than its ids allow; use smaller tiles";
    return false;
  }
  for (int i = 0; i < pm.npolys; ++i) {
    int area = pm.areas[i] == RC_NULL_AREA ? 0 : pm.areas[i] - 1;
    pm.areas[i] = static_cast<unsigned char>(area);
    pm.flags[i] = static_cast<unsigned short>(1u << area);
  }
  dtNavMeshCreateParams p{};
  p.verts = pm.verts;
  p.vertCount = pm.nverts;
  p.polys = pm.polys;
  p.polyAreas = pm.areas;
  p.polyFlags = pm.flags;
  p.polyCount = pm.npolys;
  p.nvp = pm.nvp;
  p.detailMeshes = t.detail->meshes;
  p.detailVerts = t.detail->verts;
  p.detailVertsCount = t.detail->nverts;
  p.detailTris = t.detail->tris;
  p.detailTriCount = t.detail->ntris;
  p.walkableHeight = s.agent_height;
  p.walkableRadius = s.agent_radius;
  p.walkableClimb = s.agent_climb;
  p.tileX = tx;
  p.tileY = tz;
  std::memcpy(p.bmin, pm.bmin, sizeof p.bmin);
  std::memcpy(p.bmax, pm.bmax, sizeof p.bmax);
  p.cs = c.cs;
  p.ch = c.ch;
  p.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&p, &data, &size)) {
    error = "could not pack a tile";
    return false;
  }
  out.blob = TileBlob(data, size);
  out.polygons = pm.npolys;
  return true;
}

template <typename F>
void parallel_for(int n, int threads, F&& fn) {
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < n; i = next++) fn(i);
  };
  threads = std::clamp(threads, 1, std::max(1, n));
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& th : pool) th.join();
}

}  // namespace

bool plan_grid(const NavMeshBuildSettings& s, const Bounds& box, TileGrid& g, std::string& error) {
  Vec3 size = box.size();
  if (!(size.x > 0 && size.z > 0) || !(s.cell_size > 0) || !(s.cell_height > 0) || s.tile_size < 16) {
    error = "the build box or the cell sizes are empty";
    return false;
  }
  g = {};
  to_rc(Vec3(box.min.x, box.min.y, box.max.z), g.origin);
  g.tile_width = s.tile_size * s.cell_size;
  g.tiles_x = std::max(1, static_cast<int>(std::ceil(size.x / g.tile_width)));
  g.tiles_z = std::max(1, static_cast<int>(std::ceil(size.z / g.tile_width)));
  // Voxel tops round up; a floor a hair above the box's keeps ground at whole cells from rounding a cell high.
  g.height_min = box.min.y + s.cell_height * 0.01f;
  // Headroom over the highest surface, so that its spans have a top.
  g.height_max = std::max(box.max.y, box.min.y) + s.agent_height;
  int tile_bits = bits_for(g.tiles_x * g.tiles_z);
  if (tile_bits > kIdBits - 8) {
    error = "the build box needs too many tiles; use larger tiles";
    return false;
  }
  g.max_polygons = 1 << (kIdBits - tile_bits);
  return true;
}

TileSetBuild build_tiles(const NavMeshBuildSettings& s, const Bounds& box,
                         const std::vector<NavMeshBuildSource>& sources, const TileGrid* previous_grid,
                         const std::vector<uint64_t>* previous_hashes, int threads, BuildProgress* progress) {
  TileSetBuild out;
  out.settings = s;
  if (!plan_grid(s, box, out.grid, out.error)) return out;
  const TileGrid& g = out.grid;
  Soup soup = make_soup(s, sources);
  std::vector<TileInput> inputs = bucket(soup, s, g);
  size_t count = inputs.size();
  out.hashes.resize(count);
  for (size_t i = 0; i < count; ++i) out.hashes[i] = tile_hash(soup, inputs[i], s, g);
  out.complete = !previous_grid || !previous_hashes || !(*previous_grid == g) || previous_hashes->size() != count;
  std::vector<int> todo;
  for (size_t i = 0; i < count; ++i)
    if (out.complete || (*previous_hashes)[i] != out.hashes[i]) todo.push_back(static_cast<int>(i));
  if (progress) progress->total = static_cast<int>(todo.size());
  std::vector<BuiltTile> built(todo.size());
  std::vector<std::string> errors(todo.size());
  parallel_for(static_cast<int>(todo.size()), threads, [&](int k) {
    if (progress && progress->cancel) return;
    int i = todo[k];
    build_tile(soup, inputs[i], s, g, i % g.tiles_x, i / g.tiles_x, built[k], errors[k]);
    if (progress) ++progress->done;
  });
  for (auto& e : errors)
    if (!e.empty() && out.error.empty()) out.error = e;
  if (progress && progress->cancel) out.error = "cancelled";
  out.rebuilt = std::move(built);
  return out;
}

}  // namespace engine::nav
