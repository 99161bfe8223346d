#pragma once
// The interface module's side of the debug labels.

#include <cstddef>

#include "engine/ui/mesh_builder.h"

namespace engine::ui {
/// The triangles of this frame's labels, in pixels.
void build_debug_labels(MeshBuilder& mesh);
void clear_debug_labels();
/// At the end of a frame: a drawn frame's labels are done; an undrawn one's wait one more frame for a redraw between
/// frames (a screenshot), and are dropped at the end of the next.
void end_debug_label_frame(bool drawn);
size_t debug_label_count();
}  // namespace engine::ui
