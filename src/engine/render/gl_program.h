#pragma once
// Shader programs for the engine's own drawing (the 3D view and the interface), free of GL types in its interface.

#include <cstdint>
#include <string>

namespace engine::gl {

/// Compiles a vertex and a fragment shader and links them; the GL program's name, or 0 with the reason in error.
uint32_t link_program(const std::string& vertex_source, const std::string& fragment_source, std::string& error);

}  // namespace engine::gl
