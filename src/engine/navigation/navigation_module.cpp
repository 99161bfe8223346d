#include "engine/navigation/navigation_module.h"

namespace engine {
namespace {
class NavigationModule final : public Module {
 public:
  const char* name() const override { return "navigation"; }
};
}  // namespace

std::unique_ptr<Module> make_navigation_module() { return std::make_unique<NavigationModule>(); }
}  // namespace engine
