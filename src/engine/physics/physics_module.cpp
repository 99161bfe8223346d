#include "engine/physics/physics_module.h"

namespace engine {
namespace {
class PhysicsModule final : public Module {
 public:
  const char* name() const override { return "physics"; }
};
}  // namespace

std::unique_ptr<Module> make_physics_module() { return std::make_unique<PhysicsModule>(); }
}  // namespace engine
