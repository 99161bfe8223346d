#pragma once
// Materials: how a surface is shaded. Renderers share them through shared_ptr, so a change shows on every user.

#include <cstdint>
#include <map>
#include <memory>
#include <string>

#include "engine/core/math.h"
#include "engine/render/texture.h"

namespace engine {

enum class ShaderKind {
  Lit,          ///< Sun, ambient, point and spot lights, shadows and haze.
  Unlit,        ///< Colour and texture as they are, with haze.
  Transparent,  ///< Lit and alpha-blended, drawn back to front after the opaque queue.
  Additive,     ///< Unlit and added to what lies behind (glows, sparks).
  Particles,    ///< Soft round sprites, alpha-blended.
};

inline constexpr int kQueueOpaque = 2000;
inline constexpr int kQueueTransparent = 3000;

/// A shader kind with named colours, floats and textures. "_Color" and "_Cor" both name the main colour and
/// "_MainTex" the main texture; "_EmissionColor" adds light of its own and "_Glossiness" (0..1) sets the shine.
class Material {
 public:
  std::string name;
  ShaderKind shader;
  bool double_sided = false;
  bool vertex_colors = true;  ///< Multiply by the mesh's vertex colours.

  explicit Material(std::string name = "Material", ShaderKind shader = ShaderKind::Lit);

  /// The material's text form: its name followed by " (Material)".
  std::string describe() const { return name + " (Material)"; }
  std::string to_string() const { return describe(); }
  /// A copy with its own values.
  std::shared_ptr<Material> clone() const;

  void set_color(const std::string& property, Color color);
  /// Black for a colour never set, except the main colour, which starts white.
  Color get_color(const std::string& property) const;
  bool has_color(const std::string& property) const;
  Color color() const { return get_color("_Color"); }
  void set_color(Color color) { set_color("_Color", color); }

  void set_float(const std::string& property, float value);
  float get_float(const std::string& property, float fallback = 0.0f) const;

  void set_texture(const std::string& property, TexturePtr texture);
  TexturePtr get_texture(const std::string& property) const;
  TexturePtr main_texture() const { return get_texture("_MainTex"); }
  void set_main_texture(TexturePtr texture) { set_texture("_MainTex", std::move(texture)); }
  void set_texture_offset(const std::string& property, Vec2 offset);
  Vec2 texture_offset(const std::string& property) const;
  void set_texture_scale(const std::string& property, Vec2 scale);
  Vec2 texture_scale(const std::string& property) const;

  /// Order of drawing: below 2500 opaque, from 2500 on blended back to front. Starts from the shader kind.
  int render_queue() const;
  void set_render_queue(int queue) { render_queue_ = queue; }
  bool transparent() const { return render_queue() >= 2500; }
  Color emission() const { return get_color("_EmissionColor"); }
  void set_emission(Color color) { set_color("_EmissionColor", color); }

  /// Distinct per material, for sorting draws.
  uint64_t id() const { return id_; }

 private:
  static std::string canonical(const std::string& property);
  Vec4 texture_transform(const std::string& property) const;
  std::map<std::string, Color> colors_;
  std::map<std::string, float> floats_;
  std::map<std::string, TexturePtr> textures_;
  std::map<std::string, Vec4> texture_transforms_;  // offset xy, scale zw
  int render_queue_ = -1;
  uint64_t id_;
};

using MaterialPtr = std::shared_ptr<Material>;

}  // namespace engine
