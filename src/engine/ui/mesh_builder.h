#pragma once
// The vertices that a canvas's graphics add up to, batched by texture and clip.

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/ui/texture.h"

namespace engine::ui {

/// How the fragment reads its texture.
enum class Shade : uint8_t { Picture = 0, Glyph = 1 };

struct UiVertex {
  Vec2 position;  ///< Canvas units.
  Vec2 uv;
  uint32_t color;  ///< Premultiplied RGBA, one byte each.
  float shade;     ///< A Shade.
};

/// One draw call: a range of indices with one texture and one clip rectangle.
struct DrawCommand {
  const Texture* texture = nullptr;  ///< Null: the built-in sheet (pictures) and glyph atlas (text).
  engine::Rect clip;                 ///< Canvas units; zero size means no clip.
  bool clipped = false;
  uint32_t first = 0;
  uint32_t count = 0;
};

/// Gathers triangles for one canvas; a new command starts whenever the texture or the clip changes.
class MeshBuilder {
 public:
  float scale = 1;   ///< Pixels per canvas unit, so that text can be drawn crisp.
  float alpha = 1;   ///< The canvas groups' alpha for the graphic being built.
  bool snap = true;  ///< Whether glyphs snap to whole pixels (screen canvases).

  void set_texture(const Texture* texture);
  void set_clip(const engine::Rect* clip);
  /// A quad from a rectangle and its texture coordinates.
  void quad(const engine::Rect& r, const engine::Rect& uv, const Color& color, Shade shade = Shade::Picture);
  /// A triangle fan's worth of vertices already placed; appends the triangles (0, i, i + 1).
  void fan(const std::vector<Vec2>& points, const std::vector<Vec2>& uvs, const Color& color,
           Shade shade = Shade::Picture);
  void clear();

  const std::vector<UiVertex>& vertices() const { return vertices_; }
  const std::vector<uint32_t>& indices() const { return indices_; }
  const std::vector<DrawCommand>& commands() const { return commands_; }

 private:
  DrawCommand& current();
  uint32_t pack(const Color& c) const;
  std::vector<UiVertex> vertices_;
  std::vector<uint32_t> indices_;
  std::vector<DrawCommand> commands_;
  const Texture* texture_ = nullptr;
  engine::Rect clip_;
  bool clipped_ = false;
};

}  // namespace engine::ui
