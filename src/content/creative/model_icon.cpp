/*
 * Draws a model into a square RGBA picture on the CPU, with no graphics device or scene involved.
 * The vertices are turned by a fixed yaw and pitch and measured, and the result is fitted and
 * centred in the square. Then each triangle gets one flat colour from its vertex colour, its
 * material and a fixed light, and is filled pixel by pixel against a depth buffer. The projection
 * has no perspective, so depth can be blended linearly across a triangle. Pixels that no triangle
 * covers stay fully transparent.
 */
#include "content/creative/model_icon.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <vector>

namespace content::creative {

namespace {

using engine::Vec3;

constexpr float kYaw = 35, kPitch = 28;  ///< Degrees: the view from the front right and above.
// Counted on both sides: at 128 pixels the longer side of the model spans 128 * (1 - 0.12), about
// 112.6 pixels.
constexpr float kMargin = 0.06f;         ///< Share of the picture left clear around the model.

// Encodes a linear channel value with the sRGB curve. For example 0.5 gives about 0.735 and so the
// byte 188, while 0 and 1 give 0 and 255.
uint8_t to_byte(float linear) {
  // Keeps the result within 0 to 255; a value above 1 would otherwise not fit the byte.
  float c = std::clamp(linear, 0.0f, 1.0f);
  // The sRGB curve has a short straight part near black and a power curve above it.
  c = c <= 0.0031308f ? c * 12.92f : 1.055f * std::pow(c, 1 / 2.4f) - 0.055f;
  return static_cast<uint8_t>(std::lround(c * 255));
}

/// Turns a model point into view space: x right, y up, z away from the viewer.
Vec3 to_view(const Vec3& p) {
  // The yaw about the y axis is applied first and the pitch about the x axis second; swapping them
  // would tilt the model sideways. Both are pure rotations, so sizes are kept and the only scaling
  // is the zoom applied later.
  const float y = glm::radians(kYaw), x = glm::radians(kPitch);
  // The model's front faces -z; the viewer stands at its front right.
  const Vec3 a{p.x * std::cos(y) + p.z * std::sin(y), p.y, -p.x * std::sin(y) + p.z * std::cos(y)};
  return {a.x, a.y * std::cos(x) - a.z * std::sin(x), a.y * std::sin(x) + a.z * std::cos(x)};
}

// What the triangles are drawn into. It refers to the texture's own bytes, so drawing writes
// straight into the result, and the buffer must not be resized while a canvas is in use.
struct Canvas {
  int size;
  std::vector<uint8_t>& rgba;
  // One view depth per pixel, smaller being nearer. It starts at a huge value so that the first
  // triangle on a pixel wins.
  std::vector<float> depth;
};

// Fills one triangle given in pixel coordinates, with a view depth at each corner. It visits the
// pixels of the bounding box and keeps those whose centre lies inside and nearer than what was
// drawn there before, so triangles can come in any order.
void fill(Canvas& c, const engine::Vec2 (&s)[3], const float (&z)[3], const engine::Vec4& colour) {
  // Twice the signed area; the sign depends on the winding. Dividing the weights by it makes them
  // positive inside for both windings, so triangles are drawn from either side.
  const float area = (s[1].x - s[0].x) * (s[2].y - s[0].y) - (s[2].x - s[0].x) * (s[1].y - s[0].y);
  // A triangle seen edge-on or shrunk to a point covers no pixels, and dividing by its area would
  // blow up the weights.
  if (std::abs(area) < 1e-6f) return;
  // The box is clipped to the canvas, so the indexing below stays inside the buffers even if
  // rounding pushes a corner past the border.
  const int x0 = std::max(0, int(std::floor(std::min({s[0].x, s[1].x, s[2].x}))));
  const int x1 = std::min(c.size - 1, int(std::max({s[0].x, s[1].x, s[2].x})));
  const int y0 = std::max(0, int(std::floor(std::min({s[0].y, s[1].y, s[2].y}))));
  const int y1 = std::min(c.size - 1, int(std::max({s[0].y, s[1].y, s[2].y})));
  for (int py = y0; py <= y1; ++py)
    for (int px = x0; px <= x1; ++px) {
      // Tests the centre of the pixel, not its corner.
      const engine::Vec2 q(px + 0.5f, py + 0.5f);
      // Weights of the three corners at this point, adding up to 1. For corners (0,0), (4,0),
      // (0,4) the doubled area is 16, and the first pixel, with centre (0.5, 0.5), gets 0.75,
      // 0.125 and 0.125.
      const float w0 = ((s[1].x - q.x) * (s[2].y - q.y) - (s[2].x - q.x) * (s[1].y - q.y)) / area;
      const float w1 = ((s[2].x - q.x) * (s[0].y - q.y) - (s[0].x - q.x) * (s[2].y - q.y)) / area;
      const float w2 = 1 - w0 - w1;
      // A weight of exactly 0 lies on an edge and counts as inside, so neighbouring triangles
      // leave no gap along their shared edge.
      if (w0 < 0 || w1 < 0 || w2 < 0) continue;
      // A plain blend of the corner depths is exact here because the projection has no
      // perspective.
      const float d = w0 * z[0] + w1 * z[1] + w2 * z[2];
      float& nearest = c.depth[size_t(py) * c.size + px];
      // On equal depth the triangle drawn first stays, which also settles pixels claimed by two
      // neighbours on a shared edge.
      if (d >= nearest) continue;
      nearest = d;
      uint8_t* out = &c.rgba[(size_t(py) * c.size + px) * 4];
      // Only the three colour channels are converted; the colour's alpha is not used.
      for (int i = 0; i < 3; ++i) out[i] = to_byte(colour[i]);
      // Covered pixels are fully opaque, so there are no soft edges: a pixel is either drawn or
      // clear.
      out[3] = 255;
    }
}

}  // namespace

// The scale is applied to the vertices before the view is measured, so a stretched model still
// fits the picture. The model itself is only read.
engine::ui::Sprite model_icon(const art::Model& model, engine::Vec3 scale, int pixels) {
  auto texture = std::make_shared<engine::ui::Texture>();
  texture->width = texture->height = pixels;
  // Zero in all four channels makes the background transparent.
  texture->rgba.assign(size_t(pixels) * pixels * 4, 0);
  // A model without geometry gives a clear picture of the full size, not a missing one. It also
  // keeps the measuring below from running on an empty box.
  if (!model.mesh || model.mesh->positions.empty()) return engine::ui::Sprite::of(texture);
  const engine::Mesh& mesh = *model.mesh;
  std::vector<Vec3> view(mesh.positions.size());
  // Starts inside out, with the minimum above the maximum, so that the first point sets both.
  engine::Bounds frame{Vec3(1e30f), Vec3(-1e30f)};
  // Stores each turned vertex and grows the frame in the same pass; the triangles below look up
  // their corners in `view` by vertex index.
  for (size_t i = 0; i < view.size(); ++i) frame.encapsulate(view[i] = to_view(mesh.positions[i] * scale));
  const Vec3 size = frame.size();
  // The longer of width and height decides, so proportions are kept; depth has no part in it. The
  // small floor avoids dividing by zero when the points fall together in the view.
  const float zoom = pixels * (1 - 2 * kMargin) / std::max({size.x, size.y, 1e-3f});
  // Centres the shape on both axes. For a view 2 wide and 4 high at 128 pixels, the zoom is 28.16
  // and the offsets are 35.84 and 7.68.
  const float ox = (pixels - size.x * zoom) / 2, oy = (pixels - size.y * zoom) / 2;
  Canvas canvas{pixels, texture->rgba, std::vector<float>(size_t(pixels) * pixels, 1e30f)};
  // Given in the model's own axes, like the normals below, so the light is fixed to the model and
  // not to the view.
  const Vec3 light = glm::normalize(Vec3(0.3f, 0.9f, -0.4f));
  for (size_t sub = 0; sub < mesh.submeshes.size(); ++sub) {
    // Submeshes and materials are matched by index; a submesh beyond the last material is left
    // untinted.
    const engine::Color tint = sub < model.materials.size() ? model.materials[sub].color : engine::Color{1, 1, 1, 1};
    const auto& tris = mesh.submeshes[sub];
    // Indices are read three to a triangle, and an incomplete group at the end is ignored.
    for (size_t t = 0; t + 2 < tris.size(); t += 3) {
      const uint32_t i[3] = {tris[t], tris[t + 1], tris[t + 2]};
      // The normal comes from the scaled edges, so the shading suits the stretched shape and not
      // the original one.
      const Vec3 n = glm::cross((mesh.positions[i[1]] - mesh.positions[i[0]]) * scale,
                                (mesh.positions[i[2]] - mesh.positions[i[0]]) * scale);
      // A triangle with no area has no direction, and normalising its zero-length normal would
      // divide by zero.
      if (glm::length(n) < 1e-12f) continue;
      // Runs from 0.5 for a face edge-on to the light up to 1 for one square to it. The absolute
      // value makes the winding irrelevant, so a face turned away is lit like one turned towards
      // the light.
      const float shade = 0.5f + 0.5f * std::abs(glm::dot(glm::normalize(n), light));
      // One colour for the whole triangle, taken from its first corner, which gives the flat look.
      // A mesh without vertex colours falls back to a light grey.
      engine::Vec4 colour = mesh.colors.empty() ? engine::Vec4(0.7f, 0.7f, 0.7f, 1) : mesh.colors[i[0]];
      // The material's alpha is replaced by 1, so a see-through material is drawn as solid.
      colour = colour * engine::Vec4(tint.r, tint.g, tint.b, 1) * shade;
      engine::Vec2 s[3];
      float z[3];
      for (int k = 0; k < 3; ++k) {
        const Vec3& v = view[i[k]];
        // Moves the frame's minimum corner to the offsets, which puts the whole model inside the
        // margins.
        s[k] = {ox + (v.x - frame.min.x) * zoom, oy + (v.y - frame.min.y) * zoom};
        // The depth stays in view units; it is only compared with other depths, so it needs no
        // zoom.
        z[k] = v.z;
      }
      fill(canvas, s, z, colour);
    }
  }
  return engine::ui::Sprite::of(texture);
}

}  // namespace content::creative
