#pragma once
// Components that draw meshes: static ones, and skinned ones that follow a skeleton of objects.

#include <memory>
#include <vector>

#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

/// What every drawn thing shares: its materials (one per sub-mesh), shadow flags, and whether a camera sees it.
class Renderer : public Component {
 public:
  std::vector<MaterialPtr> materials;  ///< One per sub-mesh; the last one serves any sub-mesh beyond.
  bool cast_shadows = true;
  bool receive_shadows = true;

  MaterialPtr shared_material() const { return materials.empty() ? nullptr : materials.front(); }
  void set_shared_material(MaterialPtr material);
  MaterialPtr material_for(int submesh) const;

  /// Seen by at least one enabled camera in the last frame.
  bool is_visible() const { return visible_; }
  /// The box in the world that holds everything drawn.
  virtual Bounds world_bounds() const = 0;
  virtual const MeshPtr& draw_mesh() const = 0;

 protected:
  void on_disable() override;

 private:
  friend class RenderModuleAccess;
  bool visible_ = false;
};

/// Draws a mesh at its object's place.
class MeshRenderer final : public Renderer {
 public:
  MeshPtr mesh;
  MeshRenderer() = default;
  explicit MeshRenderer(MeshPtr m, MaterialPtr material = nullptr);
  Bounds world_bounds() const override;
  const MeshPtr& draw_mesh() const override { return mesh; }
};

inline constexpr int kMaxBones = 64;

/// Draws a mesh bent by bones on the GPU. The mesh carries bone indices, weights and one inverse bind pose per
/// bone; the bones are objects whose world matrices the animation writes. Bounds follow the bones.
class SkinnedMeshRenderer final : public Renderer {
 public:
  MeshPtr mesh;
  std::vector<Ref<Object>> bones;  ///< In the order of the mesh's bind poses; at most kMaxBones are used.

  Bounds world_bounds() const override;
  const MeshPtr& draw_mesh() const override { return mesh; }
  /// Bone world matrix times its inverse bind pose, for each bone (identity for a missing bone).
  std::vector<Mat4> skin_matrices() const;

 private:
  void refresh_bone_bounds() const;
  mutable std::vector<Bounds> bone_bounds_;  // each bone's vertices in bone space
  mutable std::vector<bool> bone_used_;
  mutable uint64_t bounds_version_ = 0;
};

}  // namespace engine
