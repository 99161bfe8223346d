/*
 * Caches engine materials and textures by name and spawns objects that use them. Spawning looks up
 * each of the model's materials, which in turn fetches its texture, so models naming the same
 * material share one engine object.
 */
#include "content/art/render_bridge.h"

#include <glm/gtx/matrix_decompose.hpp>
#include <map>

#include "content/art/textures.h"
#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace content::art {

namespace {
std::map<std::string, engine::MaterialPtr>& materials() {
  static std::map<std::string, engine::MaterialPtr> all;
  return all;
}
std::map<std::string, engine::TexturePtr>& textures() {
  static std::map<std::string, engine::TexturePtr> all;
  return all;
}
}  // namespace

engine::TexturePtr shared_texture(const std::string& name) {
  auto& all = textures();
  auto it = all.find(name);
  if (it != all.end()) return it->second;
  Image image = make_texture(name);
  // A failure isn't cached, so the next request for this name tries again.
  if (image.empty()) return nullptr;
  auto texture = std::make_shared<engine::Texture>(image.width, image.height, std::move(image.rgba));
  texture->name = name;
  texture->anisotropy = 4;
  return all[name] = texture;
}

engine::MaterialPtr shared_material(const Material& m) {
  auto& all = materials();
  // Only the name is compared: a later material with the same name but another colour or texture
  // gets the first one made.
  auto it = all.find(m.name);
  if (it != all.end()) return it->second;
  // Unlit wins when a material is also transparent.
  auto kind = m.unlit         ? engine::ShaderKind::Unlit
              : m.transparent ? engine::ShaderKind::Transparent
                              : engine::ShaderKind::Lit;
  auto out = std::make_shared<engine::Material>(m.name, kind);
  out->set_color("_Color", m.color);
  out->set_float("_Glossiness", m.smoothness);
  if (!m.texture.empty())
    if (auto tex = shared_texture(m.texture)) out->set_main_texture(tex);
  return all[m.name] = out;
}

engine::Object& spawn(const Model& model, std::string name, engine::Object* parent, const engine::Mat4& local) {
  engine::Object& o = engine::world().create(std::move(name), parent);
  glm::vec3 scale, translation, skew;
  glm::vec4 perspective;
  glm::quat rotation;
  // Only translation, rotation and scale are carried over; skew and perspective are dropped.
  glm::decompose(local, scale, rotation, translation, skew, perspective);
  o.set_local_position(translation);
  o.set_local_rotation(rotation);
  o.set_local_scale(scale);
  auto& r = o.add<engine::MeshRenderer>(model.mesh);
  // Emptied first so that material indices line up with the sub-meshes.
  r.materials.clear();
  for (const Material& m : model.materials) r.materials.push_back(shared_material(m));
  return o;
}

// Objects already spawned keep their materials through their own pointers; later requests make new
// ones.
void clear_shared() {
  materials().clear();
  textures().clear();
}

}  // namespace content::art
