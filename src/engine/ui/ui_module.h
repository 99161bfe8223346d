#pragma once

#include <memory>

#include "engine/core/module.h"

namespace engine {
/// The ui module's place in the frame.
std::unique_ptr<Module> make_ui_module();
}  // namespace engine
