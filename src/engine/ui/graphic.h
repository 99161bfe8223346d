#pragma once
// Things that draw on a canvas: the base of images and texts.

#include "engine/core/math.h"
#include "engine/scene/world.h"
#include "engine/ui/mesh_builder.h"
#include "engine/ui/texture.h"

namespace engine::ui {

class Rect;

/// Something drawn inside its object's rectangle; it is hit by pointers when it is a raycast target.
class Graphic : public Component {
 public:
  Color color{1, 1, 1, 1};
  bool raycast_target = true;

  /// The colour after the tint of a control's state (normal, highlighted, pressed…).
  Color drawn_color() const;
  /// Set by a control's colour transition; multiplies the colour.
  Color tint{1, 1, 1, 1};

  /// Adds this graphic's triangles, inside rect (canvas units).
  virtual void populate(MeshBuilder& mesh, const engine::Rect& rect) = 0;
  /// The size that the content asks for, in canvas units (negative: no opinion).
  virtual Vec2 preferred_size(float available_width) { return {-1, -1}; }
};

enum class ImageType { Simple, Sliced, Filled };
enum class FillMethod { Horizontal, Vertical, Radial };

/// A picture: a colour, a texture region, a nine-slice panel or a bar filled to an amount.
class Image final : public Graphic {
 public:
  Sprite sprite = Sprite::white();
  ImageType type = ImageType::Simple;
  float border_scale = 1;  ///< Canvas units per border pixel of a sliced sprite.
  FillMethod fill_method = FillMethod::Horizontal;
  float fill_amount = 1;       ///< 0..1.
  bool fill_reversed = false;  ///< Fill from the right or top; radial fills anticlockwise.
  bool preserve_aspect = false;

  /// A rounded panel whose corners have this radius in canvas units.
  void set_rounded(float radius);
  /// The outline of a rounded panel.
  void set_ring(float radius);

  void populate(MeshBuilder& mesh, const engine::Rect& rect) override;
  Vec2 preferred_size(float available_width) override;

 private:
  void populate_sliced(MeshBuilder& mesh, const engine::Rect& rect, const engine::Rect& uv, const Color& c);
  void populate_filled(MeshBuilder& mesh, const engine::Rect& rect, const engine::Rect& uv, const Color& c);
  void populate_radial(MeshBuilder& mesh, const engine::Rect& rect, const engine::Rect& uv, const Color& c);
};

}  // namespace engine::ui
