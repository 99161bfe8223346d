/*
 * Draws the laid-out canvases and a debug overlay with one GL program. Each frame the meshes are
 * built on the CPU first, the glyph atlas is uploaded if it changed, and then each mesh goes
 * through the same vertex and index buffers, one GL call per draw command. Pictures sit on texture
 * unit 0 and glyphs on unit 1, and the shade of a vertex picks between them. GPU copies of
 * textures are cached and dropped after long disuse. All GL objects live from start to shutdown,
 * which need the GL context.
 */
#include "engine/ui/ui_renderer.h"

#include "engine/render/gl_program.h"

#include <GLES3/gl3.h>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include "engine/core/log.h"
#include "engine/ui/font.h"

namespace engine::ui {

namespace {

// The attribute locations must match the pointers set in start. Positions are in canvas units for
// canvases and in pixels for the overlay; the matrix accounts for the difference.
const char* kVertexShader = R"(#version 300 es
uniform mat4 u_mvp;
layout(location = 0) in vec2 a_position;
layout(location = 1) in vec2 a_uv;
layout(location = 2) in vec4 a_color;
layout(location = 3) in float a_shade;
out vec2 v_uv;
out vec4 v_color;
out float v_shade;
void main() {
  v_uv = a_uv;
  v_color = a_color;
  v_shade = a_shade;
  gl_Position = u_mvp * vec4(a_position, 0.0, 1.0);
}
)";

// Pictures are premultiplied; glyphs are coverage in the red channel.
const char* kFragmentShader = R"(#version 300 es
precision mediump float;
uniform sampler2D u_picture;
uniform sampler2D u_glyphs;
in vec2 v_uv;
in vec4 v_color;
in float v_shade;
out vec4 o_color;
void main() {
  if (v_shade > 0.5) {
    o_color = v_color * texture(u_glyphs, v_uv).r;
  } else {
    o_color = v_color * texture(u_picture, v_uv);
  }
}
)";

// Creates a texture when name is 0, otherwise refills the given one, and returns the name.
// Multiplying by alpha beforehand keeps the colour of transparent pixels from bleeding into edges
// under linear filtering, and suits the GL_ONE blend in draw.
GLuint upload_rgba(const Texture& t, GLuint name) {
  if (!name) glGenTextures(1, &name);
  std::vector<uint8_t> pre(t.rgba.size());
  for (size_t i = 0; i + 3 < t.rgba.size(); i += 4) {
    unsigned a = t.rgba[i + 3];
    // Adding 127 rounds to nearest: 200 at alpha 128 gives (25600 + 127) / 255 = 100.
    for (int k = 0; k < 3; ++k) pre[i + k] = static_cast<uint8_t>((t.rgba[i + k] * a + 127) / 255);
    pre[i + 3] = static_cast<uint8_t>(a);
  }
  glBindTexture(GL_TEXTURE_2D, name);
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, t.width, t.height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pre.data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  return name;
}

}  // namespace

struct UiRenderer::Gl {
  GLuint program = 0, vao = 0, vbo = 0, ibo = 0, sheet = 0, atlas = 0;
  GLint mvp = -1;
  uint64_t atlas_version = 0;
  struct Uploaded {
    GLuint name = 0;
    uint64_t id = 0;
    uint64_t version = 0;
    uint64_t last_used = 0;
  };
  // Keyed by address, which a later texture may reuse; the stored id tells the two apart. The
  // pointers are compared but not followed, so an entry may outlive its texture.
  std::map<const Texture*, Uploaded> textures;
  uint64_t frame = 0;
};

UiRenderer::UiRenderer() = default;
UiRenderer::~UiRenderer() = default;

bool UiRenderer::start(std::string& error) {
  gl_ = std::make_unique<Gl>();
  Gl& g = *gl_;
  g.program = gl::link_program(kVertexShader, kFragmentShader, error);
  if (!g.program) {
    error = "interface: " + error;
    return false;
  }
  g.mvp = glGetUniformLocation(g.program, "u_mvp");
  // Sampler uniforms can be set only on the program in use. They stay with it, so once is enough.
  glUseProgram(g.program);
  glUniform1i(glGetUniformLocation(g.program, "u_picture"), 0);
  glUniform1i(glGetUniformLocation(g.program, "u_glyphs"), 1);
  glGenVertexArrays(1, &g.vao);
  glGenBuffers(1, &g.vbo);
  glGenBuffers(1, &g.ibo);
  // The vertex array records the attribute pointers and the index buffer. The GL_ARRAY_BUFFER
  // binding is not part of it, which is why draw binds the vertex buffer again before filling it.
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  auto stride = static_cast<GLsizei>(sizeof(UiVertex));
  glEnableVertexAttribArray(0);
  glVertexAttribPointer(0, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, position)));
  glEnableVertexAttribArray(1);
  glVertexAttribPointer(1, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, uv)));
  glEnableVertexAttribArray(2);
  // Four bytes per colour, normalised so that 255 reaches the shader as 1.0.
  glVertexAttribPointer(2, 4, GL_UNSIGNED_BYTE, GL_TRUE, stride, reinterpret_cast<void*>(offsetof(UiVertex, color)));
  glEnableVertexAttribArray(3);
  glVertexAttribPointer(3, 1, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(offsetof(UiVertex, shade)));
  glBindVertexArray(0);
  g.sheet = upload_rgba(builtin_sheet(), 0);
  glGenTextures(1, &g.atlas);
  return glGetError() == GL_NO_ERROR || (error = "interface: GL error while starting", false);
}

// Does nothing when start has not run or shutdown already has.
void UiRenderer::shutdown() {
  if (!gl_) return;
  Gl& g = *gl_;
  for (auto& [_, t] : g.textures) glDeleteTextures(1, &t.name);
  glDeleteTextures(1, &g.sheet);
  glDeleteTextures(1, &g.atlas);
  glDeleteBuffers(1, &g.vbo);
  glDeleteBuffers(1, &g.ibo);
  glDeleteVertexArrays(1, &g.vao);
  glDeleteProgram(g.program);
  gl_.reset();
}

void UiRenderer::sync_atlas() {
  GlyphAtlasPixels a = glyph_atlas();
  // The whole atlas is sent again, but only when its version differs from the one last uploaded.
  if (!a.pixels || a.version == gl_->atlas_version) return;
  glBindTexture(GL_TEXTURE_2D, gl_->atlas);
  // Rows of one-byte pixels need not be multiples of four bytes, GL's default alignment.
  glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
  glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, a.size, a.size, 0, GL_RED, GL_UNSIGNED_BYTE, a.pixels->data());
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  gl_->atlas_version = a.version;
}

void UiRenderer::bind_texture(const Texture* t) {
  // draw leaves unit 1 active after binding the glyphs, so the unit is chosen here before any
  // bind.
  glActiveTexture(GL_TEXTURE0);
  if (!t) {
    glBindTexture(GL_TEXTURE_2D, gl_->sheet);
    return;
  }
  // An external texture skips both the cache and the premultiplying, so its pixels are blended
  // just as they were rendered.
  if (t->external_gl_name) {
    glBindTexture(GL_TEXTURE_2D, t->external_gl_name);
    return;
  }
  auto& up = gl_->textures[t];
  // A new entry has name 0 and is uploaded at once. Later uploads happen when the version was
  // raised or another texture took the address, and they reuse the GL name.
  if (up.version != t->version || up.id != t->id || !up.name) {
    up.name = upload_rgba(*t, up.name);
    up.version = t->version;
    up.id = t->id;
  }
  up.last_used = gl_->frame;
  glBindTexture(GL_TEXTURE_2D, up.name);
}

// Expects the program, the vertex array and both buffers to be bound, as draw does. clip_scale
// turns clip rectangles into pixels; world meshes ignore clips, because a scissor is a box aligned
// to the window and a canvas in the world may be turned.
void UiRenderer::draw_mesh(const MeshBuilder& mesh, const Mat4& mvp, float clip_scale, bool world) {
  if (mesh.indices().empty()) return;
  Gl& g = *gl_;
  glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.vertices().size() * sizeof(UiVertex)),
               mesh.vertices().data(), GL_STREAM_DRAW);
  glBufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(mesh.indices().size() * sizeof(uint32_t)),
               mesh.indices().data(), GL_STREAM_DRAW);
  glUniformMatrix4fv(g.mvp, 1, GL_FALSE, glm::value_ptr(mvp));
  for (const DrawCommand& c : mesh.commands()) {
    if (c.count == 0) continue;
    if (c.clipped && !world) {
      if (c.clip.w <= 0 || c.clip.h <= 0) continue;
      glEnable(GL_SCISSOR_TEST);
      // Rounding outwards keeps partly covered edge pixels. With x = 10.3, w = 20 and scale 1.5
      // the edges 15.45 and 45.45 become 15 and 46, a width of 31.
      auto x0 = static_cast<GLint>(std::floor(c.clip.x * clip_scale));
      auto y0 = static_cast<GLint>(std::floor(c.clip.y * clip_scale));
      auto x1 = static_cast<GLint>(std::ceil((c.clip.x + c.clip.w) * clip_scale));
      auto y1 = static_cast<GLint>(std::ceil((c.clip.y + c.clip.h) * clip_scale));
      glScissor(x0, y0, x1 - x0, y1 - y0);
    } else {
      glDisable(GL_SCISSOR_TEST);
    }
    bind_texture(c.texture);
    // With an index buffer bound, the last argument is a byte offset: first = 6 starts at byte 24.
    glDrawElements(GL_TRIANGLES, static_cast<GLsizei>(c.count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(static_cast<uintptr_t>(c.first) * sizeof(uint32_t)));
    ++stats_.draw_calls;
    stats_.triangles += static_cast<int>(c.count / 3);
  }
}

void UiRenderer::forget_unused_textures() {
  constexpr uint64_t kUnusedFrames = 600;
  for (auto it = gl_->textures.begin(); it != gl_->textures.end();) {
    // A texture last drawn in frame 100 is deleted in frame 701. If it is drawn again later,
    // bind_texture uploads it anew.
    if (gl_->frame - it->second.last_used > kUnusedFrames) {
      glDeleteTextures(1, &it->second.name);
      it = gl_->textures.erase(it);
    } else {
      ++it;
    }
  }
}

void UiRenderer::draw(const std::vector<CanvasFrame>& frames, const MeshBuilder& overlay, Vec2 screen) {
  // Cleared before the early return, so a renderer that is not started reports zero.
  stats_ = {};
  if (!gl_) return;
  Gl& g = *gl_;
  ++g.frame;
  forget_unused_textures();
  glBindFramebuffer(GL_FRAMEBUFFER, 0);
  glViewport(0, 0, static_cast<GLsizei>(screen.x), static_cast<GLsizei>(screen.y));
  glUseProgram(g.program);
  glBindVertexArray(g.vao);
  glBindBuffer(GL_ARRAY_BUFFER, g.vbo);
  glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ibo);
  glEnable(GL_BLEND);
  glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
  glDisable(GL_CULL_FACE);
  // Canvases are blended, so they must not write depth; world canvases still test against the
  // depth already in the framebuffer. The mask is restored at the end, since a depth clear obeys
  // it too.
  glDepthMask(GL_FALSE);
  // Glyphs are rasterised while the meshes are built, so the atlas is sent after building and before drawing.
  std::vector<MeshBuilder> meshes(frames.size());
  // Read before building, so that a change made by any of the meshes is noticed.
  uint64_t generation = glyph_atlas().generation;
  for (size_t i = 0; i < frames.size(); ++i) build_canvas_mesh(frames[i], meshes[i]);
  // Glyphs that moved while building (the atlas grew) are placed again, so that no frame shows stale ones.
  if (glyph_atlas().generation != generation)
    for (size_t i = 0; i < frames.size(); ++i) build_canvas_mesh(frames[i], meshes[i]);
  sync_atlas();
  glActiveTexture(GL_TEXTURE1);
  glBindTexture(GL_TEXTURE_2D, g.atlas);
  // One unit is one pixel, with the origin at the bottom left as in the layout's rectangles.
  Mat4 screen_projection = glm::ortho(0.0f, screen.x, 0.0f, screen.y, -1.0f, 1.0f);
  for (size_t i = 0; i < frames.size(); ++i) {
    const CanvasFrame& f = frames[i];
    Canvas* canvas = f.canvas.get();
    if (!canvas) continue;
    if (f.mode == RenderMode::World) {
      glEnable(GL_DEPTH_TEST);
      glDepthFunc(GL_LEQUAL);
      // The mesh is in canvas units; k brings them to world units before the object's own matrix
      // places them.
      float k = canvas->world_units_per_unit;
      Mat4 model = canvas->object().world_matrix() * glm::scale(Mat4(1), Vec3(k, k, k));
      draw_mesh(meshes[i], Canvas::world_view_projection() * model, 1, true);
    } else {
      glDisable(GL_DEPTH_TEST);
      // At scale 0.5 a vertex at x = 960 lands on pixel 480. The same factor goes in as
      // clip_scale, so clips line up with the mesh.
      draw_mesh(meshes[i], screen_projection * glm::scale(Mat4(1), Vec3(f.scale, f.scale, 1)), f.scale, false);
    }
  }
  // The overlay comes last and without a depth test, so it lies over every canvas. It is already
  // in pixels, hence scale 1.
  glDisable(GL_DEPTH_TEST);
  draw_mesh(overlay, screen_projection, 1, false);
  glDisable(GL_SCISSOR_TEST);
  glDisable(GL_BLEND);
  glDepthMask(GL_TRUE);
  // Unbinding keeps later GL code from changing the attributes or index buffer recorded in this
  // vertex array.
  glBindVertexArray(0);
  glActiveTexture(GL_TEXTURE0);
}

void build_canvas_mesh(const CanvasFrame& frame, MeshBuilder& mesh) {
  // Starting from empty lets draw call this twice on the same mesh when the atlas moved its
  // glyphs.
  mesh.clear();
  mesh.scale = frame.scale;
  mesh.snap = frame.mode == RenderMode::ScreenOverlay;
  for (const DrawItem& item : frame.items) {
    Graphic* g = item.graphic.get();
    if (!g || !item.visible || item.alpha <= 0) continue;
    // Rows scrolled out of a list's viewport cost nothing to draw.
    const engine::Rect &r = item.rect, &c = item.clip;
    // Rectangles that only touch count as outside: an item at x = 100 is skipped for a clip from 0
    // to 100.
    if (item.clipped && (r.x >= c.x + c.w || r.x + r.w <= c.x || r.y >= c.y + c.h || r.y + r.h <= c.y)) continue;
    // Alpha and clip are set on the mesh before populate, for each item, so that nothing carries
    // over from the one before.
    mesh.alpha = item.alpha;
    mesh.set_clip(item.clipped ? &item.clip : nullptr);
    g->populate(mesh, item.rect);
  }
}

}  // namespace engine::ui
