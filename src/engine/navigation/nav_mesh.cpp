/*
 * Answers questions about the walkable surface on behalf of game code. Each query borrows the
 * Detour query object from the navigation system, gives up with false when there is none, turns
 * the area mask into a filter, and converts points to the library's coordinates and back. Paths,
 * casts and edge searches first snap their start to a polygon, and that polygon reference is what
 * the library search begins from. Registering and updating data is passed straight on to the
 * navigation system, so nothing is stored here between calls.
 */
#include "engine/navigation/nav_mesh.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshQuery.h>

#include "engine/core/random.h"
#include "engine/navigation/navigation_system.h"
#include "engine/navigation/tile_builder.h"

namespace engine {

namespace {
// Points this close to the surface count as on it for paths, casts and edges (metres, across and up).
constexpr float kSnapExtents[3] = {1.0f, 2.0f, 1.0f};
// Also the size of the corner buffer and of the list of polygons a raycast passes through.
constexpr int kMaxPathPolys = 4096;
// Does double duty: the search radius, and the distance that means no edge was found.
constexpr float kEdgeSearchRadius = 100.0f;
constexpr int kRandomTries = 32;

// Detour wants numbers below 1, so a draw of exactly 1 becomes 0.9999.
float random_unit() { return random().value() * 0.9999f; }

// Detour's include flags are 16 bits wide, so only areas 0 to 15 can be selected: a mask of -1
// becomes 0xffff, and a mask of 0 lets no polygon through.
dtQueryFilter make_filter(int area_mask) {
  dtQueryFilter f;
  f.setIncludeFlags(static_cast<unsigned short>(area_mask & 0xffff));
  return f;
}

// The result has one bit set, in the same form as the query masks: area 3 gives 8. A reference the
// mesh does not know gives 0.
int area_mask_of(const dtNavMesh& mesh, dtPolyRef ref) {
  const dtMeshTile* tile = nullptr;
  const dtPoly* poly = nullptr;
  if (dtStatusFailed(mesh.getTileAndPolyByRef(ref, &tile, &poly))) return 0;
  return 1 << poly->getArea();
}

// A ref of 0 means that nothing was in reach; pos is then meaningless.
struct Snap {
  dtPolyRef ref = 0;
  float pos[3] = {0, 0, 0};
};

// The extents are half sizes of the search box around p. When no polygon passes the filter, ref
// keeps its 0, which callers must test before using the position.
Snap snap(const dtNavMeshQuery& q, const Vec3& p, const dtQueryFilter& f, const float* extents = kSnapExtents) {
  Snap s;
  float c[3];
  nav::to_rc(p, c);
  q.findNearestPoly(c, extents, &f, &s.ref, s.pos);
  return s;
}

// Keeps the height passed in when the polygon has none to give at that spot.
float surface_height(const dtNavMeshQuery& q, dtPolyRef ref, const float* pos) {
  float h = pos[1];
  q.getPolyHeight(ref, pos, &h);
  return h;
}
}  // namespace

// Sums the straight pieces: corners (0,0,0), (3,0,0), (3,0,4) give 3 + 4 = 7. With fewer than two
// corners it is 0.
float NavMeshPath::length() const {
  float d = 0;
  for (size_t i = 1; i < corners.size(); ++i) d += distance(corners[i - 1], corners[i]);
  return d;
}

NavMeshBuildSettings& NavMesh::default_settings() { return navigation().default_settings; }

// An id of 0 stands for no registration, which is why remove() resets it.
bool NavMeshDataInstance::valid() const { return id && navigation().has_data(id); }
void NavMeshDataInstance::remove() {
  navigation().remove_data(id);
  id = 0;
}

NavMeshDataInstance NavMesh::add_data(NavMeshDataPtr data) { return {navigation().add_data(std::move(data))}; }
void NavMesh::remove_data(NavMeshDataInstance& instance) { instance.remove(); }
NavMeshDataPtr NavMesh::active_data() { return navigation().active_data(); }

std::shared_ptr<NavMeshBuildOperation> NavMesh::update_data_async(NavMeshDataPtr data,
                                                                  const NavMeshBuildSettings& settings,
                                                                  std::vector<NavMeshBuildSource> sources,
                                                                  const Bounds& box) {
  return navigation().update_async(std::move(data), settings, std::move(sources), box);
}

bool NavMesh::sample_position(const Vec3& point, float max_distance, int area_mask, NavMeshHit& hit) {
  hit = {};
  dtNavMeshQuery* q = navigation().query();
  // Written as a negation so that NaN is turned down too.
  if (!q || !(max_distance > 0)) return false;
  dtQueryFilter f = make_filter(area_mask);
  const float extents[3] = {max_distance, max_distance, max_distance};
  Snap s = snap(*q, point, f, extents);
  if (!s.ref) return false;
  Vec3 found = nav::from_rc(s.pos);
  float d = distance(point, found);
  // The search box reaches farther at its corners than the radius: with max_distance 2, a point
  // 1.5 away along both x and z is inside the box but 2.12 metres off.
  if (d > max_distance) return false;
  hit.position = found;
  hit.normal = kUp;
  hit.distance = d;
  hit.mask = area_mask_of(*q->getAttachedNavMesh(), s.ref);
  hit.hit = true;
  return true;
}

bool NavMesh::calculate_path(const Vec3& from, const Vec3& to, int area_mask, NavMeshPath& path) {
  path.clear();
  dtNavMeshQuery* q = navigation().query();
  if (!q) return false;
  dtQueryFilter f = make_filter(area_mask);
  Snap a = snap(*q, from, f), b = snap(*q, to, f);
  if (!a.ref || !b.ref) return false;
  std::vector<dtPolyRef> polys(kMaxPathPolys);
  int count = 0;
  if (dtStatusFailed(q->findPath(a.ref, b.ref, a.pos, b.pos, &f, polys.data(), &count, kMaxPathPolys)) || !count)
    return false;
  float end[3] = {b.pos[0], b.pos[1], b.pos[2]};
  // When the goal cannot be reached, findPath still succeeds and returns the way to the polygon it
  // found closest to it, so only the last polygon tells a complete path from a partial one.
  bool complete = polys[count - 1] == b.ref;
  // A partial path ends at the point of its last polygon nearest to the goal.
  if (!complete) q->closestPointOnPoly(polys[count - 1], b.pos, end, nullptr);
  std::vector<float> corners(kMaxPathPolys * 3);
  int ncorners = 0;
  // Pulls the chain of polygons tight, leaving just the points where the walker has to turn, plus
  // both ends.
  q->findStraightPath(a.pos, end, polys.data(), count, corners.data(), nullptr, nullptr, &ncorners, kMaxPathPolys);
  for (int i = 0; i < ncorners; ++i) path.corners.push_back(nav::from_rc(&corners[i * 3]));
  path.status = complete ? NavMeshPathStatus::Complete : NavMeshPathStatus::Partial;
  return !path.corners.empty();
}

bool NavMesh::raycast(const Vec3& from, const Vec3& to, int area_mask, NavMeshHit& hit) {
  hit = {};
  dtNavMeshQuery* q = navigation().query();
  if (!q) return false;
  dtQueryFilter f = make_filter(area_mask);
  Snap a = snap(*q, from, f);
  if (!a.ref) {
    hit.position = from;
    hit.hit = true;  // off the surface: blocked where it starts
    return true;
  }
  // The target is not snapped: the cast needs only a direction and a length, and may aim off the
  // surface.
  float end[3];
  nav::to_rc(to, end);
  std::vector<dtPolyRef> visited(kMaxPathPolys);
  dtRaycastHit rh{};
  rh.path = visited.data();
  rh.maxPath = kMaxPathPolys;
  q->raycast(a.ref, a.pos, end, &f, 0, &rh);
  dtPolyRef last = rh.pathCount ? visited[rh.pathCount - 1] : a.ref;
  // Detour sets t to the largest float when the end is reached and to a fraction of the way when a
  // wall stops it. On a 10 metre line, t = 0.4 means blocked after 4 metres.
  bool blocked = rh.t <= 1.0f;
  float t = blocked ? rh.t : 1.0f;
  float p[3];
  for (int i = 0; i < 3; ++i) p[i] = a.pos[i] + (end[i] - a.pos[i]) * t;
  // The interpolated point lies on the straight line between both ends, which can run above or
  // below sloping ground, so its height is taken from the last polygon.
  p[1] = surface_height(*q, last, p);
  hit.position = nav::from_rc(p);
  hit.normal = blocked ? nav::from_rc(rh.hitNormal) : Vec3(0);
  hit.distance = distance(nav::from_rc(a.pos), hit.position);
  hit.mask = area_mask_of(*q->getAttachedNavMesh(), last);
  hit.hit = blocked;
  return blocked;
}

bool NavMesh::find_closest_edge(const Vec3& point, int area_mask, NavMeshHit& hit) {
  hit = {};
  dtNavMeshQuery* q = navigation().query();
  if (!q) return false;
  dtQueryFilter f = make_filter(area_mask);
  Snap a = snap(*q, point, f);
  if (!a.ref) return false;
  float d = 0, pos[3], normal[3];
  if (dtStatusFailed(q->findDistanceToWall(a.ref, a.pos, kEdgeSearchRadius, &f, &d, pos, normal))) return false;
  hit.position = nav::from_rc(pos);
  hit.normal = nav::from_rc(normal);
  hit.distance = d;
  hit.mask = area_mask_of(*q->getAttachedNavMesh(), a.ref);
  // Without an edge in range the search reports the radius itself, 100, so only a smaller distance
  // counts as a find.
  hit.hit = d < kEdgeSearchRadius;
  return hit.hit;
}

bool NavMesh::random_point(int area_mask, Vec3& out) {
  dtNavMeshQuery* q = navigation().query();
  if (!q) return false;
  dtQueryFilter f = make_filter(area_mask);
  dtPolyRef ref = 0;
  float p[3];
  if (dtStatusFailed(q->findRandomPoint(&f, random_unit, &ref, p)) || !ref) return false;
  out = nav::from_rc(p);
  return true;
}

// Tries a fixed number of points and takes the first that hits. Where ground covers a tenth of the
// disc, all 32 miss about 3 times in 100, so false does not prove that there is none.
bool NavMesh::random_point_in_radius(const Vec3& center, float radius, int area_mask, Vec3& out) {
  dtNavMeshQuery* q = navigation().query();
  if (!q || !(radius > 0)) return false;
  dtQueryFilter f = make_filter(area_mask);
  // Points drawn evenly over the disc, kept where there is ground under them.
  const float extents[3] = {0.05f, kSnapExtents[1], 0.05f};
  for (int i = 0; i < kRandomTries; ++i) {
    Vec2 d = random().inside_unit_circle() * radius;
    float p[3], found[3];
    nav::to_rc(center + Vec3(d.x, 0, d.y), p);
    dtPolyRef ref = 0;
    bool over = false;
    q->findNearestPoly(p, extents, &f, &ref, found, &over);
    // The nearest polygon may lie just beside the point; over is true only when the point is above
    // or below it, which keeps the result within the radius.
    if (ref && over) {
      out = nav::from_rc(found);
      return true;
    }
  }
  return false;
}

}  // namespace engine
