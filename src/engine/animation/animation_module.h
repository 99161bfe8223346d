#pragma once

#include <memory>

#include "engine/core/module.h"

namespace engine {
/// The animation module's place in the frame.
std::unique_ptr<Module> make_animation_module();
}  // namespace engine
