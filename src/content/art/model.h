#pragma once
// What a model maker returns: one mesh whose sub-meshes each take one material.

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/mesh.h"

namespace content::art {

/// How a sub-mesh is drawn: a shared material's name, a tint over the vertex colours and a generated texture.
struct Material {
  std::string name;
  engine::Color color;       ///< Multiplies the texture and the vertex colours.
  std::string texture;       ///< A generated texture's name (see textures.h); empty for none.
  bool transparent = false;  ///< Glass and cut-outs: drawn blended, after what is solid.
  float smoothness = 0.2f;   ///< 0 matte plaster to 1 polished paint or wet glass.
  bool unlit = false;        ///< Shines by itself, whatever the sun does: lamp bulbs, lit signs.
  bool operator==(const Material&) const = default;
};

/// A mesh and the materials of its sub-meshes, in order.
struct Model {
  engine::MeshPtr mesh;
  std::vector<Material> materials;

  int triangle_count() const { return mesh ? mesh->triangle_count() : 0; }
  /// The sub-mesh that a material of this name draws, or -1.
  int submesh_of(const std::string& material_name) const;
};

}  // namespace content::art
