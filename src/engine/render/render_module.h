#pragma once

#include <memory>

#include "engine/core/module.h"

namespace engine {
/// The render module's place in the frame.
std::unique_ptr<Module> make_render_module();
}  // namespace engine
