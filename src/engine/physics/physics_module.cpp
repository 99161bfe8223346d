#include "engine/physics/physics_module.h"

#include "engine/core/time.h"
#include "engine/physics/physics_world.h"

namespace engine {
namespace {

/// Steps the simulated world inside the engine's physics steps and poses interpolated bodies for drawing.
class PhysicsModule final : public Module {
 public:
  const char* name() const override { return "physics"; }

  bool start(const EngineConfig&, std::string&) override {
    world_ = std::make_unique<detail::PhysicsWorld>();
    return true;
  }
  void shutdown() override { world_.reset(); }

  void before_physics_step(float) override {
    if (world_) world_->restore_poses();
  }
  void simulate(float dt) override {
    if (world_) world_->step(dt);
  }
  void before_draw() override {
    if (world_) world_->draw_poses(time().frame_alpha);
  }

 private:
  std::unique_ptr<detail::PhysicsWorld> world_;
};

}  // namespace

std::unique_ptr<Module> make_physics_module() { return std::make_unique<PhysicsModule>(); }
}  // namespace engine
