/*
 * Collects quads and triangle fans into shared vertex and index arrays, along with a list of draw
 * commands. Setting the texture or the clip only records it; the next shape compares that state
 * with the last command and extends the command if it matches, or opens a new one. A shape then
 * appends its vertices, adds indices offset by the vertex count before it, and raises the
 * command's count by as many indices.
 */
#include "engine/ui/mesh_builder.h"

namespace engine::ui {

void MeshBuilder::set_texture(const Texture* texture) { texture_ = texture; }

void MeshBuilder::set_clip(const engine::Rect* clip) {
  clipped_ = clip != nullptr;
  clip_ = clip ? *clip : engine::Rect{};
}

DrawCommand& MeshBuilder::current() {
  auto same_clip = [&](const DrawCommand& c) {
    return c.clipped == clipped_ &&
           (!clipped_ || (c.clip.x == clip_.x && c.clip.y == clip_.y && c.clip.w == clip_.w && c.clip.h == clip_.h));
  };
  // Only the last command is a candidate, which keeps the drawing order: textures A, B, A give
  // three commands.
  if (commands_.empty() || commands_.back().texture != texture_ || !same_clip(commands_.back())) {
    DrawCommand c;
    c.texture = texture_;
    c.clip = clip_;
    c.clipped = clipped_;
    c.first = static_cast<uint32_t>(indices_.size());
    commands_.push_back(c);
  }
  return commands_.back();
}

uint32_t MeshBuilder::pack(const Color& c) const {
  // Alpha is multiplied in before rounding: red 1 at alpha 0.5 gives 127.5, stored as 128, and so
  // does alpha itself.
  float a = clamp01(c.a * alpha);
  auto byte = [](float v) { return static_cast<uint32_t>(std::lround(clamp01(v) * 255.0f)); };
  return byte(c.r * a) | byte(c.g * a) << 8 | byte(c.b * a) << 16 | byte(a) << 24;
}

void MeshBuilder::quad(const engine::Rect& r, const engine::Rect& uv, const Color& color, Shade shade) {
  // Leaving before current() keeps an empty shape from opening a command with no indices.
  if (r.w <= 0 || r.h <= 0) return;
  DrawCommand& cmd = current();
  auto base = static_cast<uint32_t>(vertices_.size());
  uint32_t c = pack(color);
  float s = static_cast<float>(shade);
  vertices_.push_back({{r.x, r.y}, {uv.x, uv.y}, c, s});
  vertices_.push_back({{r.x + r.w, r.y}, {uv.x + uv.w, uv.y}, c, s});
  vertices_.push_back({{r.x + r.w, r.y + r.h}, {uv.x + uv.w, uv.y + uv.h}, c, s});
  vertices_.push_back({{r.x, r.y + r.h}, {uv.x, uv.y + uv.h}, c, s});
  for (uint32_t i : {0u, 1u, 2u, 0u, 2u, 3u}) indices_.push_back(base + i);
  cmd.count += 6;
}

void MeshBuilder::fan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, const Color& color, Shade shade) {
  // Four points give the triangles (0, 1, 2) and (0, 2, 3). Each point reads the uv at its own
  // index, so uvs must be at least as long as points.
  if (points.size() < 3) return;
  DrawCommand& cmd = current();
  auto base = static_cast<uint32_t>(vertices_.size());
  uint32_t c = pack(color);
  for (size_t i = 0; i < points.size(); ++i) vertices_.push_back({points[i], uvs[i], c, static_cast<float>(shade)});
  for (uint32_t i = 1; i + 1 < points.size(); ++i) {
    indices_.push_back(base);
    indices_.push_back(base + i);
    indices_.push_back(base + i + 1);
    cmd.count += 3;
  }
}

void MeshBuilder::clear() {
  vertices_.clear();
  indices_.clear();
  commands_.clear();
  texture_ = nullptr;
  clipped_ = false;
}

}  // namespace engine::ui
