#pragma once

#include <memory>

#include "engine/core/module.h"

namespace engine {
/// The physics module's place in the frame.
std::unique_ptr<Module> make_physics_module();
}  // namespace engine
