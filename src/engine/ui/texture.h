#pragma once
// Pictures that interface images draw.

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/math.h"

namespace engine::ui {

namespace detail {
uint64_t next_texture_id();
}

/// A picture as RGBA bytes (straight alpha, rows from the bottom), or a texture that another module drew into.
struct Texture {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgba;                ///< width × height × 4 bytes; empty for an external texture.
  uint32_t external_gl_name = 0;            ///< A GL texture made elsewhere (a render target); drawn as it is.
  uint64_t version = 1;                     ///< Raise after changing the bytes, so that the GPU copy follows.
  uint64_t id = detail::next_texture_id();  ///< Tells a new texture from a freed one at the same address.
};
using TexturePtr = std::shared_ptr<Texture>;

/// The built-in sheet that holds the white square and the rounded shapes, in pixels.
inline constexpr int kSheetWidth = 512;
inline constexpr int kSheetHeight = 256;

/// A region of a texture with nine-slice borders. A null texture means the interface's own built-in sheet.
struct Sprite {
  TexturePtr texture;
  engine::Rect region;      ///< Pixels of the texture; y from the bottom.
  Vec4 border{0, 0, 0, 0};  ///< Left, bottom, right, top pixels that do not stretch.

  bool valid() const { return region.w > 0 && region.h > 0; }
  /// A plain white square.
  static Sprite white();
  /// A filled rounded rectangle whose corners have a radius of kRoundedRadius pixels.
  static Sprite rounded();
  /// The outline of the same rounded rectangle, kRingWidth pixels wide.
  static Sprite ring();
  /// A whole texture, without borders.
  static Sprite of(TexturePtr texture);
  /// The region as texture coordinates.
  engine::Rect uv() const;

  static constexpr float kRoundedRadius = 64;
  static constexpr float kRingWidth = 6;
};

}  // namespace engine::ui

namespace engine::ui {
/// The pixels of the built-in sheet (white square, rounded rectangle, its outline).
const Texture& builtin_sheet();
}  // namespace engine::ui
