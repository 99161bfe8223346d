#include "engine/input/input_module.h"

#include <SDL2/SDL.h>

#include "engine/core/display.h"

namespace engine {
namespace {
class InputModule final : public Module {
 public:
  const char* name() const override { return "input"; }
  void begin_frame() override {
    if (!display().has_window) return;
    SDL_Event e;
    while (SDL_PollEvent(&e))
      if (e.type == SDL_QUIT) display().quit_requested = true;
  }
};
}  // namespace

std::unique_ptr<Module> make_input_module() { return std::make_unique<InputModule>(); }
}  // namespace engine
