#include "engine/animation/animation_module.h"

namespace engine {
namespace {
class AnimationModule final : public Module {
 public:
  const char* name() const override { return "animation"; }
};
}  // namespace

std::unique_ptr<Module> make_animation_module() { return std::make_unique<AnimationModule>(); }
}  // namespace engine
