#pragma once
// A mesh as the CPU holds it: vertices with their attributes and one triangle list per sub-mesh (one material
// each). Renderers share meshes through shared_ptr; the GPU copy follows `version`.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Mesh {
 public:
  std::string name;
  std::vector<Vec3> positions;
  std::vector<Vec3> normals;
  std::vector<Vec2> uvs;
  std::vector<Vec4> colors;  ///< Linear RGBA per vertex; empty means white.
  // Skinning: up to four bones per vertex, and the inverse bind pose of each bone.
  std::vector<glm::u16vec4> bone_indices;
  std::vector<Vec4> bone_weights;
  std::vector<Mat4> bind_poses;
  /// Triangles as index triples, one list per sub-mesh.
  std::vector<std::vector<uint32_t>> submeshes;
  Bounds bounds;
  bool dynamic = false;  ///< Rewritten often (skid marks, trails): kept in a streaming buffer.

  int vertex_count() const { return static_cast<int>(positions.size()); }
  int triangle_count() const;
  void recalculate_bounds();
  /// Smooth normals from the triangles.
  void recalculate_normals();
  /// Call after changing the data, so that the GPU copy is refreshed.
  void mark_changed() { ++version; }
  /// Appends another mesh's vertices and triangles, transformed, into sub-mesh `submesh` (for merging scenery).
  void append(const Mesh& other, const Mat4& transform, int submesh = -1);
  void clear();

  uint64_t version = 1;
};

using MeshPtr = std::shared_ptr<Mesh>;

}  // namespace engine
