#pragma once
// The engine module that moves HTTP requests on at the start of every frame.

#include <memory>

#include "engine/core/module.h"

namespace engine {

std::unique_ptr<Module> make_web_module();

}  // namespace engine
