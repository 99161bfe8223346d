/*
 * Turns scene geometry into world-space triangle lists for the navigation build. Collecting goes
 * through the scene's source components, converts each box or mesh with its object's matrix, and
 * drops the triangles outside the build box. The results are copies, so a build can use them
 * without going back to the scene. Triangles must stay clockwise seen from their front, since the
 * winding tells which way a face points.
 */
#include "engine/navigation/nav_mesh_source.h"

#include "engine/scene/world.h"

namespace engine {
namespace {

// Bounds that only touch count as overlapping: one ending at x = 10 meets one starting there.
bool overlaps(const Bounds& a, const Bounds& b) {
  return a.min.x <= b.max.x && a.max.x >= b.min.x && a.min.y <= b.max.y && a.max.y >= b.min.y && a.min.z <= b.max.z &&
         a.max.z >= b.min.z;
}

// Keeps only the triangles that reach into the box, so that a town's far streets cost nothing.
void clip_to_box(NavMeshBuildSource& source, const Bounds& box) {
  // Only the index list is filtered. The vertices all stay, so the remaining indices keep their
  // meaning. Triangles are kept whole, never cut at the box, and are judged by their bounds, so a
  // slanting one may stay although it just misses the box.
  std::vector<uint32_t> kept;
  kept.reserve(source.indices.size());
  for (size_t i = 0; i + 2 < source.indices.size(); i += 3) {
    const Vec3& a = source.vertices[source.indices[i]];
    Bounds tri{a, a};
    tri.encapsulate(source.vertices[source.indices[i + 1]]);
    tri.encapsulate(source.vertices[source.indices[i + 2]]);
    if (overlaps(tri, box)) kept.insert(kept.end(), source.indices.begin() + i, source.indices.begin() + i + 3);
  }
  source.indices = std::move(kept);
}

}  // namespace

// Joins all submeshes into one list over a shared set of vertices. Leftover indices that do not
// fill a triangle are ignored.
NavMeshBuildSource nav_mesh_source(const Mesh& mesh, const Mat4& transform, bool walkable, int area) {
  NavMeshBuildSource out;
  out.walkable = walkable;
  out.area = area;
  out.vertices.reserve(mesh.positions.size());
  for (const Vec3& p : mesh.positions) out.vertices.push_back(Vec3(transform * Vec4(p, 1)));
  // A mirroring scale turns the winding over; flip it back so that floors still face up.
  bool mirrored = glm::determinant(Mat3(transform)) < 0;
  uint32_t count = static_cast<uint32_t>(mesh.positions.size());
  for (const auto& submesh : mesh.submeshes) {
    for (size_t i = 0; i + 2 < submesh.size(); i += 3) {
      uint32_t a = submesh[i], b = submesh[i + 1], c = submesh[i + 2];
      // One index past the vertices would read outside the array later, so the whole triangle is
      // left out.
      if (a >= count || b >= count || c >= count) continue;
      if (mirrored) std::swap(b, c);
      out.indices.insert(out.indices.end(), {a, b, c});
    }
  }
  return out;
}

NavMeshBuildSource nav_box_source(const Mat4& transform, const Vec3& center, const Vec3& size, bool walkable,
                                  int area) {
  NavMeshBuildSource out;
  out.walkable = walkable;
  out.area = area;
  Vec3 h = size * 0.5f;
  for (int i = 0; i < 8; ++i) {
    // Bit by bit, i = 5 is binary 101: +x, -y, +z. The centre is added before the transform, so it
    // moves and scales with the object.
    Vec3 corner{i & 1 ? h.x : -h.x, i & 2 ? h.y : -h.y, i & 4 ? h.z : -h.z};
    out.vertices.push_back(Vec3(transform * Vec4(center + corner, 1)));
  }
  // Corners by bits: x = 1, y = 2, z = 4. Each face is clockwise seen from outside.
  static constexpr uint32_t kFaces[] = {2, 6, 7, 2, 7, 3,   // top
                                        0, 1, 5, 0, 5, 4,   // bottom
                                        0, 2, 3, 0, 3, 1,   // back (-z)
                                        4, 5, 7, 4, 7, 6,   // front (+z)
                                        0, 4, 6, 0, 6, 2,   // left (-x)
                                        1, 3, 7, 1, 7, 5};  // right (+x)
  out.indices.assign(std::begin(kFaces), std::end(kFaces));
  // Under a mirroring scale the faces would point inwards; swapping the last two corners, 2, 6, 7
  // to 2, 7, 6, turns them out again.
  if (glm::determinant(Mat3(transform)) < 0)
    for (size_t i = 0; i < out.indices.size(); i += 3) std::swap(out.indices[i + 1], out.indices[i + 2]);
  return out;
}

std::vector<NavMeshBuildSource> collect_nav_mesh_sources(const Bounds& box, uint32_t layer_mask) {
  std::vector<NavMeshBuildSource> out;
  for (NavMeshSource* s : world().find_all<NavMeshSource>()) {
    const Object& o = s->object();
    // The range is tested first because shifting by a negative number or by more than 31 is
    // undefined. Layer 3 is then matched against bit value 8.
    if (o.layer() < 0 || o.layer() > 31 || !(layer_mask & (1u << o.layer()))) continue;
    NavMeshBuildSource source;
    if (s->shape == NavMeshSource::Shape::Box)
      source = nav_box_source(o.world_matrix(), s->center, s->size, s->walkable, s->area);
    else if (s->mesh)
      source = nav_mesh_source(*s->mesh, o.world_matrix(), s->walkable, s->area);
    else
      continue;
    clip_to_box(source, box);
    // A source that has no triangle left in the box is dropped.
    if (!source.indices.empty()) out.push_back(std::move(source));
  }
  return out;
}

}  // namespace engine
