#pragma once
// Draws laid-out canvases with OpenGL ES 3.0 into the default framebuffer, over what the 3D renderer drew.

#include <map>
#include <memory>
#include <vector>

#include "engine/ui/canvas_tree.h"
#include "engine/ui/mesh_builder.h"

namespace engine::ui {

class UiRenderer {
 public:
  UiRenderer();
  ~UiRenderer();
  /// False with a reason when the GL objects cannot be made.
  bool start(std::string& error);
  void shutdown();
  /// Draws the canvases, then the overlay mesh (pixel units).
  void draw(const std::vector<CanvasFrame>& frames, const MeshBuilder& overlay, Vec2 screen);

  struct Stats {
    int draw_calls = 0;
    int triangles = 0;
  };
  const Stats& stats() const { return stats_; }

 private:
  struct Gl;
  void draw_mesh(const MeshBuilder& mesh, const Mat4& mvp, float clip_scale, bool world);
  void bind_texture(const Texture* texture);
  void sync_atlas();
  /// Frees the GPU copies of pictures that have not been drawn for a while.
  void forget_unused_textures();
  std::unique_ptr<Gl> gl_;
  Stats stats_;
};

/// Builds the triangles of one canvas's items.
void build_canvas_mesh(const CanvasFrame& frame, MeshBuilder& mesh);

}  // namespace engine::ui
