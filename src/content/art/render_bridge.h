#pragma once
// Turns what the modelling kit makes into what the engine draws: shared materials by name, textures made once,
// and objects that carry a model.

#include <string>

#include "content/art/model.h"
#include "engine/render/material.h"
#include "engine/scene/object.h"

namespace content::art {

/// The engine material for a kit material, made on first use and shared by name afterwards.
engine::MaterialPtr shared_material(const Material& material);
/// A generated texture by name (see textures.h), made once.
engine::TexturePtr shared_texture(const std::string& name);
/// A new object drawing the model; the model's sub-meshes take its materials in order.
engine::Object& spawn(const Model& model, std::string name, engine::Object* parent = nullptr,
                      const engine::Mat4& local = engine::Mat4(1));
/// Forgets the shared materials and textures (between tests).
void clear_shared();

}  // namespace content::art
