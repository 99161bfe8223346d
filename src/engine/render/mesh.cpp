/*
 * Derives bounds and normals from a mesh's vertices and triangles, and merges one mesh into
 * another. The vertex arrays run in parallel by index, so merging pads missing values to keep them
 * in step. Changes to normals or content end in mark_changed, while recalculating the bounds alone
 * does not call it.
 */
#include "engine/render/mesh.h"

namespace engine {

int Mesh::triangle_count() const {
  size_t n = 0;
  for (const auto& s : submeshes) n += s.size() / 3;
  return static_cast<int>(n);
}

void Mesh::recalculate_bounds() {
  if (positions.empty()) {
    bounds = {};
    return;
  }
  // Starts from a real vertex, because a box starting at zero would always take in the origin.
  bounds = {positions.front(), positions.front()};
  for (const Vec3& p : positions) bounds.encapsulate(p);
}

void Mesh::recalculate_normals() {
  normals.assign(positions.size(), Vec3(0));
  for (const auto& s : submeshes) {
    for (size_t i = 0; i + 2 < s.size(); i += 3) {
      const Vec3& a = positions[s[i]];
      const Vec3& b = positions[s[i + 1]];
      const Vec3& c = positions[s[i + 2]];
      // Clockwise triangles face the viewer in this left-handed space.
      Vec3 n = glm::cross(b - a, c - a);
      // The cross product is as long as twice the triangle's area, so large triangles pull a
      // shared normal harder than small ones. Vertices duplicated at a seam keep separate normals
      // and a hard edge.
      normals[s[i]] += n;
      normals[s[i + 1]] += n;
      normals[s[i + 2]] += n;
    }
  }
  for (Vec3& n : normals) n = normalized(n);
  mark_changed();
}

void Mesh::append(const Mesh& other, const Mat4& transform, int submesh) {
  uint32_t base = static_cast<uint32_t>(positions.size());
  // The inverse transpose keeps normals perpendicular to the surface under uneven scaling; the
  // transform must be invertible.
  Mat3 normal_matrix = glm::transpose(glm::inverse(Mat3(transform)));
  bool had_colors = !colors.empty() || positions.empty();
  for (size_t i = 0; i < other.positions.size(); ++i) {
    positions.push_back(Vec3(transform * Vec4(other.positions[i], 1)));
    normals.push_back(i < other.normals.size() ? normalized(normal_matrix * other.normals[i]) : Vec3(0, 1, 0));
    uvs.push_back(i < other.uvs.size() ? other.uvs[i] : Vec2(0));
  }
  // Colours stay absent while neither mesh has them. Once one does, the earlier vertices are
  // filled with white so that colours line up with positions.
  if (!other.colors.empty() || !colors.empty()) {
    if (!had_colors) colors.resize(base, Vec4(1));
    colors.resize(base, Vec4(1));
    for (size_t i = 0; i < other.positions.size(); ++i)
      colors.push_back(i < other.colors.size() ? other.colors[i] : Vec4(1));
  }
  for (size_t s = 0; s < other.submeshes.size(); ++s) {
    // A negative submesh keeps the other mesh's numbering; 0 or more gathers all its triangles in
    // that one. With 100 vertices already here, its index 5 becomes 105.
    size_t target = submesh >= 0 ? static_cast<size_t>(submesh) : s;
    if (submeshes.size() <= target) submeshes.resize(target + 1);
    for (uint32_t idx : other.submeshes[s]) submeshes[target].push_back(base + idx);
  }
  // Grow the box by the new vertices only, so that merging many meshes stays linear.
  if (base == 0) {
    recalculate_bounds();
  } else {
    for (size_t i = base; i < positions.size(); ++i) bounds.encapsulate(positions[i]);
  }
  mark_changed();
}

void Mesh::clear() {
  positions.clear();
  normals.clear();
  uvs.clear();
  colors.clear();
  bone_indices.clear();
  bone_weights.clear();
  bind_poses.clear();
  submeshes.clear();
  bounds = {};
  mark_changed();
}

}  // namespace engine
