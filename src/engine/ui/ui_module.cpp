#include "engine/ui/ui_module.h"

namespace engine {
namespace {
class UiModule final : public Module {
 public:
  const char* name() const override { return "ui"; }
};
}  // namespace

std::unique_ptr<Module> make_ui_module() { return std::make_unique<UiModule>(); }
}  // namespace engine
