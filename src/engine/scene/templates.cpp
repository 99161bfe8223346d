/*
 * Keeps builder functions by name and runs one on a fresh root object to make an instance.
 */
#include "engine/scene/templates.h"

#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {

Templates& templates() {
  static auto* t = new Templates();
  return *t;
}

// Adding a name again replaces its builder.
void Templates::add(std::string name, TemplateBuilder builder) { builders_[std::move(name)] = std::move(builder); }

bool Templates::has(std::string_view name) const { return builders_.count(std::string(name)) > 0; }

Object* Templates::instantiate(std::string_view name, const Vec3& position, const Quat& rotation, Object* parent) {
  auto it = builders_.find(std::string(name));
  if (it == builders_.end()) {
    log_error("unknown template \"{}\"", name);
    return nullptr;
  }
  BuildScope build;
  Object& root = world().create(std::string(name) + "(Clone)", parent);
  guarded([&] { return "template " + std::string(name); }, [&] { it->second(root); });
  // Applied after the builder, so any world position or rotation the builder gave the root is
  // overwritten.
  root.set_position_and_rotation(position, rotation);
  return &root;
}

}  // namespace engine
