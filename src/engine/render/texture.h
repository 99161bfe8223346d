#pragma once
// Images for materials: textures made from RGBA8 pixels, and render textures that cameras draw into.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class FilterMode { Point, Bilinear, Trilinear };
enum class WrapMode { Repeat, Clamp, Mirror };

/// An RGBA8 image that materials sample; the GPU copy follows `version()`.
class Texture {
 public:
  std::string name;
  FilterMode filter = FilterMode::Trilinear;
  WrapMode wrap = WrapMode::Repeat;
  bool mipmaps = true;
  int anisotropy = 1;  ///< Samples of anisotropic filtering; 1 is off. The quality settings may raise it.

  /// Pixels row by row from the top, four bytes each; a size that does not match is cut or padded with white.
  Texture(int width, int height, std::vector<uint8_t> rgba);
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  /// A 1×1 texture of one colour.
  static std::shared_ptr<Texture> solid(Color color);

  int width() const { return width_; }
  int height() const { return height_; }
  const std::vector<uint8_t>& pixels() const { return pixels_; }
  void set_pixels(std::vector<uint8_t> rgba);
  uint64_t version() const { return version_; }

  /// The GPU name, for the drawing code; 0 before the first upload.
  uint32_t gpu_handle() const { return handle_; }

 private:
  friend class RenderTexture;
  friend struct TextureUploader;
  Texture(int width, int height);  // storage lives on the GPU only (a render target)
  int width_;
  int height_;
  std::vector<uint8_t> pixels_;
  uint64_t version_ = 1;
  uint64_t uploaded_version_ = 0;
  uint32_t handle_ = 0;
  uint32_t context_ = 0;  ///< The GL context that handle_ belongs to.
  bool gpu_only_ = false;
  int applied_anisotropy_ = 0;
};

using TexturePtr = std::shared_ptr<Texture>;

/// A colour and depth target that a camera draws into, usable as a texture and readable back to pixels.
class RenderTexture {
 public:
  RenderTexture(int width, int height, bool depth = true);
  ~RenderTexture();
  RenderTexture(const RenderTexture&) = delete;
  RenderTexture& operator=(const RenderTexture&) = delete;

  int width() const { return width_; }
  int height() const { return height_; }
  bool has_depth() const { return depth_; }
  /// The colour as a texture for materials (minimap, previews, icons).
  const TexturePtr& color() const { return color_; }
  /// The colour as RGBA8 rows from the top; empty without GL.
  std::vector<uint8_t> read_pixels() const;

  /// Stretches the colour over the whole screen (inside a camera's after-render callback: over what it drew).
  void blit_to_screen() const;

  /// A texture of this size from a pool; give it back with release_temporary.
  static std::shared_ptr<RenderTexture> get_temporary(int width, int height, bool depth = true);
  static void release_temporary(const std::shared_ptr<RenderTexture>& texture);
  /// Empties the pool (engine shutdown).
  static void clear_temporaries();

  /// The framebuffer name, for the drawing code; created on first use.
  uint32_t framebuffer();

 private:
  int width_;
  int height_;
  bool depth_;
  TexturePtr color_;
  uint32_t fbo_ = 0;
  uint32_t depth_rb_ = 0;
};

using RenderTexturePtr = std::shared_ptr<RenderTexture>;

}  // namespace engine
