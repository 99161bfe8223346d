/*
 * Implements what drawn components share, namely material lookup and visibility, and the world
 * boxes that culling tests. Static meshes transform one stored box, while skinned meshes combine a
 * box per bone so that the bounds follow the pose.
 */
#include "engine/render/renderer.h"

#include "engine/scene/object.h"

namespace engine {

void Renderer::set_shared_material(MaterialPtr material) {
  if (materials.empty())
    materials.push_back(std::move(material));
  else
    materials.front() = std::move(material);
}

MaterialPtr Renderer::material_for(int submesh) const {
  // This check must come first: size() - 1 would wrap around on an empty list. With two materials,
  // sub-mesh 5 gets index 1.
  if (materials.empty()) return nullptr;
  size_t i = std::min(static_cast<size_t>(std::max(submesh, 0)), materials.size() - 1);
  return materials[i];
}

void Renderer::on_disable() {
  // A renderer that stops drawing is no longer seen; tell its object now rather than never.
  if (!visible_) return;
  // Cleared before the events, so handlers already read is_visible() as false.
  visible_ = false;
  for (auto& c : object().components()) Hooks::became_invisible(*c);
}

MeshRenderer::MeshRenderer(MeshPtr m, MaterialPtr material) : mesh(std::move(m)) {
  if (material) materials.push_back(std::move(material));
}

Bounds MeshRenderer::world_bounds() const {
  if (!mesh) return {object().position(), object().position()};
  return mesh->bounds.transformed(object().world_matrix());
}

std::vector<Mat4> SkinnedMeshRenderer::skin_matrices() const {
  std::vector<Mat4> out;
  if (!mesh) return out;
  size_t n = std::min({bones.size(), mesh->bind_poses.size(), static_cast<size_t>(kMaxBones)});
  out.reserve(n);
  for (size_t i = 0; i < n; ++i) {
    Object* bone = bones[i].get();
    // Read right to left: the inverse bind pose takes a vertex into bone space, and the bone's
    // matrix takes it to the world.
    out.push_back(bone ? bone->world_matrix() * mesh->bind_poses[i] : Mat4(1));
  }
  return out;
}

void SkinnedMeshRenderer::refresh_bone_bounds() const {
  // The cache starts at version 0 and a mesh at 1, so the first call builds it. Later edits show
  // only after mark_changed().
  if (bounds_version_ == mesh->version) return;
  bounds_version_ = mesh->version;
  size_t n = mesh->bind_poses.size();
  // An inside-out box, which the first vertex added turns into a real one.
  bone_bounds_.assign(n, Bounds{Vec3(1e30f), Vec3(-1e30f)});
  bone_used_.assign(n, false);
  for (size_t v = 0; v < mesh->positions.size() && v < mesh->bone_indices.size(); ++v) {
    // Without weights a vertex belongs wholly to its first bone.
    Vec4 w = v < mesh->bone_weights.size() ? mesh->bone_weights[v] : Vec4(1, 0, 0, 0);
    for (int k = 0; k < 4; ++k) {
      size_t b = mesh->bone_indices[v][k];
      if (w[k] <= 0.0f || b >= n) continue;
      bone_bounds_[b].encapsulate(Vec3(mesh->bind_poses[b] * Vec4(mesh->positions[v], 1)));
      bone_used_[b] = true;
    }
  }
}

Bounds SkinnedMeshRenderer::world_bounds() const {
  Vec3 here = object().position();
  if (!mesh) return {here, here};
  refresh_bone_bounds();
  Bounds out{Vec3(1e30f), Vec3(-1e30f)};
  bool any = false;
  for (size_t b = 0; b < bone_bounds_.size() && b < bones.size(); ++b) {
    Object* bone = bones[b].get();
    // An unused bone still has the inside-out box, which must not be transformed.
    if (!bone || !bone_used_[b]) continue;
    Bounds wb = bone_bounds_[b].transformed(bone->world_matrix());
    out.encapsulate(wb.min);
    out.encapsulate(wb.max);
    any = true;
  }
  // A skinned vertex is a weighted average of its places under each bone, so it lies inside the
  // union of their boxes.
  return any ? out : mesh->bounds.transformed(object().world_matrix());
}

}  // namespace engine
