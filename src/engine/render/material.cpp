/*
 * Keeps a material's values in maps by property name and supplies a default for a name never set.
 * Colour names pass through one spelling first, while float and texture names are used as given. A
 * texture's offset and scale share one vector, so setting either half reads the other back first.
 * Ids come from a counter shared by all materials.
 */
#include "engine/render/material.h"

#include <atomic>

namespace engine {

namespace {
// Starting at 1 means 0 is never handed out; being atomic, it gives distinct ids to materials made
// on different threads.
std::atomic<uint64_t> g_next_material_id{1};
}

Material::Material(std::string n, ShaderKind kind) : name(std::move(n)), shader(kind), id_(g_next_material_id++) {
  colors_["_Color"] = Color{1, 1, 1, 1};
}

std::shared_ptr<Material> Material::clone() const {
  // The copy constructor copies the id as well, so a new one must follow. The maps are duplicated,
  // but their texture pointers lead to the same textures.
  auto copy = std::make_shared<Material>(*this);
  copy->id_ = g_next_material_id++;
  return copy;
}

std::string Material::canonical(const std::string& property) {
  // The game's scenes name the main colour in Portuguese as often as in English.
  return property == "_Cor" ? std::string("_Color") : property;
}

void Material::set_color(const std::string& property, Color color) { colors_[canonical(property)] = color; }

Color Material::get_color(const std::string& property) const {
  auto it = colors_.find(canonical(property));
  // The fallback has zero alpha too; has_color tells it apart from a stored value.
  return it == colors_.end() ? Color{0, 0, 0, 0} : it->second;
}

bool Material::has_color(const std::string& property) const { return colors_.count(canonical(property)) > 0; }

void Material::set_float(const std::string& property, float value) { floats_[property] = value; }

float Material::get_float(const std::string& property, float fallback) const {
  auto it = floats_.find(property);
  return it == floats_.end() ? fallback : it->second;
}

void Material::set_texture(const std::string& property, TexturePtr texture) {
  // Null removes the entry, so the map holds no null textures.
  if (texture)
    textures_[property] = std::move(texture);
  else
    textures_.erase(property);
}

TexturePtr Material::get_texture(const std::string& property) const {
  auto it = textures_.find(property);
  return it == textures_.end() ? nullptr : it->second;
}

// Offset in xy, scale in zw.
Vec4 Material::texture_transform(const std::string& property) const {
  auto it = texture_transforms_.find(property);
  return it == texture_transforms_.end() ? Vec4(0, 0, 1, 1) : it->second;
}

void Material::set_texture_offset(const std::string& property, Vec2 offset) {
  // Keeps the scale: with scale (2, 2), an offset of (0.5, 0) stores (0.5, 0, 2, 2).
  Vec4 t = texture_transform(property);
  texture_transforms_[property] = Vec4(offset, t.z, t.w);
}

void Material::set_texture_scale(const std::string& property, Vec2 scale) {
  Vec4 t = texture_transform(property);
  texture_transforms_[property] = Vec4(t.x, t.y, scale);
}

Vec2 Material::texture_offset(const std::string& property) const { return Vec2(texture_transform(property)); }
Vec2 Material::texture_scale(const std::string& property) const {
  Vec4 t = texture_transform(property);
  return {t.z, t.w};
}

int Material::render_queue() const {
  // A queue set by hand wins over the shader kind, so a Lit material given 2500 counts as
  // transparent. A negative value hands the choice back to the kind.
  if (render_queue_ >= 0) return render_queue_;
  switch (shader) {
    case ShaderKind::Lit:
    case ShaderKind::Unlit: return kQueueOpaque;
    case ShaderKind::Transparent:
    case ShaderKind::Additive:
    case ShaderKind::Particles: return kQueueTransparent;
  }
  return kQueueOpaque;
}

}  // namespace engine
