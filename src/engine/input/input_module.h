#pragma once

#include <memory>

#include "engine/core/module.h"

namespace engine {
/// The input module's place in the frame.
std::unique_ptr<Module> make_input_module();
}  // namespace engine
