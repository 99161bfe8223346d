/*
 * Turns meshes into interleaved vertex and index buffers and keeps them for later frames. A lookup
 * finds the entry by the mesh's address, checks through a weak pointer that it is still the same
 * mesh, and uploads again when the versions differ. Purging drops entries whose mesh has died. All
 * of it except a lookup that finds nothing to upload calls GL, so the context must be current.
 */
#include "engine/render/gpu_mesh.h"

#include <GLES3/gl3.h>

#include <algorithm>
#include <cstring>

#include "engine/render/renderer.h"

namespace engine {

namespace {

/// One vertex as the GPU reads it: 44 bytes, with colours, bone indices and weights in bytes.
struct Vertex {
  float pos[3];
  float normal[3];
  float uv[2];
  uint8_t color[4];
  uint8_t bones[4];
  uint8_t weights[4];
};

// Clamps before rounding to the nearest step: 0.5 gives 127.5 + 0.5 = 128, and 1.7 gives 255.
uint8_t byte(float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); }

}  // namespace

// The returned pointer stays good while other meshes are added, since the map never moves its
// elements; it dies when purge or clear removes the entry.
GpuMesh* GpuMeshCache::get(const MeshPtr& mesh, uint64_t frame, bool& uploaded) {
  uploaded = false;
  if (!mesh || mesh->positions.empty()) return nullptr;
  GpuMesh& g = meshes_[mesh.get()];
  if (g.source.expired() || g.source.lock() != mesh) {
    // A new mesh, or a new one where a freed one lived.
    g.source = mesh;
    // The GL names stay in the entry, so upload refills the former mesh's buffers instead of
    // making new ones.
    g.version = 0;
  }
  if (g.version != mesh->version) {
    upload(g, *mesh);
    uploaded = true;
  }
  g.last_used = frame;
  return &g;
}

void GpuMeshCache::purge() {
  for (auto it = meshes_.begin(); it != meshes_.end();) {
    if (it->second.source.expired()) {
      free(it->second);
      it = meshes_.erase(it);
    } else {
      ++it;
    }
  }
}

void GpuMeshCache::clear() {
  for (auto& [key, g] : meshes_) free(g);
  meshes_.clear();
}

// The names are not reset, so the caller must drop the entry afterwards, as purge and clear do. GL
// ignores the name 0 of an entry that was never uploaded.
void GpuMeshCache::free(GpuMesh& g) {
  glDeleteVertexArrays(1, &g.vao);
  glDeleteBuffers(1, &g.vbo);
  glDeleteBuffers(1, &g.ibo);
}

void GpuMeshCache::upload(GpuMesh& g, const Mesh& m) {
  if (!g.vao) {
    glGenVertexArrays(1, &g.vao);
    glGenBuffers(1, &g.vbo);
    glGenBuffers(1, &g.ibo);
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // The vertex array remembers this index buffer binding, so it must be bound first.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
    auto at = [](size_t off) { return reinterpret_cast<void*>(off); };
    glEnableVertexAttribArray(0);
    glVertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, pos)));
    glEnableVertexAttribArray(1);
    glVertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, normal)));
    glEnableVertexAttribArray(2);
    glVertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, sizeof(Vertex), at(offsetof(Vertex, uv)));
    glEnableVertexAttribArray(3);
    glVertexAttribPointer(3, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, color)));
    glEnableVertexAttribArray(4);
    // The integer form hands bone numbers to the shader unconverted, while the weights below are
    // normalised so that 255 reads as 1.0.
    glVertexAttribIPointer(4, 4, GL_UNSIGNED_BYTE, sizeof(Vertex), at(offsetof(Vertex, bones)));
    glEnableVertexAttribArray(5);
    glVertexAttribPointer(5, 4, GL_UNSIGNED_BYTE, GL_TRUE, sizeof(Vertex), at(offsetof(Vertex, weights)));
  } else {
    // This brings the index buffer back too, but not the array buffer, which glBufferData needs
    // bound separately.
    glBindVertexArray(g.vao);
    glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  }
  std::vector<Vertex> verts(m.positions.size());
  for (size_t i = 0; i < verts.size(); ++i) {
    Vertex& v = verts[i];
    std::memcpy(v.pos, &m.positions[i], sizeof v.pos);
    Vec3 n = i < m.normals.size() ? m.normals[i] : Vec3(0, 1, 0);
    std::memcpy(v.normal, &n, sizeof v.normal);
    Vec2 uv = i < m.uvs.size() ? m.uvs[i] : Vec2(0);
    std::memcpy(v.uv, &uv, sizeof v.uv);
    // A missing colour counts as opaque white. With the encoding below, a linear 0.01 is stored as
    // 31, where a plain conversion would give 3.
    Vec4 c = i < m.colors.size() ? m.colors[i] : Vec4(1);
    // Vertex colours are linear; stored gamma-encoded so that dark corners keep their steps.
    for (int k = 0; k < 4; ++k) v.color[k] = byte(k < 3 ? std::pow(std::max(c[k], 0.0f), 1.0f / 2.2f) : c[k]);
    glm::u16vec4 b = i < m.bone_indices.size() ? m.bone_indices[i] : glm::u16vec4(0);
    // A vertex with bone indices but no weights follows its first bone fully; one with neither
    // gets zero weights.
    Vec4 w = i < m.bone_weights.size() ? m.bone_weights[i] : Vec4(i < m.bone_indices.size() ? 1 : 0, 0, 0, 0);
    for (int k = 0; k < 4; ++k) {
      v.bones[k] = static_cast<uint8_t>(std::min<int>(b[k], kMaxBones - 1));
      v.weights[k] = byte(w[k]);
    }
  }
  std::vector<uint32_t> indices;
  g.ranges.clear();
  for (const auto& s : m.submeshes) {
    // Leftover indices are dropped: 8 count as 6, the same 6 the loop copies, so the next range
    // starts in the right place. An empty sub-mesh still gets a range, which keeps range and
    // sub-mesh numbers equal.
    g.ranges.push_back({static_cast<uint32_t>(indices.size()), static_cast<uint32_t>(s.size() / 3 * 3)});
    for (size_t i = 0; i + 2 < s.size(); i += 3)
      for (int k = 0; k < 3; ++k) indices.push_back(s[i + k] < verts.size() ? s[i + k] : 0);
  }
  GLenum usage = m.dynamic ? GL_DYNAMIC_DRAW : GL_STATIC_DRAW;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(verts.size() * sizeof(Vertex)), verts.data(), usage);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indices.size() * sizeof(uint32_t)), indices.data(),
               usage);
  g.version = m.version;
}

}  // namespace engine
