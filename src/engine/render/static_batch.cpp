/*
 * Bakes the enabled, non-dynamic meshes of a hierarchy into shared ones so that fewer renderers
 * draw the same scenery. A first pass sorts submeshes into groups by material, layer and shadow
 * flags and appends them in root's space. A second pass switches the source renderers off and adds
 * one renderer per group. The merged geometry then follows root's movement, no longer that of the
 * source objects.
 */
#include "engine/render/static_batch.h"

#include <map>
#include <tuple>

#include "engine/render/renderer.h"
#include "engine/scene/world.h"

namespace engine {

int StaticBatch::combine(Object& root) {
  // One merged mesh per material and per way of drawing (layer, shadows), in root's own frame.
  using Key = std::tuple<const Material*, int, bool, bool>;
  struct Group {
    MaterialPtr material;
    int layer;
    bool cast, receive;
    MeshPtr mesh;
  };
  std::map<Key, Group> groups;
  Mat4 to_root = root.world_to_local();
  std::vector<MeshRenderer*> merged;
  for (MeshRenderer* r : root.get_all_in_children<MeshRenderer>()) {
    if (!r->enabled() || !r->mesh || r->mesh->dynamic) continue;
    Mat4 m = to_root * r->object().world_matrix();
    for (int s = 0; s < static_cast<int>(r->mesh->submeshes.size()); ++s) {
      MaterialPtr mat = r->material_for(s);
      if (!mat) continue;
      Key key{mat.get(), r->object().layer(), r->cast_shadows, r->receive_shadows};
      // A key met for the first time yields an empty Group, whose null mesh triggers the setup
      // below.
      Group& g = groups[key];
      if (!g.mesh) {
        g = {mat, r->object().layer(), r->cast_shadows, r->receive_shadows, std::make_shared<Mesh>()};
        g.mesh->name = "Combined " + mat->name;
      }
      if (r->mesh->submeshes.size() == 1) {
        g.mesh->append(*r->mesh, m, 0);
        continue;
      }
      // The submeshes may belong to different materials, so each one is appended through a
      // temporary mesh that holds it alone.
      Mesh one;
      one.positions = r->mesh->positions;
      one.normals = r->mesh->normals;
      one.uvs = r->mesh->uvs;
      one.colors = r->mesh->colors;
      one.submeshes = {r->mesh->submeshes[s]};
      g.mesh->append(one, m, 0);
    }
    merged.push_back(r);
  }
  for (MeshRenderer* r : merged) r->set_enabled(false);
  int made = 0;
  for (auto& [key, g] : groups) {
    Object* holder = &root;
    if (g.layer != root.layer()) {
      holder = &world().create("Combined layer " + std::to_string(g.layer), &root);
      holder->set_layer(g.layer);
    }
    auto& r = holder->add<MeshRenderer>(g.mesh, g.material);
    r.cast_shadows = g.cast;
    r.receive_shadows = g.receive;
    ++made;
  }
  return made;
}

}  // namespace engine
