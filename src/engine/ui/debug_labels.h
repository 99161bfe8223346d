#pragma once
// The interface module's side of the debug labels.

#include <cstddef>

#include "engine/ui/mesh_builder.h"

namespace engine::ui {
/// The triangles of this frame's labels, in pixels.
void build_debug_labels(MeshBuilder& mesh);
void clear_debug_labels();
size_t debug_label_count();
}  // namespace engine::ui
