/*
 * Ties the HTTP client to the engine's frame: begin_frame() polls it, which is when request
 * callbacks run.
 */
#include "engine/web/web_module.h"

#include "engine/web/http.h"

namespace engine {

namespace {

class WebModule final : public Module {
 public:
  const char* name() const override { return "web"; }
  void begin_frame() override { web::poll(); }
};

}  // namespace

std::unique_ptr<Module> make_web_module() { return std::make_unique<WebModule>(); }

}  // namespace engine
