#include "engine/navigation/navigation_module.h"

#include "engine/navigation/navigation_system.h"

namespace engine {
namespace {
// Agents step once a frame, after the game's frame hooks have set their destinations and before the animation:
// bodies moved by root motion move once a frame too, so a finer step would only run the agents ahead of them.
class NavigationModule final : public Module {
 public:
  const char* name() const override { return "navigation"; }
  bool start(const EngineConfig&, std::string&) override {
    navigation().reset();
    return true;
  }
  void shutdown() override { navigation().reset(); }
  // Finished rebuilds are swapped in before anything of the frame runs, so all of it sees one surface.
  void begin_frame() override { navigation().deliver_builds(); }
  void animate(float dt) override { navigation().step_agents(dt); }
};
}  // namespace

std::unique_ptr<Module> make_navigation_module() { return std::make_unique<NavigationModule>(); }
}  // namespace engine
