#pragma once
// Assembles a model from parts: each one placed by a transform, painted one colour and given a material. Parts that
// share a material share a sub-mesh, so a whole block of scenery can draw in a few calls.

#include <string>
#include <vector>

#include "content/art/model.h"
#include "content/art/occlusion.h"
#include "content/art/shape.h"

namespace content::art {

using engine::Color;
using engine::Mat4;

/// The transform that reflects across the plane x = 0 (left and right of a vehicle or a body).
Mat4 mirror_x();
/// Shorthand for placing parts: position, then Euler angles in degrees, then scale.
Mat4 place(const Vec3& position, const Vec3& euler_degrees = Vec3(0), const Vec3& scale = Vec3(1));

/// Builds a Model part by part.
class MeshBuilder {
 public:
  explicit MeshBuilder(std::string name = {});

  /// The sub-mesh for this material, added on first use (matched by name).
  int material(const Material& material);

  /// Adds a part. Normals follow the shape's crease angle; a reflecting transform keeps the faces outward.
  MeshBuilder& add(const Shape& shape, const Mat4& transform, const Color& color, int material = 0);
  /// Adds a part and its mirror image across x = 0 of the builder.
  MeshBuilder& add_mirrored(const Shape& shape, const Mat4& transform, const Color& color, int material = 0);
  /// Merges a finished model, its sub-meshes joining this builder's materials of the same names.
  MeshBuilder& add(const Model& model, const Mat4& transform);

  int vertex_count() const { return mesh_.vertex_count(); }
  int triangle_count() const { return mesh_.triangle_count(); }

  /// The finished model; with `occlusion`, ambient occlusion is baked into its vertex colours first.
  Model build(const Occlusion* occlusion = nullptr);

 private:
  engine::Mesh mesh_;
  std::vector<Material> materials_;
};

/// The linear vertex colour of an sRGB colour, as meshes hold them.
engine::Vec4 linear(const Color& srgb);

}  // namespace content::art
