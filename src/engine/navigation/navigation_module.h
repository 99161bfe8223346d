#pragma once

#include <memory>

#include "engine/core/module.h"

namespace engine {
/// The navigation module's place in the frame.
std::unique_ptr<Module> make_navigation_module();
}  // namespace engine
