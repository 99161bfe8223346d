#pragma once

#include <memory>

#include "engine/core/module.h"

namespace engine {
/// The storage module's place in the frame.
std::unique_ptr<Module> make_storage_module();
}  // namespace engine
