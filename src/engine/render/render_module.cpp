#include "engine/render/render_module.h"

namespace engine {
namespace {
class RenderModule final : public Module {
 public:
  const char* name() const override { return "render"; }
};
}  // namespace

std::unique_ptr<Module> make_render_module() { return std::make_unique<RenderModule>(); }
}  // namespace engine
