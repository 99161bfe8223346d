/*
 * Passes the frame's time step to each animator the world finds, each in its own guarded call
 * labelled with the animator's description, and skips an animator whose reference yields null by
 * the time its call runs.
 */
#include "engine/animation/animation_module.h"

#include "engine/animation/animator.h"
#include "engine/core/fault.h"
#include "engine/scene/world.h"

namespace engine {
namespace {
class AnimationModule final : public Module {
 public:
  const char* name() const override { return "animation"; }

  void animate(float dt) override {
    for (Animator* animator : world().find_all<Animator>()) {
      Ref<Animator> ref(animator);
      guarded([&] { return animator->describe(); },
              [&] {
                if (Animator* a = ref.get()) a->update(dt);
              });
    }
  }
};
}  // namespace

std::unique_ptr<Module> make_animation_module() { return std::make_unique<AnimationModule>(); }
}  // namespace engine
