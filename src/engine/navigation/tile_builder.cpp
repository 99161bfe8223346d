/*
 * Turns build sources into packed Detour tiles, redoing only the tiles whose input changed.
 * build_tiles plans the grid, merges the sources into one triangle list, hands each tile the
 * triangles that reach it and compares a hash of that input with the previous build's. The
 * remaining tiles go through Recast on several threads, each writing to its own result slot while
 * the triangles and the grid are only read. Failures come back as text in the result's error; a
 * tile without any surface is a success with an empty blob.
 */
#include "engine/navigation/tile_builder.h"

#include <DetourAlloc.h>
#include <DetourNavMeshBuilder.h>
#include <Recast.h>

#include <cmath>
#include <cstring>
#include <memory>
#include <thread>

namespace engine::nav {

// The source is left null and zero-sized, so only one of the two destructors frees the bytes.
TileBlob::TileBlob(TileBlob&& o) noexcept : data_(std::exchange(o.data_, nullptr)), size_(std::exchange(o.size_, 0)) {}

TileBlob& TileBlob::operator=(TileBlob&& o) noexcept {
  // Without this check, a move onto itself would free the bytes and go on holding the pointer.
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

// The caller takes over the bytes, which came from Detour's allocator and must go back through
// dtFree. The size is zeroed here, so it has to be read beforehand.
unsigned char* TileBlob::release() {
  size_ = 0;
  return std::exchange(data_, nullptr);
}

namespace {

// Polygon ids hold a tile, a polygon and a salt; the salt needs at least 10 of the 32 bits.
constexpr int kIdBits = 22;
// Detour's own limit: dtCreateNavMeshData refuses polygons with more corners.
constexpr int kMaxVertsPerPoly = 6;

// The fewest bits that can number n things: 9 tiles need 4, since 1 << 3 is only 8, and a single
// tile needs 0.
int bits_for(int n) {
  int bits = 0;
  while ((1 << bits) < n) ++bits;
  return bits;
}

// Voxel counts from metres; the small allowance keeps 0.5 / (0.5 / 3) at 3 and not 4.
int voxels_up(float metres, float cell) { return static_cast<int>(std::ceil(metres / cell - 1e-3f)); }
// The allowance works the other way here: a climb of 0.4 m over 0.1 m voxels stays 4 even if the
// division lands just below it.
int voxels_down(float metres, float cell) { return static_cast<int>(std::floor(metres / cell + 1e-3f)); }

// The last two arrays hold one entry per triangle and tris holds three, so all three must grow
// together. The triangles of one source stay next to each other, which block_obstacles relies on.
struct Soup {
  std::vector<float> verts;  // library space
  std::vector<int> tris;     // counter-clockwise seen from the front, as the library wants
  std::vector<unsigned char> areas;
  std::vector<int> obstacle;  // per triangle: the obstacle source it belongs to, or -1
};

// All sources as one triangle list. Walkable ground keeps its area (+1, since 0 means no surface) where it is not
// too steep; obstacles stay at 0.
Soup make_soup(const NavMeshBuildSettings& s, const std::vector<NavMeshBuildSource>& sources) {
  Soup soup;
  rcContext ctx(false);
  for (const auto& src : sources) {
    // Each source counts its corners from 0; the base shifts them to where its vertices start in
    // the shared list.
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
    int count = static_cast<int>((soup.tris.size() - first) / 3);
    size_t area_first = soup.areas.size();
    soup.areas.resize(area_first + count, RC_NULL_AREA);
    soup.obstacle.resize(area_first + count, src.walkable ? -1 : static_cast<int>(&src - sources.data()));
    if (!src.walkable) continue;
    // This marks only triangles within the slope limit and leaves the others at 0. It gets the
    // whole vertex list because the indices are already shifted by the base.
    rcMarkWalkableTriangles(&ctx, s.agent_slope, soup.verts.data(), static_cast<int>(soup.verts.size() / 3),
                            soup.tris.data() + first, count, soup.areas.data() + area_first);
    // Area 3 is stored as 4 here, and build_tile takes the 1 off again once the polygons exist.
    auto area = static_cast<unsigned char>(std::clamp(src.area, 0, kNavAreaCount - 1) + 1);
    for (size_t i = area_first; i < soup.areas.size(); ++i)
      if (soup.areas[i] != RC_NULL_AREA) soup.areas[i] = area;
  }
  return soup;
}

// The triangles that reach one tile, in the soup's order. The indices still point into the soup's
// vertices, so the soup has to outlive this.
struct TileInput {
  std::vector<int> tris;
  std::vector<unsigned char> areas;
  std::vector<int> obstacle;
};

// Each tile is voxelised this far beyond its edges, so that walls just outside still push its
// surface back and neighbouring tiles agree at the seam. With the default settings it is 3 + 3 = 6
// voxels, or 1 m.
int border_voxels(const NavMeshBuildSettings& s) { return voxels_up(s.agent_radius, s.cell_size) + 3; }

std::vector<TileInput> bucket(const Soup& soup, const NavMeshBuildSettings& s, const TileGrid& g) {
  std::vector<TileInput> tiles(static_cast<size_t>(g.tiles_x) * g.tiles_z);
  float border = border_voxels(s) * s.cell_size;
  // Calls add(tile) for every tile whose area, widened by the border, the rectangle reaches.
  auto each_tile = [&](float minx, float maxx, float minz, float maxz, auto&& add) {
    auto cell = [&](float v, float o, int n) {
      return std::clamp(static_cast<int>(std::floor((v - o) / g.tile_width)), 0, n - 1);
    };
    // Rectangles beyond the grid must be dropped before the clamping below, which would otherwise
    // put them into the edge tiles.
    if (maxx < g.origin[0] - border || maxz < g.origin[2] - border) return;
    if (minx > g.origin[0] + g.tile_width * g.tiles_x + border) return;
    if (minz > g.origin[2] + g.tile_width * g.tiles_z + border) return;
    // With default settings a tile is about 42.67 m wide and the border 1 m, so a triangle from x
    // = 42 to 42.2 past the origin gives floor(41 / 42.67) = 0 and floor(43.2 / 42.67) = 1: both
    // tiles get it.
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
      in.obstacle.push_back(soup.obstacle[t]);
    });
  }
  return tiles;
}

// FNV-1a over raw bytes. Taking the running hash as h lets calls be chained, and the result
// depends on their order.
uint64_t fnv(uint64_t h, const void* data, size_t n) {
  const auto* p = static_cast<const unsigned char*>(data);
  for (size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
  return h;
}

// Settings and grid go in first, so changing either changes the hash of every tile, even an empty
// one. Corners are hashed by position, not by index, so vertices added elsewhere in the soup leave
// a tile's hash alone.
uint64_t tile_hash(const Soup& soup, const TileInput& in, const NavMeshBuildSettings& s, const TileGrid& g) {
  uint64_t h = 14695981039346656037ull;
  h = fnv(h, &s, sizeof s);
  h = fnv(h, &g, sizeof g);
  for (size_t i = 0; i < in.areas.size(); ++i) {
    for (int k = 0; k < 3; ++k) h = fnv(h, &soup.verts[in.tris[i * 3 + k] * 3], sizeof(float) * 3);
    h = fnv(h, &in.areas[i], 1);
    h = fnv(h, &in.obstacle[i], sizeof(int));
  }
  return h;
}

// Owns the intermediate results of one tile, so that every early return in build_tile frees them.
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
  // Each limit rounds to the stricter side: headroom and radius up, climb down. The defaults give
  // 20, 3 and 4 voxels.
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
  // The border lies on both sides: 256 + 2 * 6 = 268 voxels by default. The bounds below are
  // widened to match.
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

// The height that a triangle has over a point of the ground (x, z), or false when the point is outside it seen
// from above.
bool height_over(const float* a, const float* b, const float* c, float x, float z, float& y) {
  // Twice the signed area seen from above. Dividing by it makes the weights come out the same for
  // either winding.
  float d = (b[2] - c[2]) * (a[0] - c[0]) + (c[0] - b[0]) * (a[2] - c[2]);
  if (std::abs(d) < 1e-9f) return false;  // a wall: seen from above it covers nothing
  float u = ((b[2] - c[2]) * (x - c[0]) + (c[0] - b[0]) * (z - c[2])) / d;
  float v = ((c[2] - a[2]) * (x - c[0]) + (a[0] - c[0]) * (z - c[2])) / d;
  float w = 1 - u - v;
  if (u < 0 || v < 0 || w < 0) return false;
  // For corners (0, 0, 0), (4, 0, 0) and (0, 2, 4) and the point x = 1, z = 1, the weights are
  // 0.5, 0.25 and 0.25, so y is 0.25 * 2 = 0.5.
  y = u * a[1] + v * b[1] + w * c[1];
  return true;
}

// Voxels only see surfaces, so a closed obstacle is hollow to them and the ground inside it would count as floor.
// Every obstacle blocks each column it covers seen from above, from its lowest point to its highest there.
void block_obstacles(const Soup& soup, const TileInput& in, rcCompactHeightfield& chf) {
  const int w = chf.width, h = chf.height;
  // A low above its high means that the current obstacle has not covered the column yet.
  std::vector<float> low(static_cast<size_t>(w) * h, 1e30f), high(low.size(), -1e30f);
  std::vector<int> touched;
  size_t i = 0;
  while (i < in.obstacle.size()) {
    // One run is one obstacle. Keeping runs apart stops a slab hanging over a crate from merging
    // with it and blocking the gap between them.
    size_t end = i;
    while (end < in.obstacle.size() && in.obstacle[end] == in.obstacle[i]) ++end;
    if (in.obstacle[i] >= 0) {
      for (size_t t = i; t < end; ++t) {
        const float* v[3];
        for (int k = 0; k < 3; ++k) v[k] = &soup.verts[in.tris[t * 3 + k] * 3];
        float minx = std::min({v[0][0], v[1][0], v[2][0]}), maxx = std::max({v[0][0], v[1][0], v[2][0]});
        float minz = std::min({v[0][2], v[1][2], v[2][2]}), maxz = std::max({v[0][2], v[1][2], v[2][2]});
        int x0 = std::max(0, static_cast<int>((minx - chf.bmin[0]) / chf.cs));
        int x1 = std::min(w - 1, static_cast<int>((maxx - chf.bmin[0]) / chf.cs));
        int z0 = std::max(0, static_cast<int>((minz - chf.bmin[2]) / chf.cs));
        int z1 = std::min(h - 1, static_cast<int>((maxz - chf.bmin[2]) / chf.cs));
        for (int z = z0; z <= z1; ++z)
          for (int x = x0; x <= x1; ++x) {
            float y;
            float cx = chf.bmin[0] + (x + 0.5f) * chf.cs, cz = chf.bmin[2] + (z + 0.5f) * chf.cs;
            if (!height_over(v[0], v[1], v[2], cx, cz, y)) continue;
            size_t cell = static_cast<size_t>(z) * w + x;
            // Must come before low and high are updated, so that each column is listed once per
            // obstacle.
            if (low[cell] > high[cell]) touched.push_back(static_cast<int>(cell));
            low[cell] = std::min(low[cell], y);
            high[cell] = std::max(high[cell], y);
          }
      }
      for (int cell : touched) {
        // Ground exactly at the obstacle's foot rounds into the cell below it.
        int y0 = static_cast<int>(std::floor((low[cell] - chf.bmin[1]) / chf.ch)) - 1;
        // With 0.1 m voxels, an obstacle from 1 m to 2 m above bmin blocks floors from 9 to 20.
        // Ground further below or above it in the same column keeps its area.
        int y1 = static_cast<int>(std::ceil((high[cell] - chf.bmin[1]) / chf.ch));
        const rcCompactCell& c = chf.cells[cell];
        unsigned first = c.index, last = c.index + c.count;
        for (unsigned s = first; s < last; ++s)
          if (int y = chf.spans[s].y; y >= y0 && y <= y1) chf.areas[s] = RC_NULL_AREA;
        // Back to untouched, or the next obstacle would inherit this one's heights.
        low[cell] = 1e30f;
        high[cell] = -1e30f;
      }
      touched.clear();
    }
    i = end;
  }
}

// The library's pipeline: voxels, filters, regions, contours, polygons, detail, then the tile's bytes.
bool build_tile(const Soup& soup, const TileInput& in, const NavMeshBuildSettings& s, const TileGrid& g, int tx, int tz,
                BuiltTile& out, std::string& error) {
  // Set before any return, so that even an empty result names its tile.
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
  // This filter can make the top of a low obstacle walkable again when it is within climbing
  // height of the ground; block_obstacles later takes that back.
  rcFilterLowHangingWalkableObstacles(&ctx, c.walkableClimb, *t.solid);
  rcFilterLedgeSpans(&ctx, c.walkableHeight, c.walkableClimb, *t.solid);
  rcFilterWalkableLowHeightSpans(&ctx, c.walkableHeight, *t.solid);
  if (!rcBuildCompactHeightfield(&ctx, c.walkableHeight, c.walkableClimb, *t.solid, *t.compact)) {
    error = "out of memory while voxelising";
    return false;
  }
  // Has to come before the erosion, which then keeps the agent's radius clear of obstacles as well
  // as of walls.
  block_obstacles(soup, in, *t.compact);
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
    // The flag is the area's bit in an area mask: stored area 4 becomes area 3 with flag 8, which
    // a query filter's include flags are tested against.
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
  // Detour's second tile coordinate runs along the ground, which is z here.
  p.tileY = tz;
  // The mesh's own bounds, not the config's: Recast has already taken the border off them.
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
  // Workers draw the next index from this counter, so each index runs once and slow tiles do not
  // hold up a fixed share.
  std::atomic<int> next{0};
  auto work = [&] {
    for (int i = next++; i < n; i = next++) fn(i);
  };
  // The calling thread works too, so one thread, or n = 0, starts no others.
  threads = std::clamp(threads, 1, std::max(1, n));
  std::vector<std::thread> pool;
  for (int t = 1; t < threads; ++t) pool.emplace_back(work);
  work();
  for (auto& th : pool) th.join();
}

}  // namespace

bool plan_grid(const NavMeshBuildSettings& s, const Bounds& box, TileGrid& g, std::string& error) {
  Vec3 size = box.size();
  // Written as negated comparisons so that NaN fails too. A box with no height passes.
  if (!(size.x > 0 && size.z > 0) || !(s.cell_size > 0) || !(s.cell_height > 0) || s.tile_size < 16) {
    error = "the build box or the cell sizes are empty";
    return false;
  }
  g = {};
  // Mirroring z makes the box's largest z the smallest in library space, where the grid starts.
  to_rc(Vec3(box.min.x, box.min.y, box.max.z), g.origin);
  g.tile_width = s.tile_size * s.cell_size;
  // A 100 m side with tiles of 42.67 m gives ceil(2.34) = 3, so the grid can reach past the box.
  g.tiles_x = std::max(1, static_cast<int>(std::ceil(size.x / g.tile_width)));
  g.tiles_z = std::max(1, static_cast<int>(std::ceil(size.z / g.tile_width)));
  // Voxel tops round up; a floor a hair above the box's keeps ground at whole cells from rounding a cell high.
  g.height_min = box.min.y + s.cell_height * 0.01f;
  // Headroom over the highest surface, so that its spans have a top.
  g.height_max = std::max(box.max.y, box.min.y) + s.agent_height;
  int tile_bits = bits_for(g.tiles_x * g.tiles_z);
  // Leaves at least 8 bits for polygons: at most 16384 tiles, with 256 polygons each. A grid of 9
  // tiles uses 4 bits and allows 1 << 18 polygons per tile.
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
  // Old hashes only compare tile by tile on the same grid. When this is true, the loop below never
  // reads previous_hashes, which may be null.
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
  // Takes the first failure in tile order, whichever thread finished first.
  for (auto& e : errors)
    if (!e.empty() && out.error.empty()) out.error = e;
  // Replaces any other error, since tiles skipped after the cancel left default entries in built.
  if (progress && progress->cancel) out.error = "cancelled";
  out.rebuilt = std::move(built);
  return out;
}

}  // namespace engine::nav
