/*
 * Turns placed shapes and finished models into one mesh whose triangles are grouped by material.
 * Shapes are transformed, given normals and texture coordinates and cut down to shared vertices;
 * finished models are copied in with the normals they already have. Sub-mesh i is drawn with
 * material i, so both lists must grow together. Building hands both over and leaves the builder
 * empty, which ends the life of any material index obtained before.
 */
#include "content/art/mesh_builder.h"

#include <algorithm>
#include <unordered_map>

namespace content::art {

using engine::Mat3;
using engine::Vec4;

// Returns -1 when no material has the name, so check the result before using it as an index.
int Model::submesh_of(const std::string& material_name) const {
  for (size_t i = 0; i < materials.size(); ++i)
    if (materials[i].name == material_name) return static_cast<int>(i);
  return -1;
}

Mat4 mirror_x() { return glm::scale(Mat4(1), Vec3(-1, 1, 1)); }

Mat4 place(const Vec3& position, const Vec3& euler_degrees, const Vec3& scale) {
  return engine::trs(position, engine::euler(euler_degrees), scale);
}

// Decodes the sRGB curve per channel, so 0.5 becomes about 0.214; alpha is already linear and
// passes through.
Vec4 linear(const Color& c) {
  auto f = [](float v) { return v <= 0.04045f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f); };
  return {f(c.r), f(c.g), f(c.b), c.a};
}

namespace {

// The weighted normal is the raw cross product, twice the triangle's area long, so large faces
// pull a blended corner more than slivers do.
struct Face {
  Vec3 normal;  ///< Unit.
  Vec3 weighted;
};

struct PositionKey {
  int64_t x, y, z;
  bool operator==(const PositionKey&) const = default;
};
struct PositionHash {
  size_t operator()(const PositionKey& k) const {
    return std::hash<int64_t>()(k.x * 73856093 ^ k.y * 19349663 ^ k.z * 83492791);
  }
};
PositionKey key_of(const Vec3& p) {
  constexpr float kWeld = 1e4f;  // Positions within a tenth of a millimetre are one point.
  return {std::llround(p.x * kWeld), std::llround(p.y * kWeld), std::llround(p.z * kWeld)};
}

Vec2 box_uv(const Vec3& p, const Vec3& n) {
  // Projects along the normal's largest axis, x winning ties, then z. The point (2, 1, 0) maps to
  // (2, 1) on a face looking to -z and to (-2, 1) on one looking to +z.
  Vec3 a = glm::abs(n);
  // Each projection reads left to right and bottom to top as seen from outside the face.
  if (a.x >= a.y && a.x >= a.z) return {n.x > 0 ? p.z : -p.z, p.y};
  if (a.z >= a.y) return {n.z > 0 ? -p.x : p.x, p.y};
  return {p.x, n.y > 0 ? p.z : -p.z};
}

// Normal of one corner: its face's, blended with the faces at the same point that lie within the crease.
Vec3 corner_normal(const std::vector<Face>& faces, const std::vector<size_t>& around, size_t face, float cos_crease) {
  Vec3 n(0);
  for (size_t f : around)
    if (glm::dot(faces[f].normal, faces[face].normal) >= cos_crease) n += faces[f].weighted;
  float l = glm::length(n);
  // Opposed faces can cancel to nothing under a wide crease; the corner then keeps its own face's
  // normal.
  return l > 1e-12f ? n / l : faces[face].normal;
}

}  // namespace

MeshBuilder::MeshBuilder(std::string name) { mesh_.name = std::move(name); }

// On a name match the settings passed in are ignored and the first registered ones stay.
int MeshBuilder::material(const Material& m) {
  for (size_t i = 0; i < materials_.size(); ++i)
    if (materials_[i].name == m.name) return static_cast<int>(i);
  materials_.push_back(m);
  mesh_.submeshes.emplace_back();
  return static_cast<int>(materials_.size() - 1);
}

MeshBuilder& MeshBuilder::add(const Shape& shape, const Mat4& transform, const Color& color, int material) {
  if (material < 0) material = 0;
  if (mesh_.submeshes.size() <= static_cast<size_t>(material)) {
    // A part added before any material is registered lands in sub-mesh 0 under "default 0"; the
    // loop keeps the two lists equally long.
    mesh_.submeshes.resize(material + 1);
    while (materials_.size() < mesh_.submeshes.size())
      materials_.push_back({"default " + std::to_string(materials_.size())});
  }
  std::vector<Vec3> p(shape.positions.size());
  for (size_t i = 0; i < p.size(); ++i) p[i] = Vec3(transform * Vec4(shape.positions[i], 1));
  bool reflects = glm::determinant(Mat3(transform)) < 0;

  std::vector<uint32_t> tris;
  std::vector<Face> faces;
  std::unordered_map<PositionKey, std::vector<size_t>, PositionHash> at_point;
  for (size_t i = 0; i + 2 < shape.indices.size(); i += 3) {
    uint32_t a = shape.indices[i], b = shape.indices[i + 1], c = shape.indices[i + 2];
    // A reflection turns the winding round, so two corners swap before the cross product is taken;
    // otherwise the normal would point inward.
    if (reflects) std::swap(b, c);
    Vec3 w = glm::cross(p[b] - p[a], p[c] - p[a]);
    float l = glm::length(w);
    // Skipped triangles enter neither list, which keeps face f at corners 3f to 3f + 2 for the
    // lookup below.
    if (!(l > 1e-10f)) continue;  // Too small to shade, or not a number.
    size_t f = faces.size();
    faces.push_back({w / l, w});
    // Faces are gathered by position, not by vertex index, so shading stays smooth across a seam
    // where the shape repeats a point.
    for (uint32_t v : {a, b, c}) at_point[key_of(p[v])].push_back(f);
    tris.insert(tris.end(), {a, b, c});
  }

  // No cosine reaches 2, so it marks flat shading. A crease of 60 gives 0.5, and faces up to 60
  // degrees apart blend.
  const float cos_crease = shape.crease <= 0 ? 2.0f : std::cos(std::min(shape.crease, 180.0f) * engine::kDeg2Rad);
  const Vec4 tint = linear(color);
  // Corners of one shape vertex share an output vertex while their normal and texture coordinate agree.
  std::vector<std::vector<uint32_t>> outputs(p.size());
  auto& list = mesh_.submeshes[material];
  for (size_t t = 0; t < tris.size(); ++t) {
    uint32_t v = tris[t];
    size_t f = t / 3;
    Vec3 n = cos_crease > 1 ? faces[f].normal : corner_normal(faces, at_point[key_of(p[v])], f, cos_crease);
    // Box mapping uses the transformed position, so scaling a part repeats its texture instead of
    // stretching it.
    Vec2 uv = shape.uv == Uv::box ? box_uv(p[v], faces[f].normal) * shape.uv_scale
                                  : (v < shape.uvs.size() ? shape.uvs[v] : Vec2(0)) * shape.uv_scale;
    uint32_t out = UINT32_MAX;
    // Only vertices made from v in this call are candidates. A flat cube of 8 points yields 24
    // vertices: three normals at each point, shared by the triangles of one side.
    for (uint32_t o : outputs[v])
      if (glm::dot(mesh_.normals[o], n) > 0.9999f && glm::all(glm::lessThan(glm::abs(mesh_.uvs[o] - uv), Vec2(1e-5f))))
        out = o;
    if (out == UINT32_MAX) {
      out = static_cast<uint32_t>(mesh_.positions.size());
      mesh_.positions.push_back(p[v]);
      mesh_.normals.push_back(n);
      mesh_.uvs.push_back(uv);
      mesh_.colors.push_back(tint);
      outputs[v].push_back(out);
    }
    list.push_back(out);
  }
  return *this;
}

MeshBuilder& MeshBuilder::add_mirrored(const Shape& shape, const Mat4& transform, const Color& color, int material) {
  add(shape, transform, color, material);
  // The mirror multiplies from the left, so it acts after placement: a part at x = 0.8 gets its
  // twin at -0.8.
  return add(shape, mirror_x() * transform, color, material);
}

MeshBuilder& MeshBuilder::add(const Model& model, const Mat4& transform) {
  if (!model.mesh) return *this;
  const engine::Mesh& m = *model.mesh;
  // The inverse transpose keeps normals perpendicular under uneven scaling; it needs an invertible
  // transform, so no axis may be scaled to zero.
  Mat3 normal_matrix = glm::transpose(glm::inverse(Mat3(transform)));
  bool reflects = glm::determinant(Mat3(transform)) < 0;
  // Read before the vertices are appended, as the source indices count from 0.
  uint32_t base = static_cast<uint32_t>(mesh_.positions.size());
  for (size_t i = 0; i < m.positions.size(); ++i) {
    mesh_.positions.push_back(Vec3(transform * Vec4(m.positions[i], 1)));
    mesh_.normals.push_back(engine::normalized(normal_matrix * (i < m.normals.size() ? m.normals[i] : engine::kUp)));
    mesh_.uvs.push_back(i < m.uvs.size() ? m.uvs[i] : Vec2(0));
    mesh_.colors.push_back(i < m.colors.size() ? m.colors[i] : Vec4(1));
  }
  for (size_t s = 0; s < m.submeshes.size(); ++s) {
    Material mat = s < model.materials.size() ? model.materials[s] : Material{"default " + std::to_string(s)};
    // Fetched anew for each sub-mesh, because registering a material can reallocate the list and
    // leave an older reference dangling.
    auto& list = mesh_.submeshes[material(mat)];
    const auto& src = m.submeshes[s];
    for (size_t i = 0; i + 2 < src.size(); i += 3) {
      list.push_back(base + src[i]);
      list.push_back(base + src[i + (reflects ? 2 : 1)]);
      list.push_back(base + src[i + (reflects ? 1 : 2)]);
    }
  }
  return *this;
}

Model MeshBuilder::build(const Occlusion* occlusion) {
  auto mesh = std::make_shared<engine::Mesh>(std::move(mesh_));
  // The moved-from mesh is replaced by an empty one with the same name, so the builder can start
  // another model once its materials are registered again.
  mesh_ = engine::Mesh{};
  mesh_.name = mesh->name;
  if (occlusion) bake_occlusion(*mesh, *occlusion);
  mesh->recalculate_bounds();
  mesh->mark_changed();
  Model model{std::move(mesh), std::move(materials_)};
  materials_.clear();
  return model;
}

}  // namespace content::art
