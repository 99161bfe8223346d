#pragma once
// Templates: a name and a builder function. An instance is named after its template followed by "(Clone)".

#include <functional>
#include <string>
#include <unordered_map>

#include "engine/core/math.h"

namespace engine {

class Object;

using TemplateBuilder = std::function<void(Object& root)>;

class Templates {
 public:
  void add(std::string name, TemplateBuilder builder);
  bool has(std::string_view name) const;
  /// Builds an instance whole, then runs its lifecycle. Null, logging why, for an unknown name.
  Object* instantiate(std::string_view name, const Vec3& position = Vec3(0), const Quat& rotation = Quat(1, 0, 0, 0),
                      Object* parent = nullptr);
  void clear() { builders_.clear(); }

 private:
  std::unordered_map<std::string, TemplateBuilder> builders_;
};

Templates& templates();

}  // namespace engine
