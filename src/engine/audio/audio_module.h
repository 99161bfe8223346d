#pragma once

#include <memory>

#include "engine/core/module.h"

namespace engine {
/// The audio module's place in the frame.
std::unique_ptr<Module> make_audio_module();
}  // namespace engine
