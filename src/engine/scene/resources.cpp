#include "engine/scene/resources.h"

namespace engine {
Resources& resources() {
  static auto* r = new Resources();  // never destroyed, like the world
  return *r;
}
}  // namespace engine
