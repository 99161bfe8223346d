#pragma once
// The GPU copies of meshes: one vertex array per mesh, refreshed when the mesh's version changes.

#include <cstdint>
#include <memory>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/render/mesh.h"

namespace engine {

struct GpuMesh {
  std::weak_ptr<Mesh> source;
  uint64_t version = 0;
  uint32_t vao = 0, vbo = 0, ibo = 0;                 // GL names
  std::vector<std::pair<uint32_t, uint32_t>> ranges;  // first index and index count of each sub-mesh
  uint64_t last_used = 0;                             // frame
};

/// Keeps a GPU copy of every mesh drawn, keyed by the mesh and freed some time after the mesh is gone.
class GpuMeshCache {
 public:
  /// The mesh's GPU copy, uploaded first when new or changed (then `uploaded` is set and its vertex array is
  /// bound); null for a missing or empty mesh.
  GpuMesh* get(const MeshPtr& mesh, uint64_t frame, bool& uploaded);
  /// Frees the copies of meshes that nobody holds any more.
  void purge();
  void clear();

 private:
  void upload(GpuMesh& g, const Mesh& m);
  static void free(GpuMesh& g);
  std::unordered_map<const Mesh*, GpuMesh> meshes_;
};

}  // namespace engine
