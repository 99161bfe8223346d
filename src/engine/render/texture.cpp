/*
 * Keeps images in memory and their GL counterparts in step. A Texture carries pixels and a
 * version, and TextureUploader::bind uploads them when that version is not the one on the GPU; a
 * RenderTexture has no pixels in memory and makes its GL objects on the first framebuffer() call.
 * Destructors make no GL calls: they queue names, which gpu::empty_trash deletes later. A counter
 * of GL contexts tells whether a stored name still belongs to the present one.
 */
#include "engine/render/texture.h"

#include <GLES3/gl3.h>

#include <algorithm>

#include "engine/render/gpu_state.h"

namespace engine {

namespace {
constexpr GLenum kTextureMaxAnisotropy = 0x84FE;  // from the anisotropic filtering extension

// GL names waiting for empty_trash, so that the last owner of a texture may let go of it without a
// GL call at that moment.
struct Trash {
  std::vector<uint32_t> textures, framebuffers, renderbuffers, buffers;
};
Trash& trash() {
  static Trash t;
  return t;
}
bool g_alive = false;
uint32_t g_context = 0;  // counts the GL contexts made
uint32_t g_screen_fbo = 0;
int g_screen_w = 1, g_screen_h = 1;
float g_max_anisotropy = 1.0f;

GLint gl_wrap(WrapMode w) {
  switch (w) {
    case WrapMode::Repeat: return GL_REPEAT;
    case WrapMode::Clamp: return GL_CLAMP_TO_EDGE;
    case WrapMode::Mirror: return GL_MIRRORED_REPEAT;
  }
  return GL_REPEAT;
}
}  // namespace

namespace gpu {
bool alive() { return g_alive; }
void set_alive(bool alive) {
  // Counts only the change from dead to alive; a repeated set_alive(true) keeps the number, and
  // with it the validity of stored names.
  if (alive && !g_alive) ++g_context;
  g_alive = alive;
}
uint32_t context() { return g_context; }
// Name 0 stands for nothing made yet and is skipped. Without a live context the name is dropped,
// as there is nothing left to delete it from.
void trash_texture(uint32_t name) {
  if (name && g_alive) trash().textures.push_back(name);
}
void trash_framebuffer(uint32_t name) {
  if (name && g_alive) trash().framebuffers.push_back(name);
}
void trash_renderbuffer(uint32_t name) {
  if (name && g_alive) trash().renderbuffers.push_back(name);
}
void trash_buffer(uint32_t name) {
  if (name && g_alive) trash().buffers.push_back(name);
}
// Needs the GL context current on the calling thread, unless the queues are empty, when no GL call
// is made.
void empty_trash() {
  Trash& t = trash();
  if (!t.textures.empty()) glDeleteTextures(static_cast<GLsizei>(t.textures.size()), t.textures.data());
  if (!t.framebuffers.empty()) glDeleteFramebuffers(static_cast<GLsizei>(t.framebuffers.size()), t.framebuffers.data());
  if (!t.renderbuffers.empty())
    glDeleteRenderbuffers(static_cast<GLsizei>(t.renderbuffers.size()), t.renderbuffers.data());
  if (!t.buffers.empty()) glDeleteBuffers(static_cast<GLsizei>(t.buffers.size()), t.buffers.data());
  t = {};
}
void set_screen_target(uint32_t framebuffer, int width, int height) {
  g_screen_fbo = framebuffer;
  g_screen_w = width;
  g_screen_h = height;
}
uint32_t screen_framebuffer() { return g_screen_fbo; }
int screen_width() { return g_screen_w; }
int screen_height() { return g_screen_h; }
float max_anisotropy() { return g_max_anisotropy; }
// The floor of 1 also keeps the range valid for the clamp in TextureUploader::bind.
void set_max_anisotropy(float value) { g_max_anisotropy = std::max(1.0f, value); }
}  // namespace gpu

// Sizes below 1 become 1. A 2×2 image needs 16 bytes: given 12, its last pixel is filled with
// 255s, which is opaque white.
Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(std::max(1, width)), height_(std::max(1, height)), pixels_(std::move(rgba)) {
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4, 255);
}

// Leaves pixels_ empty. The sampling fields match the parameters that RenderTexture::framebuffer
// sets on the GL texture.
Texture::Texture(int width, int height) : width_(std::max(1, width)), height_(std::max(1, height)), gpu_only_(true) {
  mipmaps = false;
  filter = FilterMode::Bilinear;
  wrap = WrapMode::Clamp;
}

Texture::~Texture() {
  // A name from an earlier context is not this one's to free.
  if (!gpu_only_ && context_ == gpu::context()) gpu::trash_texture(handle_);
}

std::shared_ptr<Texture> Texture::solid(Color c) {
  // Adding 0.5 rounds to the nearest byte: 0.5 gives 127.5 + 0.5 = 128, and 1.0 gives 255.5, cut
  // to 255.
  auto byte = [](float v) { return static_cast<uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f); };
  auto t = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{byte(c.r), byte(c.g), byte(c.b), byte(c.a)});
  t->mipmaps = false;
  return t;
}

// The size stays as constructed, so the new pixels are cut or padded to it. Raising the version
// makes the next bind upload them; a render target ignores the call.
void Texture::set_pixels(std::vector<uint8_t> rgba) {
  if (gpu_only_) return;
  pixels_ = std::move(rgba);
  pixels_.resize(static_cast<size_t>(width_) * height_ * 4, 255);
  ++version_;
}

// Leaves the texture bound to the given unit, which also stays the active one.
void TextureUploader::bind(Texture& t, int unit, int anisotropy) {
  glActiveTexture(GL_TEXTURE0 + unit);
  // A texture kept from an earlier context (the game reopened in one process) is uploaded again.
  if (t.context_ != gpu::context() && !t.gpu_only_) {
    t.handle_ = 0;
    // Versions start at 1, so 0 never matches and forces the upload below.
    t.uploaded_version_ = 0;
    t.applied_anisotropy_ = 0;
  }
  t.context_ = gpu::context();
  if (!t.handle_) glGenTextures(1, &t.handle_);
  glBindTexture(GL_TEXTURE_2D, t.handle_);
  if (t.gpu_only_) return;
  // Filter, wrap and mipmaps reach GL only along with an upload, so a change to them on an
  // uploaded texture shows after the next set_pixels. The sRGB format makes sampling return linear
  // colour.
  if (t.uploaded_version_ != t.version_) {
    t.uploaded_version_ = t.version_;
    // Rows arrive top first; GL counts from the bottom, so v = 0 is the image's top. Meshes' uvs follow that.
    glTexImage2D(GL_TEXTURE_2D, 0, GL_SRGB8_ALPHA8, t.width_, t.height_, 0, GL_RGBA, GL_UNSIGNED_BYTE,
                 t.pixels_.data());
    if (t.mipmaps) glGenerateMipmap(GL_TEXTURE_2D);
    // The mipmap variants are chosen only when the levels exist; with them but no levels the
    // texture would be incomplete and not sample properly.
    GLint min = t.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
    if (t.mipmaps)
      min = t.filter == FilterMode::Point      ? GL_NEAREST_MIPMAP_NEAREST
            : t.filter == FilterMode::Bilinear ? GL_LINEAR_MIPMAP_NEAREST
                                               : GL_LINEAR_MIPMAP_LINEAR;
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, t.filter == FilterMode::Point ? GL_NEAREST : GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, gl_wrap(t.wrap));
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, gl_wrap(t.wrap));
    t.applied_anisotropy_ = 0;
  }
  // Anisotropic filtering would blur a texture that asks for crisp texels.
  bool filtered = t.mipmaps && t.filter != FilterMode::Point;
  // A request for 16 samples on hardware that allows 8 gives 8.
  int a = filtered ? std::clamp(anisotropy, 1, static_cast<int>(gpu::max_anisotropy())) : 1;
  // The maximum stays 1 unless set higher, and then the extension's parameter is never passed to
  // GL.
  if (a != t.applied_anisotropy_ && gpu::max_anisotropy() > 1.0f) {
    glTexParameterf(GL_TEXTURE_2D, kTextureMaxAnisotropy, static_cast<float>(a));
    t.applied_anisotropy_ = a;
  }
}

RenderTexture::RenderTexture(int width, int height, bool depth)
    : width_(std::max(1, width)), height_(std::max(1, height)), depth_(depth) {
  color_ = std::shared_ptr<Texture>(new Texture(width_, height_));
}

// The colour texture is shared and may outlive this target, so its name is queued here and zeroed,
// leaving later holders with 0 rather than a deleted name.
RenderTexture::~RenderTexture() {
  gpu::trash_framebuffer(fbo_);
  gpu::trash_renderbuffer(depth_rb_);
  gpu::trash_texture(color_->handle_);
  color_->handle_ = 0;
}

// Returns 0 while no context is alive. The call that creates the target also leaves it bound as
// the current framebuffer, while later calls bind nothing.
uint32_t RenderTexture::framebuffer() {
  if (fbo_ || !gpu::alive()) return fbo_;
  glGenTextures(1, &color_->handle_);
  glBindTexture(GL_TEXTURE_2D, color_->handle_);
  // A null pointer reserves storage without filling it; the content is undefined until something
  // is drawn or cleared.
  glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width_, height_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  glGenFramebuffers(1, &fbo_);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, color_->handle_, 0);
  if (depth_) {
    glGenRenderbuffers(1, &depth_rb_);
    glBindRenderbuffer(GL_RENDERBUFFER, depth_rb_);
    glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH_COMPONENT24, width_, height_);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_RENDERBUFFER, depth_rb_);
  }
  return fbo_;
}

std::vector<uint8_t> RenderTexture::read_pixels() const {
  if (!fbo_ || !gpu::alive()) return {};
  std::vector<uint8_t> rows(static_cast<size_t>(width_) * height_ * 4);
  GLint previous = 0;
  // The caller's framebuffer is remembered and bound again, so that reading in the middle of
  // drawing does not redirect it.
  glGetIntegerv(GL_FRAMEBUFFER_BINDING, &previous);
  glBindFramebuffer(GL_FRAMEBUFFER, fbo_);
  glPixelStorei(GL_PACK_ALIGNMENT, 1);
  glReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, rows.data());
  glBindFramebuffer(GL_FRAMEBUFFER, static_cast<GLuint>(previous));
  // GL reads from the bottom row; images go from the top.
  size_t stride = static_cast<size_t>(width_) * 4;
  // Swaps rows from both ends inwards: with 5 rows, 0 with 4 and 1 with 3, while row 2 stays.
  for (int y = 0; y < height_ / 2; ++y)
    std::swap_ranges(rows.begin() + y * stride, rows.begin() + (y + 1) * stride, rows.end() - (y + 1) * stride);
  return rows;
}

// Copies colour only, scaled to the screen size, and leaves the screen's framebuffer bound for
// what follows.
void RenderTexture::blit_to_screen() const {
  if (!fbo_ || !gpu::alive()) return;
  glBindFramebuffer(GL_READ_FRAMEBUFFER, fbo_);
  glBindFramebuffer(GL_DRAW_FRAMEBUFFER, gpu::screen_framebuffer());
  glBlitFramebuffer(0, 0, width_, height_, 0, 0, gpu::screen_width(), gpu::screen_height(), GL_COLOR_BUFFER_BIT,
                    GL_LINEAR);
  glBindFramebuffer(GL_FRAMEBUFFER, gpu::screen_framebuffer());
}

namespace {
struct TemporaryPool {
  std::vector<std::shared_ptr<RenderTexture>> free;
};
TemporaryPool& pool() {
  static TemporaryPool p;
  return p;
}
}  // namespace

// Takes the first pooled target whose size and depth match exactly and removes it from the pool.
// It still holds its previous picture, so callers must clear or overwrite it.
std::shared_ptr<RenderTexture> RenderTexture::get_temporary(int width, int height, bool depth) {
  auto& f = pool().free;
  for (auto it = f.begin(); it != f.end(); ++it) {
    if ((*it)->width() == width && (*it)->height() == height && (*it)->has_depth() == depth) {
      auto t = *it;
      f.erase(it);
      return t;
    }
  }
  return std::make_shared<RenderTexture>(width, height, depth);
}

// Give each target back once; a second release would let two callers receive the same one. The
// ninth entry pushes out the oldest, whose GL names are queued once nobody else holds it.
void RenderTexture::release_temporary(const std::shared_ptr<RenderTexture>& texture) {
  constexpr size_t kPoolSize = 8;
  if (!texture) return;
  auto& f = pool().free;
  f.push_back(texture);
  if (f.size() > kPoolSize) f.erase(f.begin());
}

// The dropped targets queue their names only while the context is alive, so this must come before
// set_alive(false), with empty_trash after it.
void RenderTexture::clear_temporaries() { pool().free.clear(); }

}  // namespace engine
